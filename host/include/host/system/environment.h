// What the host is configured with: environment variables and customer defaults.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Nothing for a variable that is unset or empty.
std::optional<std::string> ENV_translate_variable(std::string_view name);

namespace KXS::System {

class EnvironmentVariable {
 public:
  explicit EnvironmentVariable(std::string name) : name_{std::move(name)} {}

  std::string GetValue() const;  // empty when unset
  bool IsEnabled() const;        // set to anything but 0, false, no or off

 private:
  std::string name_;
};

}  // namespace KXS::System

// Each gives nothing for a customer default that is not defined.
std::optional<std::string> ask_customer_default_text(std::string_view name);
std::optional<int> ask_customer_default_int(std::string_view name);
std::optional<bool> ask_customer_default_bool(std::string_view name);
