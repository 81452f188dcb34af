// Ports: the places where a part or a stock can be joined to another. The align vector of a port
// points away from what it belongs to. Queries accept an occurrence too.
#pragma once

#include "host/geometry/math.h"
#include "host/system/tag.h"

enum class PortFlow { kEither = 0, kIn = 1, kOut = 2, kNone = 3 };

// The ports of a component (as occurrences), of a stock or its body, or at a control point or the
// ends of a segment, or of a port group; for a port, the port itself.
Tags ROUTE_ask_object_ports(Tag object);
// A group of linked ports (EntityType::kGroup), to which a connector may be assigned as one.
Tag ROUTE_create_port_group(Tag part, const Tags& ports);
// The port groups that hold the port, from the model's back references.
Tags ROUTE_ask_port_groups_of_port(Tag port);
// Linked ports are ports of the work part that follow, through the displayed assembly, a port of
// a component outside the work part. These take such a component (or any object with ports).
// The work part's linked ports of the object's ports, oldest first.
Tags ROUTE_get_all_zola_ports_in_work(Tag object);
// The work part's port group of exactly those ports; the null tag when it has none.
Tag ROUTE_get_group_of_zola_ports_in_work(Tag object);
// Makes that group in the work part; the null tag when the work part links no port of the object.
Tag ROUTE_group_zola_ports_in_work(Tag object);
// The port occurrence that a linked port follows; the null tag for any other object.
Tag ROUTE_ask_zola_port_source(Tag port);
// The occurrences of the ports that the component's own part is qualified with.
Tags ROUTE_find_port_occs(Tag component);

// The terminal ports of a multi-port.
Tags ROUTE_ask_multiport_terminals(Tag multi_port);

// How far a path runs straight out of the port.
double ROUTE_ask_port_extension_length(Tag port);
bool ROUTE_ask_port_is_division_port(Tag port);

// An extracted port stands in an assembly for the port of a component. A host may let the port's
// occurrence in that assembly serve as one.
bool ROUTE_ask_port_is_extracted(Tag port);
// The work part's extracted port for `port_occ`, made when there is none yet.
Tag ROUTE_extract_port(Tag port_occ);
// One for each port of the component, made as needed.
Tags ROUTE_get_extracted_ports_of_part_occ(Tag part_occ);
// The occurrence that an extracted port stands for. Raises for any other port.
Tag ROUTE_get_port_occ_from_port(Tag port);

namespace KXS::Routing {

// Each of these is false for anything that is no port.
bool IsPort(Tag object);
bool IsFixturePort(Tag object);
bool IsMultiPort(Tag object);
bool IsTerminalPort(Tag object);
bool IsStockPort(Tag object);
bool GetRotateVectorFlag(Tag object);

// Unit vectors in the coordinates of the work part. The second is zero for a port without one.
Vec3 GetAlignVectorInContext(Tag port);
Vec3 GetRotateVectorInContext(Tag port);
// The step, in degrees, in which a part may be turned about the port.
double GetClockAngleValue(Tag port);

// The null tag for a port that is no terminal.
Tag GetMultiPortFromTerminalPort(Tag port);
inline Tags GetPortsOfPartOccurrence(Tag part_occ) { return ROUTE_find_port_occs(part_occ); }

namespace DivisionsBuilder {
// True for a fitting port or a stock port that is neither connected nor a division itself.
bool IsPortValidForSplit(Tag port);
}  // namespace DivisionsBuilder

}  // namespace KXS::Routing
