// The Anchor dialog. The anchor exists while the dialog is open, and every pick moves it at once.
#include "framework/services/model_update.h"
#include "framework/services/object_edits.h"
#include "host/geometry/points.h"
#include "host/geometry/update.h"
#include "host/journal/displayable_object.h"
#include "host/journal/ports.h"
#include "host/journal/qualification.h"
#include "host/part/attributes.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/ui/dialog.h"
#include "parts/qualify/editors.h"
#include "parts/qualify/input_validation.h"
#include "parts/qualify/picked_geometry.h"
#include "parts/qualify/ports/port_origin.h"

namespace {

// Lets the user place a new anchor or move an existing one by picking points, a coordinate system,
// a face or two lines. route_anchor creates the anchor if there is none, runs the dialog on it,
// then updates the model or deletes the new anchor again. The filter decides whether the point
// tool or the object selection takes the picks, and both lead to move_to or follow, which change
// the anchor and may then allow OK. The Item values are positions in the dialog's item list, so
// the two must stay in the same order.
enum Item { kName, kFilter, kPointMethod, kSelection };

constexpr FaceExpressionNames kAnchorParameterNames{"ANCH_U_PARM", "ANCH_V_PARM"};

// Read when a dialog is constructed and written back when run ends, whatever the response, so a
// cancelled dialog also passes on its choices.
OriginMethod remembered_filter = OriginMethod::kPoint;
PointMethod remembered_point_method = PointMethod::kInferred;

Labels filter_labels() {
  const auto localized = [](std::string_view key, std::string_view english) {
    return KXS::System::L10N::Localize(key, english, "ui_route_qualify_part_utils");
  };
  return {localized("FilterOptions1", "Point"), localized("FilterOptions2", "CSYS"),
          localized("FilterOptions3", "Face"), localized("FilterOptions4", "Two Lines")};
}

std::string default_name(Tag anchor) { return formatted("ANCH_%u", anchor); }

void redisplay(Tag anchor) { journaled<VQOpen::DisplayableObject>().RedisplayObject(anchor); }

// The point methods by which the user places an anchor.
std::vector<PointMethod> anchor_point_methods() {
  using enum PointMethod;
  return {kInferred,   kCursor,   kExistingPoint, kEnd,    kEndOrMiddle, kCentre,
          kAngleOnArc, kQuadrant, kOnCurve,       kOnFace, kRouteObject};
}

class AnchorDialog {
 public:
  // The dialog's callbacks capture this, so the object must stay where it was constructed until
  // run has returned. OK starts insensitive and is opened by on_moved, or by the name alone when a
  // name is required.
  AnchorDialog(std::string title, Tag anchor, std::string name, bool must_be_named)
      : anchor_{anchor}, name_{std::move(name)}, must_be_named_{must_be_named} {
    points_.title = "Define point for the anchor";
    points_.filter = [](SelectionCandidate& source) { return source.type != EntityType::kAnchor; };
    dialog_ = {
        .title = std::move(title),
        .cue = "Select Position for Anchor",
        .items = {item::text("Name", name_).on_change([this] { route_anchor_name_changed(); }),
                  item::choice("Filter", filter_labels(), filter_).on_change([this] {
                    route_anchor_set_filter();
                  }),
                  points_.menu("Point Method"), item::selection(selection_)},
        .navigation = {.ok = NavState::kInsensitive, .apply = NavState::kSensitive},
        .on_start = [this] { route_anchor_init(); },
        .on_end = [this] { stop_picking(); },
    };
  }

  Response run() {
    Response response = mtDialogExtended(dialog_);
    while (response == Response::kApply) {  // which has nothing to apply: a pick acts at once
      ERROR_assert(false, "false");
      response = mtDialogExtended(dialog_);
    }
    // The name is written only if the user changed it. A default such as ANCH_123, shown for an
    // unnamed anchor, is therefore not stored merely by pressing OK.
    if (response == Response::kOk && is_name_edited_) UI_ENAV_ja_set_object_name(anchor_, name_);
    remembered_filter = filter_;
    remembered_point_method = point_method_;
    return response;
  }

