// The component types of the component pages.
#include "electrical/component_wizard/component_types.h"

#include <algorithm>

namespace {

using KXS::Routing::Electrical::ComponentType;

}  // namespace

std::vector<std::string> ComponentTypes::labels() const {
  std::vector<std::string> labels;
  for (const ComponentType type : types_) labels.push_back(component_type_name(type));
  return labels;
}

// The result is the distance from the start of the list: in {Connector, Splice, Other}, Other
// gives 2. Device is absent there and gives 0, the same answer as Connector, so the index alone
// can't tell a caller that a type was missing.
int ComponentTypes::index_of(ComponentType type) const {
  const auto found = std::ranges::find(types_, type);
  return found == types_.end() ? 0 : static_cast<int>(found - types_.begin());
}

ComponentType ComponentTypes::type_at(int index) const {
  // A negative index becomes a huge unsigned value in the cast, so at() throws std::out_of_range
  // for it just as it does for an index past the end.
  return types_.at(static_cast<std::size_t>(index));
}

ComponentTypes component_types_for(ComponentPageMode mode, const ROUTE_conn_wiz_comp_s& record) {
  if (mode == ComponentPageMode::kComponent && record.edit) {
    if (record.comp_type == ComponentType::kDevice) return ComponentTypes{{ComponentType::kDevice}};
    return ComponentTypes{
        {ComponentType::kConnector, ComponentType::kSplice, ComponentType::kOther}};
  }
  return ComponentTypes{{ComponentType::kConnector, ComponentType::kSplice, ComponentType::kDevice,
                         ComponentType::kOther}};
}

std::string component_type_name(ComponentType type) {
  switch (type) {
    case ComponentType::kConnector:
      return "Connector";
    case ComponentType::kSplice:
      return "Splice";
    case ComponentType::kDevice:
      return "Device";
    default:
      return "Other";
  }
}
