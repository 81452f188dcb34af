// Move Part. Each pass of the command asks what to move, and owns one undo mark.
#include "parts/move/move_part.h"

#include "host/display/highlight.h"
#include "host/display/redraw.h"
#include "host/geometry/update.h"
#include "host/journal/parts.h"
#include "host/journal/route_manager.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/control_points.h"
#include "host/routing/mates.h"
#include "host/routing/plugins.h"
#include "host/routing/ports.h"
#include "host/routing/solver.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/ui/assembly_ui.h"
#include "host/ui/block_commands.h"
#include "host/ui/messages.h"
#include "parts/move/movable_components.h"
#include "parts/move/move_steps.h"
#include "parts/move/translate_rotate.h"
#include "parts/placement/flex_splines.h"
#include "parts/placement/placement_solutions.h"

namespace {

// Runs the command as a loop: the steps dialog yields a request, and one MovePass carries it out.
// A pass sets its undo mark, suppresses the flexible spline constraints, detaches the part if
// asked or agreed, and moves it by the chosen method. It then either has the routing follow or
// undoes everything back to the mark. The order matters, because detaching can delete objects that
// the request names, and the routing is updated from the placements before and after the move. The
// response of the move decides whether the loop goes on.
constexpr const char* kMarkName = "Move Part";

// Picks are occurrences under the root, whereas the routing calls below take them as the work part
// sees them.
Tag in_work_part(Tag occurrence) { return ROUTE_remap_root_occ_to_work_occ(occurrence).occurrence; }

MessageText lock_warning(bool by_constraints) {
  if (by_constraints) {
    return {"The selected component is locked with assembly constraints.",
            "Along Curve and Placement Object operations cannot move components with assembly "
            "constraints.",
            "Do you want to break the assembly constraints?"};
  }
  return {"The selected component is locked with assembly mating conditions.",
          "Along Curve and Placement Object operations cannot move components with mating "
          "conditions.",
          "Do you want to break the mating condition?"};
}

// Good for one request: the target and the work part are read at construction, and the solver flag
// is not reset.
class MovePass {
 public:
  explicit MovePass(const MoveRequest& request)
      : request_{request}, target_{in_work_part(request.component)} {}

  // Answers whether the command goes on to another pass.
  bool run() {
    // Set ahead of the suppressing and detaching, so that undoing to it takes these back as well
    // as the move.
    const MarkId mark = session_.SetUndoMark(MarkVisibility::kVisible, kMarkName);
    OCC_highlight_component(request_.component, false);
    // A part placed by the block command is edited there instead, and Move Part ends.
    if (request_.method == MoveMethod::kPlacementObject && has_placed_part_data(target_)) {
      UIFW_edit_with_undo_command("KXS::RoutingUI::EditPlacePart", target_);
      return false;
    }

    const TagSet spline_constraints = suppress_flex_spline_constraints(target_);
    // With Disconnect Part switched on, the question about breaking locks is not asked.
    const bool disconnecting = request_.disconnect || agrees_to_break_locks();
    if (disconnecting) detach();
    // Gives a nested part the transform that it already has, so it goes through RepositionPart
    // without changing place.
    if (is_nested(target_)) place_target(OCC_ask_transform_in_work(target_));

    // Read after detaching, so the difference that follow_part sees is the move alone.
    const Transform before = OCC_ask_transform_in_work(target_);
    const Response result = move(before);
    restore_flex_spline_constraints(spline_constraints);

    // What the solver's command did is kept even on Cancel. The routing then still follows, but
    // is_done is false, so the wire stock stays.
    const bool is_kept = result == Response::kOk || moved_by_solver_;
    if (is_kept) {
      const bool is_done = result == Response::kOk || result == Response::kApply;
      follow_part(before, disconnecting && is_done);
    } else {
      session_.UndoToMark(mark);
      session_.DeleteUndoMark(mark);
    }
    announce();
    // Back after an undone move returns to the steps dialog; Cancel ends the command unless the
    // solver did the move.
    return is_kept || result == Response::kBack;
  }

 private:
  // Declining does not stop the move.
  bool agrees_to_break_locks() const {
    const bool is_mated = ROUTE_ask_component_mating_condition(target_) != kNullTag;
    const bool is_constrained = !ROUTE_zrk3_get_all_constraints(target_).empty();
    // The other methods go ahead with the locks in place and ask nothing.
    const bool method_keeps_locks = request_.method != MoveMethod::kPlacementObject &&
                                    request_.method != MoveMethod::kAlongCurve;
    if (method_keeps_locks || (!is_mated && !is_constrained)) return false;

    ERROR_assert(!is_mated || !is_constrained,
                 "Mating Conditions & Assembly Constraints both are present in VQ part.");
    return mtWarningDialog("Move Component", lock_warning(is_constrained),
                           {{"&Yes", Response::kYes}, {"&No", Response::kNo}}) == Response::kYes;
  }

  void detach() const {
    const bool flexible = FLEX_is_part_occ_flexible(OCC_ask_parent_part_occ(target_));
    // A part nested in a rigid sub-assembly is left attached, even if the user asked for a
    // disconnect.
    if (is_nested(target_) && !flexible) return;
    detach_part(ASSY_ask_component_of_work_part(target_), target_, request_.kind, flexible);
    // This update may delete the picked curve, hence the test in move_along_picked_curve.
    UPDATE_do_update();
  }

