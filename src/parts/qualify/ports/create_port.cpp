// Create Port and Edit Port: an origin, an align vector and a rotation vector, each in a selection
// step, and the port's values below them.
#include <array>

#include "framework/services/companions.h"
#include "host/geometry/expressions.h"
#include "host/geometry/points.h"
#include "host/geometry/update.h"
#include "host/journal/preferences.h"
#include "host/part/entity_types.h"
#include "host/routing/characteristics.h"
#include "host/routing/expressions.h"
#include "host/routing/offset_points.h"
#include "host/siblings/component_library.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/ui/application_id.h"
#include "host/ui/direction_tool.h"
#include "host/undo/undo.h"
#include "parts/qualify/editors.h"
#include "parts/qualify/input_validation.h"
#include "parts/qualify/picked_geometry.h"
#include "parts/qualify/ports/port_origin.h"
#include "parts/qualify/ports/port_preview.h"
#include "parts/qualify/ports/port_vectors.h"
#include "stock/stock_offset_point.h"

using enum PortNumberId;

namespace {

// Runs the dialog that creates ports one after another, or edits a given one. The selection steps,
// the option fields and the preview share a single record: load() fills it, picks and buttons
// change it, and apply() commits it and then clears the picks. The dialog closes while the user
// defines a stock offset point, and run() shows it again afterwards with the same record. A hidden
// undo mark surrounds all of this, and a severe error rolls back to it and answers Cancel without
// ports.
enum Item {
  // These number the dialog's items, counted on from those of the steps themselves, so they must
  // follow the order of the first four options in add_options().
  kStockOffsetPoint = kStepsItemCount,
  kCycleDirection,
  kClockingAngleField,
  kRemoveRotation,
};

// Ends the dialog only to have it shown again. It must differ from the responses that really
// finish it, because run() loops on this value.
constexpr Response kStockOffsetPointResponse{8};
// Leaves room for rounding: a formula that comes to -1e-12 passes as zero, while -0.001 is
// refused.
constexpr double kLeastNonNegative = -1e-10;

// By OriginMethod.
constexpr const char* kOriginPrompts[] = {
    "Define port origin",
    "Select coordinate system to specify port origin",
    "Select face to specify port origin",
    "Select two co-planar lines to specify port origin",
};

// Outlives the dialog, so that the next one starts with the methods used last. show() stores them
// after every showing, whatever the response, and load() hands them to the tools.
struct RememberedMethods {
  PointMethod origin_point = PointMethod::kInferred;
  PointMethod rotation_point = PointMethod::kInferred;
  DirectionMethod align_vector = DirectionMethod::kInferred;
  DirectionMethod rotation_vector = DirectionMethod::kInferred;
} remembered;

const char* title_of(RoutePortKind kind, bool has_port) {
  switch (kind) {
    case RoutePortKind::kFixture:
      return has_port ? "Edit Fixture Port" : "Fixture Port";
    case RoutePortKind::kMulti:
      return has_port ? "Edit Multi Port" : "Multi Port";
    case RoutePortKind::kVirtual:
    case RoutePortKind::kTerminal:
      return has_port ? "Edit Terminal Port" : "Edit Virtual Port";
    default:
      return has_port ? "Edit Fitting Port" : "Fitting Port";
  }
}

std::vector<PointMethod> offered_point_methods() {
  using enum PointMethod;
  return {kInferred,   kCursor,   kExistingPoint, kEnd,    kEndOrMiddle, kCentre,
          kAngleOnArc, kQuadrant, kOnCurve,       kOnFace, kRouteObject};
}

// Takes `text` into `number`, or tells the user why not.
bool route_port_validate_expression(PortNumber& number, const std::string& text,
                                    bool may_be_negative) {
  const Tag part = CONTEXT_ask_work_part();
  // Comes before the evaluation below, so that only a text with valid syntax is evaluated.
  if (!KXS::Routing::IsValidExpressionSyntax(part, text)) {
    report_invalid_expression();
    return false;
  }
  if (!may_be_negative && EXP_ask_value_of_exp_str(part, text) < kLeastNonNegative) {
    report_invalid_input("Expression/Value must be greater than or equal to zero.");
    return false;
  }

  // A local copy: when a new expression is created, number.expression stays null, which still
  // marks the number as having no expression of its own.
  Tag expression = number.expression;
  if (expression != kNullTag) {
    KXS::Routing::EditExpression(expression, text);
  } else {
    expression = KXS::Routing::CreateSystemExpression(part, text);
    UPDATE_log_entity_to_delete(expression);  // the commit makes the port's own
  }
  // Text and value are read back from the expression, so the field shows the formula as it was
  // stored rather than as it was typed.
  number.text = truncated(EXP_ask_formula(expression), kMaxFieldText);
  number.value = EXP_ask_value_of_exp(expression);
  number.accepted = true;
  return true;
}

bool is_spool_delimiter(Tag port) {
  // A port without the attribute counts as no delimiter, as does a value of zero or less.
  const auto value =
      KXS::Routing::AttributesManager::GetAttribute(port, charx_title::kSpoolDelimiter);
  return value && value->GetInteger() > 0;
}

// The value only says that the port has a cutback length, which the port itself holds.
void mark_as_cut_back(Tag port) {
  // A port that already has this characteristic keeps its present value.
  if (ROUTE_find_port_charx(charx_title::kCutBackLength, CharxType::kReal, port)) return;
  auto list = journaled<VQOpen::Preferences::RoutingPartLibrary>().CreateCriteria();
  UI_ROUTE_ask_rovatcomp_functions().FillCharacteristicList(
      {{charx_title::kCutBackLength, CharxValue{1.0}}}, list);
  journaled<VQOpen::Routing::ICharacteristic>().SetCharacteristics(port, list);
}

class PortDialog {
 public:
  // Whether this is an edit is settled here. It cannot be read from record_.port later, as that
  // changes while ports are being created.
  PortDialog(Tag port, RoutePortKind kind)
      : record_{.port = port, .kind = kind, .editing = port != kNullTag} {}

