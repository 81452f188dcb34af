// The journaled update.
#pragma once

#include <span>

#include "host/journal/journal.h"
#include "host/system/tag.h"
#include "host/undo/undo.h"

namespace VQOpen {

class Update : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Update";
  using Interface::Interface;

  void LogForUpdate(Tag object) const;
  void AddToDeleteList(Tag object) const;
  void AddToDeleteList(std::span<const Tag> objects) const;
  // `mark` is where the step that ends with this update began. Answers the number of objects that
  // could not be updated.
  int DoUpdate(MarkId mark) const;
};

}  // namespace VQOpen
