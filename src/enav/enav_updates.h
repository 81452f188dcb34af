// How the electrical navigators follow the model: the module root hears of every change to an
// electrical object, gathers the changed objects, and refreshes their rows once when the model
// asks for its display to be brought up to date.
#pragma once

#include "enav/enav_module_root.h"

namespace KXS {

void ENAV_on_update_navigators(const ENAV_module_root& root, Tag object);
/// While the device and what dies with it are still alive.
void ENAV_on_single_device_deleted(const ENAV_module_root& root, Tag device);
void ENAV_on_post_import_route_list(const ENAV_module_root& root);
void ENAV_on_update_single_devices_display(const ENAV_module_root& root);
void ENAV_on_created_splice(const ENAV_module_root& root, Tag splice_point);
void ENAV_on_splice_orphan(const ENAV_module_root& root, Tag object);

}  // namespace KXS