  Response move(const Transform& before) {
    switch (request_.method) {
      case MoveMethod::kPort:
        return move_by_port();
      case MoveMethod::kPointAndVector:
        // One vector serves both to translate along and to rotate about. With a null port the
        // dialog finds no neighbour, and so makes no mate.
        return route_translate_rotate_part(
            target_, kNullTag, {request_.point, request_.direction, request_.direction});
      case MoveMethod::kMoveComponent:
        return move_as_assemblies_do();
      case MoveMethod::kPlacementObject:
        return move_onto_placement_object(before);
      case MoveMethod::kAlongCurve:
        return move_along_picked_curve();
    }
    return Response::kOk;
  }

  Response move_by_port() const {
    const Tag port = in_work_part(request_.port);
    const Vec3 alignment = KXS::Routing::GetAlignVectorInContext(port);
    return route_translate_rotate_part(
        target_, port, {KXS::Routing::GetPositionInContext(port), alignment, alignment});
  }

  Response move_as_assemblies_do() {
    // Set before the command starts, because run() needs it whatever the response.
    moved_by_solver_ = ROUTE_is_zrk3_active(work_part_);
    const Response result =
        moved_by_solver_ ? UIFW_create_command("UI_COMPOS_move", {}, Tags{request_.component})
                         : UI_ASSY_reposition_create_dialog(request_.component);
    // The move command may leave another work part behind, while the steps that follow rely on
    // work_part_.
    if (CONTEXT_ask_work_part() != work_part_)
      journaled<VQOpen::PartCollection>().SetWork(work_part_);
    return result;
  }

  // The part's own reference set may leave out the ports by which it is to be placed.
  Response move_onto_placement_object(const Transform& before) const {
    const std::string reference_set = OCC_ask_instance_ref_set_name(target_);
    use_reference_set(kEntirePartReferenceSet);
    const Response result = route_reposition_by_placement_object(target_);
    // Restored before the result is looked at, so a failed placement does not leave the whole part
    // shown.
    use_reference_set(reference_set);
    if (result != Response::kOk) place_target(before);
    return result;
  }

  void use_reference_set(const std::string& name) const {
    const SuppressedDisplay unseen;
    // The reference set is replaced in the assembly that holds the component, which for a nested
    // part is not the work part.
    const Tag assembly = OCC_ask_prototype_of_occ(OCC_ask_parent_part_occ(target_));
    journaled<VQOpen::Assemblies::ComponentAssembly>().ReplaceReferenceSet(assembly, target_, name);
  }

  Response move_along_picked_curve() const {
    if (RM_ask_alive_state(request_.curve)) {
      return move_along_curve(target_, in_work_part(request_.port), request_.curve);
    }
    mtInformationDialog("Placement Curve Error",
                        {"The selected placement curve was deleted due to part disconnect",
                         "It is not possible to move the part on the deleted curve"});
    return Response::kCancel;
  }

  void place_target(const Transform& transform) const {
    route_manager_.RepositionPart(work_part_, target_, transform);
  }

  void follow_part(const Transform& before, bool wires_are_cut) const {
    const Transform after = OCC_ask_transform_in_work(target_);
    const MarkId mark = session_.SetUndoMark(MarkVisibility::kVisible, kMarkName);
    const auto update = journaled<VQOpen::Update>();
    // The ports have moved with the part; logging them brings what depends on them into the first
    // update, ahead of the interior segments.
    for (const Tag port : ROUTE_ask_object_ports(target_)) update.LogForUpdate(port);
    update.DoUpdate(mark);

    move_interior_segments(target_, before, after);
    // Skipped for a nested part, which is no immediate component of the work part.
    if (!is_nested(target_)) route_manager_.SetPartInStock(work_part_, target_);
    route_manager_.ConnectPart(work_part_, target_);
    // Comes after the reconnecting, and just for a part that was detached and whose move was
    // completed.
    if (wires_are_cut) remove_wire_stock(target_);
    update.DoUpdate(mark);
  }

  // Also runs after an undone move, so the highlight and display are put right in both cases.
  void announce() const {
    OCC_highlight_component(request_.component, false);
    DSS_REFRSH_refresh_display();
    route_manager_.AddObjectsToCheck({target_});
    ROUTE_execute_callbacks(RoutingCallbackReason::kMovePart, {&request_.component, 1});
  }

  const VQOpen::Session session_ = journaled<VQOpen::Session>();
  const VQOpen::Routing::RouteManager route_manager_ = journaled<VQOpen::Routing::RouteManager>();
  const Tag work_part_ = CONTEXT_ask_work_part();
  const MoveRequest request_;
  const Tag target_;  // the component as the work part knows it
  bool moved_by_solver_ = false;
};

}  // namespace

void route_reposition_part() {
  Tag preselected = take_preselected_component();
  const HelpContext help{"route_reposition_part"};
  // The exchange gives the preselection to the first dialog alone; later passes start with an
  // empty component step.
  while (const auto request = ask_what_to_move(std::exchange(preselected, kNullTag))) {
    if (!MovePass{*request}.run()) break;
  }
}
