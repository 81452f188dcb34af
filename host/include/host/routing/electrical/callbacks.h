// The callback lists through which the electrical routing model announces its changes. None of
// them is fired by an undo: an undo takes back the listeners' stored objects with the model.
#pragma once

#include "host/system/callbacks.h"
#include "host/system/tag.h"

// A device or another electrical object changed; fired by every mutator, with the object.
CallbackReason<Tag>& ELEC_update_navigators_reason();
// Fired with the device while it, and what dies with it, is still alive.
CallbackReason<Tag>& ELEC_single_device_deleted_reason();
CallbackReason<>& ELEC_post_import_route_list_reason();
// Fired after each update, so that listeners apply what they gathered since the last one.
CallbackReason<>& ELEC_update_single_devices_display_reason();
// With the new splice point.
CallbackReason<Tag>& ELEC_vq_created_splice_reason();
// With the object of the splice that lost its wires.
CallbackReason<Tag>& ELEC_vq_mark_splice_orphan();

namespace KXS::Routing::Electrical::NavigatorUpdateController {
// Off while a bulk change asks the navigators to wait; a setting of the stand-in.
bool IsNavigatorUpdateEnabled();
}  // namespace KXS::Routing::Electrical::NavigatorUpdateController
