// Searching the part library.
#include "routing/site/part_library.h"

#include <algorithm>

#include "host/part/attributes.h"
#include "host/routing/characteristics.h"
#include "host/system/errors.h"
#include "system/settings.h"

using host::LibraryTree;
using KXS::Routing::ReuseNode;

namespace {

std::map<LibraryKind, CharxMap> environments;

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
  return start ? *start : tree.root;
}

// The filters of the current discipline and of the current specification.
std::vector<host::Filter> filters_in_force() {
  const AppView& view = host::current_view();
  std::vector<host::Filter> filters;
  if (view.current_discipline != kNoDiscipline) {
    filters = view.disciplines[view.current_discipline].filters;
  }
  for (const host::LibrarySelection& specification : view.specifications) {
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
  return has_it_as(title) || std::ranges::any_of(host::other_titles_for(title), has_it_as);
}

}  // namespace

namespace host {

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
  for (const LibraryTree& tree : current_view().library) {
    const ReuseNode* node = tree.root.FindByCharacteristic(charx_title::kPartNumber, part_number);
    if (node) return &node->GetCharacteristics();
  }
  return nullptr;
}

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
  if (!host::current_view().run_filters.empty()) host::edit_current_view().run_filters.clear();
  if (specification == GetSpecificationName()) return;
  const auto& known = host::current_view().specifications;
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
  for (const std::string& relation : relations) filters.emplace_back(relation);
}

std::vector<std::string> GetRunAttributesAsFilters(Tag run) {
  std::vector<std::string> relations;
  // A relation must say one thing: no operator in the title, a value after it.
  for (const auto& attribute : KXS::Attr::GetUserAttributes(run)) {
    const auto value = AttributesManager::GetAttribute(run, attribute.title);
    const std::string text = value ? ROUTE_GetCharxValueStr(*value) : std::string{};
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

std::vector<CharxMap> ROUTE_MatchCharxInPlib(const ReuseNode& start, const CharxMap& wanted) {
  const std::vector<host::Filter> filters = filters_in_force();
  const auto is_match = [&](const CharxMap& entry) {
    const auto admits = [&](const host::Filter& filter) { return filter.admits(entry); };
    const auto is_had = [&](const auto& one) { return has_value(entry, one.first, one.second); };
    return !entry.empty() && std::ranges::all_of(filters, admits) &&
           std::ranges::all_of(wanted, is_had);
  };
  std::vector<CharxMap> matches;
  find_node(start, [&](const ReuseNode& node) {
    if (is_match(node.GetCharacteristics())) matches.push_back(node.GetCharacteristics());
    return false;
  });
  return matches;
}

void ROUTE_UpdateCharxEnvironment(LibraryKind kind, const CharxMap& charx) {
  for (auto& [title, value] : environments[kind]) {
    if (const CharxValue* newer = ROUTE_FindByTitleInCharx(charx, title)) value = *newer;
  }
}

void ROUTE_EditCharxEnvironment(LibraryKind kind, const CharxMap& charx) {
  CharxMap& environment = environments[kind];
  for (const auto& [title, value] : charx) environment[title] = value;
}
