// Display of connections.
#include "electrical/display_connections.h"

#include "host/display/redraw.h"
#include "host/display/temporary.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/control_points.h"
#include "host/routing/electrical/connections.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/routing.h"
#include "host/routing/electrical/splices.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "rlist/rlist_helpers.h"

namespace {

namespace electrical = KXS::Routing::Electrical;

// What the connector at a pin is assigned to; null for no pin.
Tag assigned_object_at(Tag pin) {
  return pin ? ELEC_ask_display_tag(electrical::AskPinConnector(pin)) : kNullTag;
}

// Judged by the first logical connection alone; a device without one does not count. One splice
// end, at either side, is enough.
bool ends_at_splice(Tag device) {
  const Tags connections = electrical::GetLogicalConnections(device);
  if (connections.empty()) return false;
  for (const Tag pin :
       {electrical::AskFromPin(connections.front()), electrical::AskToPin(connections.front())}) {
    // Null for a missing pin, which then cannot count as a splice.
    const Tag object = assigned_object_at(pin);
    if (object && electrical::IsSpliceRelatedObject(object)) return true;
  }
  return false;
}

// The ends follow the auto-route level option of the current application view: pins when it is
// set, components otherwise.
EndLevel end_level() {
  return ROUTE_ask_app_view_auto_route_level_option(ROUTE_ask_current_app_view())
             ? EndLevel::kPin
             : EndLevel::kComponent;
}

void tell_splices_cannot_show() {
  // The texts of the connection navigator's Display entry, translated where the site says so.
  constexpr std::string_view kContext = "RoutingElectricalConnectionNavigator: MB3->Display";
  using KXS::System::L10N::Localize;
  MT_user_controlled_message(
      Localize("ConnectionNavNameID", "RoutingConnectionNavDisplayInfo", kContext),
      MessageType::kInformation,
      Localize("ConnectionNavigatorDisplayTitleID", "Electrical Connection Navigator", kContext),
      Localize("ConnectionNavigatorDisplayMessageID",
               "Display is not possible for connections to routing splices.", kContext));
}

// A component stands where its origin is.
Vec3 position_of(Tag object) {
  // A component's origin is taken from its transform in the work part; any other object is asked
  // for its position through routing.
  if (RM_ask_entity_type(object) == EntityType::kComponent) {
    return OCC_ask_transform_in_work(object).origin;
  }
  return KXS::Routing::GetPositionInContext(object);
}

// The name's size: the host's standard length, which is given in millimetres.
double name_size() {
  const double size = UI_RLIST_ask_acom_length();
  const bool in_inches = PART_ask_units(CONTEXT_ask_work_part()) == PartUnits::kInches;
  // In an inch part 50.8 mm becomes 2; in other parts the value is used as it is.
  return in_inches ? size / kMillimetresPerInch : size;
}

}  // namespace

int UI_ELEC_display_connection_line(Tag from, Tag to, std::string_view name) {
  // A missing end draws nothing, yet the result is 0 as after a drawn line, so callers cannot tell
  // the two apart.
  if (!from || !to) return 0;
  const Vec3 start = position_of(from);
  const Vec3 end = position_of(to);
  DSS_TEMP_display_line(start, end);
  // The name sits at the midpoint: ends (0,0,0) and (10,4,0) put it at (5,2,0).
  if (!name.empty()) DSS_TEMP_display_text((start + end) * 0.5, name, name_size());
  return 0;
}

void UI_ELEC_display_connections(const Tags& devices) {
  // Clears the temporary lines of an earlier display before new ones are drawn, and does so for an
  // empty list too.
  DSS_REFRSH_refresh_display();
  if (devices.empty()) return mtStatusAreaImmediate("No connections selected to display");
  bool met_splice = false;
  for (const Tag device : devices) {
    if (!device) continue;
    if (ends_at_splice(device)) {
      // Only noted here, so that the message appears once, after the other connections are drawn,
      // however many splices were met.
      met_splice = true;
      continue;
    }
    const ToFromInfo ends = ELEC_get_to_from_info(device, end_level());
    // A connection that lacks an end at the chosen level is passed over without a message. Where a
    // side has several objects, the first is used.
    if (ends.from.empty() || ends.to.empty()) continue;
    UI_ELEC_display_connection_line(ends.from.front(), ends.to.front(),
                                    ELEC_ask_device_name(device));
  }
  if (met_splice) tell_splices_cannot_show();
}
