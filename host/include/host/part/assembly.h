// Editing assemblies: adding, moving, replacing and removing components, and their settings.
// Where a function takes a `component`, an instance and any of its part occurrences will both do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/geometry/math.h"
#include "host/system/tag.h"

inline constexpr const char* kEntirePartReferenceSet = "Entire Part";
/// In place of a layer: the component's objects stay on the layers that they have in their part.
inline constexpr int kOriginalLayers = -1;
/// In place of a layer: the work layer.
inline constexpr int kWorkLayer = 0;

struct ComponentSettings {
  std::string name;  ///< empty for the part's own name, in upper case
  std::string reference_set = kEntirePartReferenceSet;
  int layer = kOriginalLayers;
};

/// Answers the part occurrence in `assembly`'s own tree. Raises when a part would contain itself.
Tag ASSY_add_component(Tag assembly, Tag part, const Transform& transform = {},
                       const ComponentSettings& settings = {});
/// Puts `part` in the place of a component, which is removed; answers the new part occurrence.
Tag ASSY_substitute_component(Tag component, Tag part, const ComponentSettings& settings);
/// Deletes the instance, its occurrences and all that depends on them.
void ASSY_remove_component(Tag component);
/// `transform` is relative to the assembly that owns the instance.
void ASSY_set_transform_of_instance(Tag component, const Transform& transform);
/// `transform` is relative to the work part, however deep below it the component lies.
void ASSY_reposition_in_work_part(Tag part_occ, const Transform& transform);

/// The instances of `assembly`, oldest first.
std::vector<Tag> ASSY_find_immediate_old_comps(Tag assembly);

std::string ASSY_ask_name_for_part_occ(Tag component);
/// False for a name that no component may have.
bool ASSY_check_add_comp_input_is_ok(std::string_view component_name);
/// False for a layer that no component may be put on.
bool ASSY_check_add_comp_input_is_ok(int layer);

std::string OCC_ask_instance_ref_set_name(Tag component);
void OCC_set_ref_set_used(Tag component, std::string_view reference_set = kEntirePartReferenceSet);

/// The layer on which all of the component is shown; 0 when its objects keep their own.
int OCC_ask_part_occ_layer_mode(Tag component);
void ASSY_set_component_layer(Tag component, int layer);

/// The occurrence whose assembly positions `part_occ`: its parent. The null tag for a root.
Tag CONFG_ask_position_control(Tag part_occ);
/// The same, but the null tag when that assembly is not loaded well enough to be changed.
Tag CONFG_can_reposition_using_control(Tag part_occ);
/// Asks the arrangement that the work part uses.
bool CONFG_is_used_arrangement_ignoring_constraints();

/// Whether moving a component lets the user position it against others as it goes.
void GENPOS_set_positioning_interaction(bool on);

/// True for a sub-assembly whose shape may differ from one occurrence to the next.
bool FLEX_is_part_occ_flexible(Tag part_occ);

namespace KXS::Assy::Subset::SubsetInstance {

/// The instances of `workset` that place a subset.
std::vector<Tag> GetSubsetInstancesFromWorksetPart(Tag workset);
/// The instance that places `subset` in a workset, or the null tag.
Tag GetSubsetInstanceFromSubsetOccPart(Tag subset);
bool IsLogicalDesignSubset(Tag instance);
/// The object that says how the subset behaves in the workset, or the null tag.
Tag GetBehaviorObject(Tag instance);

}  // namespace KXS::Assy::Subset::SubsetInstance

namespace KXS::Assy::Subset::Behavior {

/// The instance of the workset that the user works in for the subset; the null tag for none.
Tag GetNamedInstance(Tag behavior);

}  // namespace KXS::Assy::Subset::Behavior
