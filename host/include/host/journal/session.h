// The journaled session. Its undo marks are those of host/undo/undo.h, but a failure raises.
#pragma once

#include <string_view>

#include "host/journal/journal.h"
#include "host/undo/undo.h"

namespace VQOpen {

class Session : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Session";
  using Interface::Interface;

  MarkId SetUndoMark(MarkVisibility visibility, std::string_view name) const;
  void UndoToMark(MarkId mark) const;
  // These pass over a mark that no longer exists.
  void DeleteUndoMark(MarkId mark) const;
  void DeleteUndoMarksUpToMark(MarkId mark) const;
  void SetUndoMarkVisibility(MarkId mark, MarkVisibility visibility) const;

  MarkId GetNewestUndoMark() const;
};

}  // namespace VQOpen
