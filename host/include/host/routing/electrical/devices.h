// Electrical devices: harnesses, systems, connectors, wires, cables and shields, each a single
// device of a part's electrical data. A device that holds others (a harness, a system, a cable, a
// shield) has an assembly definition whose members they are; a device may be a member of several.
//
// Every change announces the device through ELEC_update_navigators_reason, and a deletion
// through ELEC_single_device_deleted_reason before the device goes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/routing/characteristic_map.h"
#include "host/routing/electrical/callbacks.h"
#include "host/system/tag.h"

namespace KXS::Routing::Electrical {

// The lists that the route list keeps, and the navigators show.
enum class ListType { kConnections = 1, kComponents = 2 };

// A system is a harness, a shield a cable, and wires and cables are electrical stock.
enum class DeviceClass {
  kSingleDevice,
  kHarness,
  kSystem,
  kConnector,
  kElectricalStock,
  kWire,
  kCable,
  kShield,
};

// The device's own text, which tells how it came to be.
inline constexpr const char* kAutomaticText = "A";
inline constexpr const char* kManualText = "M";
inline constexpr const char* kPlacedText = "P";

/// True for a device of this class or one derived from it.
bool IsDeviceOfClass(Tag object, DeviceClass wanted);
/// True only for a device of exactly this class.
bool IsDeviceOfExactClass(Tag object, DeviceClass wanted);
inline bool IsSingleDevice(Tag object) {
  return IsDeviceOfClass(object, DeviceClass::kSingleDevice);
}
/// Whether a connection can end at the device: a connector or splice.
inline bool CanBeRouted(Tag object) { return IsDeviceOfClass(object, DeviceClass::kConnector); }

/// A harness, system, cable or shield (made with an assembly definition), or a wire or
/// connector. `name` is the device's object name.
Tag ELEC_create_device(Tag part, DeviceClass kind, const std::string& name);

/// The part number of the conduit that a cable or shield runs in; empty for none.
std::string AskConduitPartNumber(Tag cable);
void SetConduitPartNumber(Tag cable, const std::string& part_number);
/// Raises for what is no device.
void ELEC_delete_devices(const Tags& devices);

}  // namespace KXS::Routing::Electrical

// The part's electrical data; null until the part has a device.
Tag ELEC_ask_data_root(Tag part);
inline Tag ELEC_get_data_root_p(Tag part) { return ELEC_ask_data_root(part); }
// Whether the part's devices can be seen system by system; false without electrical data.
bool ELEC_ask_system_view_available(Tag data_root);
void ELEC_set_system_view_available(Tag data_root, bool available);
// Its devices that the list shows, oldest first; members too.
Tags ELEC_ask_root_devices(Tag data_root, KXS::Routing::Electrical::ListType list);

// The device's object name.
std::string ELEC_ask_device_name(Tag device);
void ELEC_set_device_name(Tag device, const std::string& name);
// The object the device is assigned to (a wire, a component, a splice object), or null.
Tag ELEC_ask_display_tag(Tag device);
void ELEC_set_display_tag(Tag device, Tag object);
bool ELEC_ask_show_in_navigator(Tag device);
void ELEC_set_show_in_navigator(Tag device, bool shown);
std::string ELEC_ask_device_text(Tag device);
void ELEC_set_device_text(Tag device, const std::string& text);
// Typed properties are the device's characteristics.
void ELEC_set_device_property(Tag device, const std::string& title, const CharxValue& value);

// Definitions
Tag ELEC_ask_item_definition(Tag device);
bool ELEC_is_assembly_definition(Tag definition);
Tags ELEC_ask_assembly_members(Tag definition);
bool ELEC_assembly_contains(Tag definition, Tag device);
// Each announces the member and the definition's device. Adding a member twice changes nothing.
void ELEC_add_assembly_member(Tag definition, Tag device);
// The same for many, in their order, with one change to the definition; nothing is added when
// one of them cannot be.
void ELEC_add_assembly_members(Tag definition, const Tags& devices);
void ELEC_remove_assembly_member(Tag definition, Tag device);
// The device whose definition it is.
Tag ELEC_ask_definition_device(Tag definition);
namespace KXS::Routing::ItemDefinition {
void SetDefiningVQObject(Tag definition, Tag object);
Tag AskDefiningVQObject(Tag definition);
}  // namespace KXS::Routing::ItemDefinition

// Who refers to whom: the objects of a class that refer to `object`, oldest first.
enum class ReferrerClass { kSingleDevice, kAssemblyDefinition, kLogicalConnection, kSplicePoint };
Tags OM_ask_referencing_top_objects(Tag object, ReferrerClass referrer);
inline int OM_count_referencing_top_objects(Tag object, ReferrerClass referrer) {
  return static_cast<int>(OM_ask_referencing_top_objects(object, referrer).size());
}

// The hierarchy. Parents are the devices whose assembly definitions hold the device.
Tag ELEC_get_immediate_parent_device(Tag device);  // the first, or null
Tags ELEC_get_all_parent_devices(Tag device);      // all ancestors, nearest first, each once
Tag ELEC_get_parent_cable_device(Tag device);      // the nearest cable or shield above it
// Members of the device's assembly that the list shows and its display filter lets pass.
Tags ELEC_find_display_handle_children(Tag device, KXS::Routing::Electrical::ListType list);
// The work part's devices that the list shows and its display filter lets pass.
Tags ELEC_get_display_handles(KXS::Routing::Electrical::ListType list);
bool ELEC_is_valid_display_handle(Tag device, KXS::Routing::Electrical::ListType list);
// Whether the list shows devices of this kind at all, before any filter.
bool ELEC_is_listed_device(Tag device, KXS::Routing::Electrical::ListType list);
// Children before their parents; otherwise oldest first.
Tags ELEC_sort_devices(const Tags& devices);

// The harness of the work part with that name, or null; null too for the empty name.
Tag ELEC_get_harness_device_from_name(const std::string& name);
// Whether a wire, cable or shield of the work part, shown or not, has that name.
bool ELEC_is_connection_name_taken(const std::string& name);
// The names of the harnesses above the device, joined by commas; what the route list calls its
// fabrication.
std::string ELEC_ask_fabrication(Tag device);

// The objects whose properties the list shows beside the device's own: the object it is assigned
// to, a connector's related devices and, in the connection list, a stock device's connections.
Tags ELEC_collate_related_objects(KXS::Routing::Electrical::ListType list, Tag device);

// The device's properties under the titles of the route list's fields, with its characteristics
// and its "fabrication".
CharxMap ELEC_FlattenHandleProperties(Tag device);
