// Walking the occurrence trees, and mapping objects from one tree into another.
//
// A tree holds an occurrence for each path of instances below its root: 2^n of them for an
// assembly of n levels that each hold a sub-assembly twice. So an occurrence is made when it is
// first asked for, of a part as of an entity; only an immediate component's occurrence and its
// ports' are made with it (see assembly.cpp). An undo drops what was made after its mark, and the
// next question makes it again. Transforms are composed on demand, so that nothing here can be out
// of date.
#include "host/part/occurrences.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/system/errors.h"
#include "host/system/tag_table.h"
#include "host/system/text.h"
#include "part/model.h"

using host::EntityOccurrence;
using host::Instance;
using host::PartOccurrence;

namespace {

Tag root_of(Tag part) { return om::read<host::Part>(part).root_occurrence; }

/// Where `instances` lead from `part_occ`; null when they lead nowhere.
Tag follow(Tag part_occ, std::span<const Tag> instances) {
  for (const Tag instance : instances) {
    if (part_occ != kNullTag) part_occ = OCC_ask_part_occ_of_instance(instance, part_occ);
  }
  return part_occ;
}

// Tags are never reused, so an entry is right for as long as its occurrence is alive. The
// occurrences below each parent are kept in a flat table by the instance's tag, so that the
// components of a large assembly, asked for in the order of their instances, are found in a few
// lines of memory rather than in a node each.
Tag establish_part_occ(Tag parent, Tag instance) {
  static std::unordered_map<Tag, host::TagTable> established;  // by parent
  const std::uint32_t known = established[parent].find(instance);
  if (known != host::TagTable::kAbsent && om::is_alive(known)) return known;

  PartOccurrence occurrence;
  occurrence.instance = instance;
  occurrence.parent = parent;
  occurrence.immediate = OCC_is_root_part_occ(parent);
  const Tag made = om::create(om::read(parent).part(), occurrence);
  host::TagTable& below = established[parent];
  if (!below.insert(instance, made)) below.renumber(instance, made);
  return made;
}

Tag establish_entity(Tag part_occ, Tag entity) {
  if (OCC_is_root_part_occ(part_occ)) return entity;
  static std::map<std::pair<Tag, Tag>, Tag> established;
  Tag& known = established[{part_occ, entity}];
  if (om::is_alive(known)) return known;

  EntityOccurrence occurrence;
  occurrence.part_occurrence = part_occ;
  occurrence.entity = entity;
  return known = om::create(om::read(part_occ).part(), occurrence);
}

/// What `occurrence` stands for, seen through `part_occ` in place of its own part occurrence.
Tag counterpart(Tag occurrence, Tag part_occ) {
  if (part_occ == kNullTag || OCC_is_part_occurrence(occurrence)) return part_occ;
  return establish_entity(part_occ, OCC_ask_prototype_of_occ(occurrence));
}

/// An id from a part file is nicknamed after its part, which the component now stands for.
std::string path_label(Tag part_occ, Tag inner) {
  const std::string label = om::label(inner);
  return om::label(part_occ) + "/" + label.substr(label.rfind('/') + 1);
}

}  // namespace

