// The stored objects of the part area.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "geometry/facets.h"
#include "host/part/assembly.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/system/objects.h"

namespace host {

struct PartModes {
  bool history_free = false;
  bool piece_part = false;
  bool family_template = false;
  bool workset = false;
  bool subset = false;
  bool logical_subset = false;
  bool flexible = false;
  bool ignoring_constraints = false;  // in the arrangement that is in use
};

/// The member that the console and part files know as `name`, such as "history-free"; or null.
bool PartModes::*find_part_mode(std::string_view name);
std::vector<std::string> part_mode_names();

struct Part : om::Stored<Part> {
  std::string file_name;
  PartUnits units = PartUnits::kMillimetres;
  LoadState load_state = LoadState::kFull;
  PartModes modes;
  bool transiently_modified = false;
  std::string last_application;
  std::string family;              // empty for a part that is no family member
  Tag root_occurrence = kNullTag;  // made with the first component
  int times_added = 0;             // under its own name, as a component of any assembly

  void links(om::Links& links) override { links.uses(root_occurrence); }
  std::string describe() const override { return PART_ask_name_of_occ_part(tag()); }
};

/// Lives in the assembly, and places `child` in it.
struct Instance : om::Stored<Instance> {
  Tag child = kNullTag;
  Transform transform;
  ComponentSettings settings;
  int serial = 1;  // tells apart the components that are named after the same part

  EntityType entity_type() const override { return EntityType::kInstance; }
  void links(om::Links& links) override { links.needs(child); }
  std::string describe() const override;
};

/// Lives in the assembly at the top of its tree. A root has neither instance nor parent.
struct PartOccurrence : om::Stored<PartOccurrence>, Proxy {
  Tag instance = kNullTag;
  Tag parent = kNullTag;
  int components = 0;  // of a root: how many instances its assembly has
  // Placed by an instance of the assembly itself: deleting it removes that component. A deeper
  // occurrence is made again when next asked for.
  bool immediate = false;

  EntityType entity_type() const override { return EntityType::kComponent; }
  int subtype() const override;
  bool is_occurrence() const override { return true; }
  void links(om::Links& links) override {
    links.needs(instance);
    if (immediate) links.owns(instance);
    links.needs(parent);
  }
  Tag proxied() const override { return instance ? om::read<Instance>(instance).child : part(); }
  Transform placement() const override { return OCC_ask_transform_of_part_occ(tag()); }
  std::string describe() const override;
};

/// Lives where its part occurrence does.
struct EntityOccurrence : om::Stored<EntityOccurrence>, Proxy {
  Tag part_occurrence = kNullTag;
  Tag entity = kNullTag;

  EntityType entity_type() const override { return om::read(entity).entity_type(); }
  int subtype() const override { return om::read(entity).subtype(); }
  bool is_occurrence() const override { return true; }
  void links(om::Links& links) override {
    links.needs(part_occurrence);
    links.needs(entity);
  }
  /// The ports of immediate components are found by position, as the assembly's own are.
  std::optional<om::Position> indexed_position() const override;
  Tag proxied() const override { return entity; }
  Transform placement() const override { return OCC_ask_transform_of_part_occ(part_occurrence); }
  std::string describe() const override;
};

/// Lives in a workset, and says which of its instances a subset stands for when the user works in
/// it.
struct SubsetBehavior : om::Stored<SubsetBehavior> {
  Tag subset_instance = kNullTag;
  Tag named_instance = kNullTag;

  void links(om::Links& links) override {
    links.needs(subset_instance);
    links.uses(named_instance);
  }
};

/// The instance of a component that is given as an instance or as a part occurrence.
Tag instance_of(Tag component);

/// All part occurrences that stand for `part`, in every tree, its own root among them. Each is
/// made as it is asked for, so this costs as many as there are.
Tags occurrences_of_part(Tag part);
/// Those in the tree of `root_part` alone.
Tags occurrences_in_tree(Tag part, Tag root_part);
/// The first of them, or null; making no others.
Tag first_occurrence_in_tree(Tag part, Tag root_part);

/// Adds `part` where `component` is, in the same assembly, and removes the old instance after
/// `meanwhile` has seen the new component beside it.
Tag substitute_component(Tag component, Tag part, const ComponentSettings& settings,
                         const std::function<void(Tag added)>& meanwhile);

/// The entities of `part` itself, oldest first: no instances and no occurrences.
Tags own_entities(Tag part);

}  // namespace host
