// Devices, their definitions, and the hierarchy that assembly definitions make of them.
#include "host/routing/electrical/devices.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "host/part/context.h"
#include "host/routing/characteristics.h"
#include "host/routing/electrical/configuration.h"
#include "host/system/errors.h"
#include "host/system/tag_table.h"
#include "routing/electrical/model.h"
#include "routing/electrical/name_index.h"

using namespace host::electrical;

namespace KXS::Routing::Electrical {
namespace {

// The class of an object is known from the store's table by its tag, without reading the object.
bool is_of_class(Tag object, DeviceClass wanted) {
  switch (wanted) {
    case DeviceClass::kSingleDevice:
      return om::is_a<SingleDevice>(object);
    case DeviceClass::kHarness:
      return om::is_a<HarnessDevice>(object);
    case DeviceClass::kSystem:
      return om::is_a<SystemDevice>(object);
    case DeviceClass::kConnector:
      return om::is_a<ConnectorDevice>(object);
    case DeviceClass::kElectricalStock:
      return om::is_a<ElectricalStockDevice>(object);
    case DeviceClass::kWire:
      return om::is_a<WireDevice>(object);
    case DeviceClass::kCable:
      return om::is_a<CableDevice>(object);
    case DeviceClass::kShield:
      return om::is_a<ShieldDevice>(object);
  }
  return false;
}

bool holds_others(DeviceClass kind) {
  return kind == DeviceClass::kHarness || kind == DeviceClass::kSystem ||
         kind == DeviceClass::kCable || kind == DeviceClass::kShield;
}

template <class T>
Tag create_as(Tag part, const std::string& name) {
  T device;
  device.name = name;
  return om::create(part, device);
}

Tag create_of_kind(Tag part, DeviceClass kind, const std::string& name) {
  switch (kind) {
    case DeviceClass::kHarness:
      return create_as<HarnessDevice>(part, name);
    case DeviceClass::kSystem:
      return create_as<SystemDevice>(part, name);
    case DeviceClass::kConnector:
      return create_as<ConnectorDevice>(part, name);
    case DeviceClass::kWire:
      return create_as<WireDevice>(part, name);
    case DeviceClass::kCable:
      return create_as<CableDevice>(part, name);
    case DeviceClass::kShield:
      return create_as<ShieldDevice>(part, name);
    case DeviceClass::kSingleDevice:
    case DeviceClass::kElectricalStock:
      break;
  }
  ERROR_raise(ErrorCode::kRouteInvalidObject, "Only a device of a kind that can be made");
}

template <class T>
Tag create_definition(Tag part, Tag device) {
  T definition;
  definition.device = device;
  return om::create(part, definition);
}

}  // namespace

bool IsDeviceOfClass(Tag object, DeviceClass wanted) { return is_of_class(object, wanted); }

bool IsDeviceOfExactClass(Tag object, DeviceClass wanted) {
  const auto* device = om::find<SingleDevice>(object);
  return device && device->device_class() == wanted;
}

Tag ELEC_create_device(Tag part, DeviceClass kind, const std::string& name) {
  ensure_data_root(part);
  const Tag device = create_of_kind(part, kind, name);
  const Tag definition = holds_others(kind)
                             ? create_definition<AssemblyDefinition>(part, device)
                             : create_definition<host::electrical::ItemDefinition>(part, device);
  om::edit<SingleDevice>(device)->definition = definition;
  device_names().note(name, device);
  ELEC_update_navigators_reason().fire(device);
  return device;
}

void ELEC_delete_devices(const Tags& devices) {
  for (const Tag device : devices) static_cast<void>(om::read<SingleDevice>(device));
  om::destroy(devices);
}

}  // namespace KXS::Routing::Electrical

namespace electrical = KXS::Routing::Electrical;
using electrical::ListType;

