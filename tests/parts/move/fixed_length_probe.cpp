// A verb for the least spline that counts as one of fixed length.
#include "console/fixtures.h"
#include "geometry/smart_object.h"
#include "host/geometry/points.h"

namespace {

Tag make_spline(Tag part, console::Words& words) {
  const Tags points{words.object(), words.object()};
  const auto rule = [points]() -> Curve {
    return spline_through(
        std::array{ES_ask_coordinates_of_point(points[0]), ES_ask_coordinates_of_point(points[1])});
  };
  return host::create_smart<host::WireCurve>(part, {SmartKind::kFixedLengthSpline, points}, rule);
}

const console::Verb kSpline{"two-point-fixed-spline", "POINT POINT [as NICKNAME]", "",
                            console::maker(make_spline)};

}  // namespace
