// A condition on one characteristic, by which disciplines and specifications narrow the library.
#pragma once

#include <string>

#include "host/routing/characteristic_map.h"

namespace host {

class Filter {
 public:
  // "TITLE OPERATOR VALUE", the operator being one of = != < <= > >=.
  explicit Filter(std::string expression);

  const std::string& expression() const { return expression_; }
  bool is_parsed() const { return accepted_orders_ != 0; }
  // An entry without the title passes. Nothing passes a filter that could not be parsed.
  bool admits(const CharxMap& entry) const;

 private:
  std::string expression_;
  std::string title_;
  std::string value_;
  int accepted_orders_ = 0;
};

}  // namespace host
