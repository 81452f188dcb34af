// Searching the part library.
#include "routing/site/part_library.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <unordered_map>

#include "host/part/attributes.h"
#include "host/routing/characteristics.h"
#include "host/system/errors.h"
#include "system/settings.h"

using host::LibraryTree;
using KXS::Routing::ReuseNode;

namespace {

// Searches walk the trees of the current view's library, and the matching search first flattens a
// tree into a table of numbers that is kept with its start node. ROUTE_MatchCharxInPlib turns the
// wanted values into numbers of the same table, scans the entries in tree order, and then applies
// the filters of the discipline, the specification and the run. The database class changes the
// specification and the run filters in the current view, which later searches read. Apart from
// that, this map holds remembered characteristics by library kind, which the two functions at the
// end update.
std::map<LibraryKind, CharxMap> environments;

// Goes depth first, a node before its children, and stops at the first hit, so a parent wins over
// a matching child. The pointer leads into the tree itself and lasts only as long as the node
// does.
const ReuseNode* find_node(const ReuseNode& node,
                           const std::function<bool(const ReuseNode&)>& is_wanted) {
  if (is_wanted(node)) return &node;
  for (const ReuseNode& child : node.GetChildren()) {
    if (const ReuseNode* found = find_node(child, is_wanted)) return found;
  }
  return nullptr;
}

const ReuseNode& root_of(LibraryTree::Index tree) {
  return host::current_view().library[tree].root;
}

const ReuseNode& start_of(const AppView* view, LibraryTree::Index index) {
  const LibraryTree& tree = host::view_or_defaults(view).library[index];
  const ReuseNode* start = tree.root.FindByIdentifier(tree.start);
  // A start identifier that is not in the tree falls back on the root, so a search then covers the
  // whole tree instead of failing.
  return start ? *start : tree.root;
}

// The filters of the current discipline and of the current specification.
std::vector<host::Filter> filters_in_force() {
  const AppView& view = host::current_view();
  std::vector<host::Filter> filters;
  // The marker for no discipline is not an index into the list, so it has to be kept out here.
  if (view.current_discipline != kNoDiscipline) {
    filters = view.disciplines[view.current_discipline].filters;
  }
  for (const host::LibrarySelection& specification : view.specifications) {
    // Does not stop at the first hit: if two specifications share the name, the filters of both
    // apply.
    if (specification.name != view.current_specification) continue;
    std::ranges::copy(specification.filters, std::back_inserter(filters));
  }
  std::ranges::copy(view.run_filters, std::back_inserter(filters));
  return filters;
}

bool has_value(const CharxMap& entry, const std::string& title, const CharxValue& wanted) {
  const auto has_it_as = [&](const std::string& entry_title) {
    const CharxValue* value = ROUTE_FindByTitleInCharx(entry, entry_title);
    return value && ROUTE_CompareCharx(*value, wanted);
  };
  // The title itself is tried first, then its other titles. An entry passes if the value under any
  // one of them compares equal, even if another of them has a different value.
  return has_it_as(title) || std::ranges::any_of(host::other_titles_for(title), has_it_as);
}

}  // namespace

namespace KXS::Routing {

// Each characteristic of an entry as a title and a text numbered in the table, or a number, so
// that a search reads one array in the library's order rather than every entry's map.
struct SearchTable {
  // Stands for a title or text that the table lacks. Numbers are given out from 0 upward, so a
  // real one would reach it only after more than four billion entries.
  static constexpr std::uint32_t kUnknown = UINT32_MAX;

  struct Value {
    std::uint32_t title = 0;
    CharxType type = CharxType::kString;
    // The type above tells which member is in use: number for an integer or a real, text for the
    // rest. Reading the other one is not allowed.
    union {
      std::uint32_t text;  // of a text or a reference
      double number;       // of an integer or a real
    };
  };

  struct Entry {
    const ReuseNode* node = nullptr;
    // Two entries with 3 and 2 values have the ends 3 and 5, so the second one's values are at 3
    // and 4. Entries must therefore be read in order, or with the end of the one before at hand.
    std::uint32_t end = 0;  // its values are those from the end of the one before to here
  };

  std::uint32_t title_of(const std::string& title) const {
    const auto found = titles.find(title);
    return found == titles.end() ? kUnknown : found->second;
  }
  std::uint32_t text_of(const std::string& text) const {
    const auto found = texts.find(text);
    return found == texts.end() ? kUnknown : found->second;
  }