namespace host {

int PartOccurrence::subtype() const { return parent == kNullTag ? 0 : kComponentSubtype; }

std::string Instance::describe() const {
  return serial > 1 ? formatted("%s:%d", settings.name, serial) : settings.name;
}

std::string PartOccurrence::describe() const {
  if (parent == kNullTag) return om::label(part());
  if (OCC_is_root_part_occ(parent)) return om::label(instance);
  return path_label(parent, OCC_ask_part_occ_of_instance(instance));
}

std::string EntityOccurrence::describe() const {
  const std::string inner = om::label(entity);
  if (inner == om::read(entity).describe()) return inner + " in " + om::label(part_occurrence);
  return path_label(part_occurrence, entity);
}

std::optional<om::Position> EntityOccurrence::indexed_position() const {
  if (entity_type() != EntityType::kPort ||
      !OCC_is_root_part_occ(OCC_ask_parent_part_occ(part_occurrence))) {
    return std::nullopt;
  }
  return to_position(placement().point(om::read<Located>(entity).location()));
}

Tag instance_of(Tag component) {
  return OCC_is_instance(component) ? component : OCC_ask_instance_of_part_occ(component);
}

Tags occurrences_of_part(Tag part) {
  Tags found;
  if (const Tag root = root_of(part)) found.push_back(root);
  for (const Tag instance : om::referrers<Instance>(part)) {
    const Tags occurrences = OCC_ask_part_occs_of_instance(instance);
    found.insert(found.end(), occurrences.begin(), occurrences.end());
  }
  return found;
}

Tags occurrences_in_tree(Tag part, Tag root_part) {
  if (part == root_part) return root_of(part) == kNullTag ? Tags{} : Tags{root_of(part)};
  if (!OCC_is_descendant(root_part, part)) return {};
  Tags found;
  for (const Tag instance : om::referrers<Instance>(part)) {
    for (const Tag parent : occurrences_in_tree(om::read(instance).part(), root_part)) {
      found.push_back(establish_part_occ(parent, instance));
    }
  }
  return found;
}

Tag first_occurrence_in_tree(Tag part, Tag root_part) {
  if (part == root_part) return root_of(part);
  if (!OCC_is_descendant(root_part, part)) return kNullTag;
  for (const Tag instance : om::referrers<Instance>(part)) {
    if (const Tag parent = first_occurrence_in_tree(om::read(instance).part(), root_part)) {
      return establish_part_occ(parent, instance);
    }
  }
  return kNullTag;
}

}  // namespace host

// The store's table of classes tells, without reading the object: both kinds of occurrence, and
// nothing else, stand in for another object.
bool OCC_is_occurrence(Tag object) { return om::is_a<host::Proxy>(object); }

bool OCC_is_part_occurrence(Tag object) { return om::is_a<PartOccurrence>(object); }

bool OCC_is_root_part_occ(Tag object) {
  return OCC_is_part_occurrence(object) && OCC_ask_parent_part_occ(object) == kNullTag;
}

bool OCC_is_instance(Tag object) { return om::is_a<Instance>(object); }
bool OCC_is_occ_part(Tag object) { return PART_is_part(object); }

Tag OCC_ask_prototype_of_occ(Tag object) {
  const auto* occurrence = om::find<host::Proxy>(object);
  return occurrence ? occurrence->proxied() : object;
}

Tag OCC_ask_part_occurrence(Tag object) {
  // Asked of nearly everything shown or picked: the object is looked up once for both classes.
  const om::detail::Entry entry = om::detail::find_entry(object);
  if (!entry.object) return kNullTag;
  if (const auto* occurrence = om::detail::cast<EntityOccurrence>(*entry.object, entry.class_id)) {
    return occurrence->part_occurrence;
  }
  return om::detail::cast<PartOccurrence>(*entry.object, entry.class_id) ? object : kNullTag;
}

Tag OCC_establish_occurrence(Tag part_occ, Tag object) {
  if (PART_ask_part_of_object(object) != OCC_ask_prototype_of_occ(part_occ)) {
    ERROR_raise(ErrorCode::kNotInAssembly);
  }
  if (OCC_is_instance(object)) return OCC_ask_part_occ_of_instance(object, part_occ);
  if (!OCC_is_occurrence(object)) return establish_entity(part_occ, object);
  return counterpart(
      object, follow(part_occ, OCC_build_ipath_of_part_occ(OCC_ask_part_occurrence(object))));
}

Tag OCC_ask_root_of_occ_part(Tag part) {
  const auto* root = om::find<PartOccurrence>(PART_is_part(part) ? root_of(part) : kNullTag);
  return root && root->components > 0 ? root->tag() : kNullTag;
}

Tag OCC_ask_parent_part_occ(Tag part_occ) { return om::read<PartOccurrence>(part_occ).parent; }

