// The object store. An object has a tag that is never reused and an address that never moves.
// Every change goes through create(), edit() or destroy(), which is what makes it undoable and
// keeps the indexes true.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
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

// Gives `Self` its before-images: struct Port : om::Stored<Port> { ... };
template <class Self, class Base = Object>
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): Attachment derives on Self's behalf.
class Stored : public Base {
 public:
  using Base::Base;

 private:
  std::shared_ptr<Object> clone() const override {
    return std::shared_ptr<Object>{static_cast<Object*>(new Self(static_cast<const Self&>(*this)))};
  }
  void restore(const Object& image) override {
    static_cast<Self&>(*this) = static_cast<const Self&>(image);
  }
};

namespace detail {

using ClassTest = bool (*)(const Object&);

// The object as a T, or null. Whether a class derives from T, and where T lies within it, is the
// same for all its objects: a dynamic_cast is made once for each class, and remembered.
template <class T>
const T* cast(const Object& object) {
  if constexpr (std::is_same_v<T, Object>) {
    return &object;
  } else {
    constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    constexpr std::ptrdiff_t kNotOfClass = kUnknown + 1;
    const std::uint32_t class_id = object.class_id();
    if (class_id == 0) return dynamic_cast<const T*>(&object);
    static std::vector<std::ptrdiff_t> offsets;  // by class id
    if (class_id >= offsets.size()) offsets.resize(class_id + 1, kUnknown);
    std::ptrdiff_t& offset = offsets[class_id];
    const auto* start = reinterpret_cast<const char*>(&object);
    if (offset == kUnknown) {
      const T* found = dynamic_cast<const T*>(&object);
      offset = found ? reinterpret_cast<const char*>(found) - start : kNotOfClass;
    }
    return offset == kNotOfClass ? nullptr : reinterpret_cast<const T*>(start + offset);
  }
}

template <class T>
bool is_of_class(const Object& object) {
  return cast<T>(object) != nullptr;
}

const Object* find(Tag tag);
Tag insert(Tag part, Object* adopted);
void begin_edit(Tag tag);
void end_edit(Tag tag) noexcept;
[[noreturn]] void raise_unreadable(Tag tag, const std::type_info& wanted);
Tags objects_in(Tag part, ClassTest test);
Tags objects_of_type(Tag part, EntityType type);
Tags referrers(Tag target, ClassTest test);
Tags objects_near(Tag part, const Position& position, double radius, ClassTest test);
Tags objects_crossing(Tag part, const Position& position, double radius, ClassTest test);

}  // namespace detail

// Null for the null tag, a dead tag or an object of another class.
template <class T = Object>
const T* find(Tag tag) {
  const Object* object = detail::find(tag);
  return object ? detail::cast<T>(*object) : nullptr;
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
  return detail::insert(part, new T(std::move(object)));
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
