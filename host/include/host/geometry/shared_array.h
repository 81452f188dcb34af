// An array of values whose copies share them a block at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

/// A copy costs a pointer for each block of values, and a change copies only the block that it
/// falls in, and only while another copy holds that block: so the many versions of a long array
/// that differ near one end, as the undo records of a spline that grows a point at a time do,
/// keep one copy of what they have in common.
template <class T>
class SharedArray {
 public:
  SharedArray() = default;
  SharedArray(std::initializer_list<T> values) { append({values.begin(), values.size()}); }
  explicit SharedArray(std::span<const T> values) { append(values); }
  SharedArray(std::size_t count, const T& value) { resize(count, value); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T& operator[](std::size_t i) const { return (*blocks_[i / kBlock])[i % kBlock]; }
  const T& front() const { return (*this)[0]; }
  const T& back() const { return (*this)[size_ - 1]; }

  void set(std::size_t i, const T& value) { own(i / kBlock)[i % kBlock] = value; }
  void push_back(const T& value) {
    if (size_ % kBlock == 0) add_block();
    own(blocks_.size() - 1).push_back(value);
    ++size_;
  }
  void append(std::span<const T> values) {
    for (const T& value : values) push_back(value);
  }
  /// Adds `count` copies of `value` at the end.
  void append(std::size_t count, T value) {
    while (count > 0) {
      if (size_ % kBlock == 0) add_block();
      Block& block = own(blocks_.size() - 1);
      const std::size_t fits = std::min(count, kBlock - block.size());
      for (std::size_t i = 0; i < fits; ++i) block.push_back(value);
      size_ += fits;
      count -= fits;
    }
  }
  void resize(std::size_t count, const T& value = T{}) {
    if (count > size_) return append(count - size_, value);
    blocks_.resize((count + kBlock - 1) / kBlock);
    if (count % kBlock != 0) own(blocks_.size() - 1).resize(count % kBlock);
    size_ = count;
  }
  /// Puts `values` in place of the elements [from, to).
  void replace(std::size_t from, std::size_t to, std::span<const T> values) {
    if (to - from == values.size()) {
      for (std::size_t i = 0; i < values.size(); ++i) set(from + i, values[i]);
      return;
    }
    std::vector<T> after;
    after.reserve(size_ - to);
    for (std::size_t i = to; i < size_; ++i) after.push_back((*this)[i]);
    resize(from);
    append(values);
    append(after);
  }

  std::vector<T> to_vector() const {
    std::vector<T> values;
    values.reserve(size_);
    for (std::size_t i = 0; i < size_; ++i) values.push_back((*this)[i]);
    return values;
  }

  friend bool operator==(const SharedArray& a, const SharedArray& b) {
    if (a.size_ != b.size_) return false;
    for (std::size_t i = 0; i < a.size_; ++i) {
      if (!(a[i] == b[i])) return false;
    }
    return true;
  }

 private:
  // A power of two, which a block that grows by doubling reaches with no room to spare.
  static constexpr std::size_t kBlock = 128;
  using Block = std::vector<T>;

  // Only the first block grows as it fills, so that a short array stays small.
  void add_block() {
    auto block = std::make_shared<Block>();
    if (!blocks_.empty()) block->reserve(kBlock);
    blocks_.push_back(std::move(block));
  }

  Block& own(std::size_t block) {
    std::shared_ptr<Block>& held = blocks_[block];
    if (held.use_count() > 1) {
      auto copy = std::make_shared<Block>();
      copy->reserve(held->capacity());
      copy->assign(held->begin(), held->end());
      held = std::move(copy);
    }
    return *held;
  }

  // Each full but the last.
  std::vector<std::shared_ptr<Block>> blocks_;
  std::size_t size_ = 0;
};
