/*
 * Passes journaled calls that create scalars or create, edit and delete expressions to the SCALAR
 * and EXP functions, noting each call first.
 */
#include "host/journal/expressions.h"

#include "journal/call_text.h"

namespace VQOpen {

// The journal line carries the value alone, so two scalars that differ only in part or dimension
// leave the same line.
Tag ScalarCollection::CreateScalar(Tag part, double value, ScalarDimension dimension) const {
  note(host::journal_call("CreateScalar", value));
  return SCALAR_create_double(part, value, dimension);
}

Tag ScalarCollection::CreateScalarExpression(Tag part, Tag expression,
                                             ScalarDimension dimension) const {
  note(host::journal_call("CreateScalarExpression", expression));
  return SCALAR_create_exp(part, expression, dimension);
}

Tag ExpressionCollection::Create(Tag part, std::string_view text, MeasureKind measure) const {
  note(host::journal_call("Create", text));
  return EXP_create_system_exp_tag(part, text, measure);
}

void ExpressionCollection::Edit(Tag expression, std::string_view text) const {
  note(host::journal_call("Edit", expression, text));
  EXP_edit_exp_tag(expression, text);
}

void ExpressionCollection::Delete(Tag expression) const {
  note(host::journal_call("Delete", expression));
  EXP_delete_exp(expression);
}

// Makes the same EXP_edit_exp_tag call as ExpressionCollection::Edit, but is noted under its own
// operation name.
void Expression::SetRightHandSide(Tag expression, std::string_view formula) const {
  note(host::journal_call("SetRightHandSide", expression, formula));
  EXP_edit_exp_tag(expression, formula);
}

}  // namespace VQOpen
