// The object store's class, which the store's files share: its tables by tag, and the small steps
// that creation, deletion and filing all take.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/system/callbacks.h"
#include "host/system/objects.h"
#include "system/indexes.h"
#include "system/small_vector.h"
#include "system/store_links.h"

namespace KXS::OM {

class Store {
 public:
  // Never destroyed: objects may belong to libraries that are gone by then.
  static Store& instance() {
    static Store& store = *new Store;
    return store;
  }

  Object* find(Tag tag) const {
    return tag < live_.size() ? const_cast<Object*>(live_[tag].object) : nullptr;
  }
  detail::Entry find_entry(Tag tag) const {
    return tag < live_.size() ? live_[tag] : detail::Entry{};
  }
  Tag end_tag() const { return static_cast<Tag>(live_.size()); }

  // kNone when the type as filed may not be the object's own: the object has changed since it was
  // filed, an edit is still open, or it is an occurrence, which answers for what it stands for.
  EntityType filed_type(Tag tag) const {
    if (stale_marks_[tag] || !editing_.empty()) return EntityType::kNone;
    return filed_types_[tag];
  }

  Tag insert(Tag part, const std::shared_ptr<Object>& object);
  void begin_edit(Tag tag);
  void end_edit(Tag tag);
  void destroy(Tags objects);

  Tags objects_in(Tag part, detail::ClassTest test);
  Tags objects_of_type(Tag part, EntityType type);
  Tags referrers(Tag target, detail::ClassTest test);
  Tag first_referrer(Tag target, detail::ClassTest test);
  Tags objects_near(Tag part, const Position& position, double radius, detail::ClassTest test);
  Tags objects_crossing(Tag part, const Position& position, double radius, detail::ClassTest test);

  std::uint64_t revision_of(Tag tag) const { return find(tag) ? histories_[tag].revision : 0; }
  bool is_filed(Tag tag) const { return tag < stale_marks_.size() && !stale_marks_[tag]; }
  // Until the next change of any other kind, the object's links stay as they were filed.
  void keep_links(Tag tag) {
    if (stale_marks_[tag] && live_[tag].object) links_kept_[tag] = true;
  }
  std::uint64_t changes_to_class(const std::type_info& type);
  host::ClassId class_number(const std::type_info& type) { return class_id_of(type); }
  // Each class's count of them is taken from their sum, the count of every change in parts.
  std::uint64_t changes_in_parts_but_to(std::span<const host::ClassId> left_out) const;

  void watch_revivals(detail::ClassTest test, std::function<void(Tag)> revived);
  bool may_come_back(Tag tag) const {
    return tag != kNullTag && tag < live_.size() && !unmade_[tag];
  }

  std::vector<std::string> find_dangling_references();

  CallbackReason<Tag> created, deleting;
  std::vector<std::shared_ptr<void>> graveyard;  // objects, or lists of them
  std::size_t changes = 0;
  std::size_t failing_change = 0;
  int whole_operations = 0;

 private:
  struct Placement {
    Tag part;
    Position position;
    bool operator==(const Placement&) const = default;
  };

  struct Spread {
    Tag part;
    Extent extent;
  };

  // What the store keeps of each object lies by tag in tables apart, each read by the work that
  // needs it, so that such work over objects made together reads few places: the object and its
  // class and part (live_), who owns it (owners_), its edits, its filing in the indexes, and
  // whether that is stale.
  struct History {
    std::uint64_t epoch = 0;     // of the last before-image
    std::uint64_t revision = 0;  // counts the edits that no undo has taken back
  };

  struct Whereabouts {
    std::optional<Placement> placement;
    std::optional<Spread> spread;
  };

  struct Filing {
    // Its links, sorted. Most objects name one or two others, which are then kept in place.
    host::SmallVector<FiledLink, 2> links;
    std::unique_ptr<Whereabouts> whereabouts;  // null for an object that is nowhere in space
  };

  Store() { add_room(kNullTag, 0); }  // for the null tag

  void add_room(Tag part, host::ClassId class_id);

  bool passes(detail::ClassTest test, Tag tag) const { return test(live_[tag].class_id, tag); }
  // Those of `found` that pass `test`.
  Tags passing(Tags found, detail::ClassTest test) const {
    std::erase_if(found, [&](Tag tag) { return !passes(test, tag); });
    return found;
  }

  // An injected fault that falls inside a whole operation comes with the first change after it.
  void admit_change();

  // From 1, since 0 is the class id of an object that is not stored.
  host::ClassId class_id_of(const std::type_info& type);
  host::ClassId class_id_of(const Object& object) { return class_id_of(typeid(object)); }

  // Of the object's class, as it changes, is made or dies, or any of these is undone.
  void note_change(Tag tag) {
    const detail::Entry& entry = live_[tag];
    ++class_changes_[entry.class_id];
    if (entry.part == kNullTag) return;
    ++class_changes_in_parts_[entry.class_id];
    ++changes_in_parts_;
  }

