// Undo marks over the change log. Scenarios can fail the points "set-mark" and "undo".
#include "host/undo/undo.h"

#include <algorithm>
#include <utility>

#include "host/system/errors.h"
#include "host/system/text.h"
#include "system/change_log.h"
#include "system/observation.h"
#include "system/settings.h"
#include "undo/marks.h"

using host::Mark;

namespace {

// Keeps a list of undo marks, each tied to a position in the change log, and undoes by rolling the
// log back to the position of a mark. All functions share one state object that holds the marks,
// the button lock, the callbacks and the tidying hooks. Setting a mark appends to the list. An
// undo asks the callbacks for a veto, drops the later marks, rolls back, and then tells the
// after-callbacks and listeners. The button functions at the end pick a target mark and go through
// the same undo.
host::Setting<bool> safe_to_add_mark{"safe-to-add-undo-mark", true};

struct CallbackTier {
  CallbackReason<MarkId, ErrorCode&> before;
  CallbackReason<MarkId> after;
};

// Ids come from `last_id`, which deletions never lower, so an old id held by a caller cannot come
// to name a newer mark.
struct UndoState {
  std::vector<Mark> marks;  // ascending by id
  MarkId last_id = kNoMark;
  bool button_locked = false;
  bool backing = false;  // while the log is rolled back
  CallbackTier ordinary, last;
  CallbackReason<> at_mark, listeners;
  std::vector<std::function<std::function<void()>()>> tidying;  // the stand-in's own
};

// The object is made on first use, so registrations that run while namespace-scope objects are
// being initialized, as AroundEachUndo's do, find it ready.
UndoState& state() {
  static UndoState instance;
  return instance;
}

const host::Balance lock_balance{"undo button lock", [] { return int{state().button_locked}; }};
// Counting the before-callbacks is enough, because every registration adds exactly one of them,
// even when it only wants to hear afterwards.
const host::Balance callback_balance{
    "undo callbacks",
    [] { return static_cast<int>(state().ordinary.before.size() + state().last.before.size()); }};

// The binary search relies on ascending ids. With marks 2 and 5, asking for 3 lands on 5, whose id
// differs, so the answer is end(). The iterator does not outlast an insertion or erasure.
std::vector<Mark>::iterator find_mark(MarkId id) {
  auto& marks = state().marks;
  const auto mark = std::ranges::lower_bound(marks, id, {}, &Mark::id);
  return mark != marks.end() && mark->id == id ? mark : marks.end();
}

void drop_marks(std::vector<Mark>::iterator first, std::vector<Mark>::iterator last) {
  state().marks.erase(first, last);
  // With no mark left there is no position to roll back to, so the log need not go on.
  if (state().marks.empty()) host::change_log::stop();
}

// Both halves go with a reset; a registration that is kept, and so never reset, keeps both.
struct CallbackPair {
  Registration before, after;
  ~CallbackPair() {
    before.keep();
    after.keep();
  }
};

Registration add_callbacks(CallbackTier& tier, UndoCallbacks callbacks) {
  const auto both = std::make_shared<CallbackPair>();
  both->before =
      tier.before.add([before = std::move(callbacks.before)](MarkId id, ErrorCode& veto) {
        // The first refusal stands: once `veto` holds an error, later callbacks are not asked. An
        // error put there before firing, such as a scripted failure, silences them all.
        if (before && veto == ErrorCode::kOk) veto = before(id);
      });
  if (callbacks.after) both->after = tier.after.add(std::move(callbacks.after));
  return Registration{[both] {
    both->before.reset();
    both->after.reset();
  }};
}

}  // namespace

MarkId UNDO_KX_set_mark(MarkVisibility visibility, std::string_view name, ErrorCode* error) {
  // A scripted failure returns before an id is used or the log is touched. `error` may be null;
  // otherwise it is written on success too.
  const ErrorCode failure = host::scripted_failure("set-mark");
  if (error) *error = failure;
  if (failure != ErrorCode::kOk) return kNoMark;

  const MarkId id = ++state().last_id;
  state().marks.push_back({.id = id,
                           .name = std::string{name},
                           .visibility = visibility,
                           .log_position = host::change_log::checkpoint()});
  // Fires once the mark is in the list, so a callback can already look it up by name or as the
  // latest.
  state().at_mark.fire();
  return id;
}

bool BUI_safe_to_add_undo_mark() { return safe_to_add_mark.value; }

bool UNDO_KX_ask_mark_exist(MarkId mark) { return find_mark(mark) != state().marks.end(); }

std::string UNDO_KX_ask_mark_name(MarkId mark) {
  return UNDO_KX_ask_mark_exist(mark) ? find_mark(mark)->name : "";
}

MarkId UNDO_KX_ask_latest_mark() {
  return state().marks.empty() ? kNoMark : state().marks.back().id;
}

MarkId UNDO_KX_ask_next_mark(MarkId mark) {
  // The mark itself need not exist any more: with marks 2 and 5, asking after 3 gives 5, and
  // asking after 5 gives kNoMark.
  const auto next = std::ranges::upper_bound(state().marks, mark, {}, &Mark::id);
  return next != state().marks.end() ? next->id : kNoMark;
}

std::vector<MarkId> UNDO_ask_available_markpoints() {
  std::vector<MarkId> ids(state().marks.size());
  // Filling from the back gives the newest first: marks 1, 2, 3 come out as 3, 2, 1.
  std::ranges::transform(state().marks, ids.rbegin(), &Mark::id);
  return ids;
}

void UNDO_KX_set_mark_visibility(MarkId mark, MarkVisibility visibility) {
  if (UNDO_KX_ask_mark_exist(mark)) find_mark(mark)->visibility = visibility;
}

