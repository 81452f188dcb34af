// Whether the components that hold the bodies of stock are loaded, and what they are called.
#pragma once

#include <string>
#include <vector>

#include "host/system/tag.h"

namespace KXS::Routing {

/// False for anything that is no stock or fitting overstock.
bool CommonStockHasUnloadedStockComponents(Tag stock);

namespace StockComponentValidator {
/// Looks at the stock that each object is, carries or belongs to. `unloaded` receives those whose
/// component is not fully loaded.
bool AreAllStockComponentsOfObjectsLoaded(const TagSet& objects, TagSet& unloaded);
}  // namespace StockComponentValidator

/// Sorted, and each once.
std::vector<std::string> GetStockComponentNames(const TagSet& stocks);

/// Has the user name the stock's component anew; empty when they leave it as it is.
std::string GetComponentNameForRenameStock(Tag stock);

}  // namespace KXS::Routing
