// The object store: the one door for changes, and deletion along links.
//
// The indexes are derived from the objects. A change, or its undoing, only marks the object
// stale, and the next query that could find it files it again; so a loop that appends to one
// object stays linear.
#include "system/store.h"

#include <cxxabi.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <limits>
#include <new>
#include <ranges>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "host/system/errors.h"
#include "host/system/text.h"
#include "system/change_log.h"
#include "system/indexes.h"

namespace KXS::OM {
namespace {

using Doomed = Tags;  // sorted

class LinkReader final : public Links {
 public:
  LinkReader(std::optional<Kind> only, Tags& targets) : only_{only}, targets_{targets} {}

 private:
  void visit(Kind kind, Tag& target) override {
    if (target != kNullTag && only_.value_or(kind) == kind) targets_.push_back(target);
  }
  void visit(Kind kind, Tags& list) override {
    for (Tag& target : list) visit(kind, target);
  }
  std::optional<Kind> only_;
  Tags& targets_;
};

class LinkCutter final : public Links {
 public:
  explicit LinkCutter(const Doomed& doomed) : doomed_{doomed} {}

 private:
  void visit(Kind, Tag& target) override {
    if (is_doomed(target)) target = kNullTag;
  }
  void visit(Kind, Tags& list) override {
    std::erase_if(list, [&](Tag target) { return is_doomed(target); });
  }
  bool is_doomed(Tag target) const { return std::ranges::binary_search(doomed_, target); }
  const Doomed& doomed_;
};

// An object's links to one target in one number: the target's tag, and whether the object needs
// it or owns it. Sorted, they lie in the order of their targets, so that a deletion learns what an
// object needs and owns from the store's own filing of it, without reading the object.
using FiledLink = std::uint32_t;
constexpr FiledLink kNeedsIt = 1;
constexpr FiledLink kOwnsIt = 2;
constexpr int kKindBits = 2;
// Far beyond what memory holds.
constexpr std::size_t kMostTags = std::size_t{1} << (32 - kKindBits);

Tag target_of(FiledLink link) { return link >> kKindBits; }

// Whether an object needs one target, found without copying its links.
class NeedFinder final : public Links {
 public:
  explicit NeedFinder(Tag target) : target_{target} {}
  bool found = false;

 private:
  void visit(Kind kind, Tag& target) override {
    if (kind == Kind::kNeeds && target == target_) found = true;
  }
  void visit(Kind kind, Tags& list) override {
    if (kind == Kind::kNeeds && !found) found = std::ranges::find(list, target_) != list.end();
  }
  Tag target_;
};

bool needs_target(const Object& object, Tag target) {
  NeedFinder finder{target};
  const_cast<Object&>(object).links(finder);
  return finder.found;
}

class LinkFiler final : public Links {
 public:
  explicit LinkFiler(Tags& links) : links_{links} {}

