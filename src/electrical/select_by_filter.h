// Select By Filter: a navigator's rows chosen by a route-list filter.
#pragma once

#include "host/routing/electrical/devices.h"
#include "host/system/tag.h"

namespace KXS {
class ENAV_base;
}

/// The devices of the list that pass the filter that the user defines or picks; none when no
/// filter is chosen. An error on the way is shown as "Filter Error" and leaves none.
Tags UI_ELEC_select_devices_by_filter(KXS::Routing::Electrical::ListType list);

/// Deselects the navigator's rows, then selects those of the devices that pass the filter.
void UI_ENAV_select_by_filter(const KXS::ENAV_base& navigator);
