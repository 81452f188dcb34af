// The stand-in's side of the application framework: the user's changes of application.
#pragma once

#include <span>
#include <string_view>

#include "host/ui/applications.h"

namespace host {

struct KnownApplication {
  ApplicationId id;
  std::string_view word;         // on the console
  std::string_view name;         // as a part remembers it
  std::string_view initializer;  // the library's entry point; empty for the host's own applications
};

std::span<const KnownApplication> known_applications();
const KnownApplication& known_application(ApplicationId id);

ApplicationId current_application();

// Leaves any other application first. One that is current already is entered once more.
// A Refusal when the library does not offer it.
void enter_application(ApplicationId id);
void exit_application();

// Hands the objects to the current application's delete hook; false when it has none.
bool delete_through_application(std::span<const Tag> objects);

}  // namespace host
