// What the two weld libraries offer through the interface registry. A site may lack them.
#pragma once

#include <string_view>

#include "host/system/tag.h"

namespace KXS::Ann {

class IWeldAnnUtils {
 public:
  static constexpr std::string_view kLibrary = "libsvarka";
  virtual ~IWeldAnnUtils() = default;

  virtual bool IsWeldFeature(Tag feature) const = 0;
};

}  // namespace KXS::Ann

namespace KXS::Lumvar {

class IWeldintLumvarUtils {
 public:
  static constexpr std::string_view kLibrary = "libsvarkaint";
  virtual ~IWeldintLumvarUtils() = default;

  /// Runs the command that creates pipe joints.
  virtual void CreatePipeJoint() = 0;
};

}  // namespace KXS::Lumvar
