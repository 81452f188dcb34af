// Route-list filter clauses: ( f == x ), ( f != "text" ), joined with && and ||, negated with !,
// and grouped in parentheses. A field that an object lacks reads as the empty text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace host::electrical {

using FieldValue = std::function<std::string(std::string_view field)>;

// Raises kRouteInvalidFilter for a clause that is not well formed.
bool clause_passes(std::string_view clause, const FieldValue& value_of);

}  // namespace host::electrical
