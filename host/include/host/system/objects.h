// The object store. An object has a tag that is never reused and an address that never moves.
// Every change goes through create(), edit() or destroy(), which is what makes it undoable and
// keeps the indexes true.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "host/system/tag.h"

namespace KXS::OM {

using Position = std::array<double, 3>;

// The corners of a box along the axes that holds an object.
struct Extent {
  Position low;
  Position high;
};

// Collects an object's references to others; see Object::links().
class Links {
 public:
  enum class Kind { kNeeds, kUses, kOwns };

  // This object dies with the target.
  void needs(auto& target) { visit(Kind::kNeeds, target); }
  // When the target dies the reference becomes null, or leaves its list.
  void uses(auto& target) { visit(Kind::kUses, target); }
  // As uses(), and the target dies with this object.
  void owns(auto& target) { visit(Kind::kOwns, target); }

 protected:
  ~Links() = default;

 private:
  virtual void visit(Kind kind, Tag& target) = 0;
  virtual void visit(Kind kind, Tags& targets) = 0;
  // A list that the object keeps in place rather than in a Tags: each reader visits its targets,
  // and one that cuts links moves those it keeps to the front and gives their number.
  virtual std::size_t visit_in_place(Kind kind, std::span<Tag> targets) = 0;
  template <class List>
  requires requires(List& list) { list.erase(list.begin(), list.end()); }
  void visit(Kind kind, List& list) {
    const std::size_t kept = visit_in_place(kind, std::span<Tag>{list.begin(), list.end()});
    list.erase(list.begin() + kept, list.end());
  }
};

// Base of all stored objects. Derive through Stored<>, and keep the class copyable.
class Object {
 public:
  virtual ~Object() = default;

  Tag tag() const { return tag_; }
  Tag part() const { return part_; }  // the owning part; null for an object of the session

  virtual EntityType entity_type() const { return EntityType::kNone; }
  virtual int subtype() const { return 0; }
  // An occurrence stands in one part for an object of another, and answers for it. The store
  // files only the objects that are not occurrences by their entity type.
  virtual bool is_occurrence() const { return false; }
  // The store's number for the object's class, the same for every object of one class; 0 for an
  // object that is not stored.
  std::uint32_t class_id() const { return class_id_; }

  // Names every tag member once. Overrides call their base's first.
  virtual void links(Links&) {}
  // Asked after the object has lost something that it used; false makes it die too.
  virtual bool is_viable() const { return true; }
  // Where objects_near() finds the object.
  virtual std::optional<Position> indexed_position() const { return std::nullopt; }
  // Where objects_crossing() finds an object that spans space, such as a curve.
  virtual std::optional<Extent> indexed_extent() const { return std::nullopt; }
  // One line for the user, without tags. Defaults to the name of the class.
  virtual std::string describe() const;

 private:
  friend class Store;
  virtual std::shared_ptr<Object> clone() const = 0;
  virtual void restore(const Object& image) = 0;

  Tag tag_ = kNullTag;
  Tag part_ = kNullTag;
  std::uint32_t class_id_ = 0;
};

namespace detail {

// Memory for stored objects, one pool for each class. The objects of a class lie side by side in
// the order in which they were made, so that a walk over objects made one after another, such as
// the segments of a path, reads memory in order; freed memory goes to the class's next object.
class ObjectPool {
 public:
  ObjectPool(std::size_t size, std::size_t alignment)
      : size_{std::max(size, sizeof(void*))}, alignment_{alignment} {}
  void* take();
  void give(void* block) noexcept;

 private:
  std::size_t size_;
  std::size_t alignment_;
  std::byte* next_ = nullptr;
  std::byte* end_ = nullptr;
  std::size_t chunk_blocks_ = 0;
  void* free_ = nullptr;       // a list through the freed blocks
  std::vector<void*> chunks_;  // kept, as the pools are, and so never lost
};

// Gives a shared object, with its count, a block of its class's pool.
template <class T>
struct ObjectAllocator {
  using value_type = T;

