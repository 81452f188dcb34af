// Route-list filter clauses: ( f == x ), ( f != "text" ), joined with && and ||, negated with !,
// and grouped in parentheses. A field that an object lacks reads as the empty text.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host::electrical {

using FieldValue = std::function<std::string(std::string_view field)>;

// A clause parsed once, to be tested on many objects.
class Clause {
 public:
  struct Node {
    enum class Kind { kOr, kAnd, kNot, kEquals, kDiffers };
    Kind kind = Kind::kOr;
    std::vector<Node> operands;  // of kOr, kAnd and kNot
    std::string field;           // of a comparison
    std::string value;
    bool quoted = false;
  };

  // Raises kRouteInvalidFilter for a clause that is not well formed.
  explicit Clause(std::string_view text);
  bool passes(const FieldValue& value_of) const;

 private:
  std::shared_ptr<const Node> root_;
};

// Raises kRouteInvalidFilter for a clause that is not well formed.
inline bool clause_passes(std::string_view clause, const FieldValue& value_of) {
  return Clause{clause}.passes(value_of);
}

}  // namespace host::electrical
