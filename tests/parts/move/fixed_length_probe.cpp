// A verb for the least spline that counts as one of fixed length.
#include "console/fixtures.h"
#include "host/routing/fixed_length_spline.h"

namespace {

Tag make_spline(Tag part, console::Words& words) {
  return BCURVE_create_fixed_length(part, {.points = {{words.object()}, {words.object()}}});
}

const console::Verb kSpline{"two-point-fixed-spline", "POINT POINT [as NICKNAME]", "",
                            console::maker(make_spline)};

}  // namespace
