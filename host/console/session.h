// One run of the console: where the user's actions come from, and where the output goes.
#pragma once

#include <string>

namespace console {

// Loads `library` into the host, gives the host an empty part "model" to work in, and loads the
// site in `site_folder` unless it is empty: how every run of the host begins.
void start_host(const std::string& library, const std::string& site_folder);

// Performs the actions in `folder`/site.conf, in which $SITE stands for the folder. Its `env`
// lines give way to variables of the process.
void load_site(const std::string& folder);

// The exit status when the console was given what makes no sense: a malformed file, an unknown
// verb, input that ends inside a dialog.
inline constexpr int kMistakeStatus = 2;

// Each gives the exit status of the console.
// Reads actions from standard input. On a terminal a mistake is reported and forgiven.
int converse();
// Performs a scenario's actions and prints the transcript that results.
int play(const std::string& scenario);
// Performs a scenario's actions and reports each whose output differs from the file's.
int check(const std::string& scenario);

}  // namespace console
