// The temporary lists in which journaled calls hand over groups of objects.
#pragma once

#include "host/journal/journal.h"
#include "host/system/tag.h"

namespace VQOpen {

class ObjectList : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.ObjectList";
  using Interface::Interface;

  Tags GetObjects(Tag list) const;
  // Lets go of the objects. The list itself is deleted like any object.
  void Release(Tag list) const;
};

}  // namespace VQOpen
