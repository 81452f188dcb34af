// Whether the MATERIAL that an object names is one of the current application view's materials.
#include "host/routing/materials.h"

#include <algorithm>

#include "host/routing/characteristics.h"
#include "routing/site/application_view.h"

namespace KXS::Routing {

MaterialStatus MaterialAssigner::GetMaterialAttributeStatus(Tag object) {
  const std::optional<CharxValue> material = ROUTE_FindCharxByTitle(object, charx_title::kMaterial);
  if (!material) return MaterialStatus::kNotNamed;
  const bool known = std::ranges::any_of(host::current_view().materials, [&](const auto& name) {
    return equals_ignoring_case(name, material->GetString());
  });
  return known ? MaterialStatus::kKnown : MaterialStatus::kUnknown;
}

ErrorCode MaterialAssigner::TranslateMaterialStatusToErrorCode(MaterialStatus status) {
  return status == MaterialStatus::kUnknown ? ErrorCode::kRouteUnknownMaterial : ErrorCode::kOk;
}

}  // namespace KXS::Routing
