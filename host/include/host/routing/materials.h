// The materials that routing objects name in their MATERIAL characteristic.
#pragma once

#include "host/system/error_codes.h"
#include "host/system/tag.h"

namespace KXS::Routing {

enum class MaterialStatus { kNotNamed, kKnown, kUnknown };

namespace MaterialAssigner {
// The known materials are those that the current application view lists.
MaterialStatus GetMaterialAttributeStatus(Tag object);
ErrorCode TranslateMaterialStatusToErrorCode(MaterialStatus status);
}  // namespace MaterialAssigner

}  // namespace KXS::Routing
