// Auto-assign, Manual Assign, Assign Proxy and Unassign of connector devices. Each keeps the
// devices that can be assigned, sets its visible mark, and hides it again when nothing changed.
#include <string>

#include "electrical/component_assignment.h"
#include "electrical/harness_operations.h"
#include "enav/enav.h"
#include "framework/services/undo_marks.h"
#include "host/journal/electrical.h"
#include "host/journal/update.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/routing/electrical/assignment.h"
#include "host/routing/electrical/connectors.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/routing.h"
#include "host/routing/electrical/terminals.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/routing/plugins.h"
#include "host/routing/ports.h"
#include "host/system/objects.h"
#include "host/ui/block_commands.h"
#include "host/ui/messages.h"
#include "host/ui/persistent_selection.h"

namespace {

namespace electrical = KXS::Routing::Electrical;
using VQOpen::Routing::Electrical::ConnectorDevice;
using VQOpen::Routing::Electrical::ConnectorDeviceCollection;

// A selection that is not empty can still come out empty here, so the commands check twice: the
// raw selection before they set a mark, and what came of it at the end.
Tags assignable(const Tags& devices) {
  return ELEC_filter_single_devices_to_route_or_assign(devices, DevicePurpose::kAssign);
}

// Callers pass on what the navigator query returned without looking at it, so null is accepted and
// means there is nothing to deselect.
void deselect_all(const KXS::ENAV_base* navigator) {
  if (navigator) navigator->SelectAllNodes(false);
}

// What is left unassigned ends up selected, so that the user sees what still needs a component.
void select_unassigned(const Tags& connectors) {
  const KXS::ENAV_component_nav* navigator = ENAV_ask_component_navigator();
  if (!navigator) return;
  Tags unassigned;
  // Asks for each connector's state now instead of comparing lists, so this has to run after all
  // assigning is done.
  for (const Tag connector : connectors) {
    if (!electrical::IsAssigned(connector)) unassigned.push_back(connector);
  }
  navigator->SelectSingleDeviceNodes(unassigned, true);
}

void hide(MarkId mark) { UI_ENAV_ja_set_undo_mark_visibility(mark, MarkVisibility::kHidden); }

// The result of the update is dropped on purpose: the commands go on in the same way whatever it
// reports.
void update_to(MarkId mark) { static_cast<void>(journaled<VQOpen::Update>().DoUpdate(mark)); }

// Both conditions count. A connector whose method says manual but which has no display object is
// not treated as manually assigned, so auto-assign still takes it.
bool is_manually_assigned(Tag connector) {
  return ELEC_ask_display_tag(connector) != kNullTag &&
         electrical::AskAssignMethod(connector) == electrical::kAssignedManually;
}

// The relating side of a relationship counts as independent, and so does a connector in no
// relationship at all.
bool is_dependent(Tag connector) {
  return ELEC_is_device_in_a_relationship(connector) &&
         !ELEC_is_relating_connector_device(connector);
}

// Tells the present state, not a change: a connector that was assigned automatically earlier and
// still is passes as well.
bool is_assigned_automatically(Tag connector) {
  return electrical::IsAssigned(connector) &&
         electrical::AskAssignMethod(connector) == electrical::kAssignedAutomatically;
}

// Connectors that depend on others go after them; manual assignments stay as they are.
struct AutoAssignSets {
  Tags independent;
  Tags dependent;
};

// Keeps the given order within each set. For a relating connector A, a connector B that depends on
// it and a manually assigned C, independent is {A}, dependent is {B}, and C is in neither.
AutoAssignSets sort_for_auto_assign(const Tags& connectors) {
  AutoAssignSets sets;
  for (const Tag connector : connectors) {
    if (is_manually_assigned(connector)) continue;
    (is_dependent(connector) ? sets.dependent : sets.independent).push_back(connector);
  }
  return sets;
}

// Appends to the list and never clears it, so that two calls in a row gather their results in one
// list.
void auto_assign(const Tags& connectors, Tags& assigned) {
  journaled<ConnectorDeviceCollection>().AutoAssign(CONTEXT_ask_work_part(), connectors);
  // The journaled call takes the whole list at once and gives nothing back that is used here, so
  // the outcome is read from each connector afterwards.
  for (const Tag connector : connectors) {
    if (is_assigned_automatically(connector)) assigned.push_back(connector);
  }
}

// The component's selection goes before the connector lets it go.
void release_component(Tag connector) {
  // The object can only be found through the connector while it is still assigned, which is why
  // unassign() calls this first.
  const Tag object = ELEC_ask_display_tag(connector);
  if (!object) return;
  if (const auto* navigator = ENAV_ask_component_navigator()) {
    ENAV_select_nodes_of_object(*navigator, object, false);
  }
  PSCM_tag_deselected(object);
  // The type is asked only of a live object. The ports of a group are deselected one by one, in
  // addition to the group itself.
  if (om::is_alive(object) && RM_ask_entity_type(object) == EntityType::kGroup) {
    for (const Tag port : ROUTE_ask_object_ports(object)) PSCM_tag_deselected(port);
  }
}

// The list filled here decides in the command whether the harness is validated, the model updated
// and the mark kept visible, so each connector let go must be added to it.
void unassign(Tag connector, Tags& unassigned) {
  release_component(connector);
  journaled<ConnectorDevice>().Unassign(connector);
  unassigned.push_back(connector);
}

// Only an explicit Yes counts as consent; any other response leaves the routed connectors as they
// are.
bool confirms_unrouting() {
  return mtWarningDialog("Unassign Component",
                         {"Some of the items you have selected are already assigned and "
                          "routed.\nThey will be unrouted and unassigned if you continue.",
                          "Do you want to continue?"},
                         {{"&Yes", Response::kYes}, {"&No", Response::kNo}}) == Response::kYes;
}

}  // namespace

