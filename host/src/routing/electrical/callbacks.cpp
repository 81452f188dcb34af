// The electrical model's callback lists, and the relay from the update to the display refresh.
#include "host/routing/electrical/callbacks.h"

#include "host/geometry/update.h"
#include "routing/electrical/model.h"
#include "system/settings.h"
#include "system/store.h"

namespace {

// On until the setting says otherwise. It is read afresh at each query, so a change takes effect
// at once.
host::Setting<bool> navigator_updates{"navigator-updates", true};

// The registration runs while the program's static objects are set up, and the comma expression
// gives the constant its value of true.
const bool kRelaysUpdates =
    (UPDATE_done_reason().add([] { ELEC_update_single_devices_display_reason().fire(); }).keep(),
     true);

void announce_deletion(Tag object) {
  // The watcher hears of objects of other types too, so the type is checked before the electrical
  // list is fired.
  if (om::is_a<host::electrical::SingleDevice>(object)) {
    ELEC_single_device_deleted_reason().fire(object);
  }
}

const bool kWatchesDeletions = (host::object_deleting().add(announce_deletion).keep(), true);

}  // namespace

CallbackReason<Tag>& ELEC_update_navigators_reason() {
  // A local static is built on the first call, so static initialisers elsewhere can register here
  // whatever order they run in. The other lists below rely on the same rule.
  static CallbackReason<Tag> reason;
  return reason;
}

CallbackReason<Tag>& ELEC_single_device_deleted_reason() {
  static CallbackReason<Tag> reason;
  return reason;
}

CallbackReason<>& ELEC_post_import_route_list_reason() {
  static CallbackReason<> reason;
  return reason;
}

CallbackReason<>& ELEC_update_single_devices_display_reason() {
  static CallbackReason<> reason;
  return reason;
}

CallbackReason<Tag>& ELEC_vq_created_splice_reason() {
  static CallbackReason<Tag> reason;
  return reason;
}

CallbackReason<Tag>& ELEC_vq_mark_splice_orphan() {
  static CallbackReason<Tag> reason;
  return reason;
}

bool KXS::Routing::Electrical::NavigatorUpdateController::IsNavigatorUpdateEnabled() {
  return navigator_updates.value;
}
