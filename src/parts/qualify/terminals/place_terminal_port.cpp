// Place Terminal: puts one terminal of a multi-port where the user picks. Each pick creates the
// terminal port, or moves it, at once.
#include "framework/services/highlighting.h"
#include "framework/services/model_update.h"
#include "framework/services/undo_marks.h"
#include "host/geometry/directions.h"
#include "host/geometry/update.h"
#include "host/journal/displayable_object.h"
#include "host/journal/geometry.h"
#include "host/journal/ports.h"
#include "host/journal/session.h"
#include "host/journal/update.h"
#include "host/part/entity_types.h"
#include "host/routing/port_properties.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/selection_scope.h"
#include "parts/qualify/picked_geometry.h"
#include "parts/qualify/ports/port_origin.h"
#include "parts/qualify/terminals/terminals.h"

namespace {

// Turns each pick into a port definition and commits it at once, so the user sees the terminal in
// place before pressing OK. A filter decides whether picks come from the point tool or from
// graphics selection; both end in on_picked, which fills record_, commits it and takes over the
// resulting port as terminal_. With Two Lines the commit waits for the second pick. run() decides
// what becomes of the terminal when the dialog ends, and route_place_terminal_port hands it back
// and updates the model.
enum Item { kName, kFilter, kPointMethod, kCycleDirection, kSkip, kSelection };

// Both choices outlive the dialog, so the next terminal starts with the filter and point method
// used last.
OriginMethod remembered_filter = OriginMethod::kPoint;
PointMethod remembered_point_method = PointMethod::kInferred;

// What a terminal takes from its multi-port.
struct MultiPortValues {
  Vec3 align;
  double engagement = 0.0;
  double extension = 0.0;
};

MultiPortValues values_of(Tag multi_port) {
  const PortProperties properties = ROUTE_ask_port_properties(multi_port);
  const auto value = [&](PortNumberId id) {
    return properties.numbers.at(static_cast<std::size_t>(id)).value;
  };
  // The values are given by position, so they must follow the order of the fields in
  // MultiPortValues.
  return {KXS::Routing::GetAlignVectorInContext(multi_port), value(PortNumberId::kEngagement),
          value(PortNumberId::kExtension)};
}

// given_ is the port that the caller passed in and does not change; terminal_ is the current one.
// Comparing them tells a terminal that was created here from one that was moved.
class PlaceTerminalDialog {
 public:
  PlaceTerminalDialog(const std::string& name, Tag multi_port, Tag terminal)
      : name_{name}, multi_port_{multi_port}, terminal_{terminal}, given_{terminal} {
    points_.title = "Define Point";
    // OK stays off until a pick has been committed. Cycle Direction needs a port, so at the start
    // it is on only if the caller passed one.
    dialog_ = {
        .title = "Place Terminal",
        .cue = "Specify terminal origin",
        .items = {item::label(formatted("Name: %s", name)),
                  item::choice("Filter", {"##314Point", "CSYS", "Face", "Two Lines"}, filter_)
                      .on_change([this] { set_up_selection(); }),
                  points_.menu("Point Method"),
                  item::button("Cycle Direction", [this] { cycle_direction(); })
                      .sensitive_if(terminal != kNullTag),
                  item::button("Skip", [this] { mtEndDialog(dialog_, kPlaceTerminalSkip); }),
                  item::selection(selection_)},
        .navigation = {.ok = NavState::kInsensitive},
        .on_start = [this] { set_up_selection(); },
        .on_end = [this] { stop_picking(); },
    };
  }

  Response run() {
    Response response = mtDialogExtended(dialog_);
    while (!is_final(response)) {
      ERROR_assert(false, "Unexpected response from Place Terminal");
      response = mtDialogExtended(dialog_);
    }
    // Remembered however the dialog ended, Cancel and Skip included.
    remembered_filter = filter_;
    remembered_point_method = point_method_;
    if (terminal_ != kNullTag && RM_ask_alive_state(terminal_) &&
        !KXS::Routing::IsTerminalPort(terminal_)) {
      ERROR_raise(ErrorCode::kRouteNotATerminalPort, "The port is not a terminal port.");
    }
    // A terminal that was created here is logged for deletion, which the update in
    // route_place_terminal_port follows. One that was passed in is not moved back here; the caller
    // does that by undoing to its own mark.
    if (response != Response::kOk) {
      if (given_ == kNullTag && terminal_ != kNullTag) UPDATE_log_entity_to_delete(terminal_);
      terminal_ = given_;
    }
    return response;
  }

