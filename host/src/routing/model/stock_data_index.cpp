// The stock data of a part found by their characteristics, as the search for a stock definition
// finds them once for each stock that it is given.
//
// The index of a part is made when it is first asked for, and forgotten when any stock data has
// changed, come or gone since, or an undo has done so: a search costs what it finds, and a series
// of them that changes no stock data reads each stock data once.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/routing/characteristics.h"
#include "routing/model/stock.h"
#include "system/store.h"

namespace host {
namespace {

std::size_t mixed(std::size_t key, std::size_t more) {
  return key ^ (more + 0x9e3779b97f4a7c15U + (key << 6U) + (key >> 2U));
}

// Equal for equal values, which are of one type and alike.
std::size_t key_of(const CharxValue& value) {
  const auto type = static_cast<std::size_t>(value.GetType());
  switch (value.GetType()) {
    case CharxType::kInteger:
      return mixed(type, std::hash<int>{}(value.GetInteger()));
    case CharxType::kReal: {
      const double real = value.GetReal();
      return mixed(type, std::hash<double>{}(real == 0 ? 0.0 : real));  // -0 is 0
    }
    case CharxType::kString:
    case CharxType::kReference:
      break;
  }
  return mixed(type, std::hash<std::string>{}(value.GetString()));
}

// Equal for maps that are equal: the same titles, spelt alike, with equal values.
std::size_t key_of(const CharxMap& charx) {
  std::size_t key = charx.size();
  for (const auto& [title, value] : charx) {
    key = mixed(mixed(key, std::hash<std::string>{}(title)), key_of(value));
  }
  return key;
}

CharxMap characteristics_of(Tag data) {
  return ROUTE_AskAllCharx(data, CharxOption::kKeepReferences);
}

class StockDataIndex {
 public:
  // The first stock data of the part, in the order in which they were made, with just these
  // characteristics.
  Tag find(Tag part, const CharxMap& charx) {
    const std::vector<Entry>& entries = of(part);
    const auto [first, last] = std::ranges::equal_range(entries, key_of(charx), {}, &Entry::key);
    for (auto entry = first; entry != last; ++entry) {
      if (characteristics_of(entry->data) == charx) return entry->data;
    }
    return kNullTag;
  }

 private:
  struct Entry {
    std::size_t key;
    Tag data;
  };

  // By key, and those of one key in the order in which they were made.
  const std::vector<Entry>& of(Tag part) {
    const std::uint64_t changes = changes_to_class<StockData>();
    if (changes != changes_) {
      by_part_.clear();
      changes_ = changes;
    }
    const auto [found, is_new] = by_part_.try_emplace(part);
    std::vector<Entry>& entries = found->second;
    if (is_new) {
      for (const Tag data : om::objects_in<StockData>(part)) {
        entries.push_back({key_of(characteristics_of(data)), data});
      }
      std::ranges::stable_sort(entries, {}, &Entry::key);
    }
    return entries;
  }

  std::uint64_t changes_ = std::numeric_limits<std::uint64_t>::max();  // when they were made
  std::unordered_map<Tag, std::vector<Entry>> by_part_;
};

}  // namespace

Tag find_stock_data(Tag part, const CharxMap& charx) {
  static StockDataIndex& index = *new StockDataIndex;
  return index.find(part, charx);
}

}  // namespace host