namespace {

const SingleDevice& device_of(Tag device) { return om::read<SingleDevice>(device); }

Tags owners_of(const Tags& definitions) {
  Tags owners;
  for (const Tag definition : definitions) {
    if (const Tag owner = ELEC_ask_definition_device(definition)) owners.push_back(owner);
  }
  return owners;
}

Tags immediate_parents(Tag device) { return owners_of(om::referrers<AssemblyDefinition>(device)); }

void announce(Tag object) {
  if (object) ELEC_update_navigators_reason().fire(object);
}

// Depth below the top: a device's is one more than that of its deepest parent.
int depth_of(Tag device, host::TagTable& depths) {
  if (const std::uint32_t known = depths.find(device); known != host::TagTable::kAbsent) {
    return static_cast<int>(known);
  }
  int depth = 0;
  for (const Tag parent : immediate_parents(device)) {
    depth = std::max(depth, depth_of(parent, depths) + 1);
  }
  depths.insert(device, static_cast<std::uint32_t>(depth));
  return depth;
}

}  // namespace

// A part has one data root at most, made by ensure_data_root when it has none: a root found once
// stands for its part for as long as it lives.
Tag ELEC_ask_data_root(Tag part) {
  static std::unordered_map<Tag, Tag> roots;  // by part
  if (const auto known = roots.find(part); known != roots.end()) {
    const auto* root = om::find<DataRoot>(known->second);
    if (root && root->part() == part) return known->second;
    roots.erase(known);
  }
  const Tag root = host::first_of(om::objects_in<DataRoot>(part));
  if (root) roots.emplace(part, root);
  return root;
}

Tag host::electrical::ensure_data_root(Tag part) {
  if (const Tag root = ELEC_ask_data_root(part)) return root;
  return om::create(part, DataRoot{});
}

bool ELEC_ask_system_view_available(Tag data_root) {
  const auto* root = om::find<DataRoot>(data_root);
  return root && root->system_view_available;
}

void ELEC_set_system_view_available(Tag data_root, bool available) {
  om::edit<DataRoot>(data_root)->system_view_available = available;
}

Tags ELEC_ask_root_devices(Tag data_root, ListType list) {
  Tags devices = om::objects_in<SingleDevice>(om::read<DataRoot>(data_root).part());
  std::erase_if(devices, [&](Tag device) { return !ELEC_is_listed_device(device, list); });
  return devices;
}

Tags host::electrical::listed_devices(Tag part, ListType list) {
  const Tag root = ELEC_ask_data_root(part);
  return root ? ELEC_ask_root_devices(root, list) : Tags{};
}

Tags host::electrical::listed_devices(Tag part, ListType list, DeviceClass wanted) {
  Tags devices = listed_devices(part, list);
  std::erase_if(devices, [wanted](Tag device) {
    return !KXS::Routing::Electrical::IsDeviceOfClass(device, wanted);
  });
  return devices;
}

std::string ELEC_ask_device_name(Tag device) { return device_of(device).name; }

void ELEC_set_device_name(Tag device, const std::string& name) {
  change_device<SingleDevice>(device, [&](SingleDevice& changed) { changed.name = name; });
  device_names().note(name, device);
}

Tag ELEC_ask_display_tag(Tag device) { return device_of(device).display; }

void ELEC_set_display_tag(Tag device, Tag object) {
  change_device<SingleDevice>(device, [&](SingleDevice& changed) { changed.display = object; });
}

bool ELEC_ask_show_in_navigator(Tag device) { return device_of(device).shown_in_navigator; }

void ELEC_set_show_in_navigator(Tag device, bool shown) {
  change_device<SingleDevice>(device,
                              [&](SingleDevice& changed) { changed.shown_in_navigator = shown; });
}

std::string ELEC_ask_device_text(Tag device) { return device_of(device).text; }

void ELEC_set_device_text(Tag device, const std::string& text) {
  change_device<SingleDevice>(device, [&](SingleDevice& changed) { changed.text = text; });
}

void ELEC_set_device_property(Tag device, const std::string& title, const CharxValue& value) {
  static_cast<void>(device_of(device));
  KXS::Routing::AttributesManager::SetAttribute(device, title, value);
  announce(device);
}

Tag ELEC_ask_item_definition(Tag device) { return device_of(device).definition; }
bool ELEC_is_assembly_definition(Tag definition) {
  return om::is_a<AssemblyDefinition>(definition);
}

