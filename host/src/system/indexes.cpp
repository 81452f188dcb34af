#include "system/indexes.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace host {

GroupIndex::Groups& GroupIndex::groups_at(Tag key) {
  if (keys_ == Keys::kFew) return groups_[key];
  if (key >= heads_.size()) {
    // Grows by a quarter at a time, where a vector would double.
    if (key >= heads_.capacity()) heads_.reserve(key + 1 + key / 4);
    heads_.resize(key + 1);
  }
  std::uint32_t& head = heads_[key];
  if (head == 0) {
    head = static_cast<std::uint32_t>(stored_.size());
    stored_.emplace_back();
  }
  return stored_[head];
}

GroupIndex::Groups* GroupIndex::find_groups(Tag key) {
  if (keys_ == Keys::kAsManyAsTags) {
    const std::uint32_t head = key < heads_.size() ? heads_[key] : 0;
    return head == 0 ? nullptr : &stored_[head];
  }
  const auto found = groups_.find(key);
  return found == groups_.end() ? nullptr : &found->second;
}

GroupIndex::Group& GroupIndex::group_of(Tag key, ClassId id) {
  Groups& groups = groups_at(key);
  const auto found = std::ranges::find(groups, id, &Group::id);
  if (found != groups.end()) return *found;
  return groups.emplace_back(Group{.id = id});
}

void GroupIndex::insert(Tag key, ClassId group, Tag member) {
  Group& list = group_of(key, group);
  if (!list.members.empty() && member <= list.members.back()) list.sorted = false;
  list.members.push_back(member);
}

void GroupIndex::erase(Tag key, ClassId group) { group_of(key, group).current = false; }

const GroupIndex::Members& GroupIndex::tidied(Tag key, Group& group) {
  Members& members = group.members;
  if (!group.current) {
    members.erase(members.begin(), members.begin() + group.passed);
    group.passed = 0;
    members.erase(std::remove_if(members.begin(), members.end(),
                                 [&](Tag member) { return !is_filed_(key, group.id, member); }),
                  members.end());
    group.current = true;
  }
  if (!group.sorted) {
    std::ranges::sort(members);
    members.erase(std::ranges::unique(members).begin(), members.end());
    group.sorted = true;
  }
  return members;
}

// Passes over the members that left at the front once, without moving those behind them:
// deleting a class's oldest one at a time would otherwise tidy or shift the whole group at each
// deletion.
Tag GroupIndex::any_member(Tag key, Group& group) {
  Members& members = group.members;
  if (group.current) return members.empty() ? kNullTag : members.front();
  std::size_t live = group.passed;
  while (live < members.size() && !is_filed_(key, group.id, members.begin()[live])) ++live;
  if (live == members.size()) {
    members.clear();
    group.passed = 0;
    group.sorted = true;
    group.current = true;
    return kNullTag;
  }
  group.passed = static_cast<std::uint32_t>(live);
  return members.begin()[live];
}

Tags GroupIndex::members(Tag key, const Wanted& wanted) {
  Tags members;
  this->members(key, wanted, members);
  return members;
}

void GroupIndex::members(Tag key, const Wanted& wanted, Tags& members) {
  members.clear();
  Groups* const groups = find_groups(key);
  if (groups == nullptr) return;
  for (Group& group : *groups) {
    const Tag member = any_member(key, group);
    if (member == kNullTag || !wanted(group.id, member)) continue;
    const Members& listed = tidied(key, group);
    const std::ptrdiff_t taken = std::ssize(members);
    members.insert(members.end(), listed.begin(), listed.end());
    // Each group is in order already, and a key has a few: merging each into those before it
    // costs a pass, where sorting them all would cost many.
    const auto added = members.begin() + taken;
    if (taken > 0 && *(added - 1) > *added)
      std::inplace_merge(members.begin(), added, members.end());
  }
}

Tag GroupIndex::first_member(Tag key, const Wanted& wanted) {
  Groups* const groups = find_groups(key);
  if (groups == nullptr) return kNullTag;
  Tag first = kNullTag;
  for (Group& group : *groups) {
    const Tag member = any_member(key, group);
    if (member == kNullTag || !wanted(group.id, member)) continue;
    const Tag least = tidied(key, group).front();
    if (first == kNullTag || least < first) first = least;
  }
  return first;
}

Tags GroupIndex::members_of(Tag key, ClassId group) {
  Groups* const groups = find_groups(key);
  if (groups == nullptr) return {};
  const auto listed = std::ranges::find(*groups, group, &Group::id);
  if (listed == groups->end()) return {};
  const Members& members = tidied(key, *listed);
  return {members.begin(), members.end()};
}

std::size_t SpatialIndex::CellHash::operator()(const Cell& cell) const {
  constexpr std::size_t kPrime = 1000003;
  std::size_t hash = cell.part;
  for (const std::int64_t index : cell.index) hash = hash * kPrime + std::size_t(index);
  return hash;
}

namespace {

// Cells are one unit wide and centred on whole numbers, where models tend to have their points.
// Far out, where the coordinates that can be told apart lie more than a unit apart, each of them
// has a cell of its own, numbered in order; so points however far out share no cell by accident.
std::int64_t cell_along(double along) {
  constexpr double kFarOut = 0x1p62;
  if (std::isnan(along)) return 0;
  const double distance = std::abs(along);
  if (distance < kFarOut) return std::llround(along);
  // Up to infinity this stays below the largest cell number, so a walk over cells cannot overflow.
  const std::int64_t beyond =
      std::bit_cast<std::int64_t>(distance) - std::bit_cast<std::int64_t>(kFarOut);
  const std::int64_t cell = (std::int64_t{1} << 62) + beyond;
  return along < 0 ? -cell : cell;
}

}  // namespace

