// The object store's indexes. They know tags and classes, and nothing of undo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "host/system/objects.h"

namespace host {

using ClassId = std::uint32_t;

// Members filed under a key and grouped by class, so that a query skips whole classes.
class ClassIndex {
 public:
  void insert(Tag key, ClassId class_id, Tag member);
  void erase(Tag key, ClassId class_id, Tag member);
  // `wanted` is asked about one member of each class.
  Tags members(Tag key, const std::function<bool(Tag)>& wanted) const;

 private:
  struct Entry {
    Tag key;
    ClassId class_id;
    Tag member;
    auto operator<=>(const Entry&) const = default;
  };
  std::set<Entry> entries_;
};

// Objects by the part they live in and their entity type, each list in the order of the tags. An
// object leaves its list only on the next query of it, so that filing costs nothing more than an
// append; `is_filed` tells who is still there.
class TypeIndex {
 public:
  using IsFiled = std::function<bool(Tag member, EntityType type)>;

  explicit TypeIndex(IsFiled is_filed) : is_filed_{std::move(is_filed)} {}
  void insert(Tag part, EntityType type, Tag member);
  void erase(Tag part, EntityType type);
  Tags members(Tag part, EntityType type);

 private:
  struct Key {
    Tag part;
    EntityType type;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct List {
    Tags members;
    bool tidy = true;  // ascending, each once, each still filed
  };

  std::unordered_map<Key, List, KeyHash> lists_;
  IsFiled is_filed_;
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

  std::unordered_multimap<Cell, Tag, SpatialIndex::CellHash> cells_;
  std::unordered_multimap<Tag, Tag> sprawling_;  // by part
};

}  // namespace host
