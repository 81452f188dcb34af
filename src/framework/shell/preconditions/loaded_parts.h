// The checks that the parts which a command will change are loaded.
#pragma once

#include "host/system/tag.h"
#include "host/system/text.h"

/// Raises for an object whose part is not loaded, or only minimally.
void UI_ROUTE_check_object_part_loaded(Tag object);

// Each answers false after listing the stock components that are not loaded. The null tag and the
// empty set pass.
bool UI_ROUTE_check_stock_components_loaded(Tag object, const KXS::UString& title);
bool UI_ROUTE_check_set_stock_components_loaded(const TagSet& objects, const KXS::UString& title);
void UI_ROUTE_report_unloaded_stock_components(const KXS::UString& title, const TagSet& stocks);

/// With `check_loaded`, a platform whose plates are not fully loaded is refused with a warning.
bool UI_ROUTE_is_loaded_platform_feature(Tag object, bool check_loaded);
void UI_ROUTE_warn_platform_part_loading();
