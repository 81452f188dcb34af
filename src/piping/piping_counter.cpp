// Route Piping Counter: the user picks a counter, or a group of them, corrects the proposed
// start, maximum and increment, and the routing model numbers the objects of those counters.
#include "piping/piping_counter.h"

#include "framework/services/undo_marks.h"
#include "host/routing/characteristics.h"
#include "host/routing/stock.h"
#include "host/system/help.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/tree_list.h"
#include "lumvar/highlighting.h"
#include "piping/expression_fields.h"
#include "piping/object_selection.h"
#include "piping/piping_rules.h"
#include "piping/value_list.h"

namespace {

// Runs a loop of two dialogs: the first yields a counter entry or locks objects, the second edits
// copies of the definitions that the entry stands for. Only OK in the second dialog writes the
// copies back to the routing model and starts the numbering; Back returns to the first with the
// definitions read anew. One undo mark, set before the loop, covers both the locking and the
// numbering. The lock itself is an integer attribute, 1 for locked and 0 for unlocked, and is kept
// on an object's stock where it has one.
constexpr char kTitle[] = "Route Piping Counter";
constexpr int kValueColumnWidth = 62;

// Object Lock and Object Unlock.
enum class Locking { kLock, kUnlock };

bool lock_warning_due = true;  // shown once while the library is loaded

// An object without the attribute counts as unlocked, so it is refused for unlocking but not for
// locking. Where the attribute exists, only the value that the command would write again is
// refused: 1 for locking, 0 for unlocking. An attribute of another type or value refuses neither.
bool is_refused_by_lock(Tag object, Locking locking) {
  const Tag stock = ROUTE_ask_object_stock(object);
  const std::optional<CharxValue> lock = KXS::Routing::AttributesManager::GetAttribute(
      stock != kNullTag ? stock : object, kLockAttribute);
  if (!lock) return locking == Locking::kUnlock;
  const int locked_value = locking == Locking::kLock ? 1 : 0;
  return lock->GetType() == CharxType::kInteger && lock->GetInteger() == locked_value;
}

// Components with a reference id and lines with a run id, not yet locked or unlocked.
bool route_piping_routing_object_filter(Tag object, EntityType type, Locking locking) {
  const Tag stock = ROUTE_ask_object_stock(object);
  const Tag holder = stock != kNullTag ? stock : object;
  if (is_refused_by_lock(object, locking)) return false;
  const char* const title = type == EntityType::kComponent ? charx_title::kReferenceId : "RUN_ID";
  const std::optional<CharxValue> value = ROUTE_FindCharxByTitle(holder, title);
  // The id must be present as a string; an id of another type keeps the object out just as a
  // missing one does.
  return value && value->GetType() == CharxType::kString;
}

// The warning comes with the first lock and never with an unlock. Clearing the flag here, inside
// the write, also keeps it from coming up again for the remaining objects of the same selection.
void write_lock(Tag object, Locking locking) {
  if (locking == Locking::kLock && lock_warning_due) {
    mtWarningDialog("Object Lock",
                    "Reference_id attribute of selected routing object will not be modified\n"
                    "by Counter functionality unless unlocked, but can still be modified\n"
                    "by selecting the attribute in the property dialog of the object.");
    lock_warning_due = false;
  }
  // Objects that share a stock share its lock, so selecting two of them writes the same value to
  // the same stock twice.
  const Tag stock = ROUTE_ask_object_stock(object);
  const Tag target =
      stock != kNullTag ? stock : KXS::Routing::AttributesManager::GetStorageTarget(object);
  KXS::Routing::AttributesManager::SetAttribute(target, std::string{kLockAttribute},
                                                locking == Locking::kLock ? 1 : 0);
}

// The segments of a selected object's stock come and go with it.
void follow_stock_segments(SEL_list_s& list, const SelectionEvent& event) {
  // Highlighting follows the result of the list call, so a segment is only touched on screen when
  // the list reports a change for it.
  for (const Tag object : event.selected) {
    if (const Tag stock = ROUTE_ask_object_stock(object)) {
      for (const Tag segment : ROUTE_stock_ask_segments(stock)) {
        if (SEL_add_to_list(list, segment)) UI_ROUTE_highlight_tag(segment);
      }
    }
  }
  for (const Tag object : event.deselected) {
    if (const Tag stock = ROUTE_ask_object_stock(object)) {
      for (const Tag segment : ROUTE_stock_ask_segments(stock)) {
        if (SEL_find_and_remove_from_list(list, segment)) UI_ROUTE_unhighlight_tag(segment);
      }
    }
  }
}

// The same `locking` value drives the filter and the write. Segments that the callback adds to the
// list are in the result too and get the value like the objects picked by hand.
void lock_objects(Locking locking) {
  const PipingSelection selection = piping_select_objects(
      "Routing Object", "Select routing objects", Scope::kAnyInAssembly,
      [locking](SelectionCandidate& candidate) {
        return route_piping_routing_object_filter(candidate.object, candidate.type, locking);
      },
      follow_stock_segments);
  if (selection.response != ClassSelectionResponse::kOk) return;
  for (const Tag object : selection.objects) write_lock(object, locking);
}

}  // namespace