Tags ELEC_ask_assembly_members(Tag definition) {
  return om::read<AssemblyDefinition>(definition).members;
}

bool ELEC_assembly_contains(Tag definition, Tag device) {
  const Tags& members = om::read<AssemblyDefinition>(definition).members;
  return std::ranges::find(members, device) != members.end();
}

void ELEC_add_assembly_member(Tag definition, Tag device) {
  ELEC_add_assembly_members(definition, {device});
}

// All are checked before the definition changes once, so that adding many costs what they are
// and not what the definition already holds each time. One device is looked for along the
// members, many through a set of them.
void ELEC_add_assembly_members(Tag definition, const Tags& devices) {
  const bool many = devices.size() > 1;
  const Tags& members = om::read<AssemblyDefinition>(definition).members;
  host::TagTable held;
  if (many) {
    for (const Tag member : members) held.insert(member, 0);
  }
  const auto is_new = [&](Tag device) {
    return many ? held.insert(device, 0) : !ELEC_assembly_contains(definition, device);
  };
  const Tag owner = ELEC_ask_definition_device(definition);
  // The owner and what holds it, which none of the devices may be: the same for all of them.
  std::optional<Tags> owner_and_above;
  const auto holds_owner = [&](Tag device) {
    if (!owner_and_above) {
      owner_and_above = ELEC_get_all_parent_devices(owner);
      owner_and_above->push_back(owner);
    }
    return std::ranges::find(*owner_and_above, device) != owner_and_above->end();
  };
  Tags joining;
  for (const Tag device : devices) {
    static_cast<void>(device_of(device));
    if (!is_new(device)) continue;
    if (owner && holds_owner(device)) {
      ERROR_raise(ErrorCode::kRouteInvalidObject, "A device cannot hold itself, nor what holds it");
    }
    joining.push_back(device);
  }
  if (joining.empty()) return;
  {
    const auto edited = om::edit<AssemblyDefinition>(definition);
    edited->members.insert(edited->members.end(), joining.begin(), joining.end());
  }
  for (const Tag device : joining) {
    announce(device);
    announce(owner);
  }
}

void ELEC_remove_assembly_member(Tag definition, Tag device) {
  if (!ELEC_assembly_contains(definition, device)) return;
  std::erase(om::edit<AssemblyDefinition>(definition)->members, device);
  announce(device);
  announce(ELEC_ask_definition_device(definition));
}

Tag ELEC_ask_definition_device(Tag definition) {
  const auto* found = om::find<host::electrical::ItemDefinition>(definition);
  return found ? found->device : kNullTag;
}

namespace KXS::Routing::ItemDefinition {

void SetDefiningVQObject(Tag definition, Tag object) {
  om::edit<host::electrical::ItemDefinition>(definition)->defining_object = object;
  announce(ELEC_ask_definition_device(definition));
}

Tag AskDefiningVQObject(Tag definition) {
  return om::read<host::electrical::ItemDefinition>(definition).defining_object;
}

}  // namespace KXS::Routing::ItemDefinition

Tags OM_ask_referencing_top_objects(Tag object, ReferrerClass referrer) {
  switch (referrer) {
    case ReferrerClass::kSingleDevice:
      return om::referrers<SingleDevice>(object);
    case ReferrerClass::kAssemblyDefinition:
      return om::referrers<AssemblyDefinition>(object);
    case ReferrerClass::kLogicalConnection:
      return om::referrers<LogicalConnection>(object);
    case ReferrerClass::kSplicePoint:
      return om::referrers<SplicePoint>(object);
  }
  return {};
}

// The owner of the first definition that holds the device, found without listing the others.
Tag ELEC_get_immediate_parent_device(Tag device) {
  const Tag first = om::first_referrer<AssemblyDefinition>(device);
  if (first == kNullTag) return kNullTag;
  if (const Tag owner = ELEC_ask_definition_device(first)) return owner;
  return host::first_of(immediate_parents(device));
}

