// The stored ports and their connections.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/routing/ports.h"
#include "routing/model/route_object.h"

namespace host {

enum class PortKind { kFitting, kFixture, kMulti, kTerminal, kStock };

Spellings<PortKind> port_spellings();

// A number that a scalar may drive.
struct PortValue {
  double value = 0.0;
  Tag scalar = kNullTag;
};

// Names, in order and each once, in one list: a multi-port's before-image copies its thousands
// of names of virtual terminals in one allocation, and a walk over them reads memory in order.
class NameSet {
 public:
  using const_iterator = std::vector<std::string>::const_iterator;

  bool contains(std::string_view name) const;
  void insert(std::span<const std::string> names);
  void erase(std::span<const std::string> names);
  const_iterator begin() const { return names_.begin(); }
  const_iterator end() const { return names_.end(); }

 private:
  std::vector<std::string> names_;
};

// A port that is derived from an axis, a port or a curve takes its align vector from there too.
struct Port : om::Stored<Port, RoutePosition>, Directed {
  PortKind kind = PortKind::kFitting;
  PortFlow flow = PortFlow::kEither;
  Vec3 align = kZAxis;
  Vec3 rotation;                   // at right angles to `align`; zero when the port has none
  Tag rotation_object = kNullTag;  // a direction, or a point that the rotation vector aims at
  Tag multi_port = kNullTag;       // of a terminal
  PortValue clock_increment;       // in degrees
  PortValue engagement;
  PortValue extension;
  PortValue back_extension;
  PortValue cut_back;
  bool allows_multiple_connections = true;
  NameSet virtual_terminals;  // of a multi-port

  EntityType entity_type() const override { return EntityType::kPort; }
  void links(om::Links& links) override;
  std::string describe() const override;
  Vec3 direction() const override { return align; }

  bool follows(Tag target) const override { return target != multi_port; }
  void lose_parent(Tag parent) override;
  void update() override;
};

// Makes unit vectors of the port's two. Raises when it has no direction.
Tag create_port(Tag part, Port port);

// The name that the part gives the port of a port occurrence.
std::string port_name(Tag port_occ);

// Each side is a port of the part that holds the connection, or an occurrence in its own tree.
struct Connection : om::Stored<Connection, RouteObject> {
  Tag first = kNullTag;
  Tag second = kNullTag;

  void links(om::Links& links) override {
    links.needs(first);
    links.needs(second);
  }
  std::string describe() const override { return om::label(first) + " to " + om::label(second); }
};

// The ports that a part is qualified with, which leaves out those of its stock.
Tags qualified_ports(Tag part);

// Connects all ports of `part` and of its components that meet, and parts those that do not.
void rebuild_connections(Tag part);

// A port of the work part that follows `port_occ`, a port of a component that the displayed
// assembly holds outside the work part, and bears its attributes. Raises for anything else.
Tag link_port_into_work(Tag port_occ);

// Linked ports that a connector is assigned to as one.
struct PortGroup : om::Stored<PortGroup, RouteObject> {
  Tags ports;
  EntityType entity_type() const override { return EntityType::kGroup; }
  void links(om::Links& links) override { links.uses(ports); }
  bool is_viable() const override { return !ports.empty(); }
  std::string describe() const override { return "port group"; }
};

}  // namespace host
