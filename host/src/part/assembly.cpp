// Adding, moving and removing components, in every tree that shows them.
#include "host/part/assembly.h"

#include "host/geometry/update.h"
#include "host/part/attributes.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/layers.h"
#include "host/part/occurrences.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "part/model.h"
#include "system/settings.h"
#include "system/store.h"

using host::Instance;
using host::instance_of;
using host::Part;
using host::PartOccurrence;

namespace {

host::Setting<bool> positioning_interaction{"positioning-interaction", true};

// Settings are kept on the instance, so all occurrences of one instance share them.
const ComponentSettings& settings_of(Tag component) {
  return om::read<Instance>(instance_of(component)).settings;
}

// The modes belong to the child part and so are the same for all of its instances.
const host::PartModes& modes_of_child(Tag component) {
  return om::read<Part>(OCC_ask_child_of_instance(instance_of(component))).modes;
}

int checked_layer(int layer) {
  if (layer < kOriginalLayers || layer > kLastLayer) ERROR_raise(ErrorCode::kLayerNotValid);
  // The work layer is resolved to its number now, so a later change of work layer does not carry
  // the component along.
  return layer == kWorkLayer ? base_Layer_AskWorkLayer() : layer;
}

void check_addable(Tag assembly, Tag part) {
  // If B already contains A, adding B to A would make each contain the other, so this raises, as
  // does adding a part to itself.
  if (assembly == part || OCC_is_descendant(part, assembly)) {
    ERROR_raise(ErrorCode::kCyclicAssembly);
  }
  if (PART_ask_enforce_piece_part(assembly)) ERROR_raise(ErrorCode::kPiecePartEnforced);
}

void count_component(Tag assembly, int change) {
  // A part gets its root occurrence when its first component is counted. It must be in place
  // before the count below can be changed.
  if (om::read<Part>(assembly).root_occurrence == kNullTag) {
    const Tag root = om::create(assembly, PartOccurrence{});
    om::edit<Part>(assembly)->root_occurrence = root;
  }
  om::edit<PartOccurrence>(om::read<Part>(assembly).root_occurrence)->components += change;
}

// Takes back the one that ASSY_add_component counted, whether the instance goes by removal,
// substitution or an update.
const Registration kCountsRemovals = host::object_deleting().add([](Tag object) {
  if (OCC_is_instance(object)) count_component(om::read(object).part(), -1);
});

// Ports occur at once in their part's immediate components, where the store finds them by
// position and where their tags must outlast an undo of whatever first asked for them. Deeper
// occurrences are made when asked for.
const Registration kNewPortsOccur = host::object_created().add([](Tag object) {
  // Occurrences of ports have the port type too. Without the second test the occurrences made
  // below would be treated as new ports themselves.
  if (RM_ask_entity_type(object) != EntityType::kPort || OCC_is_occurrence(object)) return;
  for (const Tag instance : om::referrers<Instance>(om::read(object).part())) {
    OCC_establish_occurrence(OCC_ask_part_occ_of_instance(instance), object);
  }
});

// An edit, even an empty one, has the store file them under their new positions.
void refile_ports(Tag instance) {
  const Tag part_occ = OCC_ask_part_occ_of_instance(instance);
  for (const Tag occurrence : om::referrers<host::EntityOccurrence>(part_occ)) {
    if (RM_ask_entity_type(occurrence) == EntityType::kPort) {
      const auto refiled = om::edit<host::EntityOccurrence>(occurrence);
    }
  }
}

// Covers the ports that the part had before it was added; kNewPortsOccur covers those created
// later.
void occur_with_ports(Tag instance) {
  const Tag part_occ = OCC_ask_part_occ_of_instance(instance);
  const Tag part = OCC_ask_child_of_instance(instance);
  for (const Tag port : RM_cycle_entities_by_type(part, EntityType::kPort)) {
    OCC_establish_occurrence(part_occ, port);
  }
}

}  // namespace

