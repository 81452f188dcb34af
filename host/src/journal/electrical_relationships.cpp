// The journaled operations on component types and device relationships.
#include "host/journal/electrical.h"
#include "host/routing/electrical/connectors.h"
#include "journal/call_text.h"

namespace model = KXS::Routing::Electrical;

namespace {

using VQOpen::Routing::Electrical::JaComponentType;

// The component types in both numberings.
struct TypeNumbers {
  model::ComponentType model;
  JaComponentType journaled;
};
// Each row pairs a model value with its journaled counterpart. Both conversions below scan this
// table, so a new component type needs one row here to work in both directions.
constexpr TypeNumbers kTypeNumbers[] = {
    {model::ComponentType::kConnector, JaComponentType::kConnector},
    {model::ComponentType::kSplice, JaComponentType::kSplice},
    {model::ComponentType::kDevice, JaComponentType::kDevice},
    {model::ComponentType::kOther, JaComponentType::kOther},
};

}  // namespace

// Scans the table for the model value and returns nullopt when no row matches, so callers have to
// handle a type outside the table.
std::optional<JaComponentType> JAUTL_ROUTE_ELEC_CD_ja_component_type_from_vq_component_type(
    model::ComponentType type) {
  for (const TypeNumbers& numbers : kTypeNumbers) {
    if (numbers.model == type) return numbers.journaled;
  }
  return std::nullopt;
}

namespace VQOpen::Routing::Electrical {

// The type is noted as its integer value before the table is searched. A type without a row is
// therefore still journaled, but the loop then ends without a model call and without an error.
void ConnectorDevice::SetComponentType(Tag connector, JaComponentType type) const {
  note(host::journal_call("SetComponentType", connector, static_cast<int>(type)));
  for (const TypeNumbers& numbers : kTypeNumbers) {
    if (numbers.journaled == type) model::SetComponentType(connector, numbers.model);
  }
}

// The note precedes the creation, so the journal line holds the part and not the tag of the new
// relationship, which only the return value carries.
Tag ElectricalDeviceRelationshipCollection::CreateElectricalDeviceRelationship(Tag part) const {
  note(host::journal_call("CreateElectricalDeviceRelationship", part));
  return model::CreateDeviceRelationship(part);
}

}  // namespace VQOpen::Routing::Electrical

namespace VQOpen::Routing {

void DeviceRelationship::SetOwner(Tag relationship, Tag owner) const {
  note(host::journal_call("SetOwner", relationship, owner));
  model::SetRelationshipOwner(relationship, owner);
}

void DeviceRelationship::AddMember(Tag relationship, Tag device) const {
  note(host::journal_call("AddMember", relationship, device));
  model::AddRelationshipMember(relationship, device);
}

void DeviceRelationship::RemoveMember(Tag relationship, Tag device) const {
  note(host::journal_call("RemoveMember", relationship, device));
  model::RemoveRelationshipMember(relationship, device);
}

}  // namespace VQOpen::Routing
