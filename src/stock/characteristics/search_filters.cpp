// The filters that Characteristic Search offers, and the part of the library that it searches.
#include "stock/characteristics/search_filters.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "host/routing/characteristics.h"
#include "host/routing/stock.h"

namespace {

using KXS::Routing::ReuseNode;
using Titles = std::set<std::string, LessIgnoringCase>;

// These name or measure one particular object, and no replacement would share them.
const Titles& excluded_titles() {
  using namespace charx_title;
  static const Titles titles{kPartName,     kMemberName,  kSymbolPartName, kComponentName,
                             kReferenceSet, kApplication, kStockPartId,    kUniqueId,
                             kReferenceId,  kNoReport,    kLength};
  return titles;
}

struct LibraryBranch {
  const ReuseNode& root;
  const ReuseNode& start;
};

LibraryBranch branch_of(LibraryKind kind) {
  const auto& library = KXS::Routing::ReuseLibraryDatabase::Get();
  const AppView* view = ROUTE_ask_current_app_view();
  switch (kind) {
    case LibraryKind::kStock:
      return {library.GetStockRoot(), ROUTE_ask_app_view_start_stock_node(view)};
    case LibraryKind::kSpaceReservation:
      return {library.GetSpaceResRoot(), ROUTE_ask_app_view_start_space_reservation_node(view)};
    case LibraryKind::kFillerStock:
      return {library.GetFillerRoot(), ROUTE_ask_app_view_start_filler_node(view)};
    case LibraryKind::kOverstock:
      return {library.GetOverstockRoot(), ROUTE_ask_app_view_start_overstock_node(view)};
    default:
      return {library.GetPartRoot(), ROUTE_ask_app_view_start_part_node(view)};
  }
}

// Every title that a node at or below the root uses. Neighbouring entries mostly have the same
// titles in the same order, so that a title met at the same place in the entry before is known.
class TitleGathering {
 public:
  explicit TitleGathering(const ReuseNode& root) { gather(root); }

  Titles titles;

 private:
  void gather(const ReuseNode& node) {
    std::size_t place = 0;
    for (const auto& [title, value] : node.GetCharacteristics()) {
      if (place == last_.size()) last_.push_back(nullptr);
      if (!last_[place] || *last_[place] != title) titles.insert(title);
      last_[place++] = &title;
    }
    for (const ReuseNode& child : node.GetChildren()) gather(child);
  }

  std::vector<const std::string*> last_;  // the titles of the last node met, by place
};

// A stock's own characteristics go before those of its stock data.
CharxMap characteristics_of(Tag object) {
  CharxMap charx = ROUTE_AskAllCharx(object);
  if (KXS::Routing::IsStock(object)) {
    if (const Tag data = KXS::Routing::GetStockData(object)) charx.merge(ROUTE_AskAllCharx(data));
  }
  return charx;
}

void keep_shared_with(CharxMap& charx, const CharxMap& other) {
  std::erase_if(charx, [&](const auto& characteristic) {
    const CharxValue* value = ROUTE_FindByTitleInCharx(other, characteristic.first);
    return !value || !ROUTE_CompareCharx(*value, characteristic.second);
  });
}

Titles synonyms_of(const CharxMap& charx) {
  Titles synonyms;
  for (const auto& [title, value] : charx) synonyms.insert(ROUTE_AskCharxSynonym(title));
  return synonyms;
}

}  // namespace

std::vector<SearchFilter> offered_filters(LibraryKind kind, std::span<const Tag> objects,
                                          const CharxMap& preset) {
  const bool from_objects = preset.empty() && !objects.empty();
  CharxMap shared = from_objects ? characteristics_of(objects.front()) : preset;
  const Titles synonyms = synonyms_of(shared);
  if (from_objects) {
    for (const Tag other : objects.subspan(1)) keep_shared_with(shared, characteristics_of(other));
  }

  const Titles library_titles = TitleGathering{branch_of(kind).root}.titles;
  std::vector<SearchFilter> filters;
  for (const auto& [title, value] : shared) {
    if (library_titles.contains(title) && !excluded_titles().contains(title) &&
        !synonyms.contains(title)) {
      filters.push_back({title, value});
    }
  }
  return filters;
}

std::vector<CharxMap> find_matches(LibraryKind kind, std::span<const SearchFilter> filters) {
  CharxMap wanted;
  for (const SearchFilter& filter : filters) {
    if (filter.checked) wanted.emplace(filter.title, filter.value);
  }
  if (wanted.empty()) return {};
  return ROUTE_MatchCharxInPlib(branch_of(kind).start, wanted);
}
