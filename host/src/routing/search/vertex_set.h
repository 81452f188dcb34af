// A set of the routing graph's vertices for a search that may pass the whole model: small, it is
// the host's flat table by tag; grown large, a mark for each tag, so that a walk of many thousands
// of segments spends nothing on allocating and hashing each.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "host/system/tag.h"
#include "host/system/tag_table.h"

namespace host {

// How far a table by tag that starts at `first` and holds `size` grows down to take `vertex` below
// it: at least as far again as it holds, as it grows up; none for a tag more than `slack` and its
// size below, so that a stray tag makes no large table.
inline Tag extent_below(Tag first, Tag vertex, std::size_t size, std::size_t slack) {
  const std::size_t gap = first - vertex;
  if (gap > std::max(size, slack)) return 0;
  return static_cast<Tag>(std::min<std::size_t>(first, std::max(gap, size)));
}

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
    if (is_dense_ && vertex < first_marked_) reach_down_to(vertex);
    if (is_marked(vertex)) {
      const std::size_t at = vertex - first_marked_;
      if (at >= marks_.size()) marks_.resize(std::max(at + 1, 2 * marks_.size()));
      if (marks_[at] != 0) return false;
      marks_[at] = 1;
      return true;
    }
    if (!is_dense_ && hashed_.size() == kMostHashed) mark_the_hashed();
    if (is_marked(vertex)) return insert(vertex);
    return hashed_.insert(vertex, 0);
  }

  // False when it was not there.
  bool erase(Tag vertex) {
    if (!is_marked(vertex)) return hashed_.erase(vertex);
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

  // A walk towards lower tags extends the marks down as one towards higher tags extends them up;
  // a tag far below, of another model, stays hashed.
  void reach_down_to(Tag vertex) {
    const Tag grown = extent_below(first_marked_, vertex, marks_.size(), kMostHashed);
    if (grown == 0) return;
    marks_.insert(marks_.begin(), grown, 0);
    first_marked_ -= grown;
    Tags now_marked;
    hashed_.for_each([&](Tag tag, std::uint32_t) {
      if (is_marked(tag)) now_marked.push_back(tag);
    });
    for (const Tag tag : now_marked) {
      marks_[tag - first_marked_] = 1;
      hashed_.erase(tag);
    }
  }

  void mark_the_hashed() {
    const TagTable hashed = std::exchange(hashed_, {});
    first_marked_ = kMarkedBelow;
    hashed.for_each(
        [&](Tag vertex, std::uint32_t) { first_marked_ = std::min(first_marked_, vertex); });
    is_dense_ = true;
    hashed.for_each([&](Tag vertex, std::uint32_t) { insert(vertex); });
  }

  bool is_dense_ = false;
  Tag first_marked_ = kNullTag;
  std::vector<std::uint8_t> marks_;  // from first_marked_
  TagTable hashed_;
};

// A value for each of the routing graph's vertices, kept as VertexSet keeps them: in a flat list
// found through the flat table by tag while few, then in a table by tag. A vertex that was given
// none has the value `absent`.
template <class T>
class VertexMap {
 public:
  explicit VertexMap(T absent) : absent_{absent} {}

  const T& operator[](Tag vertex) const {
    if (is_in_table(vertex)) {
      const std::size_t at = vertex - first_in_table_;
      return at < table_.size() ? table_[at] : absent_;
    }
    const std::uint32_t place = hashed_.find(vertex);
    return place == TagTable::kAbsent ? absent_ : values_[place];
  }

  // Made `absent` when it had no value.
  T& at(Tag vertex) {
    if (!in_table_ && hashed_.size() == kMostHashed) move_into_table();
    if (in_table_ && vertex < first_in_table_) reach_down_to(vertex);
    if (!is_in_table(vertex)) {
      const auto place = static_cast<std::uint32_t>(values_.size());
      if (!hashed_.insert(vertex, place)) return values_[hashed_.find(vertex)];
      return values_.emplace_back(absent_);
    }
    const std::size_t at = vertex - first_in_table_;
    if (at >= table_.size()) table_.resize(std::max(at + 1, 2 * table_.size()), absent_);
    return table_[at];
  }

 private:
  static constexpr std::size_t kMostHashed = 4096;
  static constexpr Tag kInTableBelow = Tag{1} << 28;  // as in VertexSet

  bool is_in_table(Tag vertex) const {
    return in_table_ && vertex >= first_in_table_ && vertex < kInTableBelow;
  }

  // As VertexSet does.
  void reach_down_to(Tag vertex) {
    const Tag grown = extent_below(first_in_table_, vertex, table_.size(), kMostHashed);
    if (grown == 0) return;
    table_.insert(table_.begin(), grown, absent_);
    first_in_table_ -= grown;
    std::vector<std::pair<Tag, std::uint32_t>> in_table;
    hashed_.for_each([&](Tag tag, std::uint32_t place) {
      if (is_in_table(tag)) in_table.emplace_back(tag, place);
    });
    for (const auto& [tag, place] : in_table) {
      table_[tag - first_in_table_] = values_[place];
      hashed_.erase(tag);
    }
  }

  void move_into_table() {
    const TagTable hashed = std::exchange(hashed_, {});
    const std::vector<T> values = std::exchange(values_, {});
    first_in_table_ = kInTableBelow;
    hashed.for_each(
        [&](Tag vertex, std::uint32_t) { first_in_table_ = std::min(first_in_table_, vertex); });
    in_table_ = true;
    hashed.for_each([&](Tag vertex, std::uint32_t place) { at(vertex) = values[place]; });
  }

  T absent_;
  bool in_table_ = false;
  Tag first_in_table_ = kNullTag;
  std::vector<T> table_;  // from first_in_table_
  TagTable hashed_;
  std::vector<T> values_;  // of the hashed, in their places
};

}  // namespace host
