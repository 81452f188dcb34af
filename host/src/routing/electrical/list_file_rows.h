// What the rows of a route-list file do to the work part's devices.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/routing/electrical/list_files.h"

namespace host::electrical {

// A row's values, by field.
struct ListFileRow {
  std::map<std::string, std::string> values;

  // Empty for a field that the file does not hold.
  const std::string& operator[](const std::string& field) const;
};

// Runs the import; when it raises, what it changed is taken back before the error passes on.
void all_or_nothing(const std::function<void()>& import);

// Both check every row before the first change, and raise with the file's name for a row that
// names what the part does not hold.
void import_connection_rows(const std::vector<ListFileRow>& rows,
                            KXS::Routing::Electrical::ImportMode mode, const std::string& file);
void import_component_rows(const std::vector<ListFileRow>& rows,
                           KXS::Routing::Electrical::ImportMode mode, const std::string& file);

}  // namespace host::electrical
