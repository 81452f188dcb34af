#include "system/settings.h"

#include <cstdlib>
#include <deque>

#include "host/system/environment.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "system/observation.h"

namespace host {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

ByName<SettingBase*>& settings() {
  static ByName<SettingBase*> all;
  return all;
}

ByName<std::string> environment;  // laid over that of the process
ByName<std::string> customer_defaults;
ByName<std::deque<ErrorCode>> failures;
ByName<std::deque<std::string>> answers;

template <class T>
std::optional<T> take_next(ByName<std::deque<T>>& scripts, std::string_view point) {
  const auto script = scripts.find(point);
  if (script == scripts.end() || script->second.empty()) return std::nullopt;
  T next = std::move(script->second.front());
  script->second.pop_front();
  return next;
}

template <class T>
std::optional<T> parse_value(std::string_view text) {
  if constexpr (std::is_same_v<T, bool>) {
    return parse_switch(text);
  } else if constexpr (std::is_same_v<T, int>) {
    return parse_int(text);
  } else if constexpr (std::is_same_v<T, double>) {
    return parse_real(text);
  } else {
    return std::string{text};
  }
}

}  // namespace

SettingBase::SettingBase(std::string name) {
  if (!settings().try_emplace(name, this).second) ERROR_internal("Two settings are named " + name);
}

const std::map<std::string, SettingBase*, std::less<>>& SettingBase::all() { return settings(); }

template <class T>
std::string Setting<T>::text() const {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "on" : "off";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return in_quotes(value);
  } else {
    return text_of(static_cast<double>(value));
  }
}

template <class T>
bool Setting<T>::parse(std::string_view text) {
  const std::optional<T> parsed = parse_value<T>(text);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

template class Setting<bool>;
template class Setting<int>;
template class Setting<double>;
template class Setting<std::string>;

std::optional<bool> parse_switch(std::string_view text) {
  const std::string word = to_upper(text);
  if (word == "ON" || word == "YES" || word == "TRUE" || word == "1") return true;
  if (word == "OFF" || word == "NO" || word == "FALSE" || word == "0") return false;
  return std::nullopt;
}

void set_environment_variable(std::string_view name, std::string_view value) {
  environment[std::string{name}] = value;
}

void set_customer_default(std::string_view name, std::string_view value) {
  customer_defaults[std::string{name}] = value;
}

void script_failure(std::string_view point, ErrorCode code, int calls_to_spare) {
  auto& script = failures[std::string{point}];
  for (int i = 0; i < calls_to_spare; ++i) script.push_back(ErrorCode::kOk);
  script.push_back(code);
}

void script_answer(std::string_view point, std::string answer) {
  answers[std::string{point}].push_back(std::move(answer));
}

ErrorCode scripted_failure(std::string_view point) {
  return take_next(failures, point).value_or(ErrorCode::kOk);
}

bool has_scripted_failures() { return !failures.empty(); }

void fault_point(std::string_view point) {
  if (const ErrorCode code = scripted_failure(point); code != ErrorCode::kOk) ERROR_raise(code);
}

std::optional<std::string> scripted_answer(std::string_view point) {
  return take_next(answers, point);
}

}  // namespace host

std::optional<std::string> ENV_translate_variable(std::string_view name) {
  std::string value;
  if (const auto laid_over = host::environment.find(name); laid_over != host::environment.end()) {
    value = laid_over->second;
  } else if (const char* inherited = std::getenv(std::string{name}.c_str())) {
    value = inherited;
  }
  if (value.empty()) return std::nullopt;
  return value;
}

std::string KXS::System::EnvironmentVariable::GetValue() const {
  return ENV_translate_variable(name_).value_or("");
}

bool KXS::System::EnvironmentVariable::IsEnabled() const {
  const auto value = ENV_translate_variable(name_);
  return value && host::parse_switch(*value).value_or(true);
}

std::optional<std::string> ask_customer_default_text(std::string_view name) {
  const auto found = host::customer_defaults.find(name);
  if (found == host::customer_defaults.end() || found->second.empty()) return std::nullopt;
  return found->second;
}

std::optional<int> ask_customer_default_int(std::string_view name) {
  return parse_int(ask_customer_default_text(name).value_or(""));
}

std::optional<bool> ask_customer_default_bool(std::string_view name) {
  return host::parse_switch(ask_customer_default_text(name).value_or(""));
}