  Tag terminal() const { return terminal_; }

 private:
  static bool is_final(Response response) {
    return response == Response::kOk || response == Response::kCancel ||
           response == Response::kBack || response == kPlaceTerminalSkip;
  }

  void stop_picking() {
    // The method is read before the tool is deactivated. The constructor method is not carried
    // over, so the next picking starts with the last other method.
    if (points_.is_active() && points_.method() != PointMethod::kConstructor) {
      point_method_ = points_.method();
    }
    points_.deactivate();
    record_.lines.leave();
    SEL_free_list(selection_.list);
  }

  // Ends the old way of picking before the new one starts. stop_picking also makes the lines
  // inactive, so their flag can be set only after it.
  void set_up_selection() {
    stop_picking();
    const bool picks_points = filter_ == OriginMethod::kPoint;
    mtChangeItemSensitivity(dialog_, kPointMethod, picks_points);
    mtChangeItemSensitivity(dialog_, kSelection, !picks_points);
    if (picks_points) {
      start_point_picking();
      return;
    }
    record_.lines.active = filter_ == OriginMethod::kTwoLines;
    // Looks at the record for each candidate, so once the first line is chosen, only lines
    // coplanar with it can be picked. The other filters accept whatever the mask lets through.
    const auto accepts = [this](SelectionCandidate& candidate) {
      return !record_.lines.active || route_port_is_coplanar_line(candidate.object, record_.lines);
    };
    SEL_set_defaults(selection_, Gestures::kSingle, accepts,
                     [this](const SelectionEvent& event) { on_picked(event.object, {}); });
    selection_.mask = origin_mask(filter_);
  }

  // Returns whether the point tool could be started; on_picked ends the dialog with OK when it
  // could not be started again.
  bool start_point_picking() {
    points_.set_method(point_method_);
    return points_.activate("Define Port Origin",
                            [this](Tag point) { on_picked(point, points_.source()); });
  }

  void on_picked(Tag picked, const PointSource& source) {
    const bool is_point = filter_ == OriginMethod::kPoint;
    if (is_point) {
      if (points_.method() != PointMethod::kConstructor) point_method_ = points_.method();
      points_.deactivate();
    } else {
      SEL_free_list(selection_.list);
    }
    // Control points are replaced before the record sees them, so that the origin is taken from a
    // point in the work part.
    if (RM_ask_entity_type(picked) == EntityType::kControlPoint) {
      picked = point_in_work_part(picked);
    }
    // The record starts afresh except for the second line of a pair, which still needs the first.
    // A third line finds the pair complete and begins a new one.
    if (!record_.lines.active || record_.lines.is_complete() || record_.lines.first == kNullTag) {
      reset_record();
    }
    route_port_set_origin_from_object(picked, record_, filter_, source);
    // After the first of two lines there is no origin yet, so nothing is committed.
    if (record_.lines.active && !record_.lines.is_complete()) return;

    // A copy, so that the picked lines can still be unhighlighted whatever the commit does to the
    // record.
    const TwoLines lines = record_.lines;
    route_port_commit(record_);
    lines.unhighlight();
    // The highlight moves on only if the commit gave a different port; a terminal that was merely
    // moved keeps it.
    if (record_.port != terminal_) UI_ROUTE_unhighlight_tag(terminal_);
    terminal_ = record_.port;
    UI_ROUTE_highlight_tag(terminal_);
    mtChangeNavButtonSensitivity(dialog_, NavButton::kOk, true);
    mtChangeItemSensitivity(dialog_, kCycleDirection, true);
    // Point picking has to be started again after each point. If that fails, the terminal just
    // placed is accepted.
    if (is_point && !start_point_picking()) mtEndDialog(dialog_, Response::kOk);
  }

