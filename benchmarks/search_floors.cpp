/*
 * Builds the filter rows and match rows of a library search with direct host calls, all inside the
 * returned closure. The library's titles are gathered first, then used to choose which of the
 * valve's characteristics become filters, and those filters select the matches.
 */
#include "search_floors.h"

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/part/entity_types.h"
#include "host/routing/application_view.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/characteristics.h"
#include "host/routing/part_library.h"
#include "host/system/text.h"
#include "host/ui/messages.h"

namespace bench {
namespace {

using Titles = std::set<std::string, LessIgnoringCase>;

// What the valve offers to search on, and the one the user leaves out.
const std::array<const char*, 4> kFilters{"MATERIAL", "NPS", "PART_NUMBER", "PART_TYPE"};

// Visits the node and then all its descendants; the set ignores case, so titles that differ only
// in case are held once.
void gather_titles(const KXS::Routing::ReuseNode& node, Titles& titles) {
  for (const auto& [title, value] : node.GetCharacteristics()) titles.insert(title);
  for (const KXS::Routing::ReuseNode& child : node.GetChildren()) gather_titles(child, titles);
}

}  // namespace

Work valves_like_the_placed_one_found() {
  return [] {
    // The model must hold at least one component, and the first one found is taken as the valve.
    const Tag valve = RM_cycle_entities_by_type(RM_ask_current_part(), EntityType::kComponent)[0];
    const CharxMap charx = ROUTE_AskAllCharx(valve);
    const KXS::Routing::ReuseNode& parts = KXS::Routing::ReuseLibraryDatabase::Get().GetPartRoot();
    Titles titles;
    gather_titles(parts, titles);

    Tag filter_control = kNullTag;
    const KXS::TL_tree_list& filters = tree_of_one_column(filter_control, "Characteristic");
    CharxMap wanted;
    for (const char* title : kFilters) {
      const CharxValue* value = ROUTE_FindByTitleInCharx(charx, title);
      if (!value || !titles.contains(title)) continue;
      add_row(filters, nullptr, title);
      // The part number gets a row but is no condition: four usable filters give four rows and
      // three conditions. The string_view makes this compare characters, not pointers.
      if (title != std::string_view{charx_title::kPartNumber}) wanted.emplace(title, *value);
    }

    Tag match_control = kNullTag;
    const KXS::TL_tree_list& matches = tree_of_one_column(match_control, "Part Number");
    // Matching starts at the application view's part node, while the titles came from the
    // library's part root.
    const std::vector<CharxMap> found = ROUTE_MatchCharxInPlib(
        ROUTE_ask_app_view_start_part_node(ROUTE_ask_current_app_view()), wanted);
    for (const CharxMap& match : found)
      add_row(matches, nullptr, ROUTE_FindPartNumberInCharx(match));
    mtStatusAreaImmediate(formatted("Found %d matches", found.size()));
    MT_delete_tree_control(match_control);
    MT_delete_tree_control(filter_control);
  };
}

}  // namespace bench
