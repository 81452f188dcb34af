// Selection lists: objects in the order in which they were selected, each at most once.
// Finding, adding and removing an entry take constant time.
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>

#include "host/system/tag.h"
#include "host/ui/pick_position.h"

struct SEL_selected_object_s {
  Tag object = kNullTag;
  EntityType type{};
  int subtype = 0;
  PickPoint pick;
  /// False for what only a navigator can select, such as a feature without geometry.
  bool selectable = true;
};

/// An entry for `object` with its entity type and subtype, as if picked nowhere.
SEL_selected_object_s SEL_initialize_selected_object(Tag object);

class SEL_list_s {
 public:
  SEL_list_s() = default;
  SEL_list_s(const SEL_list_s& other);
  SEL_list_s(SEL_list_s&&) = default;
  SEL_list_s& operator=(const SEL_list_s& other) { return *this = SEL_list_s{other}; }
  SEL_list_s& operator=(SEL_list_s&&) = default;
  ~SEL_list_s() = default;

  // Oldest first.
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  Tags tags() const;

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  /// Null when the list is empty.
  const SEL_selected_object_s* newest() const { return empty() ? nullptr : &entries_.back(); }

 private:
  friend const SEL_selected_object_s* SEL_find_in_list(const SEL_list_s&, Tag);
  friend bool SEL_add_to_list(SEL_list_s&, const SEL_selected_object_s&);
  friend bool SEL_find_and_remove_from_list(SEL_list_s&, Tag);

  std::list<SEL_selected_object_s> entries_;
  std::unordered_map<Tag, std::list<SEL_selected_object_s>::iterator> index_;
};

/// Null when the object is not in the list.
const SEL_selected_object_s* SEL_find_in_list(const SEL_list_s& list, Tag object);

// Adding and removing leave the highlight alone, and answer whether the list changed.
bool SEL_add_to_list(SEL_list_s& list, const SEL_selected_object_s& entry);
bool SEL_add_to_list(SEL_list_s& list, Tag object);
bool SEL_find_and_remove_from_list(SEL_list_s& list, Tag object);

/// Unhighlights every entry and empties the list. Assigning `{}` empties it quietly.
void SEL_free_list(SEL_list_s& list);

/// The highlight that picking gives an object: a stock shows it on its bodies. Objects that are
/// gone are passed over.
void SEL_highlight_single(Tag object);
void SEL_unhighlight_single(Tag object);
