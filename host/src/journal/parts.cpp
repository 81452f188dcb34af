// The journaled interfaces of parts, assemblies and object names.
#include "host/journal/parts.h"

#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/devices.h"
#include "host/system/errors.h"
#include "journal/call_text.h"

using host::journal_call;

namespace VQOpen {
namespace {

/// The instance of `assembly` that `component` is or lies in.
Tag instance_in(Tag assembly, Tag component) {
  // An instance is its own path of one element; for a part occurrence, the path of instances
  // leading to it is built.
  const Tags path =
      OCC_is_instance(component) ? Tags{component} : OCC_build_ipath_of_part_occ(component);
  // An instance belongs to the part it is placed in. For a component two levels down, the path
  // holds one instance in the subassembly and one in the top assembly, and passing the top
  // assembly picks the latter.
  for (const Tag instance : path) {
    if (om::read(instance).part() == assembly) return instance;
  }
  // Reached when no instance on the path belongs to the assembly, so the editing methods below
  // stop here before changing anything.
  ERROR_raise(ErrorCode::kNotInAssembly);
}

}  // namespace

void IVQObject::SetName(Tag object, std::string_view name) const {
  note(journal_call("SetName", object, name));
  // An electrical device keeps its name itself, where the route list and the lookups read it.
  if (KXS::Routing::Electrical::IsSingleDevice(object)) {
    return ELEC_set_device_name(object, std::string{name});
  }
  // Like the device case above, this returns early, so the user name attribute is set only on
  // objects that are neither single devices nor logical connections.
  if (KXS::Routing::Electrical::IsLogicalConnection(object)) {
    return KXS::Routing::Electrical::SetConnectionName(object, std::string{name});
  }
  KXS::Attr::UserName::Set(object, name);
}

void BasePart::LoadFully(Tag part) const {
  note(journal_call("LoadFully", part));
  PART_ensure_parts_fully_loaded(part);
}

void PartCollection::SetWork(Tag part) const {
  note(journal_call("SetWork", part));
  CONTEXT_set_work_part(part);
}

namespace Assemblies {

Tag ComponentAssembly::AddComponent(Tag assembly, Tag part, const Transform& transform,
                                    const ComponentSettings& settings) const {
  note(journal_call("AddComponent", part, settings.name, settings.reference_set));
  return ASSY_add_component(assembly, part, transform, settings);
}

// Substitutes the instance found in the assembly. For a nested component that is the instance at
// the assembly's own level, with all that lies below it; RemoveComponent acts on the same level.
Tag ComponentAssembly::SubstituteComponent(Tag assembly, Tag component, Tag part,
                                           const ComponentSettings& settings) const {
  note(journal_call("SubstituteComponent", component, part, settings.name));
  return ASSY_substitute_component(instance_in(assembly, component), part, settings);
}

void ComponentAssembly::RemoveComponent(Tag assembly, Tag component) const {
  note(journal_call("RemoveComponent", component));
  ASSY_remove_component(instance_in(assembly, component));
}

void ComponentAssembly::MoveComponent(Tag assembly, Tag component, const Transform& motion) const {
  note(journal_call("MoveComponent", component, motion.origin));
  const Tag instance = instance_in(assembly, component);
  // The motion is combined with the present placement and does not replace it: an instance at x 5
  // that is moved by 10 along x ends at 15, and an identity motion leaves it in place.
  ASSY_set_transform_of_instance(instance, motion * OCC_ask_transform_of_instance(instance));
}

void ComponentAssembly::ReplaceReferenceSet(Tag assembly, Tag component,
                                            std::string_view reference_set) const {
  note(journal_call("ReplaceReferenceSet", component, reference_set));
  OCC_set_ref_set_used(instance_in(assembly, component), reference_set);
}

}  // namespace Assemblies
}  // namespace VQOpen
