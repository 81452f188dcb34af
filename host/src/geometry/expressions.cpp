// Expressions as objects of a part. Each follows the expressions that its formula names.
#include "host/geometry/expressions.h"

#include <algorithm>
#include <map>

#include "geometry/facets.h"
#include "geometry/formula.h"
#include "geometry/graph.h"
#include "host/geometry/update.h"
#include "host/system/errors.h"
#include "host/system/text.h"

namespace {

// Keeps formulas as named objects of a part and works out their numbers. Text is split into name
// and formula, and evaluate() looks up each name in the part and notes the expressions it used.
// Those become the object's links, through which update() runs again when one of them changes.
// Creating and editing evaluate first and store afterwards, so a refused formula changes no
// expression. Names are found through `bearers`, which all parts share and which is never trimmed.
constexpr std::string_view kDefaultBaseName = "p";

struct Evaluation {
  double number = 0.0;
  Tags used;
};

[[noreturn]] void refuse(ErrorCode code, std::string_view name) {
  ERROR_raise(code, formatted("%s: %s", ERROR_decode(code), name));
}

Evaluation evaluate(Tag part, std::string_view formula, double max_stock_diameter = 0.0) {
  Evaluation result;
  // Quoted text has no number and no links. The 0 left in the result is not given out, as the
  // functions that return a value refuse text.
  if (host::string_literal(formula)) return result;
  result.number = host::evaluate_formula(formula, [&](const std::string& name) {
    // This name stands for the caller's argument and not for an object, so it adds no link.
    if (name == kMaxPathStockDiameter) return max_stock_diameter;
    const Tag expression = EXP_find_exp(part, name);
    if (expression == kNullTag) refuse(ErrorCode::kExpressionUnknownName, name);
    result.used.push_back(expression);
    return EXP_ask_value_of_exp(expression);
  });
  return result;
}

struct Expression : om::Stored<Expression>, host::Follower {
  void links(om::Links& links) override { links.uses(value.used); }
  void update() override { value = evaluate(part(), formula); }
  std::string describe() const override { return name + '=' + formula; }

  std::string name;
  std::string formula;
  MeasureKind measure = MeasureKind::kLength;
  Evaluation value;
};

using NameInPart = std::pair<Tag, std::string>;

// Every expression that ever had a name, since undo can bring a dead one back.
std::multimap<NameInPart, Tag> bearers;
// The next number to try for each part and base name.
std::map<NameInPart, int> names_made;

bool would_be_circular(Tag expression, const Tags& used) {
  Tags dependants = host::reachable(expression, kAllLevels, om::referrers<Expression>);
  // The expression itself is added so that a formula naming its own expression is caught. If b is
  // a+1, giving a the formula b*2 is refused, because b is among a's dependants.
  dependants.push_back(expression);
  return std::ranges::find_first_of(dependants, used) != dependants.end();
}

}  // namespace

ErrorCode EXP_check_syntax(Tag part, std::string_view text) {
  try {
    // The formula is fully evaluated, so unknown names and results that are not finite are
    // reported as well as bad syntax.
    evaluate(part, EXP_dissect_assignment(text).formula);
    return ErrorCode::kOk;
  } catch (const KXS::Error::Severe& error) {
    return error.askCode();
  }
}

double EXP_ask_value_of_exp_str(Tag part, std::string_view text, double max_stock_diameter) {
  const std::string formula = EXP_dissect_assignment(text).formula;
  if (host::string_literal(formula)) refuse(ErrorCode::kExpressionIsNoNumber, formula);
  return evaluate(part, formula, max_stock_diameter).number;
}

Tag EXP_create_system_exp_tag(Tag part, std::string_view text, MeasureKind measure) {
  const auto [name, formula] = EXP_dissect_assignment(text);
  // Text without a name passes this test, since no expression is stored under an empty name. It
  // gets a made-up name below.
  if (name == kMaxPathStockDiameter || EXP_find_exp(part, name) != kNullTag) {
    refuse(ErrorCode::kExpressionNameInUse, name);
  }
  Expression expression;
  expression.value = evaluate(part, formula);
  expression.name = name.empty() ? EXP_create_system_name(part, kDefaultBaseName) : name;
  expression.formula = formula;
  expression.measure = measure;

  const Tag tag = om::create(part, expression);
  bearers.emplace(NameInPart{part, expression.name}, tag);
  return tag;
}

std::string EXP_create_system_name(Tag part, std::string_view base) {
  // A reference into the map, so the count carries over to later calls. Names run p0, p1 and so
  // on, and a number found taken is passed over for good.
  int& count = names_made[{part, std::string{base}}];
  while (true) {
    const std::string name = formatted("%s%d", base, count++);
    if (EXP_find_exp(part, name) == kNullTag) return name;
  }
}

void EXP_edit_exp_tag(Tag expression, std::string_view text) {
  const Expression& stored = om::read<Expression>(expression);
  // A name in the text is dropped: an edit changes the formula and never renames.
  const std::string formula = EXP_dissect_assignment(text).formula;
  const Evaluation value = evaluate(stored.part(), formula);
  // Must come before the edit, as a loop would leave the update no order in which to compute.
  if (would_be_circular(expression, value.used)) {
    refuse(ErrorCode::kExpressionIsCircular, stored.name);
  }
  const auto edited = om::edit<Expression>(expression);
  edited->formula = formula;
  edited->value = value;
  UPDATE_log_entity_to_update(expression);
}

void EXP_delete_exp(Tag expression) {
  const Expression& stored = om::read<Expression>(expression);
  // Only other expressions block deletion here. The name's entry stays in `bearers`, where
  // EXP_find_exp skips it while the tag is dead.
  if (!om::referrers<Expression>(expression).empty()) {
    refuse(ErrorCode::kExpressionIsInUse, stored.name);
  }
  om::destroy(expression);
}

Tag EXP_find_exp(Tag part, std::string_view name) {
  const auto [first, last] = bearers.equal_range({part, std::string{name}});
  const auto alive =
      std::find_if(first, last, [](auto& entry) { return om::is_alive(entry.second); });
  // Several tags can share a name, but only a living one counts.
  return alive == last ? kNullTag : alive->second;
}

Tags EXP_ask_exps_of_part(Tag part) { return om::objects_in<Expression>(part); }

double EXP_ask_value_of_exp(Tag expression) {
  const Expression& stored = om::read<Expression>(expression);
  if (host::string_literal(stored.formula)) refuse(ErrorCode::kExpressionIsNoNumber, stored.name);
  return stored.value.number;
}

std::optional<std::string> EXP_ask_string_value_of_exp(Tag expression) {
  return host::string_literal(om::read<Expression>(expression).formula);
}

std::string EXP_ask_exp_string(Tag expression) {
  return om::read<Expression>(expression).describe();
}

MeasureKind EXP_ask_measure(Tag expression) { return om::read<Expression>(expression).measure; }

Assignment EXP_dissect_assignment(std::string_view text) {
  const std::size_t sign = text.find('=');
  const std::string_view name = trimmed(text.substr(0, sign));
  // The test for a missing sign comes first, since substr would throw at npos. "x = 5 + y" splits
  // into "x" and "5 + y", while "a==b" and "a+1=2" stay whole as formulas.
  if (sign == text.npos || !host::is_expression_name(name) || text.substr(sign).starts_with("==")) {
    return {"", std::string{trimmed(text)}};
  }
  return {std::string{name}, std::string{trimmed(text.substr(sign + 1))}};
}
