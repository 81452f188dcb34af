// The stored objects of the electrical routing model: devices with their definitions, connector
// pins, logical connections between pins, and splice points.
#pragma once

#include <string>

#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/stock_lengths.h"
#include "routing/model/route_object.h"

namespace host::electrical {

using KXS::Routing::Electrical::ConnectionKind;
using KXS::Routing::Electrical::DeviceClass;
using KXS::Routing::Electrical::ListType;
using KXS::Routing::Electrical::StockSize;

// What a list of the route list shows.
struct ListDisplay {
  Tag format = kNullTag;
  Tag filter = kNullTag;
};

// One for each part that holds devices or route-list settings.
struct DataRoot : om::Stored<DataRoot, RouteObject> {
  bool system_view_available = false;
  ListDisplay connections;
  ListDisplay components;

  const ListDisplay& display_of(ListType list) const {
    return list == ListType::kConnections ? connections : components;
  }
  ListDisplay& display_of(ListType list) {
    return list == ListType::kConnections ? connections : components;
  }
  void links(om::Links& links) override {
    links.uses(connections.format);
    links.uses(connections.filter);
    links.uses(components.format);
    links.uses(components.filter);
  }
  std::string describe() const override { return "electrical data"; }
};

// The part's electrical data, made when first needed.
Tag ensure_data_root(Tag part);

// The devices of the part's list, oldest first; none in a part without electrical data.
Tags listed_devices(Tag part, ListType list);
// Those of them that are of the class.
Tags listed_devices(Tag part, ListType list, DeviceClass wanted);

struct RouteListFormat : om::Stored<RouteListFormat, RouteObject> {
  std::string name;
  ListType list = ListType::kConnections;
  RLIST_fmt_flds fields;
  std::string describe() const override { return "format " + name; }
};

struct RouteListFilter : om::Stored<RouteListFilter, RouteObject> {
  std::string name;
  std::string clause;
  std::string describe() const override { return "filter " + name; }
};

// What a device is made as: a part or a stock, named by the object that defines it.
struct ItemDefinition : om::Stored<ItemDefinition, RouteObject> {
  Tag defining_object = kNullTag;
  // The device that it defines, which owns it: no link, since the definition dies with it.
  Tag device = kNullTag;
  void links(om::Links& links) override { links.uses(defining_object); }
};

// The definition of a device that holds others. A device may be a member of several.
struct AssemblyDefinition : om::Stored<AssemblyDefinition, ItemDefinition> {
  Tags members;  // in order of adding
  void links(om::Links& links) override {
    ItemDefinition::links(links);
    links.uses(members);
  }
};

struct SingleDevice : RouteObject {
  std::string name;
  Tag display = kNullTag;     // the object it is assigned to
  Tag definition = kNullTag;  // an ItemDefinition, or an AssemblyDefinition
  bool shown_in_navigator = true;
  std::string text;  // "A", "M", "P" or empty

  virtual DeviceClass device_class() const = 0;
  void links(om::Links& links) override {
    links.uses(display);
    links.owns(definition);
  }
  std::string describe() const override;
};

struct HarnessDevice : om::Stored<HarnessDevice, SingleDevice> {
  DeviceClass device_class() const override { return DeviceClass::kHarness; }
};

struct SystemDevice : om::Stored<SystemDevice, HarnessDevice> {
  DeviceClass device_class() const override { return DeviceClass::kSystem; }
};

struct ConnectorDevice : om::Stored<ConnectorDevice, SingleDevice> {
  std::string device_id;
  std::string connector_id;
  int component_type = 0;  // KXS::Routing::Electrical::ComponentType
  bool is_splice = false;
  std::string part_name;
  std::string component_name;
  std::string method;  // "A", "M" or "N"
  bool placed = false;
  Tag counterpart = kNullTag;

  DeviceClass device_class() const override { return DeviceClass::kConnector; }
  void links(om::Links& links) override {
    SingleDevice::links(links);
    links.uses(counterpart);
  }
};

// A device that is made up of others, such as a component of its connectors: the owner, and the
// devices in the relationship with it.
struct DeviceRelationship : om::Stored<DeviceRelationship, RouteObject> {
  Tag owner = kNullTag;
  Tags members;  // in order of adding
  void links(om::Links& links) override {
    links.needs(owner);
    links.uses(members);
  }
  std::string describe() const override { return "device relationship"; }
};

struct Pin : om::Stored<Pin, RouteObject> {
  std::string name;
  Tag connector = kNullTag;
  void links(om::Links& links) override { links.needs(connector); }
  std::string describe() const override { return "pin " + name; }
};

struct ElectricalStockDevice : SingleDevice {
  double length = 0.0;
  double cut_length = 0.0;
  StockSize size;  ///< what its stock definition gives
};

struct WireDevice : om::Stored<WireDevice, ElectricalStockDevice> {
  DeviceClass device_class() const override { return DeviceClass::kWire; }
};

struct CableDevice : om::Stored<CableDevice, ElectricalStockDevice> {
  DeviceClass device_class() const override { return DeviceClass::kCable; }
  std::string conduit;  ///< the part number of the conduit it runs in; empty for none
};

struct ShieldDevice : om::Stored<ShieldDevice, CableDevice> {
  DeviceClass device_class() const override { return DeviceClass::kShield; }
};

// A connection between two pins, realised by its stock device.
struct LogicalConnection : om::Stored<LogicalConnection, RouteObject> {
  ConnectionKind kind = ConnectionKind::kPath;
  std::string name;
  Tag stock_device = kNullTag;
  Tag from = kNullTag;
  Tag to = kNullTag;
  Tags intermediates;  // in order along the connection
  std::string multiplier;
  std::string offset;
  std::string method;       // "A" or "M"
  std::string route_level;  // "P", "C", "M", "PARTIAL", or empty while unrouted
  bool externally_routed = false;
  bool pinned = false;

  void links(om::Links& links) override {
    links.needs(stock_device);
    links.uses(from);
    links.uses(to);
    links.uses(intermediates);
  }
  std::string describe() const override;
};

struct SplicePoint : om::Stored<SplicePoint, RouteObject> {
  std::string name;
  Tag object = kNullTag;
  bool orphan = false;
  void links(om::Links& links) override { links.uses(object); }
  std::string describe() const override { return "splice " + name; }
};

// The display filter of the part's list; null when it has none.
Tag display_filter(Tag part, ListType list);
// Whether the list's display filter lets the device pass; true without a filter.
bool passes_display_filter(Tag device, ListType list);

// Edits a device and tells the navigators.
template <class T, class Change>
void change_device(Tag device, Change change) {
  change(*om::edit<T>(device));
  ELEC_update_navigators_reason().fire(device);
}

}  // namespace host::electrical
