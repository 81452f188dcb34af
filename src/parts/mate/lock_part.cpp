// The Lock Part dialog.
#include "parts/mate/lock_part.h"

#include "host/display/ports.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/routing/connections.h"
#include "host/routing/control_points.h"
#include "host/routing/ports.h"
#include "host/routing/route_objects.h"
#include "host/routing/solver.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/system/text.h"
#include "host/ui/block_commands.h"
#include "host/undo/undo.h"
#include "parts/arrows.h"
#include "parts/mate/port_picker.h"

namespace {

// Reads the mate between two connected ports into a Pair, lets the user change its options, and
// writes them back on OK or Apply. take_port is the one way in: a pick, a given port, an undo and
// a finished apply all pass through it, and it resets the toggles and the sensitivity of the items
// from the new pair. The toggles and the switch change only the dialog's own state and the arrows.
// apply then creates, changes or deletes the mate and blanks the dialog.
constexpr const char* kTitle = "Lock Part";
constexpr const char* kBlankLabel = "                      ";
constexpr std::size_t kMaxLabelBytes = 400;

// The values are the positions of the items in dialog_, so the two lists must change together.
enum Item { kLabel, kLockEngagement, kLockRotation, kSwitch, kSelection };

// The first side is the child: the part that is held.
struct Pair {
  // Null means that no pair was found. It is set even when the pair is not readable.
  Tag picked_port = kNullTag;
  PortMatingInfo sides;
  Tags listed;  // for the selection list, in the order that the mating information gave them
  std::string label = kBlankLabel;
  bool rotation_lockable = false;
  bool switch_allowed = false;
  bool readable = false;
};

// Leaves mate and reversed as they were read. A second call restores the first order.
void exchange_sides(PortMatingInfo& sides) {
  std::swap(sides.first_port, sides.second_port);
  std::swap(sides.first_occurrence, sides.second_occurrence);
}

std::string part_name_of(Tag part_occ) {
  // A null occurrence stands for the work part itself, which is named by its file.
  if (part_occ == kNullTag) return PART_ask_filename_of_part(CONTEXT_ask_work_part());
  return PART_ask_name_of_occ_part(OCC_ask_prototype_of_occ(part_occ), PartNameForm::kBare);
}

std::string label_of(const PortMatingInfo& sides) {
  if (sides.mate == kNullTag) {
    return formatted("%s->%s", part_name_of(sides.first_occurrence),
                     part_name_of(sides.second_occurrence));
  }
  // A name given by the user comes before the system's name.
  const std::string name = OCC_ask_name_of_mc(sides.mate, MateName::kUser);
  return name.empty() ? OCC_ask_name_of_mc(sides.mate, MateName::kSystem) : name;
}

// A pair is not readable when its ports are not connected, or a mate would close a loop.
Pair read_pair(Tag port) {
  // This may connect the port, so reading a pair is not free of side effects.
  const std::optional<PortMatingInfo> sides = ask_or_connect_pair(port);
  if (!sides) return {};

  // The values go in by position and must follow the order of Pair's fields. The last two fields
  // depend on which side is the parent, and are filled in after a reversed pair has been
  // exchanged.
  Pair pair{port,
            *sides,
            {sides->second_port, sides->first_port},
            truncated(label_of(*sides), kMaxLabelBytes),
            is_rotatable(*sides)};
  // From here on the first side is the child. listed was filled earlier and keeps the order of the
  // mating information.
  if (sides->reversed) exchange_sides(pair.sides);
  const Tag parent = pair.sides.second_occurrence;
  // A switch would make the parent the part that is held, so it must be a component, and one
  // without a mating condition of its own.
  pair.switch_allowed =
      parent != kNullTag && ROUTE_ask_component_mating_condition(parent) == kNullTag;
  // With the work part itself as the parent, no loop is looked for.
  pair.readable = parent == kNullTag ||
                  !OCC_check_circularity(instance_to_move(pair.sides.first_occurrence), parent);
  return pair;
}

// A pick may come from outside the work part, so its object in the work part is looked up first.
// The tests run from left to right: the connected port is asked for only once the connection is
// known to be valid.
bool is_joined_to_mating_port(Tag picked) {
  const Tag port = ROUTE_ask_object_in_work(picked);
  return port != kNullTag && KXS::Routing::IsPortUsedByValidConnection(port) &&
         ROUTE_port_mate_is_valid_mating_port(port) &&
         ROUTE_port_mate_is_valid_mating_port(ROUTE_ask_port_connected_port(port));
}

class LockPartDialog {
 public:
  explicit LockPartDialog(Tag given_port) : given_port_{given_port} {}

  Response run() {
    const UndoButtonScope undo_button{given_port_ ? UndoButton::kLocked : UndoButton::kUnlocked};
    const Registration on_undo =
        UNDO_KX_register_misc_cb({.after = [this](MarkId) { take_port(kNullTag); }});
    const SelectionScope scope{Scope::kAnyInAssembly};
    take_port(given_port_);

    // Goes round again only after an unexpected response, should ERROR_assert return. Apply does
    // not come through here, but through the dialog's on_apply.
    while (true) {
      const Response response = mtDialogExtended(dialog_);
      if (response == Response::kOk) apply();
      if (response == Response::kOk || response == Response::kBack ||
          response == Response::kCancel) {
        return response;
      }
      ERROR_assert(false, "Unexpected response from Lock Part");
    }
  }