SpatialIndex::Cell SpatialIndex::cell_of(Tag part, const om::Position& position, double shift) {
  Cell cell{part, {}};
  for (std::size_t axis = 0; axis < 3; ++axis) {
    cell.index[axis] = cell_along(position[axis] + shift);
  }
  return cell;
}

void SpatialIndex::insert(Tag part, const om::Position& position, Tag object) {
  cells_.insert({cell_of(part, position), {object, position}});
}

void SpatialIndex::erase(Tag part, const om::Position& position, Tag object) {
  const auto [first, last] = cells_.equal_range(cell_of(part, position));
  const auto entry = std::find_if(first, last, [&](auto& e) { return e.second.object == object; });
  if (entry != last) cells_.erase(entry);
}

Tags SpatialIndex::within(Tag part, const om::Position& centre, double radius) const {
  Tags found;
  const auto take_if_near = [&](const Occupant& occupant) {
    const om::Position& p = occupant.position;
    if (std::hypot(p[0] - centre[0], p[1] - centre[1], p[2] - centre[2]) <= radius) {
      found.push_back(occupant.object);
    }
  };

  const bool scanning_is_cheaper = std::pow(2 * radius, 3) > double(cells_.size());
  if (scanning_is_cheaper) {
    for (const auto& [cell, occupant] : cells_) {
      if (cell.part == part) take_if_near(occupant);
    }
  } else {
    const auto low = cell_of(part, centre, -radius).index;
    const auto high = cell_of(part, centre, radius).index;
    for (auto x = low[0]; x <= high[0]; ++x) {
      for (auto y = low[1]; y <= high[1]; ++y) {
        for (auto z = low[2]; z <= high[2]; ++z) {
          const auto [first, last] = cells_.equal_range({part, {x, y, z}});
          std::for_each(first, last, [&](auto& entry) { take_if_near(entry.second); });
        }
      }
    }
  }
  std::ranges::sort(found);
  return found;
}

namespace {

constexpr double kExtentCellSize = 1000;  // model units
constexpr std::size_t kMostCellsOfOne = 4096;

// Coarse cells, numbered far out as the fine ones are.
std::int64_t extent_cell(double along) { return cell_along(std::floor(along / kExtentCellSize)); }

}  // namespace

std::optional<ExtentIndex::Cells> ExtentIndex::cells_of(Tag part, const om::Position& low,
                                                        const om::Position& high) {
  std::array<std::int64_t, 3> first{};
  std::array<std::int64_t, 3> last{};
  double count = 1;
  for (std::size_t axis = 0; axis < 3; ++axis) {
    first[axis] = extent_cell(low[axis]);
    last[axis] = std::max(first[axis], extent_cell(high[axis]));
    count *= double(last[axis]) - double(first[axis]) + 1;
  }
  if (count > double(kMostCellsOfOne)) return std::nullopt;

  Cells cells;
  for (auto x = first[0]; x <= last[0]; ++x) {
    for (auto y = first[1]; y <= last[1]; ++y) {
      for (auto z = first[2]; z <= last[2]; ++z) cells.push_back({part, {x, y, z}});
    }
  }
  return cells;
}

void ExtentIndex::Members::insert(Tag object) {
  if (places_.insert(object, static_cast<std::uint32_t>(objects_.size()))) {
    objects_.push_back(object);
  }
}

bool ExtentIndex::Members::erase(Tag object) {
  const std::uint32_t at = places_.find(object);
  if (at != TagTable::kAbsent) {
    places_.erase(object);
    if (at + 1 != objects_.size()) {
      objects_[at] = objects_.back();
      places_.renumber(objects_[at], at);
    }
    objects_.pop_back();
  }
  return objects_.empty();
}

template <typename Key, typename Hash>
void ExtentIndex::erase_from(std::unordered_map<Key, Members, Hash>& map, const Key& key,
                             Tag object) {
  const auto found = map.find(key);
  if (found != map.end() && found->second.erase(object)) map.erase(found);
}

void ExtentIndex::insert(Tag part, const om::Extent& extent, Tag object) {
  if (const auto cells = cells_of(part, extent.low, extent.high)) {
    for (const Cell& cell : *cells) cells_[cell].insert(object);
  } else {
    sprawling_[part].insert(object);
  }
}

void ExtentIndex::erase(Tag part, const om::Extent& extent, Tag object) {
  if (const auto cells = cells_of(part, extent.low, extent.high)) {
    for (const Cell& cell : *cells) erase_from(cells_, cell, object);
  } else {
    erase_from(sprawling_, part, object);
  }
}

Tags ExtentIndex::crossing(Tag part, const om::Position& centre, double radius) const {
  Tags found;
  const auto take = [&](const Members& members) {
    found.insert(found.end(), members.objects().begin(), members.objects().end());
  };
  const om::Position low{centre[0] - radius, centre[1] - radius, centre[2] - radius};
  const om::Position high{centre[0] + radius, centre[1] + radius, centre[2] + radius};
  if (const auto cells = cells_of(part, low, high)) {
    for (const Cell& cell : *cells) {
      if (const auto members = cells_.find(cell); members != cells_.end()) take(members->second);
    }
  } else {
    for (const auto& [cell, members] : cells_) {
      if (cell.part == part) take(members);
    }
  }
  if (const auto members = sprawling_.find(part); members != sprawling_.end())
    take(members->second);
  std::ranges::sort(found);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace host
