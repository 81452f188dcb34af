// The part manager: what routing knows about a part as a whole. A part gets one with its first
// routing object, or when it is qualified.
#pragma once

#include "host/system/tag.h"

enum class RoutePartType {
  kNone = -1,
  kFitting = 0,
  kStock = 1,
  kStockComponent = 3,
  kOverstock = 5,
  kTemplateAssembly = 7,
  kConnector = 8,
  kSplice = 9,
  kDevice = 10,
  kFiller = 11,
};

// False for the null tag.
bool ROUTE_is_stock_component_part(Tag part);
bool ROUTE_is_object_in_logical_part(Tag object);

namespace KXS::Routing {

// The null tag for a part that has none.
Tag GetPartManager(Tag part);

namespace PartManager {
// `kNone` for the null tag.
RoutePartType GetPartType(Tag manager);
// Whether the manager holds the data of a formboard drawing of its part; false for the null tag.
bool HasFormboardData(Tag manager);
// Marks `part` as holding a schematic, or takes the mark away.
void SetLogicalPartType(Tag part, bool logical);
}  // namespace PartManager

// Parts from older releases must be converted before they can be edited.

namespace StockConverter {
bool IsStockConversionPending(Tag part);
}  // namespace StockConverter

namespace Port {
bool IsPortConversionPending(Tag part);
void ConvertPreVQ4Ports(Tag part);
}  // namespace Port

}  // namespace KXS::Routing