  std::uint32_t numbered_title(const std::string& title) {
    // The size is taken before the insertion, so the first title gets 0 and the next new one 1. A
    // known title keeps its number, also if it is spelled in another case, because the map ignores
    // case.
    return titles.try_emplace(title, static_cast<std::uint32_t>(titles.size())).first->second;
  }
  std::uint32_t numbered_text(const std::string& text) {
    // Texts, unlike titles, are told apart by case here: "Steel" and "STEEL" get two numbers and
    // do not match each other.
    return texts.try_emplace(text, static_cast<std::uint32_t>(texts.size())).first->second;
  }

  void add(const ReuseNode& node) {
    // A node without characteristics, such as a mere folder, gets no entry, but its children are
    // still visited.
    if (!node.GetCharacteristics().empty()) {
      for (const auto& [title, value] : node.GetCharacteristics()) {
        Value flat{.title = numbered_title(title), .type = value.GetType()};
        if (is_number_type(flat.type)) {
          flat.number = value.GetReal();
        } else {
          flat.text = numbered_text(value.GetString());
        }
        values.push_back(flat);
      }
      // Must follow the loop, since the end is the number of values once this node's own are in.
      // The children come after it, so their values do not mix with these.
      entries.push_back({&node, static_cast<std::uint32_t>(values.size())});
    }
    for (const ReuseNode& child : node.GetChildren()) add(child);
  }

  static bool is_number_type(CharxType type) {
    return type == CharxType::kInteger || type == CharxType::kReal;
  }

  std::vector<Entry> entries;
  std::vector<Value> values;
  std::map<std::string, std::uint32_t, LessIgnoringCase> titles;
  std::unordered_map<std::string, std::uint32_t> texts;
};

const SearchTable& search_table_of(const ReuseNode& start) {
  // Built at the first search from this node and reused afterwards. The table points at the nodes
  // and copies their values, so it is right only as long as the tree below the start stays in
  // place and unchanged. Another start node has a table of its own.
  if (!start.search_table_.table) {
    auto table = std::make_shared<SearchTable>();
    table->add(start);
    start.search_table_.table = std::move(table);
  }
  return *start.search_table_.table;
}

}  // namespace KXS::Routing

namespace {

using KXS::Routing::SearchTable;

// A wanted value, with the numbers in the table of its title, its synonyms and its text.
struct Wanted {
  // Looks up numbers without adding any, so the shared table stays as it is. A number has no text
  // to look up and gets the unknown mark instead.
  Wanted(const SearchTable& table, const std::string& title, const CharxValue& wanted)
      : value{wanted},
        text{SearchTable::is_number_type(wanted.GetType()) ? SearchTable::kUnknown
                                                           : table.text_of(wanted.GetString())} {
    titles.push_back(table.title_of(title));
    for (const std::string& other : host::other_titles_for(title)) {
      titles.push_back(table.title_of(other));
    }
    // Titles that no entry has cannot be met. If none is left, the value matches no entry, and the
    // search finds nothing.
    std::erase(titles, SearchTable::kUnknown);
  }

  // As ROUTE_CompareCharx tells of the two values.
  bool is_met_by(const SearchTable::Value& flat) const {
    if (std::ranges::find(titles, flat.title) == titles.end()) return false;
    if (SearchTable::is_number_type(flat.type)) {
      // The table keeps integers as doubles, which hold an int exactly, so the cast back loses
      // nothing. The value gets its own type again because the comparison works on characteristic
      // values.
      const CharxValue number = flat.type == CharxType::kInteger
                                    ? CharxValue{static_cast<int>(flat.number)}
                                    : CharxValue{flat.number};
      return ROUTE_CompareCharx(number, value);
    }
    // Kinds must agree: a reference does not match a string of the same text. The test for the
    // unknown mark keeps a text that is missing from the table from matching.
    return flat.type == value.GetType() && text != SearchTable::kUnknown && flat.text == text;
  }

  std::vector<std::uint32_t> titles;
  CharxValue value;
  std::uint32_t text;
};

}  // namespace

