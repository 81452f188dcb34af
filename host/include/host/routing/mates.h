// Port mates, which lock a component to what it is connected to while the constraint solver is not
// in use. A mate is the *mating condition* of the component at its first port, the child; the other
// side is its parent. Angles are in degrees.
#pragma once

#include <optional>
#include <string>

#include "host/system/tag.h"

/// The ports and part occurrences are those that the root part shows.
struct PortMatingInfo {
  Tag first_port = kNullTag;  ///< the port asked about, unless only the other is a component's
  Tag first_occurrence = kNullTag;
  Tag second_port = kNullTag;
  Tag second_occurrence = kNullTag;  ///< null for a port of the work part itself, or of its stock
  Tag mate = kNullTag;
  bool reversed = false;  ///< the mate's child is the second side
};

/// Nothing for a port that is not connected, or when neither side is a component.
std::optional<PortMatingInfo> ROUTE_ask_port_mating_info(Tag port);
/// False for anything but a port, and for a terminal.
bool ROUTE_port_mate_is_valid_mating_port(Tag port);

/// How far `port` is turned about its own align vector from where the two rotation vectors agree;
/// from 0 up to 360. It is 0 unless both ports have one.
double ROUTE_ask_rot_angle_between_ports(Tag port, Tag other);
/// The same, but nothing unless both have one.
std::optional<double> ROUTE_port_mate_determine_clock_angle(Tag port, Tag other);

/// Also connects the two ports. It takes the place of any mate that the child had.
Tag ROUTE_port_mate_create_mc(Tag child_port, Tag parent_port, double angle, bool lock_rotation);
void ROUTE_port_mate_delete_mc(Tag mate);
void ROUTE_port_mate_swap_to_from(Tag mate);

/// Nothing for a mate that leaves the rotation free.
std::optional<double> ROUTE_port_mate_get_current_angle(Tag mate);
void ROUTE_port_mate_enable_clocking(Tag mate, double angle);
void ROUTE_port_mate_disable_clocking(Tag mate);

void ASSY_suppress_mc(Tag mate);
void ASSY_unsuppress_mc(Tag mate);

enum class MateName { kSystem = 0, kUser = 1 };
/// The user's name is empty until one is given.
std::string OCC_ask_name_of_mc(Tag mate, MateName name);

/// Of an instance or a part occurrence; the null tag when it is nobody's child.
Tag ROUTE_ask_component_mating_condition(Tag component);
inline Tag OCC_ask_mc_of_instance(Tag instance) {
  return ROUTE_ask_component_mating_condition(instance);
}
/// The instance itself, and those that are mated to it as its children.
Tags OCC_ask_mc_instances_backward(Tag instance);
/// True when `parent` is `child`, or is mated to it directly or through others. Both are
/// components.
bool OCC_check_circularity(Tag child, Tag parent);
