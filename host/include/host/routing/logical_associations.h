// Logical associations: a condition on a control entity (a connector's component or a segment),
// that it is routed or that it is not, and actions that hide target entities (stocks and other
// components) while the condition holds. A regular action lists its targets; an all-stocks action
// covers every stock of the segment that it is bound to. An action remembers how each object
// that it hid was displayed before, and writes that back when the condition no longer holds.
#pragma once

#include <map>
#include <string>

#include "host/system/tag.h"

// Oldest first.
Tags ROUTE_ask_logical_associations(Tag part);
bool ROUTE_is_logical_association(Tag object);

// A new, active and enabled association with a regular action of the targets, and an all-stocks
// action bound to the control when it is a segment and `all_stocks` is set. Its display is not
// changed until it is performed.
Tag ROUTE_create_logical_association(Tag part, const std::string& name, Tag control,
                                     const Tags& targets, bool all_stocks);
// Restores the display of its targets first.
void ROUTE_delete_logical_association(Tag association);

std::string ROUTE_logical_association_ask_name(Tag association);
void ROUTE_logical_association_set_name(Tag association, const std::string& name);
// 1 active, 0 inactive.
int ROUTE_logical_association_ask_state(Tag association);
void ROUTE_logical_association_set_state(Tag association, int state);
// An association that is not enabled is left alone when performed, whatever its state.
bool ROUTE_logical_association_ask_enabled(Tag association);
void ROUTE_logical_association_set_enabled(Tag association, bool enabled);

// Conditions
Tag ROUTE_logical_association_ask_condition(Tag association);
bool ROUTE_is_logical_condition(Tag object);
Tag ROUTE_logical_condition_ask_association(Tag condition);
Tag ROUTE_logical_condition_ask_control(Tag condition);
// The all-stocks action follows the control to a new segment.
void ROUTE_logical_condition_set_control(Tag condition, Tag control);
// True: the condition holds while the control is routed; false: while it is not.
bool ROUTE_logical_condition_ask_routed(Tag condition);
void ROUTE_logical_condition_set_routed(Tag condition, bool routed);
// Whether a routed connection runs along the segment, or ends at a connector of the component.
bool ROUTE_is_control_routed(Tag control);

// Actions. An action that is deleted, or put on the update's delete list and updated, leaves its
// association.
enum class LogicalActionKind { kRegular, kAllStocks };
// An action of the association's part that belongs to no association yet.
Tag ROUTE_create_logical_action(Tag part, LogicalActionKind kind);
// In the place of its kind; the one there before is deleted.
void ROUTE_logical_association_add_action(Tag association, Tag action);
// Null when the association has none.
Tag ROUTE_logical_association_ask_regular_action(Tag association);
Tag ROUTE_logical_association_ask_all_stocks_action(Tag association);
// The regular one first.
Tags ROUTE_logical_association_ask_actions(Tag association);
LogicalActionKind ROUTE_logical_action_ask_kind(Tag action);

// In the order in which they were added. Adding a target that is there already does nothing.
Tags ROUTE_logical_action_ask_targets(Tag action);
void ROUTE_logical_action_add_target(Tag action, Tag target);
void ROUTE_logical_action_remove_target(Tag action, Tag target);
// The regular action that lists the target, or null.
Tag ROUTE_ask_target_logical_action(Tag target);
void ROUTE_logical_association_all_stocks_action_set_segment(Tag action, Tag segment);
Tag ROUTE_logical_association_all_stocks_action_ask_segment(Tag action);
// What the action covers: its targets, or the stocks of its segment.
Tags ROUTE_logical_action_ask_covered_objects(Tag action);

// How an object is displayed, as an action saves and restores it.
enum class LogicalDisplay { kShown = 0, kHidden = 1 };
using LogicalDisplayMap = std::map<Tag, LogicalDisplay>;
LogicalDisplay ROUTE_ask_logical_association_display(Tag object);
void ROUTE_set_logical_association_display(Tag object, LogicalDisplay display);
LogicalDisplayMap ROUTE_logical_action_ask_saved_display(Tag action);
void ROUTE_logical_action_set_saved_display(Tag action, const LogicalDisplayMap& saved);

// For an active and enabled association whose condition holds: hides what its actions cover,
// saving how each was displayed the first time. Otherwise restores what they saved.
void ROUTE_logical_association_perform(Tag association);
// Writes back what its actions saved; with a target, that target's entry alone.
void ROUTE_logical_association_restore_display(Tag association, Tag target = kNullTag);

// Display names and kinds of the entities that associations refer to.
namespace KXS::Routing {
// The text of a segment's parameters: its shape and where it lies.
std::string GetSegmentParms(Tag segment);
}  // namespace KXS::Routing
namespace KXS::Routing::CommonStockUtils {
// Its user name, or else what it is and where it lies.
std::string AskStockName(Tag stock);
}  // namespace KXS::Routing::CommonStockUtils
// How an overstock is applied: its integer characteristic "APPLICATION_TYPE", 0 without one.
enum class OverstockApplication { kNone = 0, kTape = 1, kFlag = 3 };
OverstockApplication ROUTE_ask_overstock_application_type(Tag stock);
// A component as the work part knows it: the part occurrence of whatever lies in it.
Tag ROUTE_ask_part_occ_of_part_occ(Tag object);
