// The piping rules' settings: which attributes a run's members share, how piping ports and
// nominal sizes are named, and the titles of the rules' messages and markers.
#include "piping/rule_settings.h"

#include "host/system/text.h"
#include "host/ui/piping_messages.h"

namespace {

// The bounds of the texts as they are kept.
constexpr std::size_t kMostTitleBytes = 37;
constexpr std::size_t kMostPassTextBytes = 132;
constexpr std::size_t kMostSingleListBytes = 128;

struct PassText {
  const char* preference;
  std::string PipingRuleSettings::*text;
};

constexpr PassText kPassTexts[] = {
    {"PIPING_PASS_COMPONENT_ATTRIBUTE", &PipingRuleSettings::component_attribute},
    {"PIPING_PASS_NS_ATTRIBUTE_PREFIX", &PipingRuleSettings::size_prefix},
    {"PIPING_PASS_PORT_NAME_PREFIX", &PipingRuleSettings::port_name_prefix},
};

struct Title {
  const char* preference;
  std::string PipingRuleSettings::*text;
};

constexpr Title kTitles[] = {
    {"PIPING_RULES_RUN_LESS_OBJECTS", &PipingRuleSettings::runless_title},
    {"PIPING_RULES_INCONSISTENT_RUN_ATTRIBUTES", &PipingRuleSettings::run_attributes_title},
    {"PIPING_RULES_NON_UNIQUE_COUNTER_ATTRIBUTES", &PipingRuleSettings::counter_title},
    {"PIPING_RULES_CONNECTIVITY_MISMATCH", &PipingRuleSettings::connections_title},
    {"PIPING_RULES_MISMATCHING_NOMINAL_SIZES", &PipingRuleSettings::sizes_title},
};

std::string first_of(const std::vector<std::string>& values) {
  return values.empty() ? std::string{} : values.front();
}

std::vector<std::string> equal_run_attributes() {
  std::vector<std::string> names = ROUTE_ask_user_preferences("PIPING_RULES_EQUAL_RUN_ATTRIBUTES");
  if (names.size() == 1) names.front() = truncated(names.front(), kMostSingleListBytes);
  std::erase_if(names, [](const std::string& name) { return name.empty(); });
  return names;
}

void load(PipingRuleSettings& settings) {
  settings.equal_run_attributes = equal_run_attributes();
  bool complete = true;
  for (const PassText& pass : kPassTexts) {
    std::string& text = settings.*pass.text;
    text = to_upper(
        truncated(first_of(ROUTE_ask_user_preferences(pass.preference)), kMostPassTextBytes));
    if (text.empty()) {
      DisplayPreferenceNotFoundMessage(pass.preference);
      complete = false;
    }
  }
  for (const Title& title : kTitles) {
    const std::vector<std::string> value = ROUTE_ask_user_preferences(title.preference);
    if (!value.empty()) settings.*title.text = truncated(value.front(), kMostTitleBytes);
  }
  settings.loaded = complete;
}

}  // namespace

const PipingRuleSettings& piping_rules_load_settings() {
  static PipingRuleSettings settings;
  if (!settings.loaded) load(settings);
  return settings;
}
