// lumvar-stress: runs the library under injected faults, or under a random user, or prints what
// one random user does.
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/session.h"
#include "stress/drivers.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments{argv + 1, argv + argc};
  // A random user's application may follow its numbers; it is the mechanical one unless named.
  const auto is_mode = [&](std::string_view mode, std::size_t values, bool may_name = false) {
    const bool named = may_name && arguments.size() == values + 2;
    return (arguments.size() == values + 1 || named) && arguments[0] == mode;
  };
  const auto number = [&](std::size_t at) { return std::stoi(arguments[at]); };
  const auto application = [&](std::size_t at) {
    return arguments.size() > at ? arguments[at] : std::string{"mechanical"};
  };
  std::function<int()> driver;
  if (is_mode("faults", 1)) {
    driver = [&] { return stress::fail_each_change(arguments[1]); };
  } else if (is_mode("monkey", 3, true)) {
    driver = [&] {
      return stress::play_at_random(application(4), number(1), number(2), number(3));
    };
  } else if (is_mode("transcript", 2, true)) {
    driver = [&] { return stress::print_random_user(application(3), number(1), number(2)); };
  } else {
    std::cerr << "usage: lumvar-stress faults SCENARIO | monkey FIRST_SEED SEEDS ACTIONS [APP]"
                 " | transcript SEED ACTIONS [APP]; APP is mechanical, electrical or logical\n";
    return EXIT_FAILURE;
  }

  console::start_host(LUMVAR_PROBED_LIBRARY, LUMVAR_SITE);
  const int findings = driver();
  std::cout << "# findings: " << findings << '\n';
  return findings == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
