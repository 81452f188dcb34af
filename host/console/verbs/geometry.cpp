// Verbs that build and change geometry and expressions in the work part, and that set the view.
#include <algorithm>
#include <map>

#include "console/fixtures.h"
#include "geometry/errors.h"
#include "geometry/smart_object.h"
#include "geometry/solids.h"
#include "host/geometry/curves.h"
#include "host/geometry/expressions.h"
#include "host/geometry/frames.h"
#include "host/geometry/points.h"
#include "host/geometry/solids.h"
#include "host/geometry/view.h"
#include "host/part/context.h"
#include "host/system/text.h"
#include "ui/applications.h"

namespace console {
namespace {

// X Y Z [z DX DY DZ] [x DX DY DZ]
Transform read_frame(Words& words) {
  const Vec3 origin = vec3(words);
  const Vec3 z = words.accept("z") ? host::direction_of(vec3(words)) : kZAxis;
  return {origin, Matrix3::from_zx(z, words.accept("x") ? vec3(words) : Vec3{})};
}

Tag make_smart_point(Tag part, Words& words) {
  if (words.accept("centre")) return POINT_create_at_centre(part, words.object());
  if (!words.accept("on")) return POINT_create_at_object(part, words.object());

  const Tag parent = words.object();
  const Tag first = SCALAR_create_double(part, words.real());
  if (!PX_is_face(parent)) return POINT_create_on_curve(part, parent, first);
  return POINT_create_on_face(part, parent, first, SCALAR_create_double(part, words.real()));
}

Tag make_point(Tag part, Words& words) {
  const Tag point = words.next_is_number() ? ES_create_point_in_part_condemn(part, vec3(words))
                                           : make_smart_point(part, words);
  RM_set_condemned_state(point, false);
  return point;
}

Tag make_line(Tag part, Words& words) {
  const Vec3 start = vec3(words);
  return CURVE_create(part, LineShape{start, vec3(words)});
}

Tag make_arc(Tag part, Words& words) {
  const Vec3 start = vec3(words);
  const Vec3 between = vec3(words);
  return CURVE_create(part, arc_through(start, between, vec3(words)));
}

Tag make_circle(Tag part, Words& words) {
  const double radius = words.positive_real();
  return CURVE_create(part, ArcShape{read_frame(words), radius});
}

Tag make_ellipse(Tag part, Words& words) {
  const double major_radius = words.positive_real();
  const double minor_radius = words.positive_real();
  return CURVE_create_conic(part, read_frame(words), major_radius, minor_radius);
}

Tag make_spline(Tag part, Words& words) {
  std::vector<Vec3> points;
  while (words.next_is_number()) points.push_back(vec3(words));
  return CURVE_create(part, spline_through(points));
}

Tag make_csys(Tag part, Words& words) {
  const Transform frame = read_frame(words);
  return CSYSTEM_create(part, frame, !words.accept("plain"));
}

Tag make_block(Tag part, Words& words) {
  const Vec3 size = vec3(words);
  return PX_create_block(part, read_frame(words), size);
}

Tag make_cylinder(Tag part, Words& words) {
  const double radius = words.positive_real();
  const double height = words.positive_real();
  return PX_create_cylinder(part, read_frame(words), radius, height);
}

void shift(Words& words) {
  const Tag object = words.object();
  const Transform motion = Transform::translation(vec3(words));
  if (PX_is_body(object)) {
    PX_transform_body(object, motion);
  } else if (om::is_a<host::WireCurve>(object)) {
    CURVE_set_shape(object, EVC_initialize(object).transformed(motion));
  } else if (om::read(object).entity_type() == EntityType::kCoordinateSystem) {
    CSYSTEM_set_frame(object, motion * CSYSTEM_ask_frame(object));
  } else {
    POINT_set_coordinates(object, motion.point(ES_ask_coordinates_of_point(object)));
  }
  UPDATE_do_update();
}

// The application may widen what the user deletes.
void delete_objects(Words& words) {
  const Tags objects = words.objects();
  if (host::delete_through_application(objects)) return;
  for (const Tag object : objects) {
    if (om::is_a<host::BodyMember>(object)) {
      PX_remove_entity(object);
    } else {
      UPDATE_log_entity_to_delete(object);
    }
  }
  UPDATE_do_update();
}

void define_expression(Words& words) {
  const std::string text = joined(words.rest(), " ");
  const Tag existing = EXP_find_exp(work_part(), EXP_dissect_assignment(text).name);
  if (existing == kNullTag) {
    EXP_create_system_exp_tag(work_part(), text);
  } else {
    EXP_edit_exp_tag(existing, text);
  }
  UPDATE_do_update();
}

void show_expressions(Words&) {
  std::vector<std::string> lines;
  for (const Tag expression : EXP_ask_exps_of_part(work_part())) {
    std::string line = EXP_ask_exp_string(expression);
    if (!EXP_ask_string_value_of_exp(expression) && !parse_real(EXP_ask_formula(expression))) {
      line += formatted(" (%s)", host::text_of(EXP_ask_value_of_exp(expression)));
    }
    if (EXP_ask_measure(expression) == MeasureKind::kAngle) line += " degrees";
    lines.push_back(line);
  }
  print_all(lines);
}

void show_parents(Words& words) {
  std::vector<std::string> lines;
  for (const Tag parent : SO_ask_parents(words.object(), kAllLevels)) {
    lines.push_back(om::label(parent));
  }
  print_all(lines);
}

void set_view(Words& words) {
  static const std::map<std::string, Matrix3> kNamedViews{
      {"top", {}},
      {"front", Matrix3::from_xy(kXAxis, kZAxis)},
      {"right", Matrix3::from_xy(kYAxis, kZAxis)},
      {"isometric", Matrix3::from_zx({1, -1, 1}, {1, 1, 0})},
  };
  if (words.next_is_number()) {
    VIEW_set_orientation(Matrix3::from_zx(host::direction_of(vec3(words))));
  } else if (const auto view = kNamedViews.find(words.text()); view != kNamedViews.end()) {
    VIEW_set_orientation(view->second);
  } else {
    throw host::Mistake{"there is no such view"};
  }
}

void show_view(Words&) {
  const ViewWindow window = VIEW_ask_window();
  host::notice(formatted("view about %s, %s wide", host::text_of(window.centre),
                         host::text_of(2.0 * window.half_width)));
}

const Verb kVerbs[] = {
    {"point", "X Y Z | on CURVE FRACTION | on FACE U V | centre ARC | OBJECT [as NICKNAME]",
     "make a point, plain or following its parent", maker(make_point)},
    {"line", "X Y Z X Y Z [as NICKNAME]", "make a line", maker(make_line)},
    {"arc", "X Y Z X Y Z X Y Z [as NICKNAME]", "make an arc through three points", maker(make_arc)},
    {"circle", "RADIUS FRAME [as NICKNAME]", "make a circle", maker(make_circle)},
    {"ellipse", "MAJOR MINOR FRAME [as NICKNAME]", "make an ellipse", maker(make_ellipse)},
    {"spline", "X Y Z... [as NICKNAME]", "make a spline through points", maker(make_spline)},
    {"csys", "FRAME [plain] [as NICKNAME]", "make a coordinate system, a datum unless plain",
     maker(make_csys)},
    {"block", "DX DY DZ FRAME [as NICKNAME]", "make a block", maker(make_block)},
    {"cylinder", "RADIUS HEIGHT FRAME [as NICKNAME]", "make a cylinder", maker(make_cylinder)},
    {"wcs", "FRAME", "set the work coordinate system; a FRAME is X Y Z [z DX DY DZ] [x DX DY DZ]",
     [](Words& words) { WCS_set_frame(read_frame(words)); }},
    {"shift", "OBJECT DX DY DZ", "move a point, a curve, a csys or a body, and update",
     fixture(shift)},
    {"delete", "OBJECT...", "delete objects, and update", delete_objects},
    {"update", "", "update the model", [](Words&) { UPDATE_do_update(); }},
    {"expression", "NAME = FORMULA", "make or edit an expression, and update", define_expression},
    {"view", "top | front | right | isometric | DX DY DZ", "look at the model from there",
     set_view},
    {"show expressions", "", "list the work part's expressions", show_expressions},
    {"show parents", "OBJECT", "list all that an object follows, the nearest first", show_parents},
    {"show view", "", "tell what the window shows", show_view},
};

}  // namespace
}  // namespace console
