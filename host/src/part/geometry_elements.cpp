// The elements of a part file that make geometry and expressions.
#include "host/geometry/curves.h"
#include "host/geometry/expressions.h"
#include "host/geometry/frames.h"
#include "host/geometry/math.h"
#include "host/geometry/points.h"
#include "host/geometry/solids.h"
#include "part/part_file.h"

namespace host {
namespace {

Tag read_expression(const PartElement& element) {
  return EXP_create_system_exp_tag(element.part(), element.text("text"));
}

Tag read_point(const PartElement& element) {
  const Tag point = ES_create_point_in_part_condemn(element.part(), element.vector("at"));
  RM_set_condemned_state(point, false);
  return point;
}

Tag read_line(const PartElement& element) {
  return CURVE_create(element.part(), LineShape{element.vector("from"), element.vector("to")});
}

Tag read_arc(const PartElement& element) {
  const Interval angles{to_radians(element.real("start", 0.0)),
                        to_radians(element.real("end", kFullTurnDegrees))};
  return CURVE_create(element.part(),
                      ArcShape{element.frame(), element.positive("radius"), angles});
}

Tag read_spline(const PartElement& element) {
  return CURVE_create(element.part(), spline_through(element.points("through")));
}

Tag read_csys(const PartElement& element) {
  return CSYSTEM_create(element.part(), element.frame(), element.flag("datum"));
}

/// Children such as <face number="2" id="top"/> pick out faces and edges, counted from 1.
void read_members(const PartElement& body, std::string_view name, const Tags& members) {
  for (const PartElement& element : body.children(name)) {
    const int number = element.integer("number");
    if (number < 1 || number > std::ssize(members)) element.fail("the body has no such number");
    element.describes(members[static_cast<std::size_t>(number) - 1]);
  }
}

Tag with_members(const PartElement& element, Tag body) {
  read_members(element, "face", PX_body_ask_faces(body));
  read_members(element, "edge", PX_body_ask_edges(body));
  return body;
}

Tag read_block(const PartElement& element) {
  const Vec3 size = element.vector("size");
  if (std::min({size.x, size.y, size.z}) <= 0.0) element.fail("size must be above 0");
  return with_members(element, PX_create_block(element.part(), element.frame(), size));
}

Tag read_cylinder(const PartElement& element) {
  return with_members(
      element, PX_create_cylinder(element.part(), element.frame(), element.positive("radius"),
                                  element.positive("height")));
}

const PartElementReader kReaders[] = {
    {"expression", read_expression},
    {"point", read_point},
    {"line", read_line},
    {"arc", read_arc},
    {"spline", read_spline},
    {"csys", read_csys},
    {"block", read_block},
    {"cylinder", read_cylinder},
};

}  // namespace
}  // namespace host
