// The rows of a navigator that show each object, in the order in which they were added. An
// object's first row is in a flat table and only the rare later rows in a map, so that the copy
// of a navigator that an undo keeps reads one array, not a heap node for each shown object.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>

#include "host/system/tag.h"
#include "host/system/tag_table.h"

namespace KXS {

class ENAV_object_rows {
 public:
  Tags rows_of(Tag object) const {
    const std::uint32_t first = first_.find(object);
    if (first == host::TagTable::kAbsent) return {};
    Tags rows{first};
    if (const auto more = more_.find(object); more != more_.end()) {
      rows.insert(rows.end(), more->second.begin(), more->second.end());
    }
    return rows;
  }

  bool contains(Tag object, Tag row) const {
    const std::uint32_t first = first_.find(object);
    if (first == host::TagTable::kAbsent) return false;
    if (first == row) return true;
    const auto more = more_.find(object);
    return more != more_.end() && std::ranges::count(more->second, row) != 0;
  }

  // Once for each row of the object.
  void add(Tag object, Tag row) {
    if (!first_.insert(object, row)) more_[object].push_back(row);
  }

  void remove(Tag object, Tag row) {
    const std::uint32_t first = first_.find(object);
    if (first == host::TagTable::kAbsent) return;
    const auto more = more_.find(object);
    if (first != row) {
      if (more != more_.end()) std::erase(more->second, row);
      if (more != more_.end() && more->second.empty()) more_.erase(more);
      return;
    }
    if (more == more_.end()) {
      first_.erase(object);
      return;
    }
    first_.renumber(object, more->second.front());
    more->second.erase(more->second.begin());
    if (more->second.empty()) more_.erase(more);
  }

  void clear() {
    first_.clear();
    more_.clear();
  }

 private:
  host::TagTable first_;      // by object
  std::map<Tag, Tags> more_;  // by object, the rows after its first
};

}  // namespace KXS
