// The journaled interface of whatever the graphics window shows.
#pragma once

#include "host/journal/journal.h"
#include "host/system/tag.h"

namespace VQOpen {

enum class LineFont { kSolid = 1, kDashed = 4 };

class DisplayableObject : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.DisplayableObject";
  using Interface::Interface;

  void RedisplayObject(Tag object) const;
  void SetLineFont(Tag object, LineFont font) const;
  void Unblank(Tag object) const;
};

}  // namespace VQOpen