 private:
  void route_anchor_init() {
    points_.set_method(point_method_);
    route_anchor_set_filter();
  }

  void stop_picking() {
    // The constructor method is not remembered, so the next round of picking starts with the last
    // other method used.
    if (points_.is_active() && points_.method() != PointMethod::kConstructor) {
      point_method_ = points_.method();
    }
    points_.deactivate();
    lines_.leave();
    SEL_free_list(selection_.list);
    scope_.reset();
  }

  // Answers whether the point tool could be activated. The caller after a pick relies on this to
  // decide whether picking goes on.
  bool start_point_picking(std::string cue) {
    points_.set_method(point_method_);
    return points_.activate(std::move(cue),
                            [this](Tag point) { route_anchor_point_picked(point); });
  }

  void route_anchor_set_filter() {
    // The previous way of picking is shut down first, while its scope still holds. Only then is
    // the scope for the new filter set up: the work part for points, the whole assembly for
    // objects.
    stop_picking();
    const bool picks_points = filter_ == OriginMethod::kPoint;
    mtChangeItemSensitivity(dialog_, kSelection, !picks_points);
    scope_.emplace(picks_points ? Scope::kWorkPart : Scope::kAnyInAssembly);
    if (picks_points) {
      points_.reset();
      start_point_picking("Define Anchor Origin");
      return;
    }
    lines_.active = filter_ == OriginMethod::kTwoLines;
    const auto accepts = [this](SelectionCandidate& candidate) {
      // Outside the Two Lines filter, whatever the mask lets through is accepted. With that
      // filter, a candidate must also pass the coplanarity test against the lines picked so far.
      return !lines_.active || route_port_is_coplanar_line(candidate.object, lines_);
    };
    SEL_set_defaults(selection_, Gestures::kSingle, accepts, [this](const SelectionEvent& event) {
      route_anchor_object_picked(event.object);
    });
    selection_.mask = origin_mask(filter_);
  }

  void route_anchor_name_changed() {
    name_ = truncated(name_, kMaxFieldText);
    is_name_edited_ = true;
    // A name alone confirms nothing but the anchor of a stock part.
    if (must_be_named_) allow_ok_if_named();
  }

  void allow_ok_if_named() {
    // Without the naming rule this opens OK unconditionally, which is how the first pick confirms
    // an ordinary anchor. With the rule, OK stays closed and the prompt appears as long as the
    // name is empty.
    const bool lacks_name = must_be_named_ && name_.empty();
    mtChangeNavButtonSensitivity(dialog_, NavButton::kOk, !lacks_name);
    if (lacks_name) mtPromptArea("Anchor must be named for use in a stock part.");
  }

  void route_anchor_point_picked(Tag point) {
    // The method is saved before the tool is deactivated and started again, because
    // start_point_picking sets the tool from point_method_.
    if (points_.method() != PointMethod::kConstructor) point_method_ = points_.method();
    points_.deactivate();
    move_to_point(point);
    // A successful pick leaves the tool listening, so the user can go on correcting the position.
    // If it can't be restarted, the dialog ends as though OK had been pressed.
    if (!start_point_picking("Define Anchor Point")) mtEndDialog(dialog_, Response::kOk);
  }

  void move_to_point(Tag point) {
    const PointSource& source = points_.source();
    // A control point derived from a point is replaced by that parent and handled like a point
    // picked directly. One with another derivation, or one that is an occurrence, gives only its
    // position in context.
    if (RM_ask_entity_type(point) == EntityType::kControlPoint) {
      const auto [kind, parent] = ES_ROUTE_ask_rte_derive(point);
      if (kind != DerivationKind::kPoint || OCC_is_occurrence(point)) {
        return move_to(KXS::Routing::GetPositionInContext(point));
      }
      point = parent;
    }
    // A smart object or a point that is not condemned can be followed, so it is rebuilt from its
    // source. What remains is a condemned point, of which only the coordinates are used.
    if (SO_is_so(point) || !RM_ask_condemned_state(point)) {
      return follow(rt_qualify_rebuild_point(source, point));
    }
    // The point is merely logged for deletion here, so its coordinates can still be read on the
    // next line.
    if (source.parent == kNullTag) UPDATE_log_entity_to_delete(point);
    move_to(ES_ask_coordinates_of_point(point));
  }