  EditedPorts run() {
    // Has to come first: the steps take their title from the record, and the number fields copy
    // their texts from it.
    load();
    set_up_steps();
    add_options();

    Response response = show();
    // The record keeps its picks while the dialog is closed, so each pass continues where the user
    // left off. The loop ends with the first other response.
    while (response == kStockOffsetPointResponse) {
      define_stock_offset_point();
      response = show();
    }
    if (response == Response::kCancel && !record_.editing && !ports_.empty()) {
      response = Response::kOk;
    }
    if (response == Response::kOk && record_.port != kNullTag && cutback_accepted_) {
      mark_as_cut_back(record_.port);
    }
    return {response, {ports_.begin(), ports_.end()}};
  }

 private:
  void load() {
    if (record_.editing) route_port_load_derivation(record_, record_.port);
    route_port_load(record_);
    if (record_.editing) {
      spool_delimiter_ = is_spool_delimiter(record_.port);
      record_.flow = ROUTE_ask_port_properties(record_.port).flow;
    }
    origin_points_.set_method(remembered.origin_point);
    rotation_points_.set_method(remembered.rotation_point);
    align_vectors_.set_method(remembered.align_vector);
    rotation_vectors_.set_method(remembered.rotation_vector);
  }

  void set_up_steps() {
    // A line can always be deselected. A new one passes only if it is coplanar with the lines
    // already held.
    const auto is_next_line = [this](SelectionCandidate& line) {
      return is_deselect(line.reason) || route_port_is_coplanar_line(line.object, record_.lines);
    };
    UI_STEPS_setup_steps(steps_,
                         {{"##43Origin",
                           "Define port origin",
                           {{.label = "##314Point", .point_tool = &origin_points_},
                            {.label = "CSYS", .mask = origin_mask(OriginMethod::kCsys)},
                            {.label = "Face", .mask = origin_mask(OriginMethod::kFace)},
                            {.label = "Two Lines",
                             .mask = origin_mask(OriginMethod::kTwoLines),
                             .filter = is_next_line,
                             .holds_many = true}}},
                          {"Align Vector",
                           "Define port align vector",
                           {{.label = "##186Vector", .direction_tool = &align_vectors_}}},
                          {"Rotation Vector",
                           "Define port rotation vector",
                           {{.label = "##314Point", .point_tool = &rotation_points_},
                            {.label = "##186Vector", .direction_tool = &rotation_vectors_}}}});

    steps_.dialog.title = title_of(record_.kind, record_.editing);
    steps_.layout_file = "rt_create_port.ubm";
    steps_.activity = record_.editing ? "Modifying Port" : "Creating Port";
    steps_.on_start = [this] { on_start(); };
    steps_.on_selected = [this](int step, Tag picked) { on_selected(step, picked); };
    steps_.on_deselected = [this](int, Tag line) { on_deselected(line); };
    steps_.on_step_entered = [this](int step) { on_step_entered(step); };
    steps_.on_method_changed = [this](int step) { show_prompt(step); };
    steps_.on_apply = [this] { return apply(); };
    steps_.on_end = [this] { on_end(); };
    steps_.on_refresh = [this] { refresh_options(); };
    // The rotation vector is optional: an origin and an align vector are enough to apply.
    steps_.is_complete = [this] { return record_.origin_defined && record_.align_defined; };
    // The rotation step opens only when there is an align vector. The other two are always open.
    steps_.is_step_available = [this](int step) {
      return step != kRotationStep || record_.align_defined;
    };
  }

