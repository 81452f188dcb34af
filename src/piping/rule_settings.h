// The settings of the piping rules, read from the routing preferences once they are complete.
#pragma once

#include <string>
#include <vector>

struct PipingRuleSettings {
  std::vector<std::string> equal_run_attributes;
  // In upper case.
  std::string component_attribute;
  std::string size_prefix;
  std::string port_name_prefix;

  std::string runless_title = "Non-Run Stock or Component parts";
  std::string run_attributes_title = "Inconsistent Run Attributes";
  std::string counter_title = "Non-unique Counter values";
  std::string connections_title = "Incompatible connections";
  std::string sizes_title = "Nominal size conflicts";

  bool loaded = false;  // the three texts above are all there
};

// Reads the preferences again until they are complete, telling the user of each missing one.
const PipingRuleSettings& piping_rules_load_settings();
