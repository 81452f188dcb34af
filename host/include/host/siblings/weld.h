// What the two weld libraries offer through the interface registry. A site may lack them.
#pragma once

#include <string_view>

#include "host/system/tag.h"

/// The feature of a weld's curve; the null tag for a curve that has none.
Tag WELD_ask_feature_of_curve(Tag curve);
/// The null tag for a weld that routing did not make.
Tag WELD_ask_routing_port(Tag feature);
/// The objects of other parts on which a weld's feature is built.
Tags ZOLA_ask_references_from_feature(Tag feature);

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