  // Which options show depends on the kind of port and on the application. The cutback length, for
  // example, is hidden for a fixture port, shows for a fitting port only in electrical routing,
  // and always shows for the other kinds. A hidden option keeps its place in the list, so the
  // numbers in Item hold for every kind.
  void add_options() {
    const bool is_electrical = APP_is_current_application(ApplicationId::kElectricalRouting);
    const bool is_fitting = record_.kind == RoutePortKind::kFitting;
    const bool is_fixture = record_.is_fixture();
    const std::vector<DialogItem> options{
        item::button("Stock offset Point",
                     [this] { mtEndDialog(steps_.dialog, kStockOffsetPointResponse); }),
        item::button("Cycle Direction", [this] { cycle_direction(); }),
        number_field("Clocking Angle", kClockingAngle),
        item::button("Remove Rotation Vector", [this] { on_remove_rotation(); }),
        item::separator(),
        number_field("Engagement", kEngagement).visible_if(!is_fixture),
        number_field("Extension", kExtension),
        number_field("Back Extension", kBackExtension).visible_if(is_fixture),
        number_field("Cutback Length", kCutbackLength)
            .visible_if(!is_fixture && (!is_fitting || is_electrical)),
        item::toggle("Allow Multiple Connections", record_.allow_multiple_connections)
            .on_change([this] { set_allow_multiple_connections(); })
            .visible_if(is_electrical),
        item::choice("Spool Delimiter", {"##272No", "##270Yes"}, spool_delimiter_)
            .visible_if(is_fitting && !is_electrical),
        item::choice("Flow Direction", {"Either", "##01In", "Out", "##436None"}, record_.flow)
            .visible_if((is_fitting || is_fixture) && !is_electrical),
    };
    // Appended behind the items of the steps, which puts the first option at kStepsItemCount.
    // UI_STEPS_setup_steps must therefore have run before.
    steps_.dialog.items.insert(steps_.dialog.items.end(), options.begin(), options.end());
  }

  DialogItem number_field(std::string label, PortNumberId id) {
    // An element of a fixed array, so the reference that the callback captures stays valid as long
    // as the dialog object.
    std::string& typed = typed_numbers_.at(static_cast<std::size_t>(id));
    typed = record_.number(id).text;
    return item::text(std::move(label), typed).on_change([this, id, &typed] {
      // Only the engagement may be negative.
      const bool is_accepted = route_port_validate_expression(
          record_.number(id), typed, /*may_be_negative=*/id == kEngagement);
      if (is_accepted && id == kCutbackLength) cutback_accepted_ = true;
      // After a refusal this puts the last accepted text back into the field. After a success it
      // shows the formula as stored.
      typed = record_.number(id).text;
    });
  }

