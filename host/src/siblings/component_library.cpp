// The routing component library. Its reuse navigator has no window here, and only writes to the
// system log.
#include "host/siblings/component_library.h"

#include "host/system/errors.h"
#include "siblings/component_placement.h"
#include "siblings/part_chooser.h"
#include "system/modules.h"
#include "system/settings.h"

namespace host {
namespace {

using KXS::RovatComp::ChoiceOrigin;
using KXS::RovatComp::IComponentLibrary;

class ComponentLibrary final : public IComponentLibrary {
  bool ChoosePart(LibraryKind kind, CharxMap& entry, CharxMap& applied,
                  ChoiceOrigin* origin) override {
    fault_point("choose-part");
    const std::optional<PartChoice> choice = run_part_chooser(kind, applied);
    // Without a choice, `entry` and `origin` keep what the caller had in them.
    if (!choice) return false;
    entry = choice->entry;
    applied = choice->applied;
    if (origin) *origin = choice->origin;
    return true;
  }

  // Wraps ChoosePart() for callers with legacy records. Only `applied` is converted on the way in;
  // `entry` is output alone, so what it held before has no influence on the choice. Neither record
  // is written when nothing is chosen.
  bool ChoosePartRecords(LibraryKind kind, UF_EPLIB_part_lib_part_s& entry,
                         UF_EPLIB_part_lib_part_s& applied) override {
    CharxMap entry_map;
    CharxMap applied_map = KXS::Routing::Routing_CopyLegacyCharxToCharxMap(applied);
    if (!ChoosePart(kind, entry_map, applied_map, nullptr)) return false;
    entry = KXS::Routing::Routing_CopyUStringCharxMapToLegacy(entry_map);
    applied = KXS::Routing::Routing_CopyUStringCharxMapToLegacy(applied_map);
    return true;
  }

  // The kind and the place of the choice make no difference to how a part is placed here.
  Response PlacePart(LibraryKind, CharxMap entry, Tag replaced,
                     std::span<const Tag> placement_objects, const CharxMap& applied,
                     const std::string& name, bool automatic, TagSet& placed,
                     ChoiceOrigin) override {
    // A component to replace takes precedence: `placement_objects` and `automatic` are then
    // ignored, since the new part starts from the old one's transform.
    if (replaced != kNullTag) {
      // True asks replace_component() to fit the new part to the old connections. It overwrites
      // the flag with whether that worked, which is dropped here, so the response is kOk even when
      // no connection could be met.
      bool routing_placement = true;
      return replace_component(entry, replaced, applied, name, routing_placement, placed);
    }
    return place_component(entry, placement_objects, applied, name, automatic, placed);
  }

  // `routing_placement` goes both ways: true on entry comes back false if the part could not be
  // joined as the old one was, while false stays false and leaves the part at the old transform.
  Response ReplacePart(LibraryKind, CharxMap entry, Tag replaced, std::span<const Tag>,
                       const CharxMap& applied, const std::string& name, int,
                       bool& routing_placement, TagSet& placed, ChoiceOrigin) override {
    return replace_component(entry, replaced, applied, name, routing_placement, placed);
  }

  void FillCharacteristicList(const CharxMap& characteristics,
                              VQOpen::Routing::CharacteristicList& list) override {
    list.SetCharacteristics(characteristics);
  }

  void InitializeReuseNavigator() override { ERROR_lprintf("reuse navigator: initialize"); }
  void RefreshReuseNavigator() override { ERROR_lprintf("reuse navigator: refresh"); }
} library;

// Hands out the one static object through its interface, so callers share it and must not delete
// it.
const BuiltInModule kModule{"librovatcomp", "ROVATCOMP_init_module",
                            [] { return static_cast<IComponentLibrary*>(&library); }};

}  // namespace
}  // namespace host
