// The rule engine and its violations.
#pragma once

#include <string>

#include "host/routing/design_rules.h"
#include "host/system/objects.h"

namespace host {

struct Violation : om::Stored<Violation> {
  std::string rule;
  Tags objects;
  double measured = 0.0;
  double limit = 0.0;
  bool overridden = false;
  bool shown = true;

  void links(om::Links& links) override { links.uses(objects); }
  std::string describe() const override;
};

// For the next concurrent check, in the order of logging. Some may have died since.
const Tags& logged_objects();

// Brings the part's violations up to date, and answers those of the objects that it looked at.
DesignRuleCheckResult check_design_rules(Tag part, DesignRuleCheckMode mode);

// The texts of the two listings.
std::string describe_design_rules(Tag part);
std::string describe_violations(std::span<const Tag> violations, bool detailed);

}  // namespace host