// The response doubles as an index into the entries, which run from scope entries through counters
// to the lock entries. With one scope entry, three counters and two lock entries, 0 to 3 come back
// as `chosen`, while 4 and 5 lock or unlock objects here.
CounterTypeAnswer piping_counter_select_type(const CounterChoices& choices) {
  Dialog dialog{.title = kTitle,
                .cue = "Select Counter type to generate or examine.",
                .navigation = {.ok = NavState::kAbsent, .back = NavState::kAbsent}};
  for (const std::string& entry : choices.entries) dialog.items.push_back(item::button(entry));
  CounterTypeAnswer answer;
  {
    // The inner block ends the help context with the dialog, before any object selection starts.
    const HelpContext help{"piping_counter_option"};
    answer.response = mtDialogExtended(dialog);
  }
  const int index = static_cast<int>(answer.response);
  // A response that is no entry's index, such as one that closes the dialog, goes back with
  // `cancelled` still true.
  if (index < 0 || index >= static_cast<int>(choices.entries.size())) return answer;
  if (index < choices.scope_entries + choices.counter_entries) {
    answer.cancelled = false;
    answer.chosen = index;
    return answer;
  }
  lock_objects(choices.entries[index] == kObjectLock ? Locking::kLock : Locking::kUnlock);
  return answer;
}

namespace {

// `counter` points into the vector that the dialog works on, so that vector must not grow or
// shrink while rows exist.
struct CounterRow {
  Tag id = kNullTag;  // its place in the list, from 1
  PipingCounterDefinition* counter = nullptr;
};

// The values dialog: a row for each counter, and three fields for the selected row's values.
class CounterValuesDialog {
 public:
  // The caller's vector is edited in place and is not restored on Cancel; the caller decides by
  // the response whether to use it.
  explicit CounterValuesDialog(std::vector<PipingCounterDefinition>& working) : working_{working} {}

  // edit() ends the dialog with Apply after each accepted number. The loop then stores the fields
  // in the selected counter and opens the dialog again, and build_tree shows the new values. Any
  // other response leaves the loop without storing.
  Response run() {
    dialog_ = {
        .title = kTitle,
        .cue = "Specify Piping Counter values",
        .items = {item::tree(tree_control_),
                  item::text("##110Start", start_).on_change([this] { edit(start_); }),
                  item::text("Maximum", maximum_).on_change([this] { edit(maximum_); }),
                  item::text("Increment", increment_).on_change([this] { edit(increment_); })},
        .on_start = [this] { build_tree(); },
        .on_end = [this] { delete_tree(); }};
    Response response = Response::kApply;
    while (response == Response::kApply) {
      response = mtDialogExtended(dialog_);
      if (response == Response::kApply) store_fields();
    }
    return response;
  }

 private:
  void build_tree() {
    tree_ = &create_value_list(this, tree_control_, "NAME",
                               [this](Tag key, NodeEvent event) { on_node_event(key, event); });
    for (const char* title : {"##111Start", "Maximum", "Increment"}) {
      tree_->add_column(nat110(title), kValueColumnWidth);
    }
    rows_.clear();
    for (PipingCounterDefinition& counter : working_) {
      // Keys start at 1 to stay apart from the null tag, which means that no row is selected: the
      // second counter has key 2 and sits at `rows_[1]`.
      const CounterRow row{static_cast<Tag>(rows_.size() + 1), &counter};
      rows_.push_back(row);
      tree_->add_row({.key = row.id,
                      .texts = {counter.type, counter.start, counter.maximum, counter.increment}});
    }
    // The row that the user works on stays selected when the dialog comes back.
    if (selected_ != kNullTag) tree_->set_node_selected(selected_, true);
  }

  void delete_tree() {
    tree_ = nullptr;
    MT_delete_tree_control(tree_control_);
  }