void UI_ELEC_auto_assign_components(const Tags& devices) {
  if (devices.empty()) return mtStatusArea("No connector selected to auto assign");
  // Cleared before the run, because the selection is used at the end to show the connectors left
  // unassigned.
  deselect_all(ENAV_ask_component_navigator());
  const MarkId mark = set_visible_undo_mark("Route List: Auto-assign");

  const Tags connectors = assignable(devices);
  const AutoAssignSets sets = sort_for_auto_assign(connectors);
  Tags assigned;
  // The independent connectors go first in a call of their own, so that the ones they relate to
  // are handled when their assignments are already made.
  auto_assign(sets.independent, assigned);
  auto_assign(sets.dependent, assigned);
  select_unassigned(connectors);

  // Runs even when nothing was assigned, with an empty list.
  ROUTE_execute_callbacks(RoutingCallbackReason::kAutoAssign, assigned);
  if (assigned.empty()) hide(mark);
}

void UI_ELEC_unassign_components(const Tags& devices) {
  if (devices.empty()) return mtStatusArea("No connector selected to unassign");
  deselect_all(ENAV_ask_component_navigator());
  deselect_all(ENAV_ask_connection_navigator());
  const MarkId mark = set_visible_undo_mark("Route List: Unassign");

  Tags unassigned;
  Tags routed;
  // Connectors without routed connections are unassigned at once; routed ones are set aside for a
  // single question. With three assigned connectors, one of them routed, two are let go before the
  // dialog appears, and answering No keeps only the third.
  for (const Tag connector : assignable(devices)) {
    if (electrical::AskAssignMethod(connector) == electrical::kNotAssigned) continue;
    if (electrical::HasRoutedConnections(connector)) {
      routed.push_back(connector);
    } else {
      unassign(connector, unassigned);
    }
  }
  // The order of the conditions matters: the dialog must not appear when no routed connector was
  // found.
  if (!routed.empty() && confirms_unrouting()) {
    for (const Tag connector : routed) unassign(connector, unassigned);
  }

  // Validation and update run once for the whole list, after the last connector has been let go,
  // and not at all when nothing changed.
  if (!unassigned.empty()) {
    ELEC_validate_harness_objects({});
    update_to(mark);
  }
  ROUTE_execute_callbacks(RoutingCallbackReason::kManualAssign, unassigned);
  if (unassigned.empty()) hide(mark);
}

void UI_ELEC_assign_proxy_components(const Tags& devices) {
  if (devices.empty()) return mtStatusAreaImmediate("No connector selected to assign proxy");
  const MarkId mark = set_visible_undo_mark("Route List: Assign Proxy");
  // Keeps the undo button locked until the function returns, through the commands, the callbacks
  // and the update.
  const UndoButtonScope undo_button{UndoButton::kLocked};

  const Tags connectors = assignable(devices);
  for (const Tag connector : connectors) {
    UIFW_create_command("KXS::RoutingUI::Electrical::AssignProxy", connector);
  }
  // Names all the connectors a command was created for, since the commands' outcome is not asked
  // for. The mark is therefore hidden only when the filter left none.
  ROUTE_execute_callbacks(RoutingCallbackReason::kAssignProxy, connectors);
  update_to(mark);
  if (connectors.empty()) hide(mark);
}

void UI_ELEC_manual_assign_components(const Tags& devices) {
  if (devices.empty()) return mtStatusArea("No connector selected to manual assign");
  const MarkId mark = set_visible_undo_mark("Route List: Manual Assign");
  const UndoButtonScope undo_button{UndoButton::kLocked};

  Tags assigned;
  for (const Tag connector : assignable(devices)) {
    const Response response = UI_ELEC_manual_assign_component(connector);
    // Cancel and Back end the whole run but keep what was assigned before. With the answers OK,
    // skip, OK, Cancel, the first and third connectors stay assigned, the callbacks have run
    // twice, and the mark stays visible.
    if (response == Response::kCancel || response == Response::kBack) break;
    if (response == kSkipConnector) continue;
    // Each announcement names every connector assigned so far, the earlier ones again.
    assigned.push_back(connector);
    ROUTE_execute_callbacks(RoutingCallbackReason::kManualAssign, assigned);
    // Updated after each connector, so that the next dialog opens on a current model.
    update_to(mark);
  }
  if (assigned.empty()) hide(mark);
}

// Assigns only on OK. Every response is handed back unchanged, because the loop in the manual
// command tells from it whether to stop, skip or count the connector.
Response UI_ELEC_manual_assign_component(Tag connector) {
  Tag component = kNullTag;
  const Response response = UI_ELEC_assign_component_id_dialog(connector, component);
  if (response == Response::kOk) journaled<ConnectorDevice>().AssignComponent(connector, component);
  return response;
}

void UI_ELEC_create_terminals_for_components(const Tags& devices) {
  if (devices.empty()) return mtStatusArea("No connector selected to create terminals.");
  // Set directly and never hidden, whatever the terminals come to.
  UNDO_KX_set_mark(MarkVisibility::kVisible, "Route List: Create Terminals");
  Tags components;
  // Terminals are made on components, so connectors without one are left out. The list is not
  // checked for duplicates.
  for (const Tag connector : assignable(devices)) {
    if (const Tag component = ELEC_ask_display_tag(connector)) components.push_back(component);
  }
  const Tags terminals = ROUTE_auto_create_terminals(
      ROUTE_ask_app_view_create_terminals(ROUTE_ask_current_app_view()), components);
  ROUTE_execute_callbacks(RoutingCallbackReason::kCreateTerminals, terminals);
}
