// What the rows of a route-list file do to the work part's devices.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/routing/electrical/list_files.h"

namespace host::electrical {

// A row's values, by field, in the order of the fields' names. The rows of a file share its
// fields, and each keeps only its values.
class ListFileRow {
 public:
  using Fields = std::vector<std::string>;  // in order, each once

  ListFileRow() = default;
  // `values` in the order of `fields`, which the row never changes while another holds them.
  ListFileRow(std::shared_ptr<Fields> fields, std::vector<std::string> values)
      : fields_{std::move(fields)}, values_{std::move(values)} {}

  // Gives the field the value, in place of any that it had.
  void set(std::string_view field, std::string value);
  bool holds(std::string_view field) const;
  // Empty for a field that the file does not hold.
  const std::string& operator[](std::string_view field) const;
  // The fields and their values, by their place in the row.
  std::size_t size() const { return values_.size(); }
  const std::string& field(std::size_t at) const { return (*fields_)[at]; }
  const std::string& value(std::size_t at) const { return values_[at]; }

 private:
  std::size_t place_of(std::string_view field) const;

  std::shared_ptr<Fields> fields_;
  std::vector<std::string> values_;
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
