// What the connection navigator's selection holds, for the commands that take devices alone.
#pragma once

/// True when the first selected row of the connection navigator stands for an object that is not
/// a device; false without a selection, a navigator, or an object behind the row.
bool UI_ENAV_first_selected_is_not_device();
