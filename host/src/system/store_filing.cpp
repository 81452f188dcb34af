// The store's filing of objects in its indexes. The indexes are derived from the objects. A
// change, or its undoing, only marks the object stale, and the next query that could find it files
// it again; so a loop that appends to one object stays linear.
#include <algorithm>

#include "system/object_store.h"
#include "system/store.h"

namespace KXS::OM {

void Store::refile_stale() {
  for (const Tag tag : std::exchange(stale_, {})) {
    stale_marks_[tag] = false;
    const bool links_kept = links_kept_[tag];
    links_kept_[tag] = false;
    if (!links_kept) refile_links(tag);
    refile_type(tag);
    refile_whereabouts(tag);
  }
}

void Store::refile_links(Tag tag) {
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

void Store::refile_type(Tag tag) {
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

void Store::refile_whereabouts(Tag tag) {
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

std::vector<std::string> Store::find_dangling_references() {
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

}  // namespace KXS::OM

std::vector<std::string> host::find_dangling_references() {
  return om::Store::instance().find_dangling_references();
}
