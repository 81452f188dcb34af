// lumvar-stress: runs the library under injected faults, or under a random user.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "console/session.h"
#include "stress/drivers.h"
#include "system/modules.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments{argv + 1, argv + argc};
  const bool faults = arguments.size() == 2 && arguments[0] == "faults";
  const bool monkey = arguments.size() == 4 && arguments[0] == "monkey";
  if (!faults && !monkey) {
    std::cerr << "usage: lumvar-stress faults SCENARIO | monkey FIRST_SEED SEEDS ACTIONS\n";
    return EXIT_FAILURE;
  }

  host::load_library(LUMVAR_PROBED_LIBRARY);
  console::load_site(LUMVAR_SITE);
  const int findings =
      faults ? stress::fail_each_change(arguments[1])
             : stress::play_at_random(std::stoi(arguments[1]), std::stoi(arguments[2]),
                                      std::stoi(arguments[3]));
  std::cout << "# findings: " << findings << '\n';
  return findings == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
