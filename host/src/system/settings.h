// What a scenario can set in the stand-in: plain stored values, answers and failures.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/system/error_codes.h"

namespace host {

class SettingBase {
 public:
  static const std::map<std::string, SettingBase*, std::less<>>& all();

  virtual std::string text() const = 0;
  // False, with the value unchanged, when `text` spells no value of the setting's type.
  virtual bool parse(std::string_view text) = 0;

 protected:
  explicit SettingBase(std::string name);
  ~SettingBase() = default;
};

// A bool, int, double or std::string that the verb `setting` can change. Define it at namespace
// scope:  Setting<bool> next_gen{"next-gen-routing", false};
template <class T>
class Setting final : public SettingBase {
 public:
  Setting(std::string name, T initial) : SettingBase{std::move(name)}, value{std::move(initial)} {}
  Setting(const Setting&) = delete;

  std::string text() const override;
  bool parse(std::string_view text) override;

  T value;
};

// on, yes, true, 1 and off, no, false, 0, in any case.
std::optional<bool> parse_switch(std::string_view text);

void set_environment_variable(std::string_view name, std::string_view value);  // empty unsets
void set_customer_default(std::string_view name, std::string_view value);      // empty undefines
void set_translation(std::string_view english, std::string_view translation);

// An operation that a scenario can make fail, or answer for, names itself as a point. Each
// scripted failure or answer serves one call, in the order given.
void script_failure(std::string_view point, ErrorCode code, int calls_to_spare = 0);
void script_answer(std::string_view point, std::string answer);

ErrorCode scripted_failure(std::string_view point);  // kOk when this call is to succeed
void fault_point(std::string_view point);            // raises the scripted failure
bool has_scripted_failures();                        // false when no fault point can fail
std::optional<std::string> scripted_answer(std::string_view point);

}  // namespace host
