// Undo marks, the callbacks around an undo, and the user's undo button.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/system/callbacks.h"
#include "host/system/error_codes.h"
#include "host/system/guard.h"
#include "host/system/objects.h"

// A mark is found by its id alone, so no operation here takes the name along with it.
using MarkId = int;
inline constexpr MarkId kNoMark = 0;

enum class MarkVisibility { kVisible = 0, kHidden = 1 };

// Gives kNoMark when no mark can be set, and then says why in `error`.
MarkId UNDO_KX_set_mark(MarkVisibility visibility, std::string_view name,
                        ErrorCode* error = nullptr);

// Whether the host lets a command add a mark now; a setting of the stand-in.
bool BUI_safe_to_add_undo_mark();

bool UNDO_KX_ask_mark_exist(MarkId mark);
std::string UNDO_KX_ask_mark_name(MarkId mark);  // empty when there is no such mark

// These three look at marks of any visibility, and give kNoMark when there is none.
MarkId UNDO_KX_ask_latest_mark();
MarkId UNDO_KX_ask_next_mark(MarkId mark);
std::vector<MarkId> UNDO_ask_available_markpoints();  // newest first

void UNDO_KX_set_mark_visibility(MarkId mark, MarkVisibility visibility);
// Makes a mark a step of the undo button even when it is hidden.
void UNDO_KX_set_mark_importance(MarkId mark);
// Whether it is one; false for no mark.
bool UNDO_KX_ask_mark_importance(MarkId mark);
// Gives the mark back the importance that it had, as UNDO_KX_ask_mark_importance told it.
void UNDO_KX_restore_mark_importance(MarkId mark, bool important);

// Raises the mark's importance for as long as the scope lasts, and then gives back what it had.
class [[nodiscard]] MarkImportanceScope : Guard {
 public:
  explicit MarkImportanceScope(MarkId mark)
      : mark_{mark}, was_important_{UNDO_KX_ask_mark_importance(mark)} {
    UNDO_KX_set_mark_importance(mark);
  }
  ~MarkImportanceScope() { UNDO_KX_restore_mark_importance(mark_, was_important_); }

 private:
  MarkId mark_;
  bool was_important_;
};

// Drops the mark and keeps the changes. False when there is no such mark.
bool UNDO_KX_delete_mark(MarkId mark);
// Drops the mark and all later ones, and keeps the changes.
bool UNDO_KX_delete_to_mark(MarkId mark);

// Takes back all changes since the mark and drops the later marks. The mark itself stays.
ErrorCode UNDO_KX_undo_to_mark(MarkId mark);
// The same for a caller that can do nothing about a failure.
void UNDO_KX_undo_to_mark_no_status(MarkId mark);

// True while an undo takes changes back.
bool UNDO_is_backing();
// Calls `handler` with the object when an undo takes back what happens from here on, before the
// object's own changes are taken back: set right after making an object, it hears of the undo
// that removes the object, while the object can still be read.
void UNDO_set_handler(Tag object, std::function<void(Tag)> handler);

// Makes an undo to the latest mark restore `record`, which must outlive that mark.
template <class Record>
void UNDO_save_bytes(Record& record) {
  om::on_undo([&record, saved = record] { record = saved; });
}

void UNDO_KX_enable_redo_for_application(bool enabled);

// Both are told the mark that is undone to. `before` vetoes with any code but kOk.
struct UndoCallbacks {
  std::function<ErrorCode(MarkId)> before;
  std::function<void(MarkId)> after;
};
Registration UNDO_KX_register_misc_cb(UndoCallbacks callbacks);
// Its callbacks run after all those that the function above registered.
Registration UNDO_KX_register_misc_cb_last(UndoCallbacks callbacks);

// Fired whenever a mark has been set.
CallbackReason<>& UNDO_KX_at_mark_reason();

namespace KXS::Undo {

class IUndoEventListener {
 public:
  virtual ~IUndoEventListener() = default;
  virtual void OnPostUndoEvent() = 0;
};

Registration RegisterUndoEventListener(IUndoEventListener& listener);

}  // namespace KXS::Undo

// The lock is a switch, not a count. Locking says whether the button was unlocked until now.
bool lock_undo_button();
void unlock_undo_button();
bool undo_is_unlocked();

enum class UndoButton { kLocked, kUnlocked };

// Puts the undo button back as it found it, whatever happened to it in between.
class [[nodiscard]] UndoButtonScope : Guard {
 public:
  UndoButtonScope() = default;
  explicit UndoButtonScope(UndoButton state) { set(state); }
  ~UndoButtonScope() { set(found_); }

 private:
  static void set(UndoButton state);
  UndoButton found_ = undo_is_unlocked() ? UndoButton::kUnlocked : UndoButton::kLocked;
};
