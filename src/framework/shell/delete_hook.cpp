// Widens a deletion to weld joints, and to the prototypes behind a 5HX subset.
#include "framework/shell/delete_hook.h"

#include <algorithm>

#include "framework/services/companions.h"
#include "framework/services/subsets.h"
#include "host/journal/update.h"
#include "host/part/attributes.h"
#include "host/part/entity_types.h"
#include "host/part/interpart.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/siblings/mechanical_services.h"
#include "host/siblings/mechanical_ui.h"
#include "host/siblings/weld.h"
#include "host/system/text.h"

namespace {

// Looked for both on the instance of a joint and on the joint part itself.
constexpr std::string_view kWeldingJointPart = "WeldingJointPart";

// The design element of the subset in which `object` lies; the null tag when there is none.
Tag design_element_of(Tag object) {
  if (!UI_ROUTE_is_5hx_subset_work_part()) return kNullTag;
  // Part occurrences are left out, so a selected component is deleted as it is and not through its
  // prototype.
  if (!OCC_is_occurrence(object) || OCC_is_part_occurrence(object)) return kNullTag;

  const Tag part_occ = OCC_ask_part_occurrence(object);
  const auto& factory = sibling<KXS::Routing::Mechanical::ServiceFactory>();
  return factory.GetDesignElementService().IsRoutingDesignElement(part_occ) ? part_occ : kNullTag;
}

bool has_model_links(Tag part_occ) {
  return !KXS::Assy::Core::ModelLink::GetAllActiveModelLinksReferencingTarget(part_occ).empty();
}

bool is_routing_weld(Tag feature) {
  // The weld services may be absent, and then no feature counts as a routing weld. A weld whose
  // routing port is no longer alive does not count either.
  const auto* welds = find_sibling<KXS::Ann::IWeldAnnUtils>();
  return welds && welds->IsWeldFeature(feature) && om::is_alive(WELD_ask_routing_port(feature));
}

// Whether one of the joint part's curves belongs to a routing weld on `welded_part`.
bool welds(Tag joint_part, Tag welded_part) {
  const auto is_welded = [&](Tag object) { return PART_ask_part_of_object(object) == welded_part; };
  for (const Tag curve : RM_cycle_entities_by_type(joint_part, EntityType::kSpline)) {
    if (!equals_ignoring_case(KXS::Attr::GetStringAttribute(curve, "Weld_Type"), "Joint")) continue;
    // Loading waits until a curve of the right type turns up, so parts without one are not loaded
    // for this. It has to come before the questions about the weld feature.
    PART_ensure_parts_fully_loaded(joint_part);
    const Tag feature = WELD_ask_feature_of_curve(curve);
    if (is_routing_weld(feature) &&
        std::ranges::any_of(ZOLA_ask_references_from_feature(feature), is_welded)) {
      return true;
    }
  }
  return false;
}

// A joint part follows the components that it joins through transformations of its own.
void collect_weld_joints(Tag component, TagSet& joints) {
  const Tag instance = OCC_ask_instance_of_part_occ(component);
  // A joint's own instance carries the attribute, so deleting a joint does not start a search for
  // further joints.
  if (instance == kNullTag || KXS::Attr::HasUserAttribute(instance, kWeldingJointPart)) return;

  const Tag assembly = PART_ask_part_of_object(component);
  for (const Tag xform : XFORM_ask_xforms_using_instance(instance)) {
    const Tag joint_part = PART_ask_part_of_object(xform);
    if (!KXS::Attr::HasUserAttribute(joint_part, kWeldingJointPart)) continue;
    if (!welds(joint_part, OCC_ask_child_of_instance(instance))) continue;
    for (const Tag joint : OCC_ask_part_occs_of_part(joint_part)) {
      // The joint part may be used in several assemblies. Only its occurrences in the component's
      // own assembly are taken.
      if (PART_ask_part_of_object(joint) == assembly) joints.insert(joint);
    }
  }
}

// The objects are first put on the delete list, and the update then carries the deletion out under
// the given mark.
void delete_now(const Tags& objects, MarkId mark) {
  const auto update = journaled<VQOpen::Update>();
  update.AddToDeleteList(objects);
  update.DoUpdate(mark);
}

}  // namespace

void UI_ROUTE_delete_objects(std::span<const Tag> objects, MarkId mark) {
  Tags doomed;
  Tags linked_design_elements;
  TagSet joints;
  for (const Tag object : objects) {
    if (!om::is_alive(object)) continue;
    const Tag element = design_element_of(object);
    doomed.push_back(element != kNullTag ? OCC_ask_prototype_of_occ(object) : object);
    // Added once per object, so an element with three selected objects appears three times in the
    // list.
    if (element != kNullTag && has_model_links(element)) linked_design_elements.push_back(element);
    // Has to happen before the deletion, because the search starts from the component's instance
    // and its transformations.
    if (OCC_is_part_occurrence(object)) collect_weld_joints(object, joints);
  }

  // The session is told while the elements and their links still exist.
  if (!linked_design_elements.empty()) {
    sibling<KXS::RoutingUI::Mechanical::Session>().Notify("displayLoadDEMessageOnDelete",
                                                          linked_design_elements);
  }
  delete_now(doomed, mark);

  // The first update may have taken some joints along, for instance those that were themselves
  // among the objects. Their tags must not reach the second delete list.
  std::erase_if(joints, [](Tag joint) { return !om::is_alive(joint); });
  if (!joints.empty()) delete_now({joints.begin(), joints.end()}, mark);
}