  // Neither reads the object, which a large deletion or its undo would otherwise bring into the
  // caches once more for each.
  void bring_to_life(Tag tag, std::shared_ptr<Object> object);

  // The undo of a creation, which nothing takes back.
  void bury(Tag tag);

  // Bit k of a class's word is set when the kth watch covers it; 0 until the class is asked.
  using Watchers = std::uint32_t;
  static constexpr Watchers kWatchersKnown = Watchers{1} << 31;

  void tell_revival(Tag tag);

  // Takes the object out of find()'s sight, and gives it.
  std::shared_ptr<Object> unlink(Tag tag);

  // Gives the survivors that turn out not to be viable.
  Tags destroy_with_dependants(const Tags& objects);

  // One inverse for them all, which brings them back in the reverse order. It runs once, and
  // hands each object back to its slot. The graveyard and the inverse share the one list, so that
  // burying and bringing back count no reference in each object, which would read them all again.
  void bury_all(const Tags& dying);

  // The objects that die with `objects`, in the order they were found, and the survivors that
  // refer to them, ascending. What each needs and owns is read from its filing, which lies in
  // order of tags, and not from the objects themselves, save those whose edit is still open.
  Tags gather_dying(const Tags& objects, Tags& bereaved);

  // An object may be changed through an edit that is still open, and its filing then lags behind.
  bool is_being_edited(Tag object) const {
    return std::ranges::find(editing_, object) != editing_.end();
  }

  // The link filed for `target`, if any.
  const FiledLink* filed_link(Tag object, Tag target) const {
    const auto& links = filings_[object].links;
    const auto found = std::ranges::lower_bound(links, target << kKindBits);
    return found != links.end() && target_of(*found) == target ? &*found : nullptr;
  }

  bool needs(Tag object, Tag target) const {
    if (is_being_edited(object)) return needs_target(*find(object), target);
    const FiledLink* link = filed_link(object, target);
    return link && (*link & kNeedsIt) != 0;
  }

  void mark_stale(Tag tag) {
    links_kept_[tag] = false;
    if (stale_marks_[tag]) return;
    stale_marks_[tag] = true;
    stale_.push_back(tag);
  }

  // An object may be asked where it is, or its type, through a query that files objects or makes
  // new ones: what it gives is taken before the tables by tag are looked at, which may have grown.
  void refresh_indexes() {
    if (!stale_.empty()) refile_stale();
  }
  void refile_stale();

  // An object whose links only grew at the end, as a list that is appended to, files just the new
  // ones: a harness that gains a wire at a time costs a comparison, not a walk of both lists.
  // The links are read into room kept from one object to the next, and copied only where they
  // changed.
  void refile_links(Tag tag);

  // Filed under the part that the object lives in, which never changes.
  void refile_type(Tag tag);

  // An edit that leaves the object where it was, as most do, leaves its entries as they were.
  void refile_whereabouts(Tag tag);

  // What a deletion has found of each object while it gathers the dying; by tag, a byte or two
  // each, so that a large deletion reads little memory.
  struct Gathering {
    bool doomed = false;
    bool bereaved = false;
  };

  // By tag. An object's entry in live_ is what find() reads, null for the dead.
  std::vector<detail::Entry> live_;
  std::vector<std::shared_ptr<Object>> owners_;  // null for the dead
  std::vector<History> histories_;
  std::vector<Filing> filings_;
  // Apart, since tidying a part's list of one type reads that of each.
  std::vector<EntityType> filed_types_;
  std::vector<bool> stale_marks_;
  std::vector<bool> links_kept_;  // of stale objects whose references did not change
  std::vector<Gathering> gathering_;
  std::unordered_map<std::type_index, host::ClassId> class_ids_;
  std::vector<std::uint64_t> class_changes_{0};           // by class id
  std::vector<std::uint64_t> class_changes_in_parts_{0};  // of those that belong to a part
  std::uint64_t changes_in_parts_ = 0;                    // their sum
  std::vector<Watchers> class_watchers_{0};               // by class id
  struct RevivalWatch {
    detail::ClassTest test;
    std::function<void(Tag)> revived;
  };
  std::vector<RevivalWatch> revival_watches_;
  std::vector<bool> unmade_;  // by tag: whether the object's making was undone
  // Each knows its members from the slots: these must be filed before a query of them.
  host::GroupIndex by_part_{[this](Tag, host::ClassId, Tag member) { return find(member); }};
  host::GroupIndex by_target_{[this](Tag target, host::ClassId, Tag member) {
                                return filed_link(member, target) != nullptr;
                              },
                              host::GroupIndex::Keys::kAsManyAsTags};
  host::GroupIndex by_type_{[this](Tag, host::ClassId type, Tag member) {
    return filed_types_[member] == static_cast<EntityType>(type);
  }};
  host::SpatialIndex by_position_;
  host::ExtentIndex by_extent_;
  Tags stale_;
  Tags editing_;          // under edits still open, innermost last
  Tags read_links_;       // room for refile_links
  Tags possibly_missed_;  // dead objects that somebody may still refer to
};

}  // namespace KXS::OM
