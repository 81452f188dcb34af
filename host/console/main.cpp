// lumvar-host: loads the library at run time and plays the user.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "console/session.h"
#include "ui/interaction.h"

namespace {

// An empty `scenario` means that actions are read from standard input; `check` matters only with a
// scenario.
struct Options {
  std::string library = LUMVAR_LIBRARY;
  std::string site;
  std::string scenario;
  bool check = false;
};

// An option that lacks its value matches no branch and ends in the usage, as does a second file. A
// value is taken as it stands, so in "--site --check" the folder is "--check".
Options parse(const std::vector<std::string>& arguments) {
  const host::Mistake usage{"usage: lumvar-host [--site FOLDER] [--library FILE] [[--check] FILE]"};
  Options options;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const bool has_value = argument + 1 != arguments.end();
    if (*argument == "--site" && has_value) {
      options.site = *++argument;
    } else if (*argument == "--library" && has_value) {
      options.library = *++argument;
    } else if (*argument == "--check") {
      options.check = true;
    } else if (!argument->starts_with('-') && options.scenario.empty()) {
      options.scenario = *argument;
    } else {
      throw usage;
    }
  }
  // Tested after the loop, since --check may come before or after the file.
  if (options.check && options.scenario.empty()) throw usage;
  return options;
}

int run(const Options& options) {
  console::start_host(options.library, options.site);
  if (options.scenario.empty()) return console::converse();
  return options.check ? console::check(options.scenario) : console::play(options.scenario);
}

}  // namespace

// An exception that gets this far ends in status 2, whereas runs that reach their end give
// EXIT_SUCCESS or EXIT_FAILURE.
int main(int argc, char** argv) {
  try {
    return run(parse({argv + 1, argv + argc}));
  } catch (const host::Mistake& mistake) {
    std::cerr << mistake.what << '\n';
  } catch (const host::Refusal& refusal) {
    std::cerr << refusal.reason << '\n';
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  }
  return console::kMistakeStatus;
}
