// Auto-Place: a part for each unassigned connector that depends on another, proposed by the
// routing model and placed where the relating connector's component has room, or with the
// placement dialog; Place Part for those the model finds no part for; and a listing of what
// failed.
#include <algorithm>
#include <set>
#include <string>

#include "electrical/component_assignment.h"
#include "electrical/harness_operations.h"
#include "enav/enav.h"
#include "framework/services/companions.h"
#include "framework/services/undo_marks.h"
#include "host/geometry/update.h"
#include "host/journal/characteristics.h"
#include "host/journal/electrical.h"
#include "host/journal/route_manager.h"
#include "host/part/context.h"
#include "host/routing/application_view.h"
#include "host/routing/design_rules.h"
#include "host/routing/electrical/assignment.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/routing.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/info_text.h"
#include "host/routing/plugins.h"
#include "host/siblings/component_library.h"
#include "host/system/text.h"
#include "host/ui/listing_device.h"
#include "host/ui/messages.h"
#include "parts/place/place_part.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using VQOpen::Routing::Electrical::ConnectorDevice;

// How far "Failed to place connectors" is set off from its count.
constexpr int kCountIndent = 5;
constexpr int kLightSeparatorWidth = 80;

struct PlacementLists {
  Tags no_part;
  Tags no_location;
  Tags placed;
};

bool needs_placing(Tag connector) {
  return ELEC_ask_display_tag(connector) == kNullTag &&
         ELEC_is_device_in_a_relationship(connector) &&
         !ELEC_is_relating_connector_device(connector);
}

// In tag order, each once.
Tags candidates_of(const Tags& devices) {
  std::set<Tag> candidates;
  for (const Tag connector :
       ELEC_filter_single_devices_to_route_or_assign(devices, DevicePurpose::kAssign)) {
    if (needs_placing(connector)) candidates.insert(connector);
  }
  return {candidates.begin(), candidates.end()};
}

void status(const char* format, const std::string& part_name, Tag connector) {
  mtStatusArea(formatted(format, part_name, ELEC_ask_device_name(connector)));
}

// The placement dialog of the routing component library, at the location. The first of what it
// placed, in tag order; null when it placed nothing, and nothing either when the user cancelled.
std::optional<Tag> place_with_dialog(const CharxMap& characteristics,
                                     const PlacementLocation& location) {
  TagSet placed;
  const Tags objects{location.location};
  const Response response = UI_ROUTE_ask_rovatcomp_functions().PlacePart(
      LibraryKind::kPart, characteristics, kNullTag, objects, {}, "", false, placed, {});
  if (!placed.empty()) return *placed.begin();
  // Told that it placed something, but nothing came of it: there was no place for the part.
  if (response == Response::kOk || response == Response::kApply) return kNullTag;
  return std::nullopt;
}

// The component placed for the connector; null when placing failed, nothing when the user
// cancelled. A part that cannot be had puts the connector on the no-part list alone.
std::optional<Tag> place_part(Tag connector, const CharxMap& characteristics,
                              const std::string& part_name, const PlacementLocation& location,
                              PlacementLists& lists) {
  if (!ROUTE_ask_app_view_show_pp_dialog(ROUTE_ask_current_app_view())) {
    const Tag component = journaled<ConnectorDevice>().PlacePartAtLocation(
        connector, characteristics, location.location);
    if (!component) lists.no_part.push_back(connector);
    return component ? std::optional{component} : std::nullopt;
  }
  status("Placing Part %s for connector %s", part_name, connector);
  const VQOpen::Routing::CharacteristicList list{characteristics};
  if (!journaled<VQOpen::Routing::RouteManager>().LoadPartByList(CONTEXT_ask_work_part(), list)) {
    lists.no_part.push_back(connector);
    return std::nullopt;
  }
  return place_with_dialog(characteristics, location);
}