  // The terminal as the multi-port has it, before the pick says where.
  void reset_record() {
    // The lines are part of the record but must outlast the reset, since they hold the active flag
    // of the Two Lines filter.
    const TwoLines lines = record_.lines;
    // With a terminal at hand the record edits that port, otherwise it describes a new one. The
    // align vector is the multi-port's again, so a direction turned by Cycle Direction is not
    // carried over in the record to the next pick.
    record_ = {.port = terminal_,
               .kind = RoutePortKind::kTerminal,
               .editing = terminal_ != kNullTag,
               .multi_port = multi_port_,
               .terminal_name = name_,
               .align = multi_port_values_.align,
               .align_defined = true};
    record_.lines = lines;
    record_.number(PortNumberId::kEngagement).value = multi_port_values_.engagement;
    record_.number(PortNumberId::kExtension).value = multi_port_values_.extension;
  }

  void cycle_direction() {
    if (terminal_ == kNullTag) return;
    const Tag part = CONTEXT_ask_work_part();
    const auto axis_port = journaled<VQOpen::Routing::IAxisPort>();
    const Tag axis = axis_port.GetAxis(terminal_);
    const Vec3 align = KXS::Routing::GetAlignVectorInContext(terminal_);
    const std::optional<Matrix3> axes = origin_csys_axes(record_);
    // With a coordinate system as origin, each press goes on to another of its axes, or keeps the
    // direction if there is none. Otherwise the vector is reversed: (0, 0, 1) becomes (0, 0, -1),
    // and a second press turns it back.
    const Vec3 turned =
        axes ? route_port_cycle_csys_axis(*axes, align).value_or(align) : Vec3{-align};
    axis_port.SetAlignVector(terminal_, turned);
    record_.align = turned;

    // A port without an axis needs just the new align vector. With an axis, its direction must be
    // changed too, so that the two agree.
    if (axis != kNullTag) {
      const auto directions = journaled<VQOpen::DirectionCollection>();
      Tag& direction = record_.direction_object;
      if (axes) {
        // Reversing the axis would take back every other step along the coordinate system's axes.
        direction = directions.CreateDirection(part, record_.origin, turned);
      } else {
        // The axis is asked for its direction only when the record has none; later presses reverse
        // the direction made by the press before.
        if (direction == kNullTag) direction = journaled<VQOpen::Axis>().GetDirection(axis);
        direction = directions.CreateReversedDirection(part, direction, UpdateOption::kAfterModel);
      }
      journaled<VQOpen::Axis>().SetDirection(axis, direction);
    }
    mtChangeNavButtonSensitivity(dialog_, NavButton::kOk, true);
    update_to_newest_mark();
  }

  std::string name_;
  Tag multi_port_;
  Tag terminal_;
  Tag given_;
  // Read from multi_port_, which therefore has to be declared before it.
  MultiPortValues multi_port_values_ = values_of(multi_port_);
  route_port_definition_s record_;
  OriginMethod filter_ = remembered_filter;
  PointMethod point_method_ = remembered_point_method;

  // Lasts as long as the dialog object, so objects anywhere in the assembly can be picked
  // throughout.
  SelectionScope scope_{Scope::kAnyInAssembly};
  PointTool points_ = UI_POINT_init_options(terminal_point_methods());
  GraphicsSelection selection_;
  Dialog dialog_;
};

}  // namespace

// The terminal goes in as the port to move, or null to create one, and comes out as the placed
// port. After any response but OK it comes out as it went in.
Response route_place_terminal_port(const std::string& name, Tag multi_port, Tag& terminal) {
  const MarkId mark = set_visible_undo_mark("Place Terminal Port");
  PlaceTerminalDialog dialog{name, multi_port, terminal};
  const Response response = dialog.run();
  terminal = dialog.terminal();
  // The tag may be null, or its port may no longer exist, and neither can be redrawn.
  if (terminal != kNullTag && RM_ask_alive_state(terminal)) {
    journaled<VQOpen::DisplayableObject>().RedisplayObject(terminal);
    UI_ROUTE_unhighlight_tag(terminal);
  }
  // Comes after run() has logged a discarded terminal, so this update also covers that deletion.
  journaled<VQOpen::Update>().DoUpdate(mark);
  return response;
}
