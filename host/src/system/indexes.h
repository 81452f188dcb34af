// The object store's indexes. They know tags and classes, and nothing of undo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "host/system/objects.h"
#include "host/system/tag_table.h"
#include "system/small_vector.h"

namespace host {

using ClassId = std::uint32_t;

// Members filed under a key in groups, such as their classes, so that a query skips whole groups.
// Each group is a list in the order of the tags. A member leaves its list only when the list is
// next asked for, so that filing and unfiling cost an append or nothing; `is_filed` tells who is
// still there. A key's first group and a group's first members are kept in place, since most keys
// have one group of a few members: a query of them reads one stretch of memory.
class GroupIndex {
 public:
  using IsFiled = std::function<bool(Tag key, ClassId group, Tag member)>;
  // Whether the query wants a group, told by its id and one of its members.
  using Wanted = std::function<bool(ClassId group, Tag member)>;
  // Keys as many as the tags, such as the targets of references, are looked up in a table by tag;
  // fewer, such as parts, in a hash map.
  enum class Keys { kFew, kAsManyAsTags };

  explicit GroupIndex(IsFiled is_filed, Keys keys = Keys::kFew)
      : is_filed_{std::move(is_filed)}, keys_{keys} {}
  void insert(Tag key, ClassId group, Tag member);
  void erase(Tag key, ClassId group);
  // Ascending.
  Tags members(Tag key, const Wanted& wanted);
  // The same, in place of what `members` held, so that a caller who asks often reuses its room.
  void members(Tag key, const Wanted& wanted, Tags& members);
  // The least of them, or null.
  Tag first_member(Tag key, const Wanted& wanted);
  // Those of one group, ascending.
  Tags members_of(Tag key, ClassId group);

 private:
  using Members = SmallVector<Tag, 2>;
  struct Group {
    ClassId id = 0;
    // The members before it left and were passed over; those that came back were filed again
    // at the end. Bits, so that a group stays as small as a tag's first group must be.
    std::uint32_t passed : 30 = 0;
    std::uint32_t sorted : 1 = 1;   // ascending, each once
    std::uint32_t current : 1 = 1;  // each still filed, and none passed over
    Members members;
  };
  using Groups = SmallVector<Group, 1>;

  Groups& groups_at(Tag key);
  Groups* find_groups(Tag key);
  Group& group_of(Tag key, ClassId id);
  const Members& tidied(Tag key, Group& group);
  // A member that is still filed, or null for an empty group; tidies only where it must.
  Tag any_member(Tag key, Group& group);

  std::unordered_map<Tag, Groups> groups_;  // for few keys
  // For as many keys as the tags: by tag, the place of the key's groups in `stored_`, or 0 for a
  // key that has none. Most tags are no key, and cost four bytes, so that the keys that are looked
  // up one after another, such as the objects that die together, lie close together.
  std::vector<std::uint32_t> heads_;
  std::vector<Groups> stored_{1};  // from 1
  IsFiled is_filed_;
  Keys keys_;
};

// Objects by the cube of space that they lie in.
class SpatialIndex {
  friend class ExtentIndex;

 public:
  void insert(Tag part, const om::Position& position, Tag object);
  void erase(Tag part, const om::Position& position, Tag object);
  Tags within(Tag part, const om::Position& centre, double radius) const;

 private:
  struct Cell {
    Tag part;
    std::array<std::int64_t, 3> index;
    bool operator==(const Cell&) const = default;
  };
  struct CellHash {
    std::size_t operator()(const Cell& cell) const;
  };
  struct Occupant {
    Tag object;
    om::Position position;
  };
  static Cell cell_of(Tag part, const om::Position& position, double shift = 0);

  std::unordered_multimap<Cell, Occupant, CellHash> cells_;
};

// Objects by the coarse cubes of space that their extent overlaps. One that would fill too many
// is kept apart, and every query looks at it.
class ExtentIndex {
 public:
  void insert(Tag part, const om::Extent& extent, Tag object);
  void erase(Tag part, const om::Extent& extent, Tag object);
  // Ascending, each once.
  Tags crossing(Tag part, const om::Position& centre, double radius) const;

 private:
  using Cell = SpatialIndex::Cell;
  using Cells = std::vector<Cell>;

  // Null when there would be too many.
  static std::optional<Cells> cells_of(Tag part, const om::Position& low, const om::Position& high);

  // The objects of one cell, in no order, each with its place in the list, so that taking one out
  // costs the same however many share the cell, as the segments inside one small part do.
  class Members {
   public:
    void insert(Tag object);
    // True when none is left.
    bool erase(Tag object);
    const Tags& objects() const { return objects_; }

   private:
    Tags objects_;
    TagTable places_;
  };

  template <typename Key, typename Hash>
  static void erase_from(std::unordered_map<Key, Members, Hash>& map, const Key& key, Tag object);

  std::unordered_map<Cell, Members, SpatialIndex::CellHash> cells_;
  std::unordered_map<Tag, Members> sprawling_;  // by part
};

}  // namespace host
