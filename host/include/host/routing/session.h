// What the routing model does for the session as a whole while a routing application is in use.
#pragma once

#include <span>

#include "host/system/error_codes.h"
#include "host/system/tag.h"

/// Lets the display draw the constraints of segments.
void ROUTE_zrk3_register_display_callbacks();

/// The routing callback of piping that mounts a part, just placed, directly on its neighbour.
int PIPE_directMountForPlacedPart(std::span<const Tag> placed);

namespace KXS::Routing {

namespace PartLoader {
/// From now on parts are loaded together with their routing data.
void ApplicationEntered();
}  // namespace PartLoader

/// The spreadsheet that holds the tables of bend radii, loaded at their first use.
namespace BendRadiusTable::SpreadsheetManager {
bool WasLoaded();
void Destroy();
}  // namespace BendRadiusTable::SpreadsheetManager

namespace StockAsComponentHandler {

struct Verdict {
  bool create = false;          ///< new stock of the part is made as components
  bool has_components = false;  ///< some of its stock is so already
};

Verdict ShouldCreateComponentStockForPart(Tag part);

}  // namespace StockAsComponentHandler

}  // namespace KXS::Routing
