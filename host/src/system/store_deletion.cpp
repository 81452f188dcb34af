// Deletion along links, and its undo: the dying are gathered from the store's filing, buried
// together, and brought back together; a watch hears of those of its classes that come back.
#include <algorithm>
#include <iterator>
#include <limits>
#include <ranges>
#include <stdexcept>

#include "system/change_log.h"
#include "system/object_store.h"
#include "system/store.h"

namespace KXS::OM {

// Each round may leave survivors that are no longer viable without their cut links, and these are
// the next round's objects. It ends when a round leaves none.
void Store::destroy(Tags objects) {
  while (!objects.empty()) objects = destroy_with_dependants(objects);
}

Tags Store::destroy_with_dependants(const Tags& objects) {
  Tags bereaved;
  const Tags dying = gather_dying(objects, bereaved);
  // Tags that are all dead or null end here, before admit_change(), so such a call does not count
  // as a change.
  if (dying.empty()) return {};
  // LinkCutter searches by bisection and needs sorted tags, while `dying` keeps the order in which
  // the objects were found.
  Doomed doomed = dying;
  std::ranges::sort(doomed);

  admit_change();
  for (const Tag tag : dying) {
    if (find(tag)) deleting.fire(tag);
  }
  // Filtered only now, because an object first found as bereaved may have been doomed later in the
  // search, and a callback may have deleted others.
  std::erase_if(bereaved,
                [&](Tag tag) { return std::ranges::binary_search(doomed, tag) || !find(tag); });
  LinkCutter cutter{doomed};
  for (const Tag tag : bereaved) edit<Object>(tag)->links(cutter);
  bury_all(dying);

  Tags not_viable;
  std::ranges::copy_if(bereaved, std::back_inserter(not_viable),
                       [&](Tag tag) { return find(tag) && !find(tag)->is_viable(); });
  return not_viable;
}

// A search in widening rings: `dying` is both the result and the queue. What a dying object owns,
// what lies in it as a part and what needs it die too; other referrers go to `bereaved`, to have
// their links cut.
Tags Store::gather_dying(const Tags& objects, Tags& bereaved) {
  Tags dying;
  // The marks live in a table that is kept between calls, so they must be cleared even when an
  // exception leaves the search.
  const ScopeExit unmark{[&] {
    for (const Tag tag : dying) gathering_[tag].doomed = false;
    for (const Tag tag : bereaved) gathering_[tag].bereaved = false;
  }};
  const auto doom = [&](Tag tag) {
    // The mark admits each object once, which also ends the search when objects own or need each
    // other in a circle.
    if (find(tag) && !std::exchange(gathering_[tag].doomed, true)) dying.push_back(tag);
  };
  Tags referring;  // to the one looked at, in room that is kept
  const host::GroupIndex::Wanted any_class = [](host::ClassId, Tag) { return true; };
  std::ranges::for_each(objects, doom);
  refresh_indexes();
  // By index and with the tag copied, since doom() appends to `dying` and may move its elements.
  for (std::size_t i = 0; i < dying.size(); ++i) {
    const Tag tag = dying[i];
    // An object in the middle of an edit may have changed its links since it was filed, so they
    // are read from the object itself. For others the filing serves: an owned target 5 is filed as
    // 5 << 2 | 2 = 22.
    if (is_being_edited(tag)) {
      std::ranges::for_each(targets_of(*find(tag), Links::Kind::kOwns), doom);
    } else {
      for (const FiledLink link : filings_[tag].links) {
        if ((link & kOwnsIt) != 0) doom(target_of(link));
      }
    }
    std::ranges::for_each(objects_in(tag, detail::is_of_class<Object>), doom);
    by_target_.members(tag, any_class, referring);
    for (const Tag referrer : referring) {
      Gathering& marks = gathering_[referrer];
      if (marks.doomed) continue;
      if (needs(referrer, tag)) {
        doom(referrer);
      } else if (!std::exchange(marks.bereaved, true)) {
        bereaved.push_back(referrer);
      }
    }
  }
  std::ranges::sort(bereaved);
  return dying;
}

void Store::bury_all(const Tags& dying) {
  using Buried = std::vector<std::pair<Tag, std::shared_ptr<Object>>>;
  // The graveyard and the undo entry share this list, so clearing the graveyard frees nothing that
  // the entry can still bring back.
  auto buried = std::make_shared<Buried>();
  buried->reserve(dying.size());
  for (const Tag tag : dying) {
    if (find(tag)) buried->emplace_back(tag, unlink(tag));
  }
  if (buried->empty()) return;
  graveyard.push_back(buried);
  host::change_log::append([this, buried = std::move(buried)] {
    // Last buried, first back. Each revival is told at once: of 3 and 8, buried in that order, 8
    // returns first and its watches run while 3 is still dead.
    for (auto& [tag, object] : *buried | std::views::reverse) {
      bring_to_life(tag, std::move(object));
      tell_revival(tag);
    }
  });
}

// The row keeps its part and class, which bring_to_life() and the refiling still need. Ownership
// passes to the caller, and dropping the result would free the object.
std::shared_ptr<Object> Store::unlink(Tag tag) {
  detail::Entry& entry = live_[tag];
  by_part_.erase(entry.part, entry.class_id);
  entry.object = nullptr;
  possibly_missed_.push_back(tag);
  note_change(tag);
  mark_stale(tag);
  return std::move(owners_[tag]);
}

void Store::bring_to_life(Tag tag, std::shared_ptr<Object> object) {
  detail::Entry& entry = live_[tag];
  // Taken before the move below empties `object`.
  entry.object = object.get();
  owners_[tag] = std::move(object);
  by_part_.insert(entry.part, entry.class_id, tag);
  note_change(tag);
  mark_stale(tag);
}

void Store::bury(Tag tag) {
  graveyard.push_back(unlink(tag));
  unmade_[tag] = true;
}

void Store::watch_revivals(detail::ClassTest test, std::function<void(Tag)> revived) {
  // One bit of Watchers is kept for `kWatchersKnown`, so 32 bits would allow 31 watches.
  if (revival_watches_.size() + 1 >= std::numeric_limits<Watchers>::digits) {
    throw std::length_error{"too many watches of revivals"};
  }
  revival_watches_.push_back({test, std::move(revived)});
  // A new watch makes the remembered answers incomplete; 0 has each class asked again.
  std::ranges::fill(class_watchers_, 0);
}

void Store::tell_revival(Tag tag) {
  if (revival_watches_.empty()) return;
  const host::ClassId class_id = live_[tag].class_id;
  Watchers& watchers = class_watchers_[class_id];
  // Zero means not yet asked, while `kWatchersKnown` alone means asked and watched by none. If
  // watches 0 and 2 pass, bits 1 and 4 are added to it.
  if (watchers == 0) {
    watchers = kWatchersKnown;
    for (std::size_t k = 0; k < revival_watches_.size(); ++k) {
      if (revival_watches_[k].test(class_id, tag)) watchers |= Watchers{1} << k;
    }
  }
  if (watchers == kWatchersKnown) return;
  for (std::size_t k = 0; k < revival_watches_.size(); ++k) {
    if ((watchers & Watchers{1} << k) != 0) revival_watches_[k].revived(tag);
  }
}

void destroy(const Tags& objects) { Store::instance().destroy(objects); }
void destroy(Tag object) { destroy(Tags{object}); }

}  // namespace KXS::OM

namespace host {

using om::Store;

void collect_garbage() { Store::instance().graveyard.clear(); }

void watch_revivals(om::detail::ClassTest test, std::function<void(Tag)> revived) {
  Store::instance().watch_revivals(test, std::move(revived));
}

bool may_come_back(Tag object) { return Store::instance().may_come_back(object); }

}  // namespace host
