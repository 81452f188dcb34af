// Scalars: numbers as objects, so that smart objects can have them as parents.
#pragma once

#include "host/geometry/smart_objects.h"

enum class ScalarDimension { kNone = 0, kLength = 1, kAngle = 5 };

Tag SCALAR_create_double(Tag part, double value,
                         ScalarDimension dimension = ScalarDimension::kNone);
/// Follows the value of `expression`.
Tag SCALAR_create_exp(Tag part, Tag expression, ScalarDimension dimension = ScalarDimension::kNone);

double SCALAR_ask_double(Tag scalar);
/// The null tag for a scalar that no expression drives, and for the null tag.
Tag SCALAR_ask_exp(Tag scalar);

/// A smart scalar stops following its parents. The scalar is logged for update.
void SCALAR_set_double(Tag scalar, double value);
