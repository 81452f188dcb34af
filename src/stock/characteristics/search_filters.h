// What Characteristic Search offers to search on, and where in the part library it looks.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/routing/part_library.h"
#include "host/system/tag.h"

struct SearchFilter {
  std::string title;
  CharxValue value;
  bool checked = true;  // takes part in the search
};

// The characteristics of `preset`, or else those that all the objects share, by which the library
// tells its entries apart. In order of title.
std::vector<SearchFilter> offered_filters(LibraryKind kind, std::span<const Tag> objects,
                                          const CharxMap& preset);

// Without a checked filter nothing matches.
std::vector<CharxMap> find_matches(LibraryKind kind, std::span<const SearchFilter> filters);