// A component that has connectors already keeps them; the connector still counts as placed.
void take_placed(Tag connector, Tag component, PlacementLists& lists) {
  lists.placed.push_back(connector);
  KXS::Routing::DesignRuleConcurrentObjectManager::LogObject(connector);
  if (!ELEC_get_component_connector_devices(component).empty()) return;
  electrical::AssignConnector(connector, component, electrical::kAssignedAutomatically);
  const Tags assigned{connector};
  ROUTE_execute_callbacks(RoutingCallbackReason::kAutoAssign, assigned);
}

void place_connector(Tag connector, PlacementLists& lists) {
  const auto proposals = journaled<ConnectorDevice>().AskPlacementCharacteristics(connector);
  if (proposals.empty()) return lists.no_part.push_back(connector);
  const CharxMap& characteristics = proposals.front();
  const std::string part_name = ROUTE_FindPartNameInCharx(characteristics);
  status("Loading Part %s for connector %s", part_name, connector);

  const PlacementLocation location = journaled<ConnectorDevice>().AskPlacementLocation(connector);
  if (!location.location) return lists.no_location.push_back(connector);
  const std::optional<Tag> component =
      place_part(connector, characteristics, part_name, location, lists);
  if (!component) return;
  if (!*component) return lists.no_location.push_back(connector);
  take_placed(connector, *component, lists);
}

// Place Part for those the model found no part for, until one places nothing.
void offer_place_part(PlacementLists& lists) {
  for (const Tag connector : lists.no_part) {
    TagSet placed;
    route_place_part(&placed, {}, false);
    if (placed.empty() || *placed.begin() == kNullTag) break;
    lists.placed.push_back(connector);
    KXS::Routing::DesignRuleConcurrentObjectManager::LogObject(connector);
    electrical::AssignConnector(connector, *placed.begin(), electrical::kAssignedAutomatically);
  }
  const std::set<Tag> placed{lists.placed.begin(), lists.placed.end()};
  std::erase_if(lists.no_part, [&](Tag connector) { return placed.contains(connector); });
}

std::string failure_count_line(std::size_t failed, std::size_t placed) {
  std::string line = "Failed to place connectors";
  ROUTE_add_info_delimiter(line, ' ', kCountIndent);
  return line + ": " + std::to_string(failed) + " of " + std::to_string(failed + placed);
}

}  // namespace

void UI_ELEC_report_placed_connectors(Tags& no_part, Tags& no_location, Tags& placed) {
  const std::size_t failed = no_part.size() + no_location.size();
  if (failed > 0) {
    const ListingDevice listing;
    base_ListWin_OutputSep();
    base_ListWin_OutputLine("Place Connector Results");
    base_ListWin_OutputSep();
    base_ListWin_OutputLine(failure_count_line(failed, placed.size()));
    for (int line = 0; line < 2; ++line) {
      base_ListWin_OutputLine(std::string(kLightSeparatorWidth, '-'));
    }
    for (const Tag connector : no_part) {
      base_ListWin_OutputLine("Cannot find part for connector   " +
                              ELEC_ask_device_name(connector));
    }
    for (const Tag connector : no_location) {
      base_ListWin_OutputLine("Cannot find placement location for connector   " +
                              ELEC_ask_device_name(connector));
    }
  }
  no_part.clear();
  no_location.clear();
  placed.clear();
}

void UI_ELEC_auto_place_components(const Tags& devices) {
  if (const auto* navigator = ENAV_ask_component_navigator()) navigator->SelectAllNodes(false);
  static_cast<void>(set_visible_undo_mark("Route List: Auto-Place"));
  PlacementLists lists;
  for (const Tag connector : candidates_of(devices)) place_connector(connector, lists);
  if (ROUTE_ask_app_view_show_si_dialog(ROUTE_ask_current_app_view())) offer_place_part(lists);
  UI_ELEC_report_placed_connectors(lists.no_part, lists.no_location, lists.placed);
  UPDATE_do_update();
}