namespace host {

// Several kinds share a tree: wires, cables, shields and conduits are all found in the stock tree.
// A kind without a case of its own is looked for among the parts.
LibraryTree::Index tree_of(LibraryKind kind) {
  switch (kind) {
    case LibraryKind::kStock:
    case LibraryKind::kWire:
    case LibraryKind::kCable:
    case LibraryKind::kShield:
    case LibraryKind::kConduit:
      return LibraryTree::kStock;
    case LibraryKind::kSpaceReservation:
      return LibraryTree::kSpaceReservations;
    case LibraryKind::kFillerStock:
      return LibraryTree::kFillers;
    case LibraryKind::kOverstock:
      return LibraryTree::kOverstock;
    default:
      return LibraryTree::kParts;
  }
}

const ReuseNode& start_node(LibraryKind kind) {
  return start_of(ROUTE_ask_current_app_view(), tree_of(kind));
}

const CharxMap* find_library_entry(const std::string& part_number) {
  // Trees are tried in the order in which the library holds them, and the first hit ends the
  // search. The whole tree is searched from its root, without regard to the start node or the
  // filters in force. The pointer leads into the library; null means no such part number.
  for (const LibraryTree& tree : current_view().library) {
    const ReuseNode* node = tree.root.FindByCharacteristic(charx_title::kPartNumber, part_number);
    if (node) return &node->GetCharacteristics();
  }
  return nullptr;
}

// Asking for a kind that has no environment yet creates an empty one, so there is always a map to
// refer to.
const CharxMap& charx_environment(LibraryKind kind) { return environments[kind]; }

}  // namespace host

namespace KXS::Routing {

bool ReuseDragDrop::dropDisabled = false;

ReuseNode::ReuseNode(std::string identifier, CharxMap characteristics,
                     std::vector<ReuseNode> children)
    : identifier_{std::move(identifier)},
      characteristics_{std::move(characteristics)},
      children_{std::move(children)} {}

const ReuseNode* ReuseNode::FindByIdentifier(const std::string& identifier) const {
  return find_node(*this, [&](const ReuseNode& node) { return node.identifier_ == identifier; });
}

const ReuseNode* ReuseNode::FindByCharacteristic(const std::string& title,
                                                 const CharxValue& value) const {
  return find_node(
      *this, [&](const ReuseNode& node) { return has_value(node.characteristics_, title, value); });
}

ReuseLibraryDatabase& ReuseLibraryDatabase::Get() {
  static ReuseLibraryDatabase database;
  return database;
}

const ReuseNode& ReuseLibraryDatabase::GetPartRoot() const { return root_of(LibraryTree::kParts); }

const ReuseNode& ReuseLibraryDatabase::GetStockRoot() const { return root_of(LibraryTree::kStock); }

const ReuseNode& ReuseLibraryDatabase::GetSpaceResRoot() const {
  return root_of(LibraryTree::kSpaceReservations);
}

const ReuseNode& ReuseLibraryDatabase::GetFillerRoot() const {
  return root_of(LibraryTree::kFillers);
}

const ReuseNode& ReuseLibraryDatabase::GetOverstockRoot() const {
  return root_of(LibraryTree::kOverstock);
}

std::string ReuseLibraryDatabase::GetSpecificationName() const {
  return host::current_view().current_specification;
}

void ReuseLibraryDatabase::UpdateSpecificationChanged(const std::string& specification) {
  // Comes before the comparison of names, so choosing the current specification again still drops
  // the run's filters. The test beforehand avoids asking for an editable view when there is
  // nothing to clear.
  if (!host::current_view().run_filters.empty()) host::edit_current_view().run_filters.clear();
  if (specification == GetSpecificationName()) return;
  const auto& known = host::current_view().specifications;
  // An empty name means no specification and needs no entry in the list. For an unknown name the
  // error is raised before the current one is replaced, though the run filters are already gone.
  if (!specification.empty() &&
      std::ranges::find(known, specification, &host::LibrarySelection::name) == known.end()) {
    ERROR_raise(ErrorCode::kRouteSpecificationNotFound);
  }
  host::edit_current_view().current_specification = specification;
}

void ReuseLibraryDatabase::ApplyRunFiltersOnPartsLibrary(
    const std::vector<std::string>& relations) {
  host::fault_point("run-filters");
  auto& filters = host::edit_current_view().run_filters;
  // Adds to the filters already there; they are cleared when UpdateSpecificationChanged is called.
  // Each relation is parsed as it is added, and one that cannot be parsed admits no entry, so
  // searches would find nothing while it is in force.
  for (const std::string& relation : relations) filters.emplace_back(relation);
}

std::vector<std::string> GetRunAttributesAsFilters(Tag run) {
  std::vector<std::string> relations;
  // A relation must say one thing: no operator in the title, a value after it.
  for (const auto& attribute : KXS::Attr::GetUserAttributes(run)) {
    const auto value = AttributesManager::GetAttribute(run, attribute.title);
    const std::string text = value ? ROUTE_GetCharxValueStr(*value) : std::string{};
    // The filter splits at the first operator character, so a title such as A<B would be read as
    // title A with operator <. A blank value would leave the relation unparsed, and such a filter
    // admits nothing. An attribute LENGTH with the value 20 becomes "LENGTH = 20".
    if (trimmed(text).empty() || attribute.title.find_first_of("=!<>") != std::string::npos) {
      continue;
    }
    relations.push_back(attribute.title + " = " + text);
  }
  return relations;
}

bool ReuseLibraryDatabase::ShouldNavigatorUpdateOnUndo() const {
  return !GetSpecificationName().empty();
}

}  // namespace KXS::Routing

