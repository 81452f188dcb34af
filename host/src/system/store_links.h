// The links of stored objects as the store reads them: their targets, their filing as sorted
// numbers that tell what an object needs and owns, and the cutting of links to the dying.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "host/system/objects.h"

namespace KXS::OM {

using Doomed = Tags;  // sorted

class LinkCutter final : public Links {
 public:
  explicit LinkCutter(const Doomed& doomed) : doomed_{doomed} {}

 private:
  void visit(Kind, Tag& target) override {
    if (is_doomed(target)) target = kNullTag;
  }
  void visit(Kind, Tags& list) override {
    std::erase_if(list, [&](Tag target) { return is_doomed(target); });
  }
  std::size_t visit_in_place(Kind, std::span<Tag> list) override {
    const auto cut = std::ranges::remove_if(list, [&](Tag target) { return is_doomed(target); });
    return static_cast<std::size_t>(cut.begin() - list.begin());
  }
  bool is_doomed(Tag target) const { return std::ranges::binary_search(doomed_, target); }
  const Doomed& doomed_;
};

// An object's links to one target in one number: the target's tag, and whether the object needs
// it or owns it. Sorted, they lie in the order of their targets, so that a deletion learns what an
// object needs and owns from the store's own filing of it, without reading the object.
using FiledLink = std::uint32_t;
constexpr FiledLink kNeedsIt = 1;
constexpr FiledLink kOwnsIt = 2;
constexpr int kKindBits = 2;
// Far beyond what memory holds.
constexpr std::size_t kMostTags = std::size_t{1} << (32 - kKindBits);

inline Tag target_of(FiledLink link) { return link >> kKindBits; }

// Whether an object needs one target, found without copying its links.
bool needs_target(const Object& object, Tag target);

// Sorted, one for each target, in place of what `links` held. A long list of links tends to be in
// the order of its tags already, as its objects were made, and is then not sorted again.
void file_links(const Object& object, Tags& links);

// Sorted, each once.
Tags targets_of(const Object& object, Links::Kind only);

}  // namespace KXS::OM
