// Scalars, plain and driven by an expression.
#include "host/geometry/scalars.h"

#include "geometry/errors.h"
#include "geometry/smart_object.h"
#include "host/geometry/expressions.h"
#include "system/observation.h"

using host::Scalar;

namespace {

// Called before an object is created or edited, so a value that is infinite or not a number raises
// and leaves everything as it was.
double finite_value(double value) {
  host::require_geometry(std::isfinite(value), "A scalar is not a finite number");
  return value;
}

Scalar scalar_of(ScalarDimension dimension) {
  Scalar scalar;
  scalar.dimension = dimension;
  return scalar;
}

}  // namespace

std::string Scalar::describe() const { return "scalar " + text_of(value); }

Tag SCALAR_create_double(Tag part, double value, ScalarDimension dimension) {
  return host::create_plain(part, finite_value(value), scalar_of(dimension));
}

Tag SCALAR_create_exp(Tag part, Tag expression, ScalarDimension dimension) {
  // Runs once within create_smart(), so an expression that cannot be evaluated raises before a
  // scalar exists, and again at each update.
  const auto rule = [=] { return EXP_ask_value_of_exp(expression); };
  return host::create_smart(part, {SmartKind::kScalarOfExpression, {expression}}, rule,
                            scalar_of(dimension));
}

double SCALAR_ask_double(Tag scalar) {
  // An occurrence has the value of its prototype; a number needs no placement.
  return om::read<Scalar>(host::resolve(scalar).prototype).value;
}

Tag SCALAR_ask_exp(Tag scalar) {
  const Tags parents = SO_ask_parents_of_kind(scalar, SmartKind::kScalarOfExpression);
  return parents.empty() ? kNullTag : parents[0];
}

// Cuts the scalar off from its expression, after which SCALAR_ask_exp() returns null for it.
void SCALAR_set_double(Tag scalar, double value) {
  host::set_plain_value<Scalar>(scalar, finite_value(value));
}