const ReuseNode& ROUTE_ask_app_view_start_part_node(const AppView* view) {
  return start_of(view, LibraryTree::kParts);
}

const ReuseNode& ROUTE_ask_app_view_start_stock_node(const AppView* view) {
  return start_of(view, LibraryTree::kStock);
}

const ReuseNode& ROUTE_ask_app_view_start_space_reservation_node(const AppView* view) {
  return start_of(view, LibraryTree::kSpaceReservations);
}

const ReuseNode& ROUTE_ask_app_view_start_filler_node(const AppView* view) {
  return start_of(view, LibraryTree::kFillers);
}

const ReuseNode& ROUTE_ask_app_view_start_overstock_node(const AppView* view) {
  return start_of(view, LibraryTree::kOverstock);
}

// Answers copies of the characteristics, in the tree's order, of the entries that have every
// wanted value and pass every filter. With nothing wanted the first condition holds for each
// entry, so the filters alone decide.
std::vector<CharxMap> ROUTE_MatchCharxInPlib(const ReuseNode& start, const CharxMap& wanted) {
  const std::vector<host::Filter> filters = filters_in_force();
  const SearchTable& table = search_table_of(start);
  std::vector<Wanted> wanted_values;
  // The numbers looked up here belong to this table alone, so the wanted values have to be made
  // anew for each start node.
  for (const auto& [title, value] : wanted) wanted_values.emplace_back(table, title, value);

  std::vector<CharxMap> matches;
  std::uint32_t begin = 0;
  for (const SearchTable::Entry& entry : table.entries) {
    const std::span values{table.values.data() + begin, table.values.data() + entry.end};
    // Has to move on before the continue below, or the next entry would be read together with the
    // values of a rejected one.
    begin = entry.end;
    const auto is_had = [&](const Wanted& one) {
      return std::ranges::any_of(values, [&](const auto& flat) { return one.is_met_by(flat); });
    };
    if (!std::ranges::all_of(wanted_values, is_had)) continue;
    const CharxMap& characteristics = entry.node->GetCharacteristics();
    const auto admits = [&](const host::Filter& filter) { return filter.admits(characteristics); };
    // Filters read the entry's own map and compare text, so they are left to the entries that
    // already have the wanted values.
    if (std::ranges::all_of(filters, admits)) matches.push_back(characteristics);
  }
  return matches;
}

void ROUTE_UpdateCharxEnvironment(LibraryKind kind, const CharxMap& charx) {
  // Refreshes only titles that the environment already has. With SIZE remembered, a map of SIZE
  // and COLOR changes SIZE and leaves COLOR out; a remembered title that the map lacks keeps its
  // value.
  for (auto& [title, value] : environments[kind]) {
    if (const CharxValue* newer = ROUTE_FindByTitleInCharx(charx, title)) value = *newer;
  }
}

void ROUTE_EditCharxEnvironment(LibraryKind kind, const CharxMap& charx) {
  CharxMap& environment = environments[kind];
  // Adds titles that are new as well as replacing the values of known ones, so this is how an
  // environment gets its titles. Titles missing from the given map are not removed.
  for (const auto& [title, value] : charx) environment[title] = value;
}
