// Assigning connector devices to components: the commands that the component navigator runs on its
// selected devices, besides Auto-assign and Unassign (electrical/harness_operations.h).
#pragma once

#include "host/system/tag.h"
#include "host/ui/response.h"
#include "host/ui/selection.h"

/// Assign Proxy, under the mark "Route List: Assign Proxy": the proxy block command for each
/// connector device.
void UI_ELEC_assign_proxy_components(const Tags& devices);
/// Manual Assign, under the mark "Route List: Manual Assign": the Assign Component ID dialog for
/// each connector device in turn, until the user cancels or goes back.
void UI_ELEC_manual_assign_components(const Tags& devices);

/// Create Terminals, under the mark "Route List: Create Terminals": the terminals of the components
/// that the connector devices are assigned to, as the view's terminal creation says.
void UI_ELEC_create_terminals_for_components(const Tags& devices);

/// The dialog for one connector and, on OK, the assignment: kOk assigned, the Skip button's
/// response skipped, kCancel or kBack unchanged.
Response UI_ELEC_manual_assign_component(Tag connector);
/// The dialog alone; on kOk `component` is the one chosen.
Response UI_ELEC_assign_component_id_dialog(Tag connector, Tag& component);
/// Whether an object can serve as a component in the work part: it is no root occurrence, and
/// its occurrence in the work part is a part occurrence, or the work part links ports of it.
bool UI_ELEC_is_component_in_work(Tag object);
/// Sets the selection to take one such component with a single pick, handed to `on_pick`.
void UI_ELEC_select_component_in_work(GraphicsSelection& selection, SelectionCallback on_pick);
/// Asks whether a component that has connectors already may take another.
enum class ReuseAnswer { kReuse = -2, kOthersUnassigned = -1, kCancel = -3 };
ReuseAnswer UI_ELEC_ask_reuse_component(Tag component);

// The Skip button's response.
inline constexpr Response kSkipConnector = response_of(3);

/// The listing of the connectors that Auto-Place could not place, when there are any. Empties the
/// three lists.
void UI_ELEC_report_placed_connectors(Tags& no_part, Tags& no_location, Tags& placed);
