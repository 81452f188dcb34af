// Built-in paths, cross sections and their validity, and the designated coordinate system.
#include "routing/model/qualification.h"

#include <algorithm>

#include "host/geometry/curves.h"
#include "host/geometry/expressions.h"
#include "host/part/layers.h"
#include "host/routing/tolerance.h"
#include "host/system/text.h"
#include "routing/model/part_manager.h"
#include "routing/model/stock.h"
#include "system/observation.h"

namespace host {

// Describes built-in paths and cross sections, keeps the designated coordinate system of a part,
// and judges cross-section curves. For the last, tags become Curve shapes, which are tested within
// the length tolerance. ValidateCrossSectionCurves() answers the first rule that the curves and
// offsets break, while GetCrossSectionShape() splits a closed outline into sides and arcs and lets
// shape_of() classify it. The remaining functions read stored objects or switch a curve's hidden
// state.
std::string BuiltInPath::describe() const { return "built-in path " + labels_of(curves); }

std::string CrossSection::describe() const {
  const auto text = [](Tag offset) {
    return offset ? text_of(EXP_ask_value_of_exp(offset)) : "none";
  };
  return formatted("%s cross section %s, offsets %s and %s",
                   style == StockStyle::kSimple ? "simple" : "detail", labels_of(curves),
                   text(offsets[0]), text(offsets[1]));
}

void designate_csys(Tag part, Tag csys) {
  // Destroying the earlier designation first keeps the part at one at most, which
  // FindDesignatedCSysInPart() counts on when it takes the first.
  om::destroy(om::objects_in<CsysDesignation>(part));
  if (csys == kNullTag) return;
  ensure_part_manager(part);
  CsysDesignation designation;
  designation.csys = csys;
  om::create(part, designation);
}

}  // namespace host

namespace {

bool lie_in_one_plane(const std::vector<Curve>& curves, double tolerance) {
  // The list must not be empty; ValidateCrossSectionCurves() turns that case away beforehand.
  const Vec3 origin = curves.front().start();
  std::vector<Vec3> spokes;
  for (const Curve& curve : curves) {
    for (const Vec3& point : curve.polyline()) spokes.push_back(point - origin);
  }
  const Vec3 longest = std::ranges::max(spokes, {}, length);
  // The spoke that spans the largest area with the longest one gives the steadiest normal. For a
  // square with corners (0, 0), (2, 0), (2, 2) and (0, 2), seen from the first, the longest is (2,
  // 2), the widest (2, 0), and the normal lies along z.
  const Vec3 widest = std::ranges::max(
      spokes, {}, [&](const Vec3& spoke) { return length(cross(longest, spoke)); });
  const Vec3 normal = unit(cross(longest, widest));
  return std::ranges::all_of(
      spokes, [&](const Vec3& spoke) { return std::abs(dot(spoke, normal)) <= tolerance; });
}

bool are_closed(const std::vector<Curve>& curves, double tolerance) {
  std::vector<Vec3> ends;
  for (const Curve& curve : curves) ends.insert(ends.end(), {curve.start(), curve.end()});
  return std::ranges::all_of(ends, [&](const Vec3& end) {
    const auto meets = [&](const Vec3& other) { return coincide(end, other, tolerance); };
    // Each end also meets itself, so two means exactly one partner. A loose end counts 1 and a
    // junction of three curves 3, and both fail; a full circle passes, as its start and end meet
    // each other.
    return std::ranges::count_if(ends, meets) == 2;
  });
}

std::vector<Curve> shapes_of(std::span<const Tag> curves) {
  std::vector<Curve> shapes;
  for (const Tag curve : curves) shapes.push_back(EVC_initialize(curve));
  return shapes;
}

// Of a closed outline that consists of just these.
CrossSectionShape shape_of(const std::vector<Vec3>& sides, const std::vector<ArcShape>& arcs,
                           double tolerance) {
  const auto is_like_first = [&](const ArcShape& arc) {
    return coincide(arc.centre(), arcs[0].centre(), tolerance);
  };
  // A circle may come as several arcs, so they are compared by centre with the first one.
  if (sides.empty() && std::ranges::all_of(arcs, is_like_first)) {
    return CrossSectionShape::kCircular;
  }

  const auto is_square = [&](const Vec3& side) {
    return std::abs(dot(side, sides[0])) < kZeroAngle;
  };
  const auto is_along = [&](const Vec3& side) {
    // The length of the cross product ignores the sense, so opposite sides that run in opposite
    // directions still count as parallel.
    return length(cross(side, sides[0])) < kZeroAngle;
  };
  const auto is_half = [](const ArcShape& arc) {
    return std::abs(arc.angles.span() - kPi) < kZeroAngle;
  };
  // The first side counts itself, so two means one other side parallel to it. A rectangle with
  // sides (1, 0), (0, 1), (-1, 0) and (0, -1) has two along the first and two square to it.
  if (std::ranges::count_if(sides, is_along) != 2) return CrossSectionShape::kOther;
  if (arcs.empty() && sides.size() == 4 && std::ranges::count_if(sides, is_square) == 2) {
    return CrossSectionShape::kRectangular;
  }
  const bool is_oval = sides.size() == 2 && arcs.size() == 2 && std::ranges::all_of(arcs, is_half);
  return is_oval ? CrossSectionShape::kFlatOval : CrossSectionShape::kOther;
}

void set_hidden(Tag curve, bool hidden) {
  RM_set_condemned_state(curve, hidden);
  ES_write_blank_status(curve, hidden);
}

}  // namespace