Tag ASSY_add_component(Tag assembly, Tag part, const Transform& transform,
                       const ComponentSettings& settings) {
  // This check and the layer check come before the first change to the store, so refused input
  // leaves both parts as they were.
  check_addable(assembly, part);
  Instance instance;
  instance.child = part;
  instance.transform = transform;
  instance.settings = {to_upper(settings.name), settings.reference_set,
                       checked_layer(settings.layer)};
  const std::string own_name = to_upper(PART_ask_name_of_occ_part(part));
  // Components that go by the part's own name are told apart by a serial. A part named BOLT added
  // three times without a name gives BOLT with serials 1, 2 and 3, while one named "left" becomes
  // LEFT and takes no serial.
  if (settings.name.empty() || instance.settings.name == own_name) {
    instance.settings.name = own_name;
    instance.serial = ++om::edit<Part>(part)->times_added;
  }

  // Also makes sure that the assembly has a root occurrence before the new component's occurrence
  // is asked for.
  count_component(assembly, +1);
  const Tag added = om::create(assembly, instance);
  occur_with_ports(added);
  return OCC_ask_part_occ_of_instance(added);
}

// The new component takes the old one's place and transform. It is added first, so a refused part
// or layer raises while the old one is still there, and `meanwhile` runs with both alive so that
// the caller can carry things over.
Tag host::substitute_component(Tag component, Tag part, const ComponentSettings& settings,
                               const std::function<void(Tag added)>& meanwhile) {
  const auto& old = om::read<Instance>(instance_of(component));
  const Tag added = ASSY_add_component(old.part(), part, old.transform, settings);
  if (meanwhile) meanwhile(added);
  om::destroy(old.tag());
  return added;
}

Tag ASSY_substitute_component(Tag component, Tag part, const ComponentSettings& settings) {
  return host::substitute_component(component, part, settings, {});
}

void ASSY_remove_component(Tag component) {
  const Tag instance = instance_of(component);
  // Listeners are told before the instance is destroyed, while they can still read the occurrence.
  OCC_delete_part_occ_reason().fire(OCC_ask_part_occ_of_instance(instance));
  om::destroy(instance);
}

CallbackReason<Tag>& OCC_delete_part_occ_reason() {
  // Made on first use, so static registrations can add to it whatever order the source files are
  // initialised in.
  static CallbackReason<Tag> reason;
  return reason;
}

namespace {

// An update that deletes components tells of each one's part occurrence while it is still there,
// as removing a component does.
const Registration kComponentDeletions =
    CALLBACK_add_function(UPDATE_deleting_reason(), [](const Tags& doomed) {
      for (const Tag object : doomed) {
        if (!om::is_alive(object)) continue;
        if (OCC_is_part_occurrence(object)) {
          OCC_delete_part_occ_reason().fire(object);
        } else if (OCC_is_instance(object)) {
          // Listeners expect a part occurrence, so an instance on the list is turned into its own.
          OCC_delete_part_occ_reason().fire(OCC_ask_part_occ_of_instance(object));
        }
      }
    });

}  // namespace

namespace {

CallbackReason<Tag, OccDisplayStatus>& display_status_reason() {
  static CallbackReason<Tag, OccDisplayStatus> reason;
  return reason;
}

}  // namespace

Registration OCC_add_dspy_status_cb(std::function<void(Tag, OccDisplayStatus)> callback) {
  return CALLBACK_add_function(display_status_reason(), std::move(callback));
}

void OCC_tell_dspy_status(Tag part_occ, OccDisplayStatus status) {
  display_status_reason().fire(part_occ, status);
}

void ASSY_set_transform_of_instance(Tag component, const Transform& transform) {
  const Tag instance = instance_of(component);
  // Rounding errors would otherwise add up over many moves, and the axes cease to be rigid.
  om::edit<Instance>(instance)->transform = {transform.origin,
                                             Matrix3::from_xy(transform.axes.x, transform.axes.y)};
  // Comes after the edit, because the ports are filed by the positions that the new transform
  // gives them.
  refile_ports(instance);
  UPDATE_log_entity_to_update(instance);
}

// The transform is given in the work part's coordinates but stored relative to the parent. With
// unrotated axes, a parent at x = 100 and a wanted x of 130 store x = 30.
void ASSY_reposition_in_work_part(Tag part_occ, const Transform& transform) {
  if (OCC_is_instance(part_occ)) part_occ = OCC_ask_part_occ_of_instance(part_occ);
  const Transform parent = OCC_ask_transform_in_work(OCC_ask_parent_part_occ(part_occ));
  ASSY_set_transform_of_instance(part_occ, parent.inverse() * transform);
}

