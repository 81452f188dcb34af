// Picking and showing a pair of connected ports.
#include "parts/mate/port_picker.h"

#include <algorithm>

#include "framework/services/picking.h"
#include "host/display/ports.h"
#include "host/display/redraw.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/connections.h"
#include "host/routing/ports.h"
#include "host/routing/solver.h"
#include "host/ui/block_commands.h"

// Sends a command to the solver's block command when the solver is active, and otherwise supplies
// what the two dialogs need to pick and show ports. Selection runs through the filter: a component
// under the cursor has its suitable ports highlighted, and a port that passes the rules goes to
// on_pick. show and clear look after the lasting highlights of the chosen pair, which are kept
// apart from the passing ones of the offers.
std::optional<Response> run_as_solver_command(std::string_view command, Tag port) {
  if (!ROUTE_is_zrk3_active(CONTEXT_ask_work_part())) return std::nullopt;
  return port == kNullTag ? UIFW_create_command(command) : UIFW_edit_command(command, port);
}

std::optional<PortMatingInfo> ask_or_connect_pair(Tag port) {
  if (const auto pair = ROUTE_ask_port_mating_info(port)) return pair;
  KXS::Routing::ConnectPort(port);
  // May still be empty, since the connection need not have found a partner; callers have to check.
  return ROUTE_ask_port_mating_info(port);
}

bool is_rotatable(const PortMatingInfo& pair) {
  return KXS::Routing::GetRotateVectorFlag(pair.first_port) &&
         KXS::Routing::GetRotateVectorFlag(pair.second_port);
}

Tag instance_to_move(Tag part_occ) {
  if (part_occ == kNullTag) return kNullTag;
  const Tag in_work_part = ASSY_ask_component_of_work_part(part_occ);
  return in_work_part != kNullTag ? in_work_part : OCC_ask_instance_of_part_occ(part_occ);
}

NavButtons pair_navigation(bool port_given) {
  return {.ok = NavState::kInsensitive,
          .apply = port_given ? NavState::kAbsent : NavState::kInsensitive};
}

void set_commit_sensitivity(Dialog& dialog, bool sensitive) {
  mtChangeNavButtonSensitivity(dialog, NavButton::kOk, sensitive);
  // The Apply button is absent for a given port, so there is nothing to change.
  if (dialog.navigation.apply != NavState::kAbsent) {
    mtChangeNavButtonSensitivity(dialog, NavButton::kApply, sensitive);
  }
}

PortPicker::PortPicker(bool port_given, Rules rules)
    : port_given_{port_given}, rules_{std::move(rules)} {
  // The callbacks hold this, which is why the picker cannot be copied.
  SEL_set_defaults(
      selection_, Gestures::kSingle,
      [this](SelectionCandidate& candidate) { return filter(candidate); },
      [this](const SelectionEvent& event) {
        rules_.on_pick(is_select(event.reason) ? event.object : kNullTag);
      });
  // Components are enabled only so that the filter gets to see them.
  SEL_enable_rm_types(selection_.mask, {EntityType::kComponent, EntityType::kPort});
}

// Does not unhighlight the ports shown before. Call clear before showing a different set.
void PortPicker::show(const Tags& ports) {
  redraw_offers();
  shown_ports_ = ports;
  const PortsForcedVisible forced;
  DSS_REGEN_regen_objects_in_set(ports);
  std::ranges::for_each(ports, DSS_HILT_highlight_object);
  arrows_.restart();
}

void PortPicker::clear() {
  arrows_.erase();
  // Has to run before the offers are emptied, because it redraws the ports listed in them.
  redraw_offers();
  current_ = previous_ = {};
  std::ranges::for_each(shown_ports_, DSS_HILT_unhighlight_object);
  DSS_REGEN_regen_objects_in_set(std::exchange(shown_ports_, {}));
  SEL_free_list(selection_.list);
}

// A component only leads the way to its ports, and is never picked itself.
bool PortPicker::filter(SelectionCandidate& candidate) {
  if (port_given_ || !UI_ROUTE_select_filter(candidate, Scope::kWorkPartAndBelow)) return false;
  if (candidate.type == EntityType::kComponent) offer_ports_of(candidate.object);
  return candidate.type == EntityType::kPort && rules_.is_pickable(candidate.object);
}

void PortPicker::offer_ports_of(Tag component) {
  // The last two components keep their highlights, so moving to and fro between them redraws
  // nothing. Going from A to B to C redraws the ports of A and leaves B as the previous one.
  if (component == current_.component || component == previous_.component) return;
  DSS_REGEN_regen_objects_in_set(previous_.ports);
  previous_ = std::exchange(current_, {component, ROUTE_ask_object_ports(component)});
  std::erase_if(current_.ports, std::not_fn(rules_.is_offered));

  const PortsForcedVisible forced;
  DSS_REGEN_regen_objects_in_set(shown_ports_);
  DSS_REGEN_regen_objects_in_set(current_.ports);
  for (const Tag port : current_.ports) {
    // Ports of the chosen pair are already highlighted by show. The others are highlighted in the
    // display alone, and regenerating them in redraw_offers takes that away.
    if (std::ranges::count(shown_ports_, port) == 0) DSS_HILT_hilight_in_display(port);
  }
}

void PortPicker::redraw_offers() const {
  DSS_REGEN_regen_objects_in_set(previous_.ports);
  DSS_REGEN_regen_objects_in_set(current_.ports);
}