Tags OCC_ask_children_of_part_occ(Tag part_occ) {
  Tags children;
  if (!om::is_a<PartOccurrence>(part_occ)) return children;
  for (const Tag instance : om::objects_in<Instance>(OCC_ask_prototype_of_occ(part_occ))) {
    children.push_back(establish_part_occ(part_occ, instance));
  }
  return children;
}

void OCC_apply_to_part_occ_tree(Tag part_occ, const std::function<bool(Tag)>& visit) {
  if (part_occ == kNullTag) return;
  for (Tags pending{part_occ}; !pending.empty();) {
    const Tag next = pending.back();
    pending.pop_back();
    if (!visit(next)) return;
    const Tags children = OCC_ask_children_of_part_occ(next);
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
}

Tags OCC_build_ipath_of_part_occ(Tag part_occ) {
  Tags path;
  for (; !OCC_is_root_part_occ(part_occ); part_occ = OCC_ask_parent_part_occ(part_occ)) {
    path.push_back(OCC_ask_instance_of_part_occ(part_occ));
  }
  std::ranges::reverse(path);
  return path;
}

bool OCC_is_descendant_of_part_occ(Tag object, Tag part_occ) {
  Tag above = OCC_ask_part_occurrence(object);
  if (above == object && above != kNullTag) above = OCC_ask_parent_part_occ(above);
  while (above != kNullTag && above != part_occ) above = OCC_ask_parent_part_occ(above);
  return above != kNullTag;
}

bool OCC_is_descendant(Tag part, Tag descendant) {
  // Upwards, because a part is used in few assemblies while an assembly has many components.
  std::unordered_set<Tag> seen;
  for (Tags pending{descendant}; !pending.empty();) {
    const Tags instances = om::referrers<Instance>(pending.back());
    pending.pop_back();
    for (const Tag instance : instances) {
      const Tag assembly = om::read(instance).part();
      if (assembly == part) return true;
      if (seen.insert(assembly).second) pending.push_back(assembly);
    }
  }
  return false;
}

Tags OCC_ask_part_children_distinct(Tag part) {
  TagSet children;
  for (const Tag instance : om::objects_in<Instance>(part)) {
    children.insert(OCC_ask_child_of_instance(instance));
  }
  return {children.begin(), children.end()};
}

Tag OCC_ask_part_of_part_occ(Tag part_occ) {
  const Tag part = OCC_ask_part_of_part_occ_tol(part_occ);
  if (part == kNullTag) ERROR_raise(ErrorCode::kPartNotLoaded);
  return part;
}

Tag OCC_ask_part_of_part_occ_tol(Tag part_occ) {
  const Tag part = OCC_ask_prototype_of_occ(part_occ);
  return PART_ask_load_state(part) == LoadState::kUnloaded ? kNullTag : part;
}

bool OCC_is_part_of_part_occ_loaded(Tag part_occ) {
  return OCC_ask_part_of_part_occ_tol(part_occ) != kNullTag;
}

Tag OCC_ask_instance_of_part_occ(Tag part_occ) {
  return om::read<PartOccurrence>(part_occ).instance;
}

Tag OCC_ask_loaded_instance_of_part_occ(Tag part_occ) {
  const Tag instance = OCC_ask_instance_of_part_occ(part_occ);
  const bool loaded = PART_ask_load_state(PART_ask_part_of_object(instance)) > LoadState::kMinimal;
  return loaded ? instance : kNullTag;
}

Tag OCC_ask_part_occ_of_instance(Tag instance, Tag parent_occ) {
  const auto* placed =
      parent_occ == kNullTag ? &om::read<Instance>(instance) : om::find<Instance>(instance);
  if (placed == nullptr) return kNullTag;
  if (parent_occ == kNullTag) parent_occ = root_of(placed->part());
  const auto* parent = om::find<PartOccurrence>(parent_occ);
  if (parent == nullptr || parent->proxied() != placed->part()) return kNullTag;
  return establish_part_occ(parent_occ, instance);
}

Tag ROUTE_ask_part_occ_of_instance(Tag instance) {
  return ASSY_get_occ_in_work_occ(OCC_ask_part_occ_of_instance(instance));
}

Tags OCC_ask_part_occs_of_instance(Tag instance) {
  Tags found;
  for (const Tag parent : host::occurrences_of_part(om::read<Instance>(instance).part())) {
    found.push_back(establish_part_occ(parent, instance));
  }
  return found;
}
Tag OCC_ask_child_of_instance(Tag instance) { return om::read<Instance>(instance).child; }

Transform OCC_ask_transform_of_instance(Tag instance) {
  return om::read<Instance>(instance).transform;
}

Transform OCC_ask_transform_of_part_occ(Tag part_occ) {
  Transform transform;
  for (const Tag instance : OCC_build_ipath_of_part_occ(part_occ)) {
    transform = transform * OCC_ask_transform_of_instance(instance);
  }
  return transform;
}

Transform OCC_ask_transform_of_occ(Tag object) {
  const Tag part_occ = OCC_ask_part_occurrence(object);
  return part_occ == kNullTag ? Transform{} : OCC_ask_transform_of_part_occ(part_occ);
}

Transform OCC_ask_transform_in_work(Tag object) {
  const Transform in_owner = OCC_ask_transform_of_occ(object);
  const bool in_root_part = PART_ask_part_of_object(object) == CONTEXT_ask_root_part();
  return in_root_part ? CONTEXT_ask_work_transform().inverse() * in_owner : in_owner;
}

Vec3 OCC_transform_point(Tag occurrence, const Vec3& point) {
  return OCC_ask_transform_of_occ(occurrence).point(point);
}

Vec3 OCC_transform_direction(Tag occurrence, const Vec3& direction) {
  return OCC_ask_transform_of_occ(occurrence).vector(direction);
}

Vec3 OCC_untransform_point(Tag occurrence, const Vec3& point) {
  return OCC_ask_transform_of_occ(occurrence).inverse().point(point);
}

Tags OCC_find_part_occs_in_parent_assembly(Tag part_occ, Tag assembly) {
  Tags found;
  for (const Tag parent : host::occurrences_in_tree(PART_ask_part_of_object(part_occ), assembly)) {
    found.push_back(OCC_establish_occurrence(parent, part_occ));
  }
  return found;
}

Tag ASSY_get_occ_in_work_occ(Tag object) {
  // Outside a context, as most work is, the object is its own occurrence and is not looked at.
  if (!CONTEXT_ask_in_context()) return object;
  const bool of_work_part = PART_ask_part_of_object(object) == CONTEXT_ask_work_part();
  if (!of_work_part || PART_is_part(object)) return object;
  return OCC_establish_occurrence(CONTEXT_ask_work_occ(), object);
}

Tag ASSY_get_occ_in_work_part(Tag object) {
  const Tag work_part = CONTEXT_ask_work_part();
  if (PART_ask_part_of_object(object) == work_part) return object;
  const Tag work_occ = CONTEXT_ask_work_occ();
  if (work_occ == kNullTag) return kNullTag;
  if (object == work_occ) return root_of(work_part);
  if (!OCC_is_descendant_of_part_occ(object, work_occ)) return kNullTag;

  const Tag part_occ = OCC_ask_part_occurrence(object);
  if (part_occ == work_occ) return OCC_ask_prototype_of_occ(object);
  const Tags path = OCC_build_ipath_of_part_occ(part_occ);
  const std::size_t work_depth = OCC_build_ipath_of_part_occ(work_occ).size();
  return counterpart(object, follow(root_of(work_part), std::span{path}.subspan(work_depth)));
}

Tag ASSY_ask_component_of_work_part(Tag object) {
  const Tag in_work = ASSY_get_occ_in_work_part(object);
  if (OCC_is_instance(in_work)) return in_work;
  if (!OCC_is_occurrence(in_work)) return kNullTag;
  const Tags path = OCC_build_ipath_of_part_occ(OCC_ask_part_occurrence(in_work));
  return path.empty() ? kNullTag : path.front();
}