 private:
  void visit(Kind kind, Tag& target) override {
    if (target == kNullTag) return;
    const FiledLink kinds = kind == Kind::kNeeds ? kNeedsIt : kind == Kind::kOwns ? kOwnsIt : 0;
    links_.push_back(target << kKindBits | kinds);
  }
  void visit(Kind kind, Tags& list) override {
    for (Tag& target : list) visit(kind, target);
  }
  Tags& links_;
};

// Links mostly come in the order of their tags, as the references were made, but for a few made
// before the others and named last: only what follows the sorted start is sorted, and merged in.
void sort_mostly_sorted(Tags& links) {
  const auto unsorted = std::ranges::is_sorted_until(links);
  if (unsorted == links.end()) return;
  std::sort(unsorted, links.end());
  std::inplace_merge(links.begin(), unsorted, links.end());
}

// Sorted, one for each target, in place of what `links` held. A long list of links tends to be in
// the order of its tags already, as its objects were made, and is then not sorted again.
void file_links(const Object& object, Tags& links) {
  links.clear();
  LinkFiler filer{links};
  const_cast<Object&>(object).links(filer);
  sort_mostly_sorted(links);
  std::size_t kept = 0;
  for (const FiledLink link : links) {
    if (kept > 0 && target_of(links[kept - 1]) == target_of(link)) {
      links[kept - 1] |= link;
    } else {
      links[kept++] = link;
    }
  }
  links.resize(kept);
}

// Sorted, each once, in place of what `targets` held. A long list of links tends to be in the
// order of its tags already, as its objects were made, and is then not sorted again.
void read_targets(const Object& object, std::optional<Links::Kind> only, Tags& targets) {
  targets.clear();
  LinkReader reader{only, targets};
  const_cast<Object&>(object).links(reader);
  if (!std::ranges::is_sorted(targets)) std::ranges::sort(targets);
  targets.erase(std::ranges::unique(targets).begin(), targets.end());
}

Tags targets_of(const Object& object, Links::Kind only) {
  Tags targets;
  read_targets(object, only, targets);
  return targets;
}

std::string class_name(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name{
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
  const std::string_view qualified = name ? name.get() : type.name();
  return std::string{qualified.substr(qualified.rfind(':') + 1)};
}

// A class name as words: "RoutePosition" is "route position".
std::string kind_in_words(const std::type_info& type) {
  std::string words;
  for (const char c : class_name(type)) {
    const bool starts_word = std::isupper(static_cast<unsigned char>(c)) != 0;
    if (starts_word && !words.empty()) words += ' ';
    words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return words;
}

}  // namespace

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

  Tag insert(Tag part, const std::shared_ptr<Object>& object) {
    if (part != kNullTag) read(part);
    admit_change();
    const Tag tag = end_tag();
    if (tag >= kMostTags) throw std::bad_alloc{};
    object->tag_ = tag;
    object->part_ = part;
    object->class_id_ = class_id_of(*object);
    add_room(part, object->class_id_);
    histories_.back().epoch = host::change_log::epoch();
    bring_to_life(tag, object);
    host::change_log::append([this, tag] { bury(tag); });
    created.fire(tag);
    return tag;
  }

  void begin_edit(Tag tag) {
    admit_change();
    History& history = histories_[tag];
    if (host::change_log::is_recording() && history.epoch != host::change_log::epoch()) {
      history.epoch = host::change_log::epoch();
      host::change_log::append(
          [this, tag, image = find(tag)->clone(), revision = history.revision] {
            find(tag)->restore(*image);
            histories_[tag].revision = revision;
            note_change(tag);
            mark_stale(tag);
          });
    }
    ++history.revision;
    note_change(tag);
    mark_stale(tag);
    editing_.push_back(tag);
  }

  void end_edit(Tag tag) {
    const auto open = std::ranges::find(editing_.rbegin(), editing_.rend(), tag);
    if (open != editing_.rend()) editing_.erase(std::next(open).base());
    if (!find(tag)) return;
    note_change(tag);
    mark_stale(tag);
  }

  void destroy(Tags objects) {
    while (!objects.empty()) objects = destroy_with_dependants(objects);
  }

  Tags objects_in(Tag part, detail::ClassTest test) {
    return by_part_.members(part, [&](host::ClassId id, Tag tag) { return test(id, tag); });
  }

  Tags objects_of_type(Tag part, EntityType type) {
    refresh_indexes();
    return by_type_.members_of(part, static_cast<host::ClassId>(type));
  }

  Tags referrers(Tag target, detail::ClassTest test) {
    refresh_indexes();
    return by_target_.members(target, [&](host::ClassId id, Tag tag) { return test(id, tag); });
  }

  Tag first_referrer(Tag target, detail::ClassTest test) {
    refresh_indexes();
    return by_target_.first_member(target,
                                   [&](host::ClassId id, Tag tag) { return test(id, tag); });
  }

  Tags objects_near(Tag part, const Position& position, double radius, detail::ClassTest test) {
    refresh_indexes();
    Tags found = by_position_.within(part, position, radius);
    std::erase_if(found, [&](Tag tag) { return !passes(test, tag); });
    return found;
  }

  Tags objects_crossing(Tag part, const Position& position, double radius, detail::ClassTest test) {
    refresh_indexes();
    Tags found = by_extent_.crossing(part, position, radius);
    std::erase_if(found, [&](Tag tag) { return !passes(test, tag); });
    return found;
  }

  std::uint64_t revision_of(Tag tag) const { return find(tag) ? histories_[tag].revision : 0; }

  std::uint64_t changes_to_class(const std::type_info& type) {
    return class_changes_[class_id_of(type)];
  }

  void watch_revivals(detail::ClassTest test, std::function<void(Tag)> revived) {
    if (revival_watches_.size() + 1 >= std::numeric_limits<Watchers>::digits) {
      throw std::length_error{"too many watches of revivals"};
    }
    revival_watches_.push_back({test, std::move(revived)});
    std::ranges::fill(class_watchers_, 0);
  }

  bool may_come_back(Tag tag) const {
    return tag != kNullTag && tag < live_.size() && !unmade_[tag];
  }

  std::vector<std::string> find_dangling_references() {
    refresh_indexes();
    std::vector<std::string> lines;
    // A target may have been noted twice, as it died and as something came to refer to it.
    Tags targets = std::exchange(possibly_missed_, {});
    std::ranges::sort(targets);
    targets.erase(std::ranges::unique(targets).begin(), targets.end());
    for (const Tag target : targets) {
      if (find(target) || !first_referrer(target, detail::is_of_class<Object>)) continue;
      for (const Tag source : referrers(target, detail::is_of_class<Object>)) {
        lines.push_back(label(source) + " refers to a dead object");
      }
    }
    return lines;
  }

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

  void add_room(Tag part, host::ClassId class_id) {
    live_.push_back({.class_id = class_id, .part = part});
    owners_.emplace_back();
    histories_.emplace_back();
    filings_.emplace_back();
    filed_types_.push_back(EntityType::kNone);
    stale_marks_.push_back(false);
    unmade_.push_back(false);
    gathering_.emplace_back();
  }

  bool passes(detail::ClassTest test, Tag tag) const { return test(live_[tag].class_id, tag); }

  // An injected fault that falls inside a whole operation comes with the first change after it.
  void admit_change() {
    if (++changes < failing_change || failing_change == 0 || whole_operations > 0) return;
    failing_change = 0;
    if (std::uncaught_exceptions() == 0) ERROR_raise(ErrorCode::kInjectedFault);
  }

  // From 1, since 0 is the class id of an object that is not stored.
  host::ClassId class_id_of(const std::type_info& type) {
    const auto next = static_cast<host::ClassId>(class_ids_.size() + 1);
    const host::ClassId id = class_ids_.try_emplace(type, next).first->second;
    if (id >= class_changes_.size()) {
      class_changes_.resize(id + 1, 0);
      class_watchers_.resize(id + 1, 0);
    }
    return id;
  }
  host::ClassId class_id_of(const Object& object) { return class_id_of(typeid(object)); }

  // Of the object's class, as it changes, is made or dies, or any of these is undone.
  void note_change(Tag tag) { ++class_changes_[live_[tag].class_id]; }

  // Neither reads the object, which a large deletion or its undo would otherwise bring into the
  // caches once more for each.
  void bring_to_life(Tag tag, std::shared_ptr<Object> object) {
    detail::Entry& entry = live_[tag];
    entry.object = object.get();
    owners_[tag] = std::move(object);
    by_part_.insert(entry.part, entry.class_id, tag);
    note_change(tag);
    mark_stale(tag);
  }

  // The undo of a creation, which nothing takes back.
  void bury(Tag tag) {
    graveyard.push_back(unlink(tag));
    unmade_[tag] = true;
  }

  // Bit k of a class's word is set when the kth watch covers it; 0 until the class is asked.
  using Watchers = std::uint32_t;
  static constexpr Watchers kWatchersKnown = Watchers{1} << 31;

  void tell_revival(Tag tag) {
    if (revival_watches_.empty()) return;
    const host::ClassId class_id = live_[tag].class_id;
    Watchers& watchers = class_watchers_[class_id];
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

  // Takes the object out of find()'s sight, and gives it.
  std::shared_ptr<Object> unlink(Tag tag) {
    detail::Entry& entry = live_[tag];
    by_part_.erase(entry.part, entry.class_id);
    entry.object = nullptr;
    possibly_missed_.push_back(tag);
    note_change(tag);
    mark_stale(tag);
    return std::move(owners_[tag]);
  }

  // Gives the survivors that turn out not to be viable.
  Tags destroy_with_dependants(const Tags& objects) {
    Tags bereaved;
    const Tags dying = gather_dying(objects, bereaved);
    if (dying.empty()) return {};
    Doomed doomed = dying;
    std::ranges::sort(doomed);

    admit_change();
    for (const Tag tag : dying) {
      if (find(tag)) deleting.fire(tag);
    }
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

  // One inverse for them all, which brings them back in the reverse order. It runs once, and
  // hands each object back to its slot. The graveyard and the inverse share the one list, so that
  // burying and bringing back count no reference in each object, which would read them all again.
  void bury_all(const Tags& dying) {
    using Buried = std::vector<std::pair<Tag, std::shared_ptr<Object>>>;
    auto buried = std::make_shared<Buried>();
    buried->reserve(dying.size());
    for (const Tag tag : dying) {
      if (find(tag)) buried->emplace_back(tag, unlink(tag));
    }
    if (buried->empty()) return;
    graveyard.push_back(buried);
    host::change_log::append([this, buried = std::move(buried)] {
      for (auto& [tag, object] : *buried | std::views::reverse) {
        bring_to_life(tag, std::move(object));
        tell_revival(tag);
      }
    });
  }

  // The objects that die with `objects`, in the order they were found, and the survivors that
  // refer to them, ascending. What each needs and owns is read from its filing, which lies in
  // order of tags, and not from the objects themselves, save those whose edit is still open.
  Tags gather_dying(const Tags& objects, Tags& bereaved) {
    Tags dying;
    const ScopeExit unmark{[&] {
      for (const Tag tag : dying) gathering_[tag].doomed = false;
      for (const Tag tag : bereaved) gathering_[tag].bereaved = false;
    }};
    const auto doom = [&](Tag tag) {
      if (find(tag) && !std::exchange(gathering_[tag].doomed, true)) dying.push_back(tag);
    };
    Tags referring;  // to the one looked at, in room that is kept
    const host::GroupIndex::Wanted any_class = [](host::ClassId, Tag) { return true; };
    std::ranges::for_each(objects, doom);
    refresh_indexes();
    for (std::size_t i = 0; i < dying.size(); ++i) {
      const Tag tag = dying[i];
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
    if (stale_marks_[tag]) return;
    stale_marks_[tag] = true;
    stale_.push_back(tag);
  }

  // An object may be asked where it is, or its type, through a query that files objects or makes
  // new ones: what it gives is taken before the tables by tag are looked at, which may have grown.
  void refresh_indexes() {
    if (stale_.empty()) return;
    for (const Tag tag : std::exchange(stale_, {})) {
      stale_marks_[tag] = false;
      refile_links(tag);
      refile_type(tag);
      refile_whereabouts(tag);
    }
  }

  // An object whose links only grew at the end, as a list that is appended to, files just the new
  // ones: a harness that gains a wire at a time costs a comparison, not a walk of both lists.
  // The links are read into room kept from one object to the next, and copied only where they
  // changed.
  void refile_links(Tag tag) {
    const detail::Entry entry = live_[tag];
    Tags& links = read_links_;
    links.clear();
    if (entry.object) file_links(*entry.object, links);
    auto& filed = filings_[tag].links;
    const auto gain = [&](FiledLink link) {
      const Tag target = target_of(link);
      by_target_.insert(target, entry.class_id, tag);
      if (!find(target)) possibly_missed_.push_back(target);
    };
    const auto lose = [&](FiledLink link) { by_target_.erase(target_of(link), entry.class_id); };
    const bool only_grew =
        links.size() >= filed.size() && std::equal(filed.begin(), filed.end(), links.begin());
    if (only_grew) {
      if (links.size() == filed.size()) return;
      std::for_each(links.begin() + static_cast<std::ptrdiff_t>(filed.size()), links.end(), gain);
    } else {
      // Both are sorted: one walk finds the lost and the gained. A link whose kind changed is
      // lost and gained, and its referrer stays filed.
      auto old = filed.begin();
      auto now = links.begin();
      while (old != filed.end() || now != links.end()) {
        if (now == links.end() || (old != filed.end() && *old < *now)) {
          lose(*old++);
        } else if (old == filed.end() || *now < *old) {
          gain(*now++);
        } else {
          ++old;
          ++now;
        }
      }
    }
    filed.clear();
    for (const FiledLink link : links) filed.push_back(link);
  }

  // Filed under the part that the object lives in, which never changes.
  void refile_type(Tag tag) {
    const detail::Entry entry = live_[tag];
    const bool typed = entry.object && !entry.object->is_occurrence();
    const EntityType type = typed ? entry.object->entity_type() : EntityType::kNone;
    EntityType& filed = filed_types_[tag];
    if (type == filed) return;
    if (filed != EntityType::kNone) by_type_.erase(entry.part, static_cast<host::ClassId>(filed));
    if (type != EntityType::kNone) {
      by_type_.insert(entry.part, static_cast<host::ClassId>(type), tag);
    }
    filed = type;
  }

  // An edit that leaves the object where it was, as most do, leaves its entries as they were.
  void refile_whereabouts(Tag tag) {
    const detail::Entry entry = live_[tag];
    const auto position = entry.object ? entry.object->indexed_position() : std::nullopt;
    const auto extent = entry.object ? entry.object->indexed_extent() : std::nullopt;
    Filing& filing = filings_[tag];
    if (!filing.whereabouts && !position && !extent) return;
    if (!filing.whereabouts) filing.whereabouts = std::make_unique<Whereabouts>();
    Whereabouts& filed = *filing.whereabouts;

    const Placement* placed = filed.placement ? &*filed.placement : nullptr;
    if (!(placed && position && placed->position == *position)) {
      if (placed) by_position_.erase(placed->part, placed->position, tag);
      filed.placement.reset();
      if (position) {
        by_position_.insert(entry.part, *position, tag);
        filed.placement = Placement{entry.part, *position};
      }
    }

    const Spread* spread = filed.spread ? &*filed.spread : nullptr;
    if (!(spread && extent && spread->extent.low == extent->low &&
          spread->extent.high == extent->high)) {
      if (spread) by_extent_.erase(spread->part, spread->extent, tag);
      filed.spread.reset();
      if (extent) {
        by_extent_.insert(entry.part, *extent, tag);
        filed.spread = Spread{entry.part, *extent};
      }
    }
    if (!filed.placement && !filed.spread) filing.whereabouts.reset();
  }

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
  std::vector<Gathering> gathering_;
  std::unordered_map<std::type_index, host::ClassId> class_ids_;
  std::vector<std::uint64_t> class_changes_{0};  // by class id
  std::vector<Watchers> class_watchers_{0};      // by class id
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

std::string Object::describe() const { return class_name(typeid(*this)); }

void destroy(const Tags& objects) { Store::instance().destroy(objects); }
void destroy(Tag object) { destroy(Tags{object}); }
void on_undo(std::function<void()> inverse) { host::change_log::append(std::move(inverse)); }

namespace detail {

namespace {

// A pool's first chunk holds a few blocks, and each next one twice as many, up to about a megabyte.
constexpr std::size_t kFirstChunkBlocks = 8;
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

}  // namespace

void* ObjectPool::take() {
  if (free_ != nullptr) {
    void* const block = free_;
    free_ = *static_cast<void**>(block);
    return block;
  }
  if (next_ == end_) {
    chunk_blocks_ = chunk_blocks_ == 0 ? kFirstChunkBlocks : chunk_blocks_ * 2;
    chunk_blocks_ = std::max<std::size_t>(1, std::min(chunk_blocks_, kChunkBytes / size_));
    const std::size_t bytes = chunk_blocks_ * size_;
    chunks_.reserve(chunks_.size() + 1);
    chunks_.push_back(::operator new (bytes, std::align_val_t{alignment_}));
    next_ = static_cast<std::byte*>(chunks_.back());
    end_ = next_ + bytes;
    ASAN_POISON_MEMORY_REGION(next_, bytes);
  }
  void* const block = std::exchange(next_, next_ + size_);
  ASAN_UNPOISON_MEMORY_REGION(block, size_);
  return block;
}

// A freed block holds the next one of the list. With the address sanitizer it is never used
// again, and stays poisoned, so that every use of a freed object is caught.
void ObjectPool::give(void* block) noexcept {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_POISON_MEMORY_REGION(block, size_);
#else
  *static_cast<void**>(block) = free_;
  free_ = block;
#endif
}

const Object* find(Tag tag) { return Store::instance().find(tag); }
Entry find_entry(Tag tag) { return Store::instance().find_entry(tag); }

Tag insert(Tag part, std::shared_ptr<Object> object) {
  return Store::instance().insert(part, object);
}

void begin_edit(Tag tag) { Store::instance().begin_edit(tag); }
void end_edit(Tag tag) noexcept { Store::instance().end_edit(tag); }

void raise_unreadable(Tag tag, const std::type_info& wanted) {
  if (const Object* object = find(tag)) {
    ERROR_raise(ErrorCode::kWrongObjectClass,
                formatted("The object is a %s, not a %s", kind_in_words(typeid(*object)),
                          kind_in_words(wanted)));
  }
  ERROR_raise(ErrorCode::kInvalidTag,
              formatted("The tag of a %s is %s", kind_in_words(wanted), tag ? "dead" : "null"));
}

Tags objects_in(Tag part, ClassTest test) { return Store::instance().objects_in(part, test); }

Tags objects_of_type(Tag part, EntityType type) {
  return Store::instance().objects_of_type(part, type);
}
Tags referrers(Tag target, ClassTest test) { return Store::instance().referrers(target, test); }
Tag first_referrer(Tag target, ClassTest test) {
  return Store::instance().first_referrer(target, test);
}

Tags objects_near(Tag part, const Position& position, double radius, ClassTest test) {
  return Store::instance().objects_near(part, position, radius, test);
}

Tags objects_crossing(Tag part, const Position& position, double radius, ClassTest test) {
  return Store::instance().objects_crossing(part, position, radius, test);
}

}  // namespace detail
}  // namespace KXS::OM

namespace host {

using om::Store;

CallbackReason<Tag>& object_created() { return Store::instance().created; }
CallbackReason<Tag>& object_deleting() { return Store::instance().deleting; }

Tags linked_objects(Tag object, om::Links::Kind kind) {
  Tags targets = om::targets_of(om::read(object), kind);
  std::erase_if(targets, [](Tag target) { return !om::is_alive(target); });
  return targets;
}

Tags all_objects() {
  Tags objects;
  for (Tag tag = kNullTag; tag < Store::instance().end_tag(); ++tag) {
    if (om::is_alive(tag)) objects.push_back(tag);
  }
  return objects;
}

std::vector<std::string> find_dangling_references() {
  return Store::instance().find_dangling_references();
}

void collect_garbage() { Store::instance().graveyard.clear(); }

WholeOperation::WholeOperation() { ++Store::instance().whole_operations; }
WholeOperation::~WholeOperation() { --Store::instance().whole_operations; }

void fail_nth_change(std::size_t n) {
  Store::instance().failing_change = n == 0 ? 0 : count_changes() + n;
}

std::size_t count_changes() { return Store::instance().changes; }

std::uint64_t revision_of(Tag object) { return Store::instance().revision_of(object); }

std::uint64_t changes_to_class(const std::type_info& type) {
  return Store::instance().changes_to_class(type);
}

void watch_revivals(om::detail::ClassTest test, std::function<void(Tag)> revived) {
  Store::instance().watch_revivals(test, std::move(revived));
}

bool may_come_back(Tag object) { return Store::instance().may_come_back(object); }

}  // namespace host
