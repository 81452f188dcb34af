// A set of the routing graph's vertices for a search that may pass the whole model: small, it is
// hashed; grown large, a mark for each tag, so that a walk of many thousands of segments spends
// nothing on allocating and hashing each.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/system/tag.h"

namespace host {

class VertexSet {
 public:
  VertexSet() = default;
  VertexSet(std::initializer_list<Tag> vertices) : VertexSet{vertices.begin(), vertices.end()} {}
  template <class Iterator>
  VertexSet(Iterator first, Iterator last) {
    for (; first != last; ++first) insert(*first);
  }

  // False when it was there already.
  bool insert(Tag vertex) {
    if (is_marked(vertex)) {
      const std::size_t at = vertex - first_marked_;
      if (at >= marks_.size()) marks_.resize(std::max(at + 1, 2 * marks_.size()));
      if (marks_[at] != 0) return false;
      marks_[at] = 1;
      return true;
    }
    if (!is_dense_ && hashed_.size() == kMostHashed) mark_the_hashed();
    if (is_marked(vertex)) return insert(vertex);
    return hashed_.insert(vertex).second;
  }

  // False when it was not there.
  bool erase(Tag vertex) {
    if (!is_marked(vertex)) return hashed_.erase(vertex) != 0;
    if (!contains(vertex)) return false;
    marks_[vertex - first_marked_] = 0;
    return true;
  }

  bool contains(Tag vertex) const {
    if (!is_marked(vertex)) return hashed_.contains(vertex);
    const std::size_t at = vertex - first_marked_;
    return at < marks_.size() && marks_[at] != 0;
  }

 private:
  static constexpr std::size_t kMostHashed = 4096;
  // Beyond it lie the search's own vertices, which stay hashed.
  static constexpr Tag kMarkedBelow = Tag{1} << 28;

  // Marks start at the least vertex that it held when it grew large: a model's objects have
  // tags near each other, which other models' may lie far below.
  bool is_marked(Tag vertex) const {
    return is_dense_ && vertex >= first_marked_ && vertex < kMarkedBelow;
  }

  void mark_the_hashed() {
    const std::unordered_set<Tag> hashed = std::exchange(hashed_, {});
    first_marked_ = std::ranges::min(hashed);
    is_dense_ = true;
    for (const Tag vertex : hashed) insert(vertex);
  }

  bool is_dense_ = false;
  Tag first_marked_ = kNullTag;
  std::vector<std::uint8_t> marks_;  // from first_marked_
  std::unordered_set<Tag> hashed_;
};

}  // namespace host
