// Object-manager sets of tags: a caller makes one, a callee adds to it, the caller reads it.
#pragma once

#include <memory>

#include "host/system/tag.h"
#include "host/system/tag_table.h"

namespace KXS::OM {

// Each tag at most once, in the order of its first insertion, found through the host's flat table
// by tag.
class Set {
 public:
  void insert(Tag tag) {
    if (members_.insert(tag, 0)) order_.push_back(tag);
  }
  const Tags& tags() const { return order_; }

 private:
  host::TagTable members_;
  Tags order_;
};

}  // namespace KXS::OM

// Deleting the set is dropping it.
inline std::unique_ptr<KXS::OM::Set> OM_create_tag_set() {
  return std::make_unique<KXS::OM::Set>();
}
inline void OM_insert_into_tag_set(KXS::OM::Set& set, Tag tag) { set.insert(tag); }
inline Tags OM_flatten_tag_set(const KXS::OM::Set& set) { return set.tags(); }
