// The journaled expressions and scalars.
#pragma once

#include "host/geometry/expressions.h"
#include "host/geometry/scalars.h"
#include "host/journal/journal.h"

namespace VQOpen {

class ScalarCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.ScalarCollection";
  using Interface::Interface;

  Tag CreateScalar(Tag part, double value,
                   ScalarDimension dimension = ScalarDimension::kNone) const;
  Tag CreateScalarExpression(Tag part, Tag expression,
                             ScalarDimension dimension = ScalarDimension::kNone) const;
};

class ExpressionCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.ExpressionCollection";
  using Interface::Interface;

  // `text` is a formula or an assignment.
  Tag Create(Tag part, std::string_view text, MeasureKind measure = MeasureKind::kLength) const;
  void Edit(Tag expression, std::string_view text) const;
  void Delete(Tag expression) const;
};

class Expression : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Expression";
  using Interface::Interface;

  void SetRightHandSide(Tag expression, std::string_view formula) const;
};

}  // namespace VQOpen
