// What the stand-in's chooser and console need of the part library beyond the seam.
#pragma once

#include <string>

#include "host/routing/part_library.h"
#include "routing/site/application_view.h"

namespace host {

LibraryTree::Index tree_of(LibraryKind kind);
// Of the current application view.
const KXS::Routing::ReuseNode& start_node(LibraryKind kind);
// In whichever tree has it; null when none does.
const CharxMap* find_library_entry(const std::string& part_number);

const CharxMap& charx_environment(LibraryKind kind);

}  // namespace host
