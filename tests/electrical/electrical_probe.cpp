// Runs the harness operations on devices named in the scenario, as a navigator hands them over.
#include "console/fixtures.h"
#include "electrical/connection_selection.h"
#include "electrical/delete_devices.h"
#include "electrical/display_connections.h"
#include "electrical/harness_operations.h"
#include "electrical/reroute_connection.h"

namespace {

using console::Words;

constexpr host::Spelling<RouteType> kRouteTypes[] = {
    {RouteType::kAutoPin, "pin"},
    {RouteType::kAutoComponent, "component"},
    {RouteType::kAutoMixed, "mixed"},
    {RouteType::kAutoPartial, "partial"},
    {RouteType::kManualPin, "manual-pin"},
    {RouteType::kManualComponent, "manual-component"},
    {RouteType::kManualMixed, "manual-mixed"},
    {RouteType::kManualPartial, "manual-partial"},
};

RouteType route_type(Words& words) { return console::expect<RouteType>(words, kRouteTypes); }

void auto_route(Words& words) {
  const RouteType type = route_type(words);
  const bool whole_part = words.accept("whole-part");
  const Tags devices = words.objects();
  console::run_audited([&] { UI_ELEC_auto_route_connections(type, devices, whole_part); });
}

void manual_route(Words& words) {
  const RouteType type = route_type(words);
  const Tags devices = words.objects();
  console::run_audited([&] { UI_ELEC_manual_route_connections(type, devices); });
}

void unroute(Words& words) {
  const bool whole_part = words.accept("whole-part");
  const Tags devices = words.objects();
  console::run_audited([&] { UI_ELEC_unroute_connections(devices, whole_part); });
}

constexpr host::Spelling<KXS::Routing::Electrical::ListType> kLists[] = {
    {KXS::Routing::Electrical::ListType::kConnections, "connections"},
    {KXS::Routing::Electrical::ListType::kComponents, "components"},
};

void delete_devices(Words& words) {
  const auto list = console::expect<KXS::Routing::Electrical::ListType>(words, kLists);
  const Tags devices = words.objects();
  console::run_audited([&] { delete_selected_devices(list, devices); });
}

void delete_selected(Words& words) {
  const auto list = console::expect<KXS::Routing::Electrical::ListType>(words, kLists);
  console::run_audited([&] { UI_ELEC_delete_devices(list); });
}

const console::Verb kVerbs[] = {
    {"delete-selected", "connections|components", "delete what is selected in the list's navigator",
     delete_selected},
    {"show first-selected-is-not-device", "",
     "whether the connection navigator's first selected row shows something else than a device",
     [](Words&) { host::notice(UI_ENAV_first_selected_is_not_device() ? "yes" : "no"); }},
    {"delete-devices", "connections|components DEVICE...",
     "delete the devices as selected in the list, in that order", delete_devices},
    {"auto-route", "pin|component|mixed|partial [whole-part] DEVICE...",
     "auto route the devices as the connection navigator hands them over", auto_route},
    {"manual-route", "manual-pin|manual-component|manual-mixed|manual-partial DEVICE...",
     "route the devices by hand as the connection navigator hands them over", manual_route},
    {"reroute", "DEVICE", "route a connection again as its stock changed",
     [](Words& words) {
       const Tag device = words.object();
       console::run_audited([&] { UI_ENAV_reroute_connection(device); });
     }},
    {"display-connections", "[DEVICE|none]...",
     "draw the connections as the connection navigator hands them over",
     [](Words& words) {
       Tags devices;
       while (!words.empty()) devices.push_back(words.accept("none") ? kNullTag : words.object());
       console::run_audited([&] { UI_ELEC_display_connections(devices); });
     }},
    {"unroute-devices", "[whole-part] DEVICE...",
     "unroute the devices as the connection navigator hands them over", unroute},
};

}  // namespace
