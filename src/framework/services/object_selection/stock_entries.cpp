// The entries of Specify Stock: the stock on some segments, grouped by kind and named.
#include "framework/services/object_selection/stock_entries.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "framework/services/object_selection/tracked_selection.h"
#include "host/routing/characteristics.h"
#include "host/routing/stock.h"
#include "host/routing/wires.h"
#include "host/system/natural_order.h"
#include "host/system/tag_table.h"

namespace {

using Entry = ROUTE_specify_stock_entry_s;
using KXS::Routing::GetStockData;

constexpr std::uint32_t kNone = host::TagTable::kAbsent;

// Each entry knows its stock data. Equal stocks share theirs, so a stock is compared only with
// the entries of its data, which are chained in the order they were made.
std::vector<Entry> group_equal_stocks(const Tags& stocks) {
  std::vector<Entry> entries;
  host::TagTable first_of_data;
  // Holds for each entry the next one with the same data, or kNone at the end of the chain.
  std::vector<std::uint32_t> next_of_data;  // by entry
  for (const Tag stock : stocks) {
    const Tag data = GetStockData(stock);
    std::uint32_t last = kNone;
    std::uint32_t at = first_of_data.find(data);
    // Comparing with the first stock is enough, as the others in the entry were found equal to it.
    // `last` trails `at`, so when the chain runs out it is the entry to link from. With entries 0
    // and 2 chained for some data, an unequal stock leaves last at 2, becomes entry 3, say, and
    // next_of_data[2] is set to 3.
    while (at != kNone && !ROUTE_is_stock_equal(entries[at].stocks.front(), stock)) {
      last = std::exchange(at, next_of_data[at]);
    }
    if (at != kNone) {
      entries[at].stocks.push_back(stock);
      continue;
    }
    const auto added = static_cast<std::uint32_t>(entries.size());
    entries.push_back({.stocks = {stock}, .definition = {.stock_data = data}});
    next_of_data.push_back(kNone);
    if (last == kNone) {
      first_of_data.insert(data, added);
    } else {
      next_of_data[last] = added;
    }
  }
  return entries;
}

// The part number, or else the harness's identifier, or else whatever identifies the part.
std::optional<std::string> identifier_of(Tag stock, const CharxMap& charx) {
  if (std::string number = ROUTE_FindPartNumberInCharx(charx); !number.empty()) return number;
  if (const Tags harnesses = ROUTE_ask_stock_harness(stock); !harnesses.empty()) {
    const auto id =
        KXS::Routing::AttributesManager::GetAttribute(harnesses.front(), charx_title::kUniqueId);
    // A harness without this identifier falls through to the part's.
    if (id) return ROUTE_GetCharxValueStr(*id);
  }
  const std::optional<Characteristic> part_id = ROUTE_AskPartIdCharx(charx);
  if (!part_id) return std::nullopt;
  return part_id->first + ROUTE_GetCharxValueStr(part_id->second);
}

std::string name_of(Tag stock, Tag data) {
  const CharxMap charx = ROUTE_AskAllCharx(data);
  std::string name = ROUTE_FindAppInCharx(charx);
  if (const auto identifier = identifier_of(stock, charx)) {
    // An application "X" with identifier "12" gives "X:12"; with either one missing the other
    // stands alone, without the colon.
    name += (name.empty() ? "" : ":") + *identifier;
  }
  return name;
}

ROUTE_stock_def_s definition_of(Tag stock, Tag data) {
  return {.wires = ES_ROUTE_ask_stock_wires(stock),
          .charx = KXS::Routing::Routing_CopyUStringCharxMapToLegacy(ROUTE_AskAllCharx(stock)),
          .stock_kind = ROUTE_ask_stock_kind(stock),
          .stock_data = data};
}

// Needs the entries sorted, since it compares neighbours. "A", "A", "B" become "A(0)", "A(1)",
// "B". Names change after the end of their group is found, so the comparison still sees the plain
// ones.
void number_like_names(std::vector<Entry>& entries) {
  for (auto first = entries.begin(); first != entries.end();) {
    const auto last = std::find_if(first + 1, entries.end(), [&](const Entry& entry) {
      return KX_STRING_compare_num(first->name, entry.name) != 0;
    });
    if (last - first > 1) {
      for (auto entry = first; entry != last; ++entry)
        entry->name += formatted("(%d)", entry - first);
    }
    first = last;
  }
}

}  // namespace

std::vector<Entry> gather_stock_entries(std::span<const Tag> objects) {
  std::vector<Entry> entries = group_equal_stocks(stock_on_segments(objects));
  for (Entry& entry : entries) {
    const Tag data = entry.definition.stock_data;
    entry.name = name_of(entry.stocks.front(), data);
    // Replaces the whole definition, which so far held just the stock data; `data` was copied out
    // above to survive that. The first stock speaks for the entry, as the rest are equal to it.
    entry.definition = definition_of(entry.stocks.front(), data);
  }
  // Being stable, the sort numbers like names in the order their entries were found.
  std::ranges::stable_sort(entries, {}, &Entry::name);
  number_like_names(entries);
  return entries;
}
