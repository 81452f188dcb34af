// The routing component library's dialog for choosing an entry of the part library.
#pragma once

#include <optional>

#include "host/siblings/component_library.h"

namespace host {

struct PartChoice {
  CharxMap entry;
  CharxMap applied;
  KXS::RovatComp::ChoiceOrigin origin;
};

// Nothing when the user gives up.
std::optional<PartChoice> run_part_chooser(LibraryKind kind, const CharxMap& applied);

}  // namespace host
