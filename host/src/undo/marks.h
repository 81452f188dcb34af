// The stand-in's side of undo: the list of marks, and the user's undo button.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "host/undo/undo.h"

namespace host {

struct Mark {
  MarkId id = kNoMark;
  std::string name;
  MarkVisibility visibility = MarkVisibility::kVisible;
  bool important = false;
  std::size_t log_position = 0;
};

const std::vector<Mark>& undo_marks();  // oldest first

// The latest mark that is visible or important; kNoMark when there is none.
MarkId undo_button_target();

// Undoes to that mark and drops it. The caller has looked at the button's lock.
ErrorCode press_undo_button();

// The stand-in's own tidying around every undo: `look` runs just before the log is rolled back,
// and gives what runs just after that, before the library hears of the undo. Define one at
// namespace scope.
class AroundEachUndo {
 public:
  explicit AroundEachUndo(std::function<std::function<void()>()> look);
};

}  // namespace host
