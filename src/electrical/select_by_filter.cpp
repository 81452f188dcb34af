// Select By Filter: the rows of a navigator whose devices pass a route-list filter that the user
// defines or picks for the navigator's list.
#include "electrical/select_by_filter.h"

#include "enav/enav.h"
#include "host/routing/electrical/configuration.h"
#include "host/system/errors.h"
#include "host/ui/messages.h"
#include "rlist/filters.h"

Tags UI_ELEC_select_devices_by_filter(KXS::Routing::Electrical::ListType list) {
  try {
    const DefineFilterResult chosen = UI_RLIST_define_flt(static_cast<int>(list));
    if (!chosen.filter) return {};
    return ELEC_get_display_handles_by_filter(list, chosen.filter);
  } catch (const KXS::Error::Exception& error) {
    if (error.ShouldRethrow()) throw;
    mtErrorDialog("Filter Error", {{error.what()}});
    return {};
  }
}

void UI_ENAV_select_by_filter(const KXS::ENAV_base& navigator) {
  const std::optional<KXS::ElectricalList> list = ENAV_ask_navigator_list_type(&navigator);
  if (!list) return;
  navigator.SelectAllNodes(false);
  const Tags devices = UI_ELEC_select_devices_by_filter(*list);
  if (!devices.empty()) navigator.SelectSingleDeviceNodes(devices, true);
}
