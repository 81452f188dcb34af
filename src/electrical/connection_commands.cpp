// Specify Conduit: reads the connection navigator's selection, sets its own undo mark and gives
// each selected cable the conduit that the user chooses from the part library.
#include "electrical/connection_commands.h"

#include "electrical/reroute_connection.h"
#include "enav/enav.h"
#include "framework/services/companions.h"
#include "host/journal/electrical_connections.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/electrical/devices.h"
#include "host/siblings/component_library.h"
#include "host/ui/messages.h"
#include "host/undo/undo.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using electrical::DeviceClass;

constexpr const char* kSpecifyConduitMark = "Specify Conduit";
constexpr const char* kNoConnections = "No valid connections selected to assign stock";

Tags selected_connections() {
  const KXS::ENAV_connection_nav* navigator = ENAV_ask_connection_navigator();
  return navigator ? navigator->GetSelectedSingleDevices() : Tags{};
}

}  // namespace

void UI_ENAV_specify_conduit() {
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, kSpecifyConduitMark);
  const Tags devices = selected_connections();
  if (devices.empty()) return mtStatusAreaImmediate(kNoConnections);
  for (const Tag device : devices) {
    if (!om::is_alive(device) || !electrical::IsDeviceOfClass(device, DeviceClass::kCable)) {
      continue;
    }
    const std::string before = electrical::AskConduitPartNumber(device);
    CharxMap chosen;
    CharxMap applied;
    if (!UI_ROUTE_ask_rovatcomp_functions().ChoosePart(LibraryKind::kConduit, chosen, applied)) {
      // The conduits that this run gave the cables before go too.
      UNDO_KX_undo_to_mark_no_status(mark);
      return;
    }
    const std::string part_number = ROUTE_FindPartNumberInCharx(chosen);
    journaled<VQOpen::Routing::Electrical::CableDevice>().SetConduit(device, part_number);
    if (part_number != before) UI_ENAV_reroute_connection(device);
  }
}
