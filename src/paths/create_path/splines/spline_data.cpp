// Reading a fixed-length spline's data into the Shape page's record, and writing it back.
#include "paths/create_path/splines/spline_data.h"

#include <algorithm>

#include "host/geometry/curves.h"
#include "host/geometry/expressions.h"
#include "host/geometry/scalars.h"
#include "host/geometry/update.h"
#include "host/part/context.h"

namespace create_path {
namespace {

std::string rounded_text(double length) { return formatted("%.2f", length); }

std::string text_of_scalar(Tag scalar) {
  if (const Tag expression = SCALAR_ask_exp(scalar)) return EXP_ask_formula(expression);
  return CP_text_of(scalar ? SCALAR_ask_double(scalar) : 0.0);
}

void read_lengths(ShapeData& shape, const BCURVE_fixed_length_data_s& data) {
  shape.lock_length = data.length_locked;
  shape.slack_mode = data.slack_type;
  shape.minimum_length = data.minimum_length;
  shape.minimum_length_text = rounded_text(data.minimum_length);
  if (data.length_locked && data.length_scalar) {
    shape.length = text_of_scalar(data.length_scalar);
    shape.current_length = rounded_text(SCALAR_ask_double(data.length_scalar));
  } else {
    const double length = EVC_initialize(shape.spline).length();
    shape.length = CP_text_of(length);
    shape.current_length = rounded_text(length);
  }
  if (data.slack_scalar) shape.slack_value = text_of_scalar(data.slack_scalar);
}

void clear_lengths(ShapeData& shape) {
  shape.lock_length = false;
  shape.slack_mode = SlackType::kPercent;
  shape.minimum_length = 0.0;
  shape.minimum_length_text = shape.current_length = "0";
  shape.length = shape.slack_value = CheckedText{"0"};
}

}  // namespace

Tag CP_current_spline(const Session& session) {
  return session.is_on(Page::kShape) ? session.shape.spline : session.simple.curr_spline;
}

DefinitionPoint* CP_selected_point(Session& session) {
  auto& points = session.record.spline_data.points;
  const auto found =
      std::ranges::find(points, session.shape.selected_point, &DefinitionPoint::point);
  return found == points.end() ? nullptr : &*found;
}

// The points that the Simple page has gathered stay while they have no spline yet.
void CP_shape_read_spline_data(Session& session) {
  Record& record = session.record;
  if (const Tag spline = CP_current_spline(session)) {
    record.spline_data = KXS::BCURVE_fixed_length_parms{spline}.AskData();
    if (session.is_on(Page::kShape)) read_lengths(session.shape, record.spline_data);
  } else {
    clear_lengths(session.shape);
  }
  mtChangeItemLabel(session.dialog, kMinimumLength, session.shape.minimum_length_text);
  mtChangeItemLabel(session.dialog, kCurrentLength, session.shape.current_length);
}

void CP_show_extension(ShapeData& shape, const SplineExtension& extension) {
  shape.forward_extension = text_of_scalar(extension.forward);
  shape.back_extension = text_of_scalar(extension.back);
}

void CP_update_and_check(Session& session) {
  UPDATE_log_entity_to_update(session.shape.spline);
  UPDATE_do_update();
  if (RM_ask_out_of_date_state(session.shape.spline)) {
    UNDO_KX_undo_to_mark_no_status(session.record.marks.latest);
  }
  CP_shape_read_spline_data(session);
}

Tag CP_write_scalar(Tag scalar, const std::string& text) {
  if (const Tag expression = SCALAR_ask_exp(scalar)) {
    EXP_edit_exp_tag(expression, text);
    return scalar;
  }
  UPDATE_log_entity_to_delete(scalar);
  const Tag part = CONTEXT_ask_work_part();
  const auto [name, formula] = EXP_dissect_assignment(text);
  const Tag expression = EXP_create_system_exp_tag(part, EXP_find_exp(part, name) ? formula : text);
  return SCALAR_create_exp(part, expression, ScalarDimension::kLength);
}

double CP_value_of(const std::string& text) {
  return EXP_ask_value_of_exp_str(CONTEXT_ask_work_part(), text);
}

}  // namespace create_path
