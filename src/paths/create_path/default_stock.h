// The stock that a new segment gets, as "Assign Stock" on the Settings page says.
#pragma once

#include "paths/create_path/session.h"

namespace create_path {

void CP_assign_default_stock(Session& session, Tag segment);

}  // namespace create_path
