// Stepping through placement solutions, and locking the part in the one that is accepted.
#include "host/display/highlight.h"
#include "host/journal/ports.h"
#include "host/journal/route_manager.h"
#include "host/part/context.h"
#include "host/routing/connections.h"
#include "host/routing/mates.h"
#include "host/routing/solver.h"
#include "host/system/errors.h"
#include "host/ui/messages.h"
#include "host/undo/undo.h"
#include "parts/placement/confirm_orientation.h"
#include "parts/placement/flex_splines.h"

namespace {

constexpr int kNoSolution = -1;

// Outlives each PlaceShower, so the next part starts with the same toggles. The dialog changes it,
// and accept() and lock_joint() read it once the dialog has closed.
LockSettings locks;  // as the user last left them

// How the part meets its neighbour in one solution.
struct Joint {
  // The port is the placed part's own, and the mated port is the neighbour's. The mated port stays
  // null when the solution connects to nothing, and the clock angle is only looked up for a
  // connectable pair.
  Tag port = kNullTag;
  Tag mated_port = kNullTag;
  bool connectable = false;
  std::optional<double> clock_angle;
};

// Moves the part through the solutions and keeps the joint of the current one. The dialog's answer
// either changes the index for another round or ends the run through accept() or give_up().
class PlaceShower {
 public:
  PlaceShower(Tag part_occ, PlaceSolutions solutions)
      : part_occ_{part_occ},
        solutions_{solutions},
        was_mated_{ROUTE_ask_component_mating_condition(part_occ) != kNullTag} {}

  PlaceResponse run(int& index, PlaceAction& action) {
    const int count = static_cast<int>(solutions_.size());
    while (true) {
      // With no solutions the run ends as Cancel at once, which also keeps the modulo below from
      // dividing by zero.
      const PlaceResponse response = count > 0 ? show(index, action) : PlaceResponse::kCancel;
      switch (response) {
        case PlaceResponse::kPrevious:
          // Adding the count first keeps the result from going negative: with three solutions,
          // Previous from 0 gives (0 + 3 - 1) % 3 = 2, and Next from 2 gives 3 % 3 = 0.
          index = (index + count - 1) % count;
          break;
        case PlaceResponse::kNext:
          index = (index + 1) % count;
          break;
        case PlaceResponse::kFirst:
          index = 0;
          break;
        case PlaceResponse::kBack:
        case PlaceResponse::kCancel:
          give_up();
          index = kNoSolution;
          return response;
        case PlaceResponse::kAccept:
          accept();
          return response;
        default:
          ERROR_internal("Unexpected response from show_place");
      }
    }
  }

 private:
  // An error counts as Cancel.
  PlaceResponse show(int index, PlaceAction& action) {
    try {
      const ROUTE_place_solution_s& solution = solutions_[static_cast<std::size_t>(index)];
      // The order matters: the move creates the connection that examine_joint reads, and the
      // dialog's choices depend on the joint that it finds.
      move_part_to(solution);
      examine_joint(solution.port);
      mtStatusArea(formatted(nat110("Showing solution %d of %d"), index + 1, solutions_.size()));
      return route_confirm_orientation({.can_navigate = solutions_.size() > 1,
                                        .has_port = solution.port != kNullTag,
                                        .connectable = joint_.connectable,
                                        .has_clock_angle = joint_.clock_angle.has_value()},
                                       locks, action);
    } catch (const KXS::Error::Severe&) {
      return PlaceResponse::kCancel;
    }
  }

  void move_part_to(const ROUTE_place_solution_s& solution) const {
    OCC_highlight_component(part_occ_, false);
    journaled<VQOpen::Routing::RouteManager>().RepositionPart(CONTEXT_ask_work_part(), part_occ_,
                                                              solution.transform);
    OCC_highlight_component(part_occ_, true);
  }

  // Placing the part has connected it, which tells what its port meets.
  void examine_joint(Tag solution_port) {
    // Forgets the previous solution's joint, so that a solution without a port cannot be locked or
    // disconnected through old tags.
    joint_ = {};
    if (solution_port == kNullTag) return;
    // Connections are looked up and compared by the occurrence in the work part, so the solution's
    // port is mapped to it first.
    const Tag port = joint_.port = ROUTE_remap_root_occ_to_work_occ(solution_port).occurrence;
    if (const Tag connection = ports_.GetConnection(port)) {
      const auto [first, second] = ports_.GetConnectionPorts(connection);
      // A connection lists its two ports in either order, so the neighbour is the one that is not
      // ours.
      joint_.mated_port = first == port ? second : first;
      // Undone as soon as the neighbour is known, so that stepping on leaves no connection behind.
      // Accepting may lock the pair again.
      ports_.Disconnect(port);
    }

    const Tag mated = joint_.mated_port;
    joint_.connectable = mated != kNullTag && ROUTE_port_mate_is_valid_mating_port(port) &&
                         ROUTE_port_mate_is_valid_mating_port(mated) &&
                         KXS::Routing::ArePortsConnectedOrConnectable(mated, port);
    if (joint_.connectable) joint_.clock_angle = ROUTE_port_mate_determine_clock_angle(mated, port);
  }

  void give_up() const {
    // Either tag may be null, as when the solution had no port or its port met nothing.
    for (const Tag port : {joint_.mated_port, joint_.port}) {
      if (port != kNullTag) ports_.Disconnect(port);
    }
    OCC_highlight_component(part_occ_, false);
  }

  // A part on a spline of locked length must be held by something, whatever the user chose.
  void accept() const {
    OCC_highlight_component(part_occ_, false);
    const bool must_be_held = route_part_has_locked_flex_spline(part_occ_);
    if (!joint_.connectable) {
      // With no port pair to lock, grounding the part is the remaining way to hold it.
      if (must_be_held) ROUTE_zrk3_ground_object(part_occ_);
    } else if ((locks.engagement || must_be_held) && !was_mated_) {
      lock_joint();
    }
  }

  void lock_joint() const {
    // Tests whether there is an angle, not its value, so an angle of 0.0 can still be locked. A
    // rotation toggle left on from an earlier part has no effect without an angle.
    const bool lock_rotation = joint_.clock_angle && locks.rotation;
    // Without the solver the lock is a mating condition, which takes the angle and the rotation
    // flag together. With it, the lock is one of two port calls.
    if (!ROUTE_is_zrk3_active(CONTEXT_ask_work_part())) {
      ROUTE_port_mate_create_mc(joint_.port, joint_.mated_port, joint_.clock_angle.value_or(0.0),
                                lock_rotation);
    } else if (lock_rotation) {
      ports_.LockRotation(joint_.port, joint_.mated_port);
    } else {
      ports_.LockEngagement(joint_.port, joint_.mated_port);
    }
  }

  const VQOpen::Routing::Port ports_ = journaled<VQOpen::Routing::Port>();
  Tag part_occ_;
  PlaceSolutions solutions_;
  bool was_mated_;
  Joint joint_;
};

}  // namespace

PlaceResponse UI_ROUTE_show_places(Tag part_occ, PlaceSolutions solutions, int& index,
                                   PlaceAction& action) {
  // Keeps the undo button locked until the run is over, because the part is moved and its ports
  // are disconnected between dialogs.
  const UndoButtonScope no_undo{UndoButton::kLocked};
  return PlaceShower{part_occ, solutions}.run(index, action);
}
