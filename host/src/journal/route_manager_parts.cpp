// The route manager's operations on placed parts.
#include "host/journal/route_manager.h"
#include "host/part/assembly.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/connections.h"
#include "host/routing/placement.h"
#include "host/system/objects.h"
#include "journal/call_text.h"
#include "system/settings.h"

namespace VQOpen::Routing {

void RouteManager::RepositionPart(Tag part, Tag part_occ, const Transform& transform) const {
  note(host::call_text("RepositionPart", part, part_occ, transform.origin));
  host::fault_point("RepositionPart");
  ROUTE_reposition_part_occ(part_occ, transform);
}

void RouteManager::SetPartInStock(Tag part, Tag part_occ) const {
  note(host::call_text("SetPartInStock", part, part_occ));
  ROUTE_set_part_in_stock(part_occ);
}

void RouteManager::ConnectPart(Tag part, Tag part_occ) const {
  note(host::call_text("ConnectPart", part, part_occ));
  ROUTE_connect_part(part_occ);
}

void RouteManager::DisconnectPart(Tag part, Tag part_occ) const {
  note(host::call_text("DisconnectPart", part, part_occ));
  ROUTE_disconnect_part(part_occ);
}

ErrorCode RouteManager::RemoveParts(Tag part, std::span<const Tag> part_occs) const {
  note(host::call_text("RemoveParts", part, Tags{part_occs.begin(), part_occs.end()}));
  host::fault_point("RemoveParts");
  ErrorCode status = ErrorCode::kOk;
  for (const Tag part_occ : part_occs) {
    if (!om::is_alive(part_occ) || !OCC_is_part_occurrence(part_occ) ||
        PART_ask_part_of_object(part_occ) != part) {
      if (status == ErrorCode::kOk) status = ErrorCode::kRouteInvalidObject;
      continue;
    }
    ROUTE_disconnect_part(part_occ);
    ASSY_remove_component(part_occ);
  }
  return status;
}

}  // namespace VQOpen::Routing
