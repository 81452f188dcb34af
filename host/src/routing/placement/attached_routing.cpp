// Finding what is attached to a component.
#include "routing/placement/attached_routing.h"

#include "host/part/assembly.h"
#include "host/part/occurrences.h"
#include "host/routing/attached_routing.h"
#include "host/routing/placement.h"
#include "routing/placement/constraint.h"
#include "system/settings.h"

using host::ComponentAttachment;
using Kind = ComponentAttachment::Kind;

namespace {

// Finds what is attached to a component by asking which ComponentAttachment objects refer to its
// instance and keeping those of one kind. The lookups for flexible features, path updaters, offset
// ports and placed part data all go through this filter. Since attachments hang on the instance,
// occurrences that share an instance share them too.
Tags attachments_of(Tag part_occ, Kind kind) {
  Tags found = om::referrers<ComponentAttachment>(OCC_ask_instance_of_part_occ(part_occ));
  std::erase_if(found, [kind](Tag tag) { return om::read<ComponentAttachment>(tag).kind != kind; });
  return found;
}

}  // namespace

Tag host::attach_to_component(Tag part_occ, Kind kind, const Tags& objects) {
  ComponentAttachment attachment;
  attachment.kind = kind;
  attachment.instance = OCC_ask_instance_of_part_occ(part_occ);
  attachment.objects = objects;
  // The attachment is created in the part that holds the instance, which need not be the work
  // part.
  return om::create(om::read(attachment.instance).part(), attachment);
}

Tags FLEX_ask_flex_frec_of_part_occ(Tag part_occ) {
  host::fault_point("flex-features");
  return FLEX_is_part_occ_flexible(part_occ) ? attachments_of(part_occ, Kind::kFlexFeature)
                                             : Tags{};
}

Tags FLEX_ask_points_of_frec(Tag feature) { return om::read<ComponentAttachment>(feature).objects; }

namespace KXS::Routing {

Tag GetSplineDataConstraint(Tag point) {
  for (const Tag constraint : om::referrers<host::Constraint>(point)) {
    // Constraints of other types may refer to the same point, so the type is tested. The first
    // match is returned.
    if (VQPOS_constraint_ask_type(constraint) == ConstraintType::kSplineData) return constraint;
  }
  return kNullTag;
}

Tag GetSplineDataDefiningBCurve(Tag constraint) {
  // Relies on the stored order of spline data: the definition point first, the spline last.
  return VQPOS_constraint_ask_objects(constraint).back();
}

Tags BuiltInPathUpdater::GetUpdatersOfComponent(Tag part_occ) {
  return attachments_of(part_occ, Kind::kBuiltInPathUpdater);
}

Tags StockOffsetPortManager::FindComponentSopPortManagers(Tag part_occ) {
  return attachments_of(part_occ, Kind::kStockOffsetPorts);
}

Tag PartManager::GetPlacedPartDataOnPartOccurrence(Tag manager, Tag part_occ) {
  for (const Tag data : attachments_of(part_occ, Kind::kPlacedPartData)) {
    // Only data in the same part as the manager counts, as one component may carry placed part
    // data in several parts.
    if (om::read(data).part() == om::read(manager).part()) return data;
  }
  return kNullTag;
}

}  // namespace KXS::Routing
