// A vector that keeps its first few elements in place, so that a short list costs no allocation
// and is read without following a pointer to another part of memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace host {

template <class T, std::uint32_t kInPlace>
class SmallVector {
 public:
  SmallVector() = default;
  SmallVector(const SmallVector& other) { append(other.begin(), other.end()); }
  SmallVector(SmallVector&& other) noexcept { take(other); }
  SmallVector& operator=(const SmallVector& other) {
    if (this != &other) {
      clear();
      append(other.begin(), other.end());
    }
    return *this;
  }
  SmallVector& operator=(SmallVector&& other) noexcept {
    if (this != &other) {
      clear();
      release();
      take(other);
    }
    return *this;
  }
  ~SmallVector() {
    clear();
    release();
  }

  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& front() { return data_[0]; }
  T& back() { return data_[size_ - 1]; }
  const T& front() const { return data_[0]; }
  const T& back() const { return data_[size_ - 1]; }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    if (size_ == capacity_) grow();
    T* added = std::construct_at(data_ + size_, std::forward<Args>(args)...);
    ++size_;
    return *added;
  }
  void push_back(const T& value) { emplace_back(value); }

  // Removes [first, last), as std::vector::erase does; std::erase_if needs it.
  T* erase(T* first, T* last) {
    T* const kept_end = std::move(last, end(), first);
    std::destroy(kept_end, end());
    size_ = static_cast<std::uint32_t>(kept_end - data_);
    return first;
  }

  void clear() {
    std::destroy(begin(), end());
    size_ = 0;
  }

  friend bool operator==(const SmallVector& a, const SmallVector& b) {
    return std::ranges::equal(a, b);
  }

 private:
  bool in_place() const { return data_ == reinterpret_cast<const T*>(in_place_); }
  T* place() { return reinterpret_cast<T*>(in_place_); }

  template <class It>
  void append(It first, It last) {
    for (; first != last; ++first) emplace_back(*first);
  }

  void grow() {
    const std::uint32_t capacity = capacity_ * 2;
    T* const moved = std::allocator<T>{}.allocate(capacity);
    std::uninitialized_move(begin(), end(), moved);
    std::destroy(begin(), end());
    release();
    data_ = moved;
    capacity_ = capacity;
  }

  void release() {
    if (!in_place()) std::allocator<T>{}.deallocate(data_, capacity_);
    data_ = place();
    capacity_ = kInPlace;
  }

  // Leaves `other` empty and in place.
  void take(SmallVector& other) {
    if (other.in_place()) {
      std::uninitialized_move(other.begin(), other.end(), place());
      size_ = other.size_;
      other.clear();
    } else {
      data_ = std::exchange(other.data_, other.place());
      size_ = std::exchange(other.size_, 0);
      capacity_ = std::exchange(other.capacity_, kInPlace);
    }
  }

  T* data_ = place();
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = kInPlace;
  alignas(T) std::byte in_place_[kInPlace * sizeof(T)];
};

// As std::erase.
template <class T, std::uint32_t kInPlace>
std::size_t erase(SmallVector<T, kInPlace>& list, const T& value) {
  const auto removed = std::ranges::remove(list, value);
  const auto count = static_cast<std::size_t>(removed.size());
  list.erase(removed.begin(), removed.end());
  return count;
}

}  // namespace host
