// What the harness operations do after routing or unrouting: the logical associations of the part
// are applied again, unless the application view leaves them to the user; in a batch, once.
#include "electrical/harness_operations.h"
#include "host/journal/logical_associations.h"
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/application_view.h"
#include "host/routing/electrical/wiring_preferences.h"

void UI_ELEC_apply_logical_associations(Tag object) {
  const Tag part = PART_ask_part_of_object(object);
  if (!BatchedNavigatorRefresh::defers_logical_associations(part)) {
    UI_ELEC_apply_part_logical_associations(part);
  }
}

void UI_ELEC_apply_part_logical_associations(Tag part) {
  const AppView* view = ROUTE_ask_current_app_view();
  if (!view || ROUTE_ask_app_view_disable_auto_logical_association(view)) return;
  const auto collection = journaled<VQOpen::Routing::RouteLogicalAssociationCollection>();
  const Tags associations = collection.AskLogicalAssociations(part);
  collection.ApplyLogicalAssociations(CONTEXT_ask_work_part(), associations);
}