  void on_node_event(Tag key, NodeEvent event) {
    // Only the deselection of the current row clears the selection. The events for the old and the
    // new row may therefore arrive in either order.
    if (event == NodeEvent::kDeselected && key == selected_) selected_ = kNullTag;
    if (event != NodeEvent::kSelected) return;
    selected_ = key;
    const PipingCounterDefinition& counter = *rows_.at(key - 1).counter;
    start_ = counter.start;
    maximum_ = counter.maximum;
    increment_ = counter.increment;
    // Keeps the texts that edit() puts back when a new entry is refused.
    shown_ = {start_, maximum_, increment_};
  }

  // A field keeps its value unless the new text is a number; the dialog then comes back.
  void edit(std::string& field) {
    // The field's address gives its slot in `shown_`, which holds start, maximum and increment in
    // that order; an edit of `increment_` uses slot 2.
    const std::size_t index = &field == &start_ ? 0 : &field == &maximum_ ? 1 : 2;
    if (const std::optional<std::string> value = piping_counter_field_value(field)) {
      field = *value;
      shown_[index] = *value;
      mtEndDialog(dialog_, Response::kApply);
    } else {
      field = shown_[index];
    }
  }

  void store_fields() {
    if (selected_ == kNullTag) return;
    PipingCounterDefinition& counter = *rows_.at(selected_ - 1).counter;
    counter.start = start_;
    counter.maximum = maximum_;
    counter.increment = increment_;
  }

  std::vector<PipingCounterDefinition>& working_;
  Dialog dialog_;
  Tag tree_control_ = kNullTag;
  const EasyTree* tree_ = nullptr;
  std::vector<CounterRow> rows_;
  Tag selected_ = kNullTag;
  std::string start_;
  std::string maximum_;
  std::string increment_;
  std::array<std::string, 3> shown_;
};

// The start offered is the one that counter_proposed_start works out, not the stored one. `last`
// is not filled in, because store_definitions derives it from the accepted start.
std::vector<PipingCounterDefinition> working_definitions(
    const std::vector<PipingCounterDefinition>& stored, const std::string& entry) {
  std::vector<PipingCounterDefinition> working;
  for (const PipingCounterDefinition& counter : stored) {
    if (!is_in_scope(entry, counter.type)) continue;
    working.push_back({.type = counter.type,
                       .start = counter_proposed_start(counter),
                       .maximum = counter.maximum,
                       .increment = counter.increment});
  }
  return working;
}

// Reads the definitions again and changes copies of them, so whatever a definition holds beyond
// the values set here is written back as it was. Types are matched without regard to case.
void store_definitions(const std::vector<PipingCounterDefinition>& working) {
  for (PipingCounterDefinition stored : ROUTE_pip_cnt_ask_definitions()) {
    for (const PipingCounterDefinition& counter : working) {
      if (!equals_ignoring_case(counter.type, stored.type)) continue;
      stored.start = counter.start;
      stored.maximum = counter.maximum;
      stored.increment = counter.increment;
      // Worked out from the values just accepted, not carried over from the stored definition.
      stored.last = counter_last_before(counter.start, counter.increment);
      ROUTE_pip_cnt_set_definition(stored);
    }
  }
}

}  // namespace

void piping_counter_option() {
  if (!ROUTE_pip_counter_is_initialized()) return;
  // Set once, outside the loop, so going back and forth between the dialogs adds no further marks.
  const MarkId mark = set_visible_undo_mark("Recalculate Piping Counter");
  while (true) {
    const std::vector<PipingCounterDefinition> stored = ROUTE_pip_cnt_ask_definitions();
    const CounterChoices choices = counter_choices(stored, true);
    const CounterTypeAnswer answer = piping_counter_select_type(choices);
    if (answer.cancelled) {
      // Object Lock and Object Unlock have changed the model under the mark.
      if (answer.response == Response::kCancel || answer.response == Response::kBack) {
        UNDO_KX_delete_mark(mark);
      }
      return;
    }
    const std::string entry = choices.entries.at(answer.chosen);
    std::vector<PipingCounterDefinition> working = working_definitions(stored, entry);
    const Response response = CounterValuesDialog{working}.run();
    // Back drops the edits, since the next pass builds new working copies.
    if (response == Response::kBack) continue;
    if (response == Response::kOk) {
      // Must come before the assignment, which is given the definitions as the model then holds
      // them.
      store_definitions(working);
      piping_counter_assign_or_check(ROUTE_pip_cnt_ask_definitions(), entry, CounterUse::kAssign);
    } else {
      UNDO_KX_delete_mark(mark);
    }
    return;
  }
}
