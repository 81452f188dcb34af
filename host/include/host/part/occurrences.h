// The occurrence tree. An *instance* places one part in another. Every assembly has a tree with a
// *part occurrence* for each path of instances below it, under a root that stands for the assembly
// itself. An *entity occurrence* is a port, curve, face or the like of a component's part (its
// *prototype*) as seen through one part occurrence; it has the entity type of its prototype.
#pragma once

#include <functional>
#include <vector>

#include "host/geometry/math.h"
#include "host/system/callbacks.h"
#include "host/system/tag.h"

// What an object is. All are false for the null tag and for a dead one.
bool OCC_is_occurrence(Tag object);  ///< of a part or of an entity
bool OCC_is_part_occurrence(Tag object);
bool OCC_is_root_part_occ(Tag object);
bool OCC_is_instance(Tag object);
bool OCC_is_occ_part(Tag object);

/// The entity, or for a part occurrence the part, that `object` stands for; else `object` itself.
Tag OCC_ask_prototype_of_occ(Tag object);
/// The part occurrence that holds an entity occurrence; a part occurrence itself; else null.
Tag OCC_ask_part_occurrence(Tag object);
/// The occurrence of `object` under `part_occ`. The object belongs to that occurrence's part, and
/// may itself be an occurrence in that part's own tree. Under a root, an object is itself.
Tag OCC_establish_occurrence(Tag part_occ, Tag object);

/// The null tag for a part without components.
Tag OCC_ask_root_of_occ_part(Tag part);
/// The null tag for a root; the root for an immediate component.
Tag OCC_ask_parent_part_occ(Tag part_occ);
std::vector<Tag> OCC_ask_children_of_part_occ(Tag part_occ);
/// Visits `part_occ` and all below it, parents first, until `visit` answers false.
void OCC_apply_to_part_occ_tree(Tag part_occ, const std::function<bool(Tag)>& visit);
/// The instances that lead from the root to `part_occ`; one for an immediate component.
std::vector<Tag> OCC_build_ipath_of_part_occ(Tag part_occ);
/// True when `object` is an occurrence that lies, at any depth, below `part_occ`.
bool OCC_is_descendant_of_part_occ(Tag object, Tag part_occ);
/// True when `descendant` is, at any depth, a component of `part`.
bool OCC_is_descendant(Tag part, Tag descendant);
/// Each part that `part` has as an immediate component, once.
std::vector<Tag> OCC_ask_part_children_distinct(Tag part);

/// The part that `part_occ` stands for. Raises when it is not loaded.
Tag OCC_ask_part_of_part_occ(Tag part_occ);
/// The same, but the null tag when it is not loaded.
Tag OCC_ask_part_of_part_occ_tol(Tag part_occ);
bool OCC_is_part_of_part_occ_loaded(Tag part_occ);

/// The null tag for a root.
Tag OCC_ask_instance_of_part_occ(Tag part_occ);
/// The null tag too when the assembly that owns the instance is no more than minimally loaded.
Tag OCC_ask_loaded_instance_of_part_occ(Tag part_occ);
/// The occurrence of `instance` under `parent_occ`, or null; by default in its own assembly's tree.
Tag OCC_ask_part_occ_of_instance(Tag instance, Tag parent_occ = kNullTag);
/// The occurrence that the user sees of `instance`: under the work occurrence, when that has one.
Tag ROUTE_ask_part_occ_of_instance(Tag instance);
/// The occurrences of `instance` in all trees.
std::vector<Tag> OCC_ask_part_occs_of_instance(Tag instance);
/// The part that `instance` places, whatever its load state.
Tag OCC_ask_child_of_instance(Tag instance);

/// From the component's coordinates to those of the assembly that owns the instance.
Transform OCC_ask_transform_of_instance(Tag instance);
/// From the component's coordinates to those of the tree's root.
Transform OCC_ask_transform_of_part_occ(Tag part_occ);
/// From the prototype's coordinates to those of the tree's root; the identity for no occurrence.
Transform OCC_ask_transform_of_occ(Tag object);
/// From the coordinates in which `object` (or its prototype) is defined to the work part's.
Transform OCC_ask_transform_in_work(Tag object);

// From the prototype's coordinates to the root's, and back.
Vec3 OCC_transform_point(Tag occurrence, const Vec3& point);
Vec3 OCC_transform_direction(Tag occurrence, const Vec3& direction);
Vec3 OCC_untransform_point(Tag occurrence, const Vec3& point);

/// The occurrences in `assembly`'s tree of `part_occ`, a part occurrence of another part's tree:
/// one under each occurrence there of that other part.
Tags OCC_find_part_occs_in_parent_assembly(Tag part_occ, Tag assembly);

/// An object of the work part as the root part's tree shows it; others are answered as they are.
Tag ASSY_get_occ_in_work_occ(Tag object);

/// Fired with a part occurrence that is about to be taken out of its assembly.
CallbackReason<Tag>& OCC_delete_part_occ_reason();

/// What changed in the display of a part occurrence.
enum class OccDisplayStatus { kBlankChanged = 1, kLayerChanged = 2 };
/// Calls `callback` with a part occurrence that was blanked or unblanked on its own, not as one of
/// a set that the display manager blanks, or whose component moved to another layer.
Registration OCC_add_dspy_status_cb(std::function<void(Tag part_occ, OccDisplayStatus)> callback);
/// Tells the callbacks of OCC_add_dspy_status_cb.
void OCC_tell_dspy_status(Tag part_occ, OccDisplayStatus status);
/// The reverse: an occurrence of the root part's tree as the work part knows it, which is its
/// prototype or an occurrence in the work part's own tree. An object of the work part is answered
/// as it is; the null tag for anything that lies outside the work part.
Tag ASSY_get_occ_in_work_part(Tag object);
/// The instance of the work part that `object` is, or lies in; the null tag when there is none.
Tag ASSY_ask_component_of_work_part(Tag object);
