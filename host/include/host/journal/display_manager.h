// The journaled interface that blanks and unblanks objects as a whole set, and the reasons through
// which the host tells of it: one call of each, with the set.
#pragma once

#include <span>

#include "host/journal/journal.h"
#include "host/system/callbacks.h"
#include "host/system/tag.h"

namespace VQOpen {

class DisplayManager : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.DisplayManager";
  using Interface::Interface;

  void BlankObjects(std::span<const Tag> objects) const;
  void UnblankObjects(std::span<const Tag> objects) const;
};

}  // namespace VQOpen

CallbackReason<const Tags&>& DISPLAY_objects_blanked_reason();
CallbackReason<const Tags&>& DISPLAY_objects_unblanked_reason();
