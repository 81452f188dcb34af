// Hiding and showing the routing objects of connections. The objects are gathered in a set first,
// so that an object that carries many connections changes once.
#include "host/routing/electrical/blanking.h"

#include <set>

#include "host/part/layers.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/routing.h"
#include "host/routing/ports.h"
#include "host/routing/stock.h"
#include "routing/electrical/model.h"
#include "routing/model/segment.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::BlankedKind;
using electrical::DeviceClass;
using electrical::ListType;

// The kinds are bits of one int, so a mask can name several kinds at once, and each test here
// looks at one of them.
bool has(int mask, BlankedKind kind) { return (mask & static_cast<int>(kind)) != 0; }

// The objects of the mask that lie along the segments: the stock on them and the fixture ports at
// their ends.
void add_segment_objects(const Tags& segments, int mask, std::set<Tag>& objects) {
  // A caller may pass segments that share stock or end at the same object. The set takes each tag
  // once, so the repeats need no check here.
  for (const Tag segment : segments) {
    if (has(mask, BlankedKind::kSegments)) objects.insert(segment);
    if (has(mask, BlankedKind::kStock)) {
      for (const Tag stock : ES_ROUTE_ask_segment_stock(segment)) objects.insert(stock);
    }
    // The end objects are looked up only when fixtures are wanted, so this must stay the last kind
    // handled in the loop body. A kind added below it would be skipped for masks without
    // kFixtures.
    if (!has(mask, BlankedKind::kFixtures)) continue;
    const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(segment);
    for (const Tag rcp : {ends.start, ends.end}) {
      for (const Tag port : ROUTE_ask_object_ports(rcp)) {
        // An end object can have ports of other sorts, and only its fixture ports are gathered.
        if (KXS::Routing::IsFixturePort(port)) objects.insert(port);
      }
    }
  }
}

// The fittings are the components at both ends of the stock device, asked for at component level.
// They come from the device and not from its segments, which is why the unrouted case below finds
// its fittings in another way.
void add_fittings(Tag stock_device, std::set<Tag>& objects) {
  const ToFromInfo ends = ELEC_get_to_from_info(stock_device, EndLevel::kComponent);
  for (const Tags* side : {&ends.from, &ends.to}) {
    for (const Tag component : *side) objects.insert(component);
  }
}

void add_device_objects(Tag device, int mask, std::set<Tag>& objects) {
  // A device that is not electrical stock, such as a connector in a mixed selection, adds nothing.
  if (!electrical::IsDeviceOfClass(device, DeviceClass::kElectricalStock)) return;
  add_segment_objects(electrical::AskRouteSegments(device), mask, objects);
  if (has(mask, BlankedKind::kFittings)) add_fittings(device, objects);
}

// The status is written only where it differs, so a second call with the same arguments writes
// nothing.
void set_blanked(const std::set<Tag>& objects, bool blank) {
  for (const Tag object : objects) {
    if (ES_is_blanked(object) != blank) ES_write_blank_status(object, blank);
  }
}

// One routed connection is enough: a connector with three connections of which one is routed gives
// true, and a connector without connections gives false.
bool carries_routed_connection(Tag connector) {
  for (const Tag device : electrical::AskConnectionDevices(connector)) {
    if (electrical::IsRouted(device)) return true;
  }
  return false;
}

}  // namespace

void ELEC_blank_unblank_selected_objects(const Tags& devices, int mask, bool blank) {
  std::set<Tag> objects;
  for (const Tag device : devices) add_device_objects(device, mask, objects);
  set_blanked(objects, blank);
}

void ELEC_blank_unblank_routed_objects(Tag part, int mask, bool blank) {
  std::set<Tag> objects;
  for (const Tag device : host::electrical::listed_devices(part, ListType::kConnections)) {
    if (electrical::IsRouted(device)) add_device_objects(device, mask, objects);
  }
  set_blanked(objects, blank);
}

// No device leads to an unrouted segment, so this starts from all the segments of the part and
// keeps those that nothing is routed along. The fittings are then taken from the connectors of the
// data root.
void ELEC_blank_unblank_unrouted_objects(Tag part, int mask, bool blank) {
  Tags segments;
  for (const Tag segment : om::objects_in<host::Segment>(part)) {
    if (!electrical::IsSegmentRouted(segment)) segments.push_back(segment);
  }
  std::set<Tag> objects;
  add_segment_objects(segments, mask, objects);
  const Tag root = ELEC_ask_data_root(part);
  // A part without a data root still has its segments, stock and fixtures handled. Only the
  // fittings are left out.
  if (root && has(mask, BlankedKind::kFittings)) {
    for (const Tag connector : ELEC_ask_root_devices(root, ListType::kComponents)) {
      const Tag component = ELEC_ask_display_tag(connector);
      const bool is_connector = electrical::IsDeviceOfClass(connector, DeviceClass::kConnector);
      // A connector without a display object has nothing to hide or show. One that also serves a
      // routed connection is left to the routed objects.
      if (is_connector && component && !carries_routed_connection(connector)) {
        objects.insert(component);
      }
    }
  }
  set_blanked(objects, blank);
}