Tags ASSY_find_immediate_old_comps(Tag assembly) { return om::objects_in<Instance>(assembly); }

std::string ASSY_ask_name_for_part_occ(Tag component) { return settings_of(component).name; }

// An empty name is accepted, since ASSY_add_component then uses the part's own.
bool ASSY_check_add_comp_input_is_ok(std::string_view component_name) {
  return component_name.empty() || NAME_validate_and_uppercase_name(component_name);
}

// Tests the same range as checked_layer, but answers false instead of raising.
bool ASSY_check_add_comp_input_is_ok(int layer) {
  return layer >= kOriginalLayers && layer <= kLastLayer;
}

std::string OCC_ask_instance_ref_set_name(Tag component) {
  return settings_of(component).reference_set;
}

void OCC_set_ref_set_used(Tag component, std::string_view reference_set) {
  om::edit<Instance>(instance_of(component))->settings.reference_set = reference_set;
}

// Zero covers two cases: a root, which returns before its settings are looked up, and a component
// that keeps its original layers.
int OCC_ask_part_occ_layer_mode(Tag component) {
  if (OCC_is_root_part_occ(component)) return 0;
  const int layer = settings_of(component).layer;
  return layer == kOriginalLayers ? 0 : layer;
}

void ASSY_set_component_layer(Tag component, int layer) {
  om::edit<Instance>(instance_of(component))->settings.layer = checked_layer(layer);
  // The status callback takes a part occurrence, so a call with an instance stores the layer
  // without telling listeners.
  if (OCC_is_part_occurrence(component)) {
    OCC_tell_dspy_status(component, OccDisplayStatus::kLayerChanged);
  }
}

Tag CONFG_ask_position_control(Tag part_occ) { return OCC_ask_parent_part_occ(part_occ); }

// Gives the parent occurrence as the control, or null when the component has no loaded instance to
// change.
Tag CONFG_can_reposition_using_control(Tag part_occ) {
  const bool changeable = OCC_ask_loaded_instance_of_part_occ(part_occ) != kNullTag;
  return changeable ? CONFG_ask_position_control(part_occ) : kNullTag;
}

bool CONFG_is_used_arrangement_ignoring_constraints() {
  const Part* work_part = om::find<Part>(CONTEXT_ask_work_part());
  return work_part && work_part->modes.ignoring_constraints;
}

void GENPOS_set_positioning_interaction(bool on) { positioning_interaction.value = on; }

bool FLEX_is_part_occ_flexible(Tag part_occ) {
  // The root is ruled out before the modes are read, as they are reached through an instance.
  return OCC_is_part_occurrence(part_occ) && !OCC_is_root_part_occ(part_occ) &&
         modes_of_child(part_occ).flexible;
}

namespace KXS::Assy::Subset::SubsetInstance {

Tags GetSubsetInstancesFromWorksetPart(Tag workset) {
  Tags instances = om::objects_in<Instance>(workset);
  std::erase_if(instances, [](Tag instance) {
    return !PART_part::IsSubset(OCC_ask_child_of_instance(instance));
  });
  return instances;
}

// A subset may have instances in several parts; the first one found in a workset is taken.
Tag GetSubsetInstanceFromSubsetOccPart(Tag subset) {
  for (const Tag instance : om::referrers<Instance>(subset)) {
    if (PART_part::IsWorkset(om::read(instance).part())) return instance;
  }
  return kNullTag;
}

bool IsLogicalDesignSubset(Tag instance) { return modes_of_child(instance).logical_subset; }

Tag GetBehaviorObject(Tag instance) {
  const Tags behaviors = om::referrers<host::SubsetBehavior>(instance);
  return behaviors.empty() ? kNullTag : behaviors.front();
}

}  // namespace KXS::Assy::Subset::SubsetInstance

namespace KXS::Assy::Subset::Behavior {

Tag GetNamedInstance(Tag behavior) {
  const Tag named = om::read<host::SubsetBehavior>(behavior).named_instance;
  // The named instance may have been deleted since, in which case null is returned rather than a
  // dead tag.
  return om::is_alive(named) ? named : kNullTag;
}

}  // namespace KXS::Assy::Subset::Behavior
