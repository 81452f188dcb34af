// The store's readers of an object's links.
#include "system/store_links.h"

#include <algorithm>

namespace KXS::OM {
namespace {

class LinkReader final : public Links {
 public:
  LinkReader(std::optional<Kind> only, Tags& targets) : only_{only}, targets_{targets} {}

 private:
  void visit(Kind kind, Tag& target) override {
    if (target != kNullTag && only_.value_or(kind) == kind) targets_.push_back(target);
  }
  void visit(Kind kind, Tags& list) override { visit_in_place(kind, list); }
  std::size_t visit_in_place(Kind kind, std::span<Tag> list) override {
    for (Tag& target : list) visit(kind, target);
    return list.size();
  }
  std::optional<Kind> only_;
  Tags& targets_;
};

class NeedFinder final : public Links {
 public:
  explicit NeedFinder(Tag target) : target_{target} {}
  bool found = false;

 private:
  void visit(Kind kind, Tag& target) override {
    if (kind == Kind::kNeeds && target == target_) found = true;
  }
  void visit(Kind kind, Tags& list) override { visit_in_place(kind, list); }
  std::size_t visit_in_place(Kind kind, std::span<Tag> list) override {
    if (kind == Kind::kNeeds && !found) found = std::ranges::find(list, target_) != list.end();
    return list.size();
  }
  Tag target_;
};

class LinkFiler final : public Links {
 public:
  explicit LinkFiler(Tags& links) : links_{links} {}

 private:
  void visit(Kind kind, Tag& target) override {
    if (target == kNullTag) return;
    const FiledLink kinds = kind == Kind::kNeeds ? kNeedsIt : kind == Kind::kOwns ? kOwnsIt : 0;
    links_.push_back(target << kKindBits | kinds);
  }
  void visit(Kind kind, Tags& list) override { visit_in_place(kind, list); }
  std::size_t visit_in_place(Kind kind, std::span<Tag> list) override {
    for (Tag& target : list) visit(kind, target);
    return list.size();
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

// Sorted, each once, in place of what `targets` held. A long list of links tends to be in the
// order of its tags already, as its objects were made, and is then not sorted again.
void read_targets(const Object& object, std::optional<Links::Kind> only, Tags& targets) {
  targets.clear();
  LinkReader reader{only, targets};
  const_cast<Object&>(object).links(reader);
  if (!std::ranges::is_sorted(targets)) std::ranges::sort(targets);
  targets.erase(std::ranges::unique(targets).begin(), targets.end());
}

}  // namespace

bool needs_target(const Object& object, Tag target) {
  NeedFinder finder{target};
  const_cast<Object&>(object).links(finder);
  return finder.found;
}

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

Tags targets_of(const Object& object, Links::Kind only) {
  Tags targets;
  read_targets(object, only, targets);
  return targets;
}

}  // namespace KXS::OM