 private:
  // The null tag returns the dialog to its blank state.
  void take_port(Tag port) {
    // Clears the old highlights before the pair is replaced, because show does not remove them.
    picker_.clear();
    pair_ = port != kNullTag ? read_pair(port) : Pair{};
    const Tag mate = pair_.sides.mate;
    lock_engagement_ = mate != kNullTag;
    // A mate counts as locking the rotation when it has a current angle.
    lock_rotation_ = mate != kNullTag && ROUTE_port_mate_get_current_angle(mate);
    switch_requested_ = false;

    // A pair that would close a loop is still listed and displayed, but OK, the switch and the
    // toggles stay insensitive for it.
    if (pair_.picked_port != kNullTag) {
      for (const Tag listed : pair_.listed) picker_.put_in_list(listed);
      display();
    }
    mtChangeItemLabel(dialog_, kLabel, pair_.label);
    set_commit_sensitivity(dialog_, pair_.readable);
    mtChangeItemSensitivity(dialog_, kSwitch, pair_.readable && pair_.switch_allowed);
    mtChangeItemSensitivity(dialog_, kLockEngagement, pair_.readable);
    // On a given port the rotation can be locked from the start.
    offer_rotation_lock(lock_engagement_ || given_port_ != kNullTag);
  }

  void offer_rotation_lock(bool offered) {
    mtChangeItemSensitivity(dialog_, kLockRotation,
                            offered && pair_.readable && pair_.rotation_lockable);
  }

  // Without engagement there is no rotation to lock, so the second toggle follows the first.
  void on_engagement_changed() {
    offer_rotation_lock(lock_engagement_);
    display();
  }

  // Two presses cancel each other, both in the order of the sides and in the request. The mate
  // itself is not touched until apply.
  void on_switch() {
    exchange_sides(pair_.sides);
    switch_requested_ = !switch_requested_;
    display();
  }

  // A pair without a mate gets one, whatever Lock Engagement shows.
  void apply() {
    picker_.clear();
    // Set before the mate changes, so that one undo covers the whole step.
    UNDO_KX_set_mark(MarkVisibility::kVisible, kTitle);
    const Tag mate = pair_.sides.mate;
    if (mate == kNullTag) {
      // The sides are already in the switched order here, so a new mate needs no swap afterwards.
      ROUTE_port_mate_create_mc(pair_.sides.first_port, pair_.sides.second_port, angle(),
                                pair_.rotation_lockable && lock_rotation_);
    } else if (lock_engagement_) {
      change_mate(mate);
    } else {
      ROUTE_port_mate_delete_mc(mate);
    }
    take_port(kNullTag);
  }

  // How far the child is turned against its parent, in the order that a switch may have changed.
  double angle() const {
    return ROUTE_ask_rot_angle_between_ports(pair_.sides.first_port, pair_.sides.second_port);
  }

  // The angle is measured in the switched order, and the mate is swapped last to match it. Without
  // a request the mate keeps its direction.
  void change_mate(Tag mate) const {
    if (lock_rotation_) {
      ROUTE_port_mate_enable_clocking(mate, angle());
    } else {
      ROUTE_port_mate_disable_clocking(mate);
    }
    if (switch_requested_) ROUTE_port_mate_swap_to_from(mate);
  }

  // A straight arrow says that the part is held, and curved ones that it may still turn.
  void display() {
    const Tag child = pair_.sides.first_port;
    const Tag parent = pair_.sides.second_port;
    picker_.show({child, pair_.picked_port, parent});
    // Only the highlights remain when the part is not to be held.
    if (!lock_engagement_) return;

    const Vec3 position = KXS::Routing::GetPositionInContext(child);
    const Vec3 alignment = KXS::Routing::GetAlignVectorInContext(child);
    draw_arrow(position, alignment, ROUTE_ask_port_conehead_sizes(child));
    if (lock_rotation_) return;
    // The radius is twice the length of the parent's arrow: a length of 3 gives a radius of 6.
    draw_turning_arrows(position, alignment, 2 * ROUTE_ask_port_conehead_sizes(parent).total_length,
                        DSS_HILT_ask_pre_sel_color());
  }

  const Tag given_port_;
  Pair pair_;
  bool lock_engagement_ = false;
  bool lock_rotation_ = false;
  bool switch_requested_ = false;

  // is_offered tests the connection first, so that read_pair, which might connect a port, is run
  // only for ports that are already joined.
  PortPicker picker_{
      given_port_ != kNullTag,
      {.is_offered =
           [](Tag port) { return is_joined_to_mating_port(port) && read_pair(port).readable; },
       .is_pickable = is_joined_to_mating_port,
       .on_pick = [this](Tag port) { take_port(port); }}};
  Dialog dialog_{
      .title = kTitle,
      .cue = given_port_ != kNullTag ? "Choose options for lock" : "Select port for lock",
      .items =
          {
              item::label(kBlankLabel),
              item::toggle("Lock Engagement", lock_engagement_).on_change([this] {
                on_engagement_changed();
              }),
              item::toggle("Lock Rotation", lock_rotation_).on_change([this] { display(); }),
              item::button("Switch Parent/Child", [this] { on_switch(); }),
              item::selection(picker_.selection()),
          },
      .navigation = pair_navigation(given_port_ != kNullTag),
      .on_apply = [this] { apply(); }};
};

}  // namespace

// Connections are rebuilt before the dialog reads a pair, and again after it may have changed the
// mate.
Response route_component_lock(Tag port) {
  if (const auto answer = run_as_solver_command(kLockPartCommand, port)) return *answer;
  const HelpContext help{"route_component_lock"};
  ROUTE_RebuildConnections();
  const Response response = LockPartDialog{port}.run();
  ROUTE_RebuildConnections();
  return response;
}