  Response show() {
    const Response response = UI_STEPS_run_application(steps_);
    remembered = {origin_points_.method(), rotation_points_.method(), align_vectors_.method(),
                  rotation_vectors_.method()};
    return response;
  }

  void on_start() {
    cutback_accepted_ = false;
    preview_.show();
  }

  void on_end() {
    record_.lines.unhighlight();
    // Logged ahead of the update, so that the same update can remove the preview.
    preview_.log_for_deletion();
    UPDATE_do_update();
  }

  OriginMethod origin_method() const {
    // The position of the method within the step is taken as the enumerator, so the methods listed
    // in set_up_steps() must keep the order of OriginMethod, and so must kOriginPrompts.
    return OriginMethod{UI_STEPS_ask_method(steps_, kOriginStep)};
  }

  void show_prompt(int step) const {
    mtPromptArea(step == kOriginStep  ? kOriginPrompts[static_cast<int>(origin_method())]
                 : step == kAlignStep ? "Define port align vector"
                                      : "Define port rotate vector");
  }

  void on_step_entered(int step) {
    show_prompt(step);
    if (step != kRotationStep) return;
    // The align vector may have changed since the rotation was defined, so the rotation is looked
    // at again before the preview is drawn.
    review_rotation(record_);
    preview_.show();
  }

  void on_selected(int step, Tag picked) {
    // Done before the steps are told apart, so each of them gets a point of the work part instead
    // of a control point.
    if (RM_ask_entity_type(picked) == EntityType::kControlPoint)
      picked = point_in_work_part(picked);
    if (step == kOriginStep) {
      route_port_set_origin_from_object(picked, record_, origin_method(), origin_points_.source());
    } else if (step == kAlignStep) {
      set_align_from_direction(record_, picked);
    } else {
      set_rotation_from_pick(record_, picked, rotation_points_.source());
    }
    preview_.show();
  }

  void on_deselected(Tag line) {
    TwoLines& lines = record_.lines;
    // With the lines A and B held, deselecting A moves B up to first place and leaves the second
    // place empty. The origin is then undefined until another line is picked.
    if (line != lines.first) return;
    // Must precede the assignment below, which drops the tag of the first line.
    lines.unhighlight();
    lines = {.first = lines.second, .active = true};
    record_.origin_defined = false;
    preview_.show();
  }

  void refresh_options() {
    Dialog& dialog = steps_.dialog;
    const int step = UI_STEPS_ask_step(steps_);
    mtChangeItemVisibility(dialog, kStockOffsetPoint, step == kOriginStep);
    mtChangeItemVisibility(dialog, kCycleDirection, step != kOriginStep);
    // Both act on an existing rotation, so they show in the rotation step only and stay
    // insensitive until one is defined.
    for (const Item item : {kClockingAngleField, kRemoveRotation}) {
      mtChangeItemVisibility(dialog, item, step == kRotationStep);
      mtChangeItemSensitivity(dialog, item, record_.rotation_defined);
    }
    // In the origin step this looks at the rotation, which does no harm because the button is
    // hidden there.
    const bool has_vector = step == kAlignStep ? record_.align_defined : record_.rotation_defined;
    mtChangeItemSensitivity(dialog, kCycleDirection, has_vector);
  }

  void cycle_direction() {
    // With an origin from two lines, the flip is toggled in the align step and in the rotation
    // step alike, in addition to cycling the vector.
    if (origin_method() == OriginMethod::kTwoLines) toggle_two_lines_flip();
    if (UI_STEPS_ask_step(steps_) == kAlignStep) {
      cycle_align(record_);
    } else {
      cycle_rotation(record_);
    }
    preview_.show();
  }

  void on_remove_rotation() {
    remove_rotation(record_);
    preview_.show();
    UI_STEPS_control_menu(steps_);
  }

