// The two weld libraries. Welds are real objects, but their command is only reported.
#include "host/siblings/weld.h"

#include "host/system/modules.h"
#include "siblings/weld_joint.h"
#include "system/observation.h"

namespace host {
namespace {

using KXS::Ann::IWeldAnnUtils;
using KXS::Lumvar::IWeldintLumvarUtils;

class Welds final : public IWeldAnnUtils, public IWeldintLumvarUtils {
  bool IsWeldFeature(Tag feature) const override { return om::is_a<WeldJoint>(feature); }
  void CreatePipeJoint() override { notice("weld library: create pipe joint"); }
} welds;

const KXS::System::LibraryCallbackRegistrant kRegistrants[] = {
    {IWeldAnnUtils::kLibrary, static_cast<IWeldAnnUtils*>(&welds)},
    {IWeldintLumvarUtils::kLibrary, static_cast<IWeldintLumvarUtils*>(&welds)},
};

}  // namespace
}  // namespace host

Tag WELD_ask_feature_of_curve(Tag curve) {
  for (const Tag feature : om::referrers<host::WeldJoint>(curve)) {
    if (om::read<host::WeldJoint>(feature).curve == curve) return feature;
  }
  return kNullTag;
}

Tag WELD_ask_routing_port(Tag feature) { return om::read<host::WeldJoint>(feature).routing_port; }

Tags ZOLA_ask_references_from_feature(Tag feature) {
  return om::read<host::WeldJoint>(feature).references;
}
