// Tells the site's "SEGMENT_SELECTED" plug-in of the routing segments that the user selects
// while the electrical application is entered.
#include "framework/shell/segment_client.h"

#include <string>

#include "host/geometry/curves.h"
#include "host/geometry/smart_objects.h"
#include "host/part/files.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/plugins.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/persistent_selection.h"

namespace {

const std::string segment_plugin_name = "SEGMENT_SELECTED";
Plugin segment_plugin;
// Doubles as the record of whether a client is registered; both functions at the end test it
// before they act.
PscmClientId segment_client = kNoPscmClient;

bool is_stub(Tag object) { return OM_is_stub(PART_ask_part_of_object(object)); }

PscmInterest UI_ROUTE_ELEC_segment_filter(Tag object, Tag& told) {
  // The plug-in is to be told of the object as it was selected, so an occurrence is passed on and
  // not the prototype examined below.
  told = object;
  if (object == kNullTag || is_stub(object) || !EVC_is_curve(object)) {
    return PscmInterest::kNotInterested;
  }
  // The parameters that mark a route segment are asked of the prototype, so a segment seen through
  // a component is recognized too.
  const Tag prototype = OCC_is_occurrence(object) ? OCC_ask_prototype_of_occ(object) : object;
  const auto parms = SO_ask_parms(prototype);
  return parms && parms->kind == SmartKind::kRouteSegment ? PscmInterest::kInterested
                                                          : PscmInterest::kNotInterested;
}

void UI_ROUTE_ELEC_segment_selected_cb(PscmReason reason, Tag object) {
  if (!segment_plugin) {
    ERROR_raise(ErrorCode::kRoutePluginNotDefined, "Selection segment plugin not defined.");
  }
  // The request is 1 for a selection and 0 for any other reason.
  PluginData data{.request = reason == PscmReason::kSelected ? 1 : 0, .object = object};
  // A failing plug-in is logged and the selection carries on. The error raised above lies outside
  // this block and does reach the caller.
  try {
    segment_plugin(data);
  } catch (const std::exception& caught) {
    const auto error = KXS::Error::Severe::Convert(caught);
    ERROR_lprintf(formatted("\nCall to %s plug-in failed with error code %d.\n%s\n\n",
                            segment_plugin_name, error.askCode(), ERROR_decode(error.askCode())));
  }
}

}  // namespace

void UI_ROUTE_ELEC_register_segment_client() {
  if (segment_client != kNoPscmClient) return;
  segment_plugin = ROUTE_resolve_plugin(segment_plugin_name).function;
  // Without a function no client is registered, so a later call tries to resolve the plug-in
  // again.
  if (!segment_plugin) return;
  segment_client = PSCM_client_register({.kind = PscmClientKind::kFollowsObjects,
                                         .filter = UI_ROUTE_ELEC_segment_filter,
                                         .notify = UI_ROUTE_ELEC_segment_selected_cb});
}

void UI_ROUTE_ELEC_deregister_segment_client() {
  if (segment_client == kNoPscmClient) return;
  // The identifier is reset before the call is made, and the function is dropped only after it,
  // because the callback needs the function for as long as it can be notified.
  PSCM_client_deregister(std::exchange(segment_client, kNoPscmClient));
  segment_plugin = nullptr;
}
