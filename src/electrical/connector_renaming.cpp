// The rules of renaming a connector device, and the steps that carry them out.
#include "electrical/connector_renaming.h"

#include <functional>

#include "framework/services/object_edits.h"
#include "host/journal/electrical.h"
#include "host/journal/update.h"
#include "host/part/context.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using VQOpen::Routing::Electrical::JaComponentType;

// References, not copies: the strings must outlive it, as they do within UI_ENAV_plan_renaming(),
// which builds it from its own parameters.
struct Names {
  const std::string& oc;  // old component
  const std::string& on;  // old connector
  const std::string& nc;  // new component
  const std::string& nn;  // new connector
};

// Empty means not given; a name made of blanks counts as set.
bool set(const std::string& name) { return !name.empty(); }

// Which name a rule leaves the device with.
enum class Chosen { kConnector, kComponent };

// One row of the table: when it applies, what is done to the device in order, and which new name
// the device ends with. `chosen` is kept apart from the steps, because a rule such as rule 7 has
// no naming step and still needs a final name.
struct RenameRule {
  std::function<bool(const Names&)> applies;
  std::vector<RenameStep> steps;
  Chosen chosen;
};

using enum RenameStep;

// In this order; every rule that applies is carried out. A connector that joins a component, or
// changes its component only, keeps its own connector name (rules 5 and 7), as rules 6 and 9 do.
const RenameRule kRules[] = {
    {[](const Names& n) { return set(n.oc) && !set(n.on) && !set(n.nc) && set(n.nn); },
     {kMakeStandaloneConnector, kNameConnector},
     Chosen::kConnector},
    {[](const Names& n) { return !set(n.oc) && set(n.on) && set(n.nc) && !set(n.nn); },
     {kMakeComponentDevice, kNameComponent},
     Chosen::kComponent},
    {[](const Names& n) { return n.oc != n.nc && !set(n.nc) && set(n.on) && set(n.nn); },
     {kDetachFromComponents, kNameConnector},
     Chosen::kConnector},
    {[](const Names& n) { return set(n.oc) && set(n.nc) && set(n.on) && !set(n.nn); },
     {kMakeComponentDevice, kNameComponent},
     Chosen::kComponent},
    {[](const Names& n) { return set(n.oc) && set(n.nc) && !set(n.on) && set(n.nn); },
     {kMakeStandaloneConnector, kNameConnector, kAttachToComponent},
     Chosen::kConnector},
    {[](const Names& n) { return !set(n.oc) && set(n.nc) && set(n.on) && set(n.nn); },
     {kAttachToComponent, kNameConnector},
     Chosen::kConnector},
    {[](const Names& n) {
       // Only the component changes, as in W1/P1 to W2/P1. The device leaves W1's relationship
       // before it joins W2's.
       return set(n.oc) && set(n.nc) && n.oc != n.nc && n.on == n.nn && set(n.on);
     },
     {kDetachFromComponents, kAttachToComponent},
     Chosen::kConnector},
    {[](const Names& n) {
       // Same component, other connector name: W1/P1 to W1/P2 leaves the relationships alone.
       return set(n.oc) && n.oc == n.nc && n.on != n.nn && set(n.on) && set(n.nn);
     },
     {kNameConnector},
     Chosen::kConnector},
    {[](const Names& n) {
       // Both names change, as in W1/P1 to W2/P2. The inequality of the connector names keeps this
       // apart from rule 7, so that one renaming does not meet both.
       return set(n.oc) && set(n.nc) && n.oc != n.nc && set(n.on) && set(n.nn) && n.on != n.nn;
     },
     {kDetachFromComponents, kAttachToComponent, kNameConnector},
     Chosen::kConnector},
    {[](const Names& n) { return set(n.oc) && n.oc != n.nc && !set(n.on) && !set(n.nn); },
     {kNameComponent},
     Chosen::kComponent},
    {[](const Names& n) {
       return !set(n.oc) && !set(n.nc) && set(n.on) && set(n.nn) && n.on != n.nn;
     },
     {kNameConnector},
     Chosen::kConnector},
};

// The device's relationships go with the next update, and it becomes a connector of its own.
void UI_ENAV_make_standalone_connector(Tag device) {
  // Every relationship of the device is listed for deletion, whoever owns it, unlike in
  // UI_ENAV_detach_from_components(), which only takes the device out as a member.
  journaled<VQOpen::Update>().AddToDeleteList(electrical::AskDeviceRelationships(device));
  journaled<VQOpen::Routing::Electrical::ConnectorDevice>().SetComponentType(
      device, JaComponentType::kConnector);
}

