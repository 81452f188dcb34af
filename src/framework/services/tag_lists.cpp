// Lists of tags that several commands share.
#include "framework/services/tag_lists.h"

#include <algorithm>
#include <utility>
#include <vector>

Tags first_of_each(Tags objects) {
  // A list in order of tag, as many are, holds its repeats side by side.
  if (std::ranges::is_sorted(objects)) {
    objects.erase(std::ranges::unique(objects).begin(), objects.end());
    return objects;
  }
  std::vector<std::pair<Tag, std::size_t>> by_tag;
  by_tag.reserve(objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) by_tag.emplace_back(objects[i], i);
  std::ranges::sort(by_tag);
  std::vector<std::size_t> firsts;
  firsts.reserve(by_tag.size());
  for (std::size_t i = 0; i < by_tag.size(); ++i) {
    if (i == 0 || by_tag[i].first != by_tag[i - 1].first) firsts.push_back(by_tag[i].second);
  }
  std::ranges::sort(firsts);
  Tags kept;
  kept.reserve(firsts.size());
  for (const std::size_t i : firsts) kept.push_back(objects[i]);
  return kept;
}
