// User functions and named callback lists: the host runs another product's code, so the stand-in
// records the calls and keeps which libraries were loaded and which reasons it knows.
#include "host/system/user_functions.h"

#include <map>
#include <set>

#include "host/system/file_names.h"
#include "host/system/text.h"
#include "system/observation.h"
#include "system/settings.h"

namespace {

constexpr int kMissingLibrary = 1;

// Holds the files whose run ended with code 0. UFEXIT_is_loaded answers from this set alone.
std::set<std::string> loaded;
std::map<std::string, int> reasons;
std::map<int, std::string> reason_names;

}  // namespace

int UFEXIT_run_user_function(const std::string& file, const std::vector<std::string>& arguments,
                             const std::string& entry) {
  std::vector<std::string> quoted;
  for (const std::string& argument : arguments) quoted.push_back(host::in_quotes(argument));
  // Recorded ahead of the file check, so a call for a missing library shows up among the
  // observations too.
  host::record(formatted("UFEXIT_run_user_function(%s, [%s], %s)", host::in_quotes(file),
                         joined(quoted, ", "), entry));
  if (!CFI_file_exists(file)) return kMissingLibrary;
  const auto answer = host::scripted_answer("UserFunction");
  // A scripted answer must begin with a number, or std::stoi throws. Without one the function
  // counts as having succeeded.
  const int code = answer ? std::stoi(*answer) : 0;
  // A failing code leaves the set as it was: a library that loaded in an earlier run stays loaded.
  if (code == 0) loaded.insert(file);
  return code;
}

bool UFEXIT_is_loaded(const std::string& file) { return loaded.contains(file); }

int CALLBACK_ask_reason_number(const std::string& name) {
  const auto found = reasons.find(name);
  // 0 stands for an unknown name. It cannot be mistaken for a reason, since numbering starts at 1.
  return found != reasons.end() ? found->second : 0;
}

int CALLBACK_add_reason(const std::string& name) {
  // A new name gets the count of known names plus one: with two reasons known, the third becomes
  // 3. Both maps are filled together, for lookup in either direction.
  const int number = static_cast<int>(reasons.size()) + 1;
  reasons.emplace(name, number);
  reason_names.emplace(number, name);
  return number;
}

void CALLBACK_call_list(int reason) {
  const auto name = reason_names.find(reason);
  // Calling a list only records it, by name where the reason is known and by its bare number
  // otherwise.
  host::record(formatted("CALLBACK_call_list(%s)",
                         name != reason_names.end() ? name->second : std::to_string(reason)));
}