void UI_ENAV_detach_from_components(Tag device) {
  if (!electrical::BelongsToComponent(device)) return;
  for (const Tag relationship : electrical::AskDeviceRelationships(device)) {
    // A relationship that the device owns itself is left as it is, with its members; only the
    // device's membership in those of other owners is ended.
    if (electrical::AskRelationshipOwner(relationship) == device) continue;
    journaled<VQOpen::Routing::DeviceRelationship>().RemoveMember(relationship, device);
  }
}

void UI_ENAV_make_component_device(Tag device) {
  // Detached first, so that a device that becomes a component is no longer a member of another
  // one.
  UI_ENAV_detach_from_components(device);
  journaled<VQOpen::Routing::Electrical::ConnectorDevice>().SetComponentType(
      device, JaComponentType::kDevice);
}

// The component device of that name, made when the work part has none. The device itself does
// not count: it cannot be a member of itself.
Tag component_device_named(const std::string& name, Tag device) {
  for (const Tag found : ELEC_lookup_handles_by_comp_and_conn(name, "", "")) {
    if (found != device) return found;
  }
  return journaled<VQOpen::Routing::Electrical::ConnectorDeviceCollection>().CreateConnectorDevice(
      CONTEXT_ask_work_part(), kNullTag, name, "",
      static_cast<int>(electrical::ComponentType::kConnector));
}

void UI_ENAV_attach_to_component(Tag device, const std::string& name) {
  const Tag component = component_device_named(name, device);
  // The component's first relationship takes the new member. A component without any gets a new
  // relationship, which it is made to own before the member is added.
  const Tags relationships = electrical::AskDeviceRelationships(component);
  Tag relationship = relationships.empty() ? kNullTag : relationships.front();
  if (!relationship) {
    relationship = journaled<VQOpen::Routing::Electrical::ElectricalDeviceRelationshipCollection>()
                       .CreateElectricalDeviceRelationship(CONTEXT_ask_work_part());
    journaled<VQOpen::Routing::DeviceRelationship>().SetOwner(relationship, component);
  }
  journaled<VQOpen::Routing::DeviceRelationship>().AddMember(relationship, device);
}

void carry_out(RenameStep step, Tag device, const ConnectorNames& new_names) {
  switch (step) {
    case kMakeStandaloneConnector:
      return UI_ENAV_make_standalone_connector(device);
    case kMakeComponentDevice:
      return UI_ENAV_make_component_device(device);
    case kDetachFromComponents:
      return UI_ENAV_detach_from_components(device);
    case kAttachToComponent:
      return UI_ENAV_attach_to_component(device, new_names.component);
    case kNameConnector:
      return UI_ENAV_ja_set_object_name(device, new_names.connector);
    case kNameComponent:
      return UI_ENAV_ja_set_object_name(device, new_names.component);
  }
}

}  // namespace

// Works on names alone and changes nothing in the model. The conditions in kRules exclude one
// another as they stand, so at most one rule contributes; were two to apply, their steps would run
// one after the other and the later rule would choose the name. Names that have not changed meet
// no rule. Old W1/P1 and new W1/P2 meet rule 8: the one step kNameConnector and the chosen name
// P2.
RenamePlan UI_ENAV_plan_renaming(const ConnectorNames& old_names, const ConnectorNames& new_names) {
  const Names names{old_names.component, old_names.connector, new_names.component,
                    new_names.connector};
  RenamePlan plan;
  for (const RenameRule& rule : kRules) {
    if (!rule.applies(names)) continue;
    plan.steps.insert(plan.steps.end(), rule.steps.begin(), rule.steps.end());
    plan.chosen_name = rule.chosen == Chosen::kConnector ? names.nn : names.nc;
  }
  return plan;
}

void UI_ENAV_rename_component_connector(Tag device, const ConnectorNames& old_names,
                                        const ConnectorNames& new_names) {
  const RenamePlan plan = UI_ENAV_plan_renaming(old_names, new_names);
  for (const RenameStep step : plan.steps) carry_out(step, device, new_names);
  // Names that meet no rule leave the device as it was, rather than nameless.
  if (plan.chosen_name.empty()) return;
  // Rule 7 has no naming step, so this call is what names its device; after a naming step it sets
  // the same name again. The route-list id is given the same name, so that the two agree.
  UI_ENAV_ja_set_object_name(device, plan.chosen_name);
  RLIST_set_component_uid(device, plan.chosen_name);
}