  ObjectAllocator() = default;
  template <class U>
  // NOLINTNEXTLINE(google-explicit-constructor): allocators convert to their rebound kinds.
  ObjectAllocator(const ObjectAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n != 1) return std::allocator<T>{}.allocate(n);
    return static_cast<T*>(pool().take());
  }
  void deallocate(T* block, std::size_t n) noexcept {
    if (n != 1) return std::allocator<T>{}.deallocate(block, n);
    pool().give(block);
  }
  template <class U>
  bool operator==(const ObjectAllocator<U>&) const noexcept {
    return true;
  }

 private:
  // Never destroyed: objects may be freed while the program ends.
  static ObjectPool& pool() {
    static ObjectPool& instance = *new ObjectPool{sizeof(T), alignof(T)};
    return instance;
  }
};

template <class T, class... Args>
std::shared_ptr<Object> make_object(Args&&... args) {
  return std::allocate_shared<T>(ObjectAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace detail

// Gives `Self` its before-images: struct Port : om::Stored<Port> { ... };
template <class Self, class Base = Object>
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): Attachment derives on Self's behalf.
class Stored : public Base {
 public:
  using Base::Base;

 private:
  std::shared_ptr<Object> clone() const override {
    return detail::make_object<Self>(static_cast<const Self&>(*this));
  }
  void restore(const Object& image) override {
    static_cast<Self&>(*this) = static_cast<const Self&>(image);
  }
};

namespace detail {

const Object* find(Tag tag);

// Whether the objects of one class are Ts; `sample`, a live one of them, is read only the first
// time that the class is asked about.
using ClassTest = bool (*)(std::uint32_t class_id, Tag sample);

// Where T lies within the objects of a class, or kNotOfClass. Whether a class derives from T, and
// where, is the same for all its objects: a dynamic_cast is made on the first that is asked about,
// and remembered, so that later tests read neither the type's name nor the object itself.
inline constexpr std::ptrdiff_t kNotOfClass = std::numeric_limits<std::ptrdiff_t>::min();
inline constexpr std::ptrdiff_t kUnknownClass = kNotOfClass + 1;

// By class id: where T lies in its objects, kNotOfClass, or kUnknownClass until one is asked about.
template <class T>
std::ptrdiff_t& known_offset(std::uint32_t class_id) {
  static std::vector<std::ptrdiff_t> offsets;
  if (class_id >= offsets.size()) offsets.resize(class_id + 1, kUnknownClass);
  return offsets[class_id];
}

template <class T>
std::ptrdiff_t offset_in(const Object& sample) {
  const T* found = dynamic_cast<const T*>(&sample);
  return found ? reinterpret_cast<const char*>(found) - reinterpret_cast<const char*>(&sample)
               : kNotOfClass;
}

template <class T>
std::ptrdiff_t offset_in_class(std::uint32_t class_id, const Object& sample) {
  std::ptrdiff_t& offset = known_offset<T>(class_id);
  if (offset == kUnknownClass) offset = offset_in<T>(sample);
  return offset;
}

// The object, of the class numbered `class_id`, as a T, or null; the object is read only when
// nothing is known of its class.
template <class T>
const T* cast(const Object& object, std::uint32_t class_id) {
  if constexpr (std::is_same_v<T, Object>) {
    return &object;
  } else {
    if (class_id == 0) return dynamic_cast<const T*>(&object);
    const std::ptrdiff_t offset = offset_in_class<T>(class_id, object);
    if (offset == kNotOfClass) return nullptr;
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(&object) + offset);
  }
}

template <class T>
bool is_of_class(std::uint32_t class_id, Tag sample) {
  if constexpr (std::is_same_v<T, Object>) {
    return true;
  } else {
    std::ptrdiff_t& offset = known_offset<T>(class_id);
    if (offset == kUnknownClass) offset = offset_in<T>(*find(sample));
    return offset != kNotOfClass;
  }
}

// An object, null for a null or dead tag, with the number of its class and its part, which the
// store keeps beside it.
struct Entry {
  const Object* object = nullptr;
  std::uint32_t class_id = 0;
  Tag part = kNullTag;
};

Entry find_entry(Tag tag);
// What the object's entity_type() gives, mostly from the store's filing by type, so that asking
// the type of many objects reads a table by tag rather than each object. Raises for a dead tag.
EntityType entity_type(Tag tag);
Tag insert(Tag part, std::shared_ptr<Object> object);
void begin_edit(Tag tag);
void end_edit(Tag tag) noexcept;
[[noreturn]] void raise_unreadable(Tag tag, const std::type_info& wanted);
Tags objects_in(Tag part, ClassTest test);
Tags objects_of_type(Tag part, EntityType type);
Tags referrers(Tag target, ClassTest test);
Tag first_referrer(Tag target, ClassTest test);
Tags objects_near(Tag part, const Position& position, double radius, ClassTest test);
Tags objects_crossing(Tag part, const Position& position, double radius, ClassTest test);

}  // namespace detail

// Null for the null tag, a dead tag or an object of another class.
template <class T = Object>
const T* find(Tag tag) {
  const detail::Entry entry = detail::find_entry(tag);
  return entry.object ? detail::cast<T>(*entry.object, entry.class_id) : nullptr;
}

template <class T>
bool is_a(Tag tag) {
  return find<T>(tag) != nullptr;
}

inline bool is_alive(Tag tag) { return detail::find(tag) != nullptr; }

// Raises where find() gives null.
template <class T = Object>
const T& read(Tag tag) {
  const T* object = find<T>(tag);
  if (!object) detail::raise_unreadable(tag, typeid(T));
  return *object;
}

// Write access to one object. Do not keep it across the setting of an undo mark.
template <class T>
class [[nodiscard]] Edit {
 public:
  explicit Edit(Tag tag) : object_{const_cast<T&>(read<T>(tag))} { detail::begin_edit(tag); }
  ~Edit() { detail::end_edit(object_.tag()); }
  Edit(const Edit&) = delete;
  Edit& operator=(const Edit&) = delete;

