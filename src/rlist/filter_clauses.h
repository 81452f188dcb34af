// The clauses of route-list filters as Define Filter builds and checks them. Text between double
// quotation marks is a value and is passed over by the checks.
#pragma once

#include <string>
#include <string_view>

enum class FieldComparison { kEquals = 0, kNotEquals = 1, kIsDefined = 2 };

// Appends "( field == value )", "( field != value )" or, for Is Defined, "( field != "" )" (a
// text field) or "( field != 0 )". The values of text fields go in quotation marks.
void UI_RLIST_build_field_clause(const std::string& field, FieldComparison comparison,
                                 const std::string& value, std::string& clause);

enum class ClauseFault { kNone, kEmpty, kNotValid, kStringNotEnded };
// The first rule that the clause breaks.
ClauseFault find_clause_fault(std::string_view clause);
// The same, shown to the user in an error box; true when the clause is well formed.
bool UI_RLIST_check_filter_clause(const std::string& clause);

enum class ClauseOperator { kAnd = 0, kOr = 1, kNot = 2 };
// Puts the operator at the end in place of one that ends it; an empty clause stays empty.
std::string with_operator(std::string_view clause, ClauseOperator joining);