  // Acts at once, and outlasts Cancel.
  void set_allow_multiple_connections() const {
    // A port that does not exist yet has nothing to set, and the choice simply stays in the
    // record.
    if (record_.port == kNullTag) return;
    // The terminals of a multi-port get the same setting as the port itself.
    Tags ports = ROUTE_ask_multiport_terminals(record_.port);
    ports.push_back(record_.port);
    for (const Tag port : ports) {
      ROUTE_set_port_allows_multiple_connections(port, record_.allow_multiple_connections);
    }
  }

  void define_stock_offset_point() {
    // An existing route offset point is handed over to be edited. Any other origin point is not,
    // and the null tag asks for a new one.
    Tag point = POINT_is_route_offset(record_.point_object) ? record_.point_object : kNullTag;
    route_stock_offset_point(point);
    // Still null means that no point was defined, and the earlier origin stays untouched.
    if (point == kNullTag) return;
    // The point replaces whatever gave the origin before, so the two lines and the origin object
    // are dropped. Only then do the point and its coordinates go into the record.
    record_.lines.leave();
    record_.origin_object = kNullTag;
    record_.point_object = point;
    record_.origin = ES_ask_coordinates_of_point(point);
    record_.origin_defined = true;
  }

  bool apply() {
    // The choice item works on an index, 0 for no and 1 for yes, while the record holds a bool.
    record_.spool_delimiter = spool_delimiter_ != 0;
    route_port_commit(record_);
    // Has to happen before forget_port(), which clears the tag. When editing, every Apply inserts
    // the same port, and the set holds it once.
    if (record_.port != kNullTag) ports_.insert(record_.port);
    // An edited port is kept, so that the next Apply changes it again instead of creating another.
    if (!record_.editing) forget_port();
    forget_picks();
    // Drawn again after the picks are cleared, so that it follows the emptied record.
    preview_.show();
    if (UI_STEPS_ask_step(steps_) != kOriginStep) UI_STEPS_set_step(steps_, kOriginStep);
    return true;
  }

  // The next port starts from the same texts, but gets expressions of its own.
  void forget_port() {
    record_.port = kNullTag;
    record_.derivation = {};
    // Without this the next port would edit the expressions of the one just committed. Texts and
    // values are left in place.
    for (PortNumber& number : record_.numbers) number.expression = number.scalar = kNullTag;
  }

  // Applies to editing as well. With origin and align vector undefined, the dialog is incomplete
  // until both are given again.
  void forget_picks() {
    record_.origin_object = record_.point_object = record_.direction_object = kNullTag;
    record_.origin_defined = record_.align_defined = record_.rotation_defined = false;
    record_.align_given = record_.rotation_given = false;
    record_.lines.leave();
  }

  route_port_definition_s record_;
  TagSet ports_;
  std::array<std::string, kPortNumberCount> typed_numbers_;
  int spool_delimiter_ = 0;
  bool cutback_accepted_ = false;

  PointTool origin_points_ = UI_POINT_init_options(offered_point_methods());
  PointTool rotation_points_ = UI_POINT_init_options(offered_point_methods());
  DirectionTool align_vectors_ = UI_DIRR_init_options();
  DirectionTool rotation_vectors_ = UI_DIRR_init_options();
  StepsDialog steps_;
  // Declared last because it refers to steps_ and record_: it is built after them and destroyed
  // before them.
  PortPreview preview_{steps_, record_};
};

}  // namespace

EditedPorts route_create_port(Tag port, RoutePortKind kind) {
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kHidden, title_of(kind, port != kNullTag));
  const HelpContext help{"route_create_port"};
  // Runs on every way out, and after the handler below, so the mark still exists when the rollback
  // needs it.
  const ScopeExit drop_marks{[mark] { UNDO_KX_delete_to_mark(mark); }};
  try {
    return PortDialog{port, kind}.run();
  } catch (const KXS::Error::Severe& error) {
    error.Report();
    UNDO_KX_undo_to_mark_no_status(mark);
    // The rollback also undoes ports from earlier Applies, so none of their tags may be answered.
    return {Response::kCancel, {}};
  }
}
