// What the rows of a route-list file do to the work part's devices.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/routing/electrical/list_files.h"

namespace host::electrical {

// A row's values, by field, in the order of the fields' names: one flat list for the row.
class ListFileRow {
 public:
  using Value = std::pair<std::string, std::string>;  // the field and its value

  void reserve(std::size_t fields) { values_.reserve(fields); }
  // Gives the field the value, in place of any that it had.
  void set(std::string_view field, std::string value);
  bool holds(std::string_view field) const;
  // Empty for a field that the file does not hold.
  const std::string& operator[](std::string_view field) const;
  const std::vector<Value>& values() const { return values_; }

 private:
  std::vector<Value> values_;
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
