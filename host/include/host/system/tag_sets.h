// Object-manager sets of tags: a caller makes one, a callee adds to it, the caller reads it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

#include "host/system/tag.h"
#include "host/system/tag_table.h"

namespace KXS::OM {

// Each tag at most once, in the order of its first insertion. A few tags are told apart by
// reading them; past those, through the host's flat table by tag, which is only then made.
class Set {
 public:
  void insert(Tag tag) {
    if (order_.size() < kReadThrough) {
      if (order_.empty()) order_.reserve(kReadThrough);
      if (std::ranges::find(order_, tag) == order_.end()) order_.push_back(tag);
      return;
    }
    if (members_.empty()) {
      members_.reserve(order_.size() + 1);
      for (const Tag member : order_) members_.insert(member, 0);
    }
    if (members_.insert(tag, 0)) order_.push_back(tag);
  }
  const Tags& tags() const { return order_; }

 private:
  static constexpr std::size_t kReadThrough = 16;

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