  void route_anchor_object_picked(Tag picked) {
    SEL_free_list(selection_.list);
    if (filter_ == OriginMethod::kCsys) {
      move_to(position_in_work(picked));
    } else if (filter_ == OriginMethod::kFace) {
      // The point is made on the resolved face and then transformed into the work part, so that
      // the anchor follows a point of its own part.
      const ResolvedObject face = rt_qualify_resolve_object(picked);
      const Tag middle = create_point_on_face(face.object, {}, kAnchorParameterNames);
      follow(transform_point(middle, create_xform_into_work_part(face)));
    } else {
      on_line_picked(picked);
    }
  }

  // A third line takes the place of the first.
  void on_line_picked(Tag line) {
    // The highlight is removed before the pair changes, or a replaced line would stay highlighted.
    // Picking A, B, C and D in turn gives the pairs (A, none), (A, B), (C, B) and (D, B).
    lines_.unhighlight();
    (lines_.first != kNullTag && lines_.second == kNullTag ? lines_.second : lines_.first) = line;
    lines_.highlight();
    if (!lines_.is_complete()) return;
    // If the two lines yield no axis, the anchor stays where it was and the pair is kept for the
    // next pick.
    if (const auto centre = route_port_axis_from_two_lines(lines_.first, lines_.second)) {
      follow(centre->point);
    }
  }

  void move_to(const Vec3& position) {
    journaled<VQOpen::Routing::IRoutePosition>().SetPosition(anchor_, position);
    on_moved();
  }

  // Hands over the point itself, where move_to sets bare coordinates.
  void follow(Tag point) {
    journaled<VQOpen::Routing::IRoutePosition>().SetPoint(anchor_, point);
    on_moved();
  }

  void on_moved() {
    redisplay(anchor_);
    allow_ok_if_named();
  }

  Tag anchor_;
  std::string name_;
  bool must_be_named_;
  bool is_name_edited_ = false;
  OriginMethod filter_ = remembered_filter;
  PointMethod point_method_ = remembered_point_method;
  TwoLines lines_;

  std::optional<SelectionScope> scope_;
  PointTool points_ = UI_POINT_init_options(anchor_point_methods());
  GraphicsSelection selection_;
  Dialog dialog_;
};

}  // namespace

Response route_anchor(Tag& anchor, bool must_be_named) {
  const bool is_new = anchor == kNullTag;
  const std::string title = is_new ? "Anchor" : "Edit Anchor";
  // The mark is set before the anchor is created, so that the creation falls under it and DoUpdate
  // can work from it.
  const MarkId mark = journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, title);
  const HelpContext help{"route_anchor"};

  if (is_new) {
    anchor =
        journaled<VQOpen::Routing::AnchorCollection>().CreateAnchor(CONTEXT_ask_work_part(), {});
    redisplay(anchor);
  }
  std::string name = om::UserObjectName(anchor);
  // A new anchor that must be named starts with an empty field, which keeps OK closed until the
  // user types something. In the other cases an unnamed anchor is shown with its default name.
  if (name.empty() && !(is_new && must_be_named)) name = default_name(anchor);

  const Response response = AnchorDialog{title, anchor, name, must_be_named}.run();
  // A new anchor survives only an OK. The exchange also sets the caller's tag to null, so it
  // doesn't keep a deleted object. An existing anchor keeps its moves and is updated whatever the
  // response.
  if (is_new && response != Response::kOk) {
    delete_and_update(std::exchange(anchor, kNullTag));
  } else {
    journaled<VQOpen::Update>().DoUpdate(mark);
  }
  return response;
}