void UNDO_KX_set_mark_importance(MarkId mark) {
  if (UNDO_KX_ask_mark_exist(mark)) find_mark(mark)->important = true;
}

bool UNDO_KX_ask_mark_importance(MarkId mark) {
  return UNDO_KX_ask_mark_exist(mark) && find_mark(mark)->important;
}

void UNDO_KX_restore_mark_importance(MarkId mark, bool important) {
  if (UNDO_KX_ask_mark_exist(mark)) find_mark(mark)->important = important;
}

// Only the mark goes, not the changes logged since it; undoing to an earlier mark still rolls
// those back.
bool UNDO_KX_delete_mark(MarkId mark) {
  if (!UNDO_KX_ask_mark_exist(mark)) return false;
  drop_marks(find_mark(mark), find_mark(mark) + 1);
  return true;
}

// Drops this mark and all later ones without rolling anything back, whereas an undo keeps its
// target mark.
bool UNDO_KX_delete_to_mark(MarkId mark) {
  if (!UNDO_KX_ask_mark_exist(mark)) return false;
  drop_marks(find_mark(mark), state().marks.end());
  return true;
}

ErrorCode UNDO_KX_undo_to_mark(MarkId mark) {
  if (!UNDO_KX_ask_mark_exist(mark)) return ErrorCode::kUndoMarkNotFound;
  ErrorCode refusal = host::scripted_failure("undo");
  // The ordinary tier is asked before the last one, and both share `refusal`. Up to here nothing
  // has changed, so a refusal leaves marks and log as they were.
  state().ordinary.before.fire(mark, refusal);
  state().last.before.fire(mark, refusal);
  if (refusal != ErrorCode::kOk) return refusal;
  if (!UNDO_KX_ask_mark_exist(mark)) return ErrorCode::kUndoMarkNotFound;  // a callback dropped it

  // Only the later marks go. The target stays, so the list cannot become empty here, which would
  // stop the log before the rollback; it is also now the last mark, whose position is read below.
  drop_marks(find_mark(mark) + 1, state().marks.end());
  std::vector<std::function<void()>> after_rollback;
  // Each hook looks at the state before the rollback and returns the work to do after it, so what
  // it needs can be captured while it still exists.
  for (const auto& look : state().tidying) after_rollback.push_back(look());
  {
    // The old value is put back rather than false, so an undo nested in another does not clear the
    // outer one's flag. ScopeExit does this also when the rollback throws.
    const bool was_backing = std::exchange(state().backing, true);
    const ScopeExit done{[was_backing] { state().backing = was_backing; }};
    host::change_log::roll_back_to(state().marks.back().log_position);
  }
  for (const auto& tidy : after_rollback) tidy();

  // By now UNDO_is_backing() is back to its former value and the tidying is done. Listeners hear
  // last, after both tiers.
  state().ordinary.after.fire(mark);
  state().last.after.fire(mark);
  state().listeners.fire();
  return ErrorCode::kOk;
}

void UNDO_KX_undo_to_mark_no_status(MarkId mark) { (void)UNDO_KX_undo_to_mark(mark); }

bool UNDO_is_backing() { return state().backing; }

void UNDO_set_handler(Tag object, std::function<void(Tag)> handler) {
  om::on_undo([object, handler = std::move(handler)] { handler(object); });
}

void UNDO_KX_enable_redo_for_application(bool enabled) {
  // Only the request is recorded, as "enable redo on" for true; no state here changes.
  host::record(formatted("enable redo %s", enabled ? "on" : "off"));
}

Registration UNDO_KX_register_misc_cb(UndoCallbacks callbacks) {
  return add_callbacks(state().ordinary, std::move(callbacks));
}

Registration UNDO_KX_register_misc_cb_last(UndoCallbacks callbacks) {
  return add_callbacks(state().last, std::move(callbacks));
}

CallbackReason<>& UNDO_KX_at_mark_reason() { return state().at_mark; }

// The listener is held by reference, so it must outlive its registration.
Registration KXS::Undo::RegisterUndoEventListener(IUndoEventListener& listener) {
  return state().listeners.add([&listener] { listener.OnPostUndoEvent(); });
}

// True only for the caller that took the lock; a second call answers false. The lock is not
// counted, so one unlock opens it however many calls were made.
bool lock_undo_button() { return !std::exchange(state().button_locked, true); }
void unlock_undo_button() { state().button_locked = false; }
bool undo_is_unlocked() { return !state().button_locked; }

void UndoButtonScope::set(UndoButton button) {
  state().button_locked = button == UndoButton::kLocked;
}

namespace host {

AroundEachUndo::AroundEachUndo(std::function<std::function<void()>()> look) {
  state().tidying.push_back(std::move(look));
}

const std::vector<Mark>& undo_marks() { return state().marks; }

// Searches from the newest back. With mark 1 visible, 2 important but not visible, and 3 neither,
// the answer is 2.
MarkId undo_button_target() {
  const auto& marks = state().marks;
  const auto step = std::find_if(marks.rbegin(), marks.rend(), [](const Mark& mark) {
    return mark.visibility == MarkVisibility::kVisible || mark.important;
  });
  return step != marks.rend() ? step->id : kNoMark;
}

ErrorCode press_undo_button() {
  const MarkId target = undo_button_target();
  // Without a target this passes kNoMark, which no mark carries since ids start above it, and gets
  // kUndoMarkNotFound.
  const ErrorCode result = UNDO_KX_undo_to_mark(target);
  // The undo itself keeps its target, so without this the next press would go to the same mark
  // again. After a refusal the mark stays.
  if (result == ErrorCode::kOk) UNDO_KX_delete_mark(target);
  return result;
}

}  // namespace host
