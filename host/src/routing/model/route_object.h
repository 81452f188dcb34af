// What the stored objects of the routing model have in common.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "geometry/facets.h"
#include "host/part/occurrences.h"
#include "host/routing/control_points.h"
#include "host/system/objects.h"

namespace host {

// Properties that the stand-in only stores: other products set them, and commands test them.
enum class Flag {
  // Segments
  kBuiltIn,
  kEccentric,
  kFold,
  kGapArc,
  kLegacySpline,
  kTerminal,
  // Corners
  kConstrained,
  // Ports
  kDivision,
  // Stock
  kDuctReinforcement,
  kFlexed,  // or a segment
  kInterval,
  kTransition,
  // Stock data
  kBundle,
  kInternal,
  kNotRound,
  // Runs
  kActive,
  kAssembleRun,
  // Part managers
  kFormboardData,
  kLogical,
  kPermanent,
  kPortConversionPending,
  kStockConversionPending,
};

// How the console and part files spell the values of an enumeration.
template <class Enum>
struct Spelling {
  Enum value;
  std::string_view word;
};

template <class Enum>
using Spellings = std::span<const Spelling<Enum>>;

template <class Enum>
std::string word_for(Spellings<Enum> spellings, Enum value) {
  for (const auto& spelling : spellings) {
    if (spelling.value == value) return std::string{spelling.word};
  }
  return {};
}

template <class Enum>
std::optional<Enum> value_for(Spellings<Enum> spellings, std::string_view word) {
  for (const auto& spelling : spellings) {
    if (spelling.word == word) return spelling.value;
  }
  return std::nullopt;
}

Spellings<Flag> flag_spellings();

class Flags {
 public:
  bool has(Flag flag) const { return (bits_ & bit(flag)) != 0; }
  void set(Flag flag, bool on = true) { bits_ = on ? bits_ | bit(flag) : bits_ & ~bit(flag); }

 private:
  static std::uint32_t bit(Flag flag) { return 1U << static_cast<int>(flag); }
  std::uint32_t bits_ = 0;
};

// Those that follow others are never out of date: a path whose pieces disagree on where they meet
// is no path, so an update that cannot recompute one fails.
struct RouteObject : om::Object {
  Flags flags;
};

// Like om::find and om::read, but an occurrence stands for its prototype. An object that is no
// occurrence, as most are, is looked up once.
template <class T>
const T* find_prototype(Tag object) {
  const om::detail::Entry entry = om::detail::find_entry(object);
  if (!entry.object) return nullptr;
  if (const auto* occurrence = om::detail::cast<Proxy>(*entry.object, entry.class_id)) {
    return om::find<T>(occurrence->proxied());
  }
  return om::detail::cast<T>(*entry.object, entry.class_id);
}

template <class T>
const T& read_prototype(Tag object) {
  if (const T* found = find_prototype<T>(object)) return *found;
  return om::read<T>(OCC_ask_prototype_of_occ(object));  // which raises
}

// The objects of class T that refer to `object`, or to its prototype.
template <class T>
Tags users_of(Tag object) {
  return om::referrers<T>(OCC_ask_prototype_of_occ(object));
}

// False too for an object that is no T.
template <class T = RouteObject>
bool has_flag(Tag object, Flag flag) {
  const T* found = find_prototype<T>(object);
  return found && found->flags.has(flag);
}

inline Tag first_of(std::span<const Tag> objects) {
  return objects.empty() ? kNullTag : objects.front();
}

// What a route position follows.
struct Derivation {
  DerivationKind kind = DerivationKind::kNone;
  Tag object = kNullTag;
  double fraction = 0.0;  // along a curve or the arc of a bend
  // While `object` lies outside the follower's part: that part's occurrence in the same tree.
  Tag context = kNullTag;

  // A derivation for an object of the work part, from `object` as the user picked it.
  static Derivation from_pick(DerivationKind kind, Tag object, double fraction = 0.0);

  // Where it leads, in the follower's coordinates; and which way, when the object has a direction.
  Vec3 position() const;
  std::optional<Vec3> direction() const;

 private:
  Transform into_part() const;
};

// A control point, a port or an anchor: a place that the spatial index knows.
struct RoutePosition : RouteObject, Located, Smart {
  Vec3 position;
  Derivation derivation;

  void links(om::Links& links) override {
    links.uses(derivation.object);
    links.uses(derivation.context);
  }
  std::optional<om::Position> indexed_position() const override { return to_position(position); }
  Vec3 location() const override { return position; }

  std::optional<SO_parms> parms() const override;
  void drop_parms() override { derivation = {}; }
  void update() override;
  bool may_be_out_of_date() const override { return false; }
};

}  // namespace host
