// Parts lists: tables in a part that count its components and add up its stock.
#pragma once

#include <string>

#include "host/geometry/math.h"
#include "host/system/tag.h"

// Whether all ID symbols follow the one parts list of their part.
bool PLIST_update_symbols_with_plist_state_in_on();
// The null tag unless the part has exactly one.
Tag PLIST_get_single_plist(Tag part);
bool PLIST_is_parts_list(Tag table);

void TABNOT_set_origin(Tag table, const Vec3& origin);
void TABNOT_display(Tag table);

namespace KXS::Routing {

// The format part of the current application view or, outside the routing applications, of the
// view that was loaded last. Empty when there is none.
std::string GetBomTemplateName();

enum class BomStatus {
  kCreated = 0,
  kGeneric = 1,  // there was no format part, so the list has the standard columns
  kFailed = 2,   // the format part defines no columns, and there is no list
};

struct CreatedBom {
  Tag list = kNullTag;
  BomStatus status = BomStatus::kCreated;
};

// In the work part, still without rows. `format_part` may be null.
CreatedBom Routing_CreateRoutingBOM(Tag format_part);
// Fills the rows with what the customer defaults want listed.
void Routing_UpdateBOMFromCustomerDefaults(Tag list);

}  // namespace KXS::Routing
