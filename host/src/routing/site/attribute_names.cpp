// The titles of routing's own attributes.
#include "host/routing/characteristics.h"
#include "system/settings.h"

namespace {

host::Setting<std::string> prefix{"attribute-prefix", ""};

}  // namespace

std::string KXS::Routing::GetFullAttributeName(std::string_view name) {
  return prefix.value + std::string{name};
}