Tags ES_ROUTE_ask_stock_data_cross(Tag stock_data) {
  return host::read_prototype<host::StockData>(stock_data).cross_sections;
}

Tags ROUTE_ask_overstock_faces(Tag part) {
  const auto* manager = om::find<host::PartManager>(KXS::Routing::GetPartManager(part));
  return manager ? manager->overstock_faces : Tags{};
}

CrossSectionOffsets ES_ROUTE_ask_cross_offsets(Tag cross_section) {
  return host::read_prototype<host::CrossSection>(cross_section).offsets;
}

Tags ES_ROUTE_ask_cross_curves(Tag cross_section) {
  return host::read_prototype<host::CrossSection>(cross_section).curves;
}

StockStyle ES_ROUTE_ask_cross_style(Tag cross_section) {
  return host::read_prototype<host::CrossSection>(cross_section).style;
}

namespace KXS::Routing {

ErrorCode ValidateCrossSectionCurves(std::span<const Tag> curves, double offset1, double offset2) {
  const double tolerance = ROUTE_ask_length_tolerance();
  const std::vector<Curve> shapes = shapes_of(curves);
  if (shapes.empty()) return ErrorCode::kRouteCrossSectionOpen;
  if (!lie_in_one_plane(shapes, tolerance)) return ErrorCode::kRouteCrossSectionNotPlanar;
  // An open outline passes only if its offsets differ by more than the tolerance, such as 0 and 2.
  if (!are_closed(shapes, tolerance) && std::abs(offset1 - offset2) <= tolerance) {
    return ErrorCode::kRouteCrossSectionOpen;
  }
  const auto collapses = [&](const Curve& shape) {
    // The smaller offset decides: an arc of radius 5 with offsets -5 and 1 shrinks to 0 and fails,
    // while -4 in place of -5 leaves 1 and passes.
    return shape.arc() && shape.arc()->radius + std::min(offset1, offset2) <= tolerance;
  };
  return std::ranges::any_of(shapes, collapses) ? ErrorCode::kRouteCrossSectionOffset
                                                : ErrorCode::kOk;
}

CrossSectionShape GetCrossSectionShape(Tag cross_section) {
  const double tolerance = ROUTE_ask_length_tolerance();
  const std::vector<Curve> shapes = shapes_of(ES_ROUTE_ask_cross_curves(cross_section));
  if (shapes.empty() || !are_closed(shapes, tolerance)) return CrossSectionShape::kOther;

  std::vector<Vec3> sides;
  std::vector<ArcShape> arcs;
  for (const Curve& shape : shapes) {
    if (shape.spline()) return CrossSectionShape::kOther;
    // Sides are stored as unit vectors because shape_of() compares their dot and cross products
    // with an angle limit.
    shape.arc() ? arcs.push_back(*shape.arc()) : sides.push_back(unit(shape.end() - shape.start()));
  }
  return shape_of(sides, arcs, tolerance);
}

void Routing_CondemnBlankEntity(Tag curve) { set_hidden(curve, true); }
void Routing_UncondemnUnblankEntity(Tag curve) { set_hidden(curve, false); }

bool DoesCSysHaveDesignation(Tag csys) {
  return !host::users_of<host::CsysDesignation>(csys).empty();
}

Tag FindDesignatedCSysInPart(Tag part) {
  const Tag designation = host::first_of(om::objects_in<host::CsysDesignation>(part));
  return designation ? om::read<host::CsysDesignation>(designation).csys : kNullTag;
}

}  // namespace KXS::Routing