// A device has few ancestors: those found so far are the set of those seen.
Tags ELEC_get_all_parent_devices(Tag device) {
  Tags ancestors;
  for (Tags level = immediate_parents(device); !level.empty();) {
    Tags next;
    for (const Tag parent : level) {
      if (std::ranges::find(ancestors, parent) != ancestors.end()) continue;
      ancestors.push_back(parent);
      std::ranges::copy(immediate_parents(parent), std::back_inserter(next));
    }
    level = std::move(next);
  }
  return ancestors;
}

Tag ELEC_get_parent_cable_device(Tag device) {
  for (const Tag ancestor : ELEC_get_all_parent_devices(device)) {
    if (electrical::IsDeviceOfClass(ancestor, electrical::DeviceClass::kCable)) return ancestor;
  }
  return kNullTag;
}

bool ELEC_is_listed_device(Tag device, ListType list) {
  using enum electrical::DeviceClass;
  const auto is = [&](electrical::DeviceClass kind) {
    return electrical::IsDeviceOfClass(device, kind);
  };
  if (list == ListType::kComponents) return (is(kHarness) && !is(kSystem)) || is(kConnector);
  return is(kHarness) || is(kElectricalStock);
}

bool ELEC_is_valid_display_handle(Tag device, ListType list) {
  return ELEC_is_listed_device(device, list) &&
         host::electrical::passes_display_filter(device, list);
}

Tags ELEC_find_display_handle_children(Tag device, ListType list) {
  const Tag definition = device_of(device).definition;
  if (!ELEC_is_assembly_definition(definition)) return {};
  Tags children = ELEC_ask_assembly_members(definition);
  std::erase_if(children, [&](Tag child) { return !ELEC_is_valid_display_handle(child, list); });
  return children;
}

// The devices are all of the work part, and so all under its one filter.
Tags ELEC_get_display_handles(ListType list) {
  const Tag part = CONTEXT_ask_work_part();
  Tags devices = om::objects_in<SingleDevice>(part);
  const Tag filter = host::electrical::display_filter(part, list);
  std::erase_if(devices, [&](Tag device) {
    return !ELEC_is_listed_device(device, list) || (filter && !RLIST_filter_passes(filter, device));
  });
  return devices;
}

Tags ELEC_sort_devices(const Tags& devices) {
  host::TagTable depths;
  depths.reserve(devices.size());
  std::vector<std::pair<int, Tag>> by_depth;
  by_depth.reserve(devices.size());
  for (const Tag device : devices) by_depth.emplace_back(-depth_of(device, depths), device);
  std::ranges::sort(by_depth);
  Tags sorted;
  sorted.reserve(by_depth.size());
  for (const auto& [depth, device] : by_depth) sorted.push_back(device);
  return sorted;
}

Tag ELEC_get_harness_device_from_name(const std::string& name) {
  if (name.empty()) return kNullTag;
  const Tag part = CONTEXT_ask_work_part();
  for (const Tag device : device_names().find(name)) {
    if (om::read(device).part() == part &&
        electrical::IsDeviceOfClass(device, electrical::DeviceClass::kHarness)) {
      return device;
    }
  }
  return kNullTag;
}

bool ELEC_is_connection_name_taken(const std::string& name) {
  const Tag part = CONTEXT_ask_work_part();
  return std::ranges::any_of(device_names().find(name), [&](Tag device) {
    return om::read(device).part() == part &&
           electrical::IsDeviceOfClass(device, electrical::DeviceClass::kElectricalStock);
  });
}

std::string ELEC_ask_fabrication(Tag device) {
  std::string names;
  for (const Tag ancestor : ELEC_get_all_parent_devices(device)) {
    if (!electrical::IsDeviceOfClass(ancestor, electrical::DeviceClass::kHarness)) continue;
    names += (names.empty() ? "" : ",") + ELEC_ask_device_name(ancestor);
  }
  return names;
}

std::string KXS::Routing::Electrical::AskConduitPartNumber(Tag cable) {
  return om::read<host::electrical::CableDevice>(cable).conduit;
}

void KXS::Routing::Electrical::SetConduitPartNumber(Tag cable, const std::string& part_number) {
  host::electrical::change_device<host::electrical::CableDevice>(
      cable, [&](host::electrical::CableDevice& device) { device.conduit = part_number; });
}