  T* operator->() const { return &object_; }
  T& operator*() const { return object_; }

 private:
  T& object_;
};

// om::edit<Port>(tag)->position = p;
template <class T>
Edit<T> edit(Tag tag) {
  return Edit<T>{tag};
}

// Stores `object` in `part`, with which it will die.
template <class T>
Tag create(Tag part, T object) {
  return detail::insert(part, detail::make_object<T>(std::move(object)));
}

// Deletes objects and whatever must die with them; null and dead tags are passed over. Their
// memory stays valid until the host is idle, so a running callback may delete its own object.
void destroy(const Tags& objects);
void destroy(Tag object);

// The queries answer in order of creation, and cost what they find.

template <class T = Object>
Tags objects_in(Tag part) {
  return detail::objects_in(part, detail::is_of_class<T>);
}

// The part's objects of one entity type that are not occurrences.
inline Tags objects_of_type(Tag part, EntityType type) {
  return detail::objects_of_type(part, type);
}

// The objects of class T whose links name `target`.
template <class T = Object>
Tags referrers(Tag target) {
  return detail::referrers(target, detail::is_of_class<T>);
}

// The first of them, or null: a lookup that copies nothing.
template <class T = Object>
Tag first_referrer(Tag target) {
  return detail::first_referrer(target, detail::is_of_class<T>);
}

template <class T = Object>
Tags objects_near(Tag part, const Position& position, double radius) {
  return detail::objects_near(part, position, radius, detail::is_of_class<T>);
}

// Those whose extent comes within `radius` of `position`: the candidates, for the caller to test
// against the object's own shape.
template <class T = Object>
Tags objects_crossing(Tag part, const Position& position, double radius) {
  return detail::objects_crossing(part, position, radius, detail::is_of_class<T>);
}

// Logs how to take back a change to something outside the store. Call it before the change.
void on_undo(std::function<void()> inverse);

// The name that the user gave the object on the console, else its description.
std::string label(Tag object);

}  // namespace KXS::OM

namespace om = KXS::OM;
