// The part library of the current application view: five trees whose leaves are the entries that
// a user can place or assign, each described by its characteristics.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/routing/application_view.h"
#include "host/routing/characteristic_map.h"
#include "host/system/tag.h"

// What a search or a choice is for.
enum class LibraryKind {
  kPart = 0,
  kStock = 1,
  kDefaultElbow = 3,
  kCutElbow = 4,
  kReplacementPart = 5,
  kWire = 6,
  kCable = 7,
  kShield = 8,
  kSpaceReservation = 9,
  kFillerStock = 10,
  kOverstock = 11,
  kConduit = 12,
};

namespace KXS::Routing {

// What a search from a node reads of the entries at and below it, laid out flat; made by the
// node's first search, since a library does not change once it is read.
struct SearchTable;

// A node keeps its table for itself: a copy or a move of the node starts without one.
class SearchTableHolder {
 public:
  SearchTableHolder() = default;
  SearchTableHolder(const SearchTableHolder&) noexcept {}
  SearchTableHolder(SearchTableHolder&&) noexcept {}
  SearchTableHolder& operator=(const SearchTableHolder& other) noexcept {
    if (this != &other) table.reset();
    return *this;
  }
  SearchTableHolder& operator=(SearchTableHolder&& other) noexcept {
    if (this != &other) table.reset();
    return *this;
  }
  ~SearchTableHolder() = default;

  std::shared_ptr<const SearchTable> table;
};

class ReuseNode {
 public:
  ReuseNode() = default;
  ReuseNode(std::string identifier, CharxMap characteristics, std::vector<ReuseNode> children);

  // The names from the top of its tree down to the node, as in "Elbows/E90-50".
  const std::string& GetIdentifier() const { return identifier_; }
  // Empty for a group.
  const CharxMap& GetCharacteristics() const { return characteristics_; }
  const std::vector<ReuseNode>& GetChildren() const { return children_; }

  // The first such node at or below this one, or null.
  const ReuseNode* FindByIdentifier(const std::string& identifier) const;
  const ReuseNode* FindByCharacteristic(const std::string& title, const CharxValue& value) const;

 private:
  friend const SearchTable& search_table_of(const ReuseNode& start);

  std::string identifier_;
  CharxMap characteristics_;
  std::vector<ReuseNode> children_;
  mutable SearchTableHolder search_table_;
};

// Its trees are empty while there is no current application view.
class ReuseLibraryDatabase {
 public:
  static ReuseLibraryDatabase& Get();

  const ReuseNode& GetPartRoot() const;
  const ReuseNode& GetStockRoot() const;
  const ReuseNode& GetSpaceResRoot() const;
  const ReuseNode& GetFillerRoot() const;
  const ReuseNode& GetOverstockRoot() const;

  // The specification that narrows every search; empty for none.
  std::string GetSpecificationName() const;
  // Raises kRouteSpecificationNotFound for a name that the view does not define. Drops the run
  // filters, even when the specification stays.
  void UpdateSpecificationChanged(const std::string& specification);
  // Until the specification next changes, the library offers only the entries that pass each of
  // the relations "TITLE = VALUE" as well; an entry without the title passes.
  void ApplyRunFiltersOnPartsLibrary(const std::vector<std::string>& relations);
  // Whether what the library offers may depend on the model: it does under a specification.
  bool ShouldNavigatorUpdateOnUndo() const;
};

// The run's user attributes as relations on the part library, "TITLE = VALUE" each.
std::vector<std::string> GetRunAttributesAsFilters(Tag run);

namespace ReuseDragDrop {
extern bool dropDisabled;
}

}  // namespace KXS::Routing

// Where the view's searches begin.
const KXS::Routing::ReuseNode& ROUTE_ask_app_view_start_part_node(const AppView* view);
const KXS::Routing::ReuseNode& ROUTE_ask_app_view_start_stock_node(const AppView* view);
const KXS::Routing::ReuseNode& ROUTE_ask_app_view_start_space_reservation_node(const AppView* view);
const KXS::Routing::ReuseNode& ROUTE_ask_app_view_start_filler_node(const AppView* view);
const KXS::Routing::ReuseNode& ROUTE_ask_app_view_start_overstock_node(const AppView* view);

// The entries below `start`, in the library's order, that the current specification admits and
// that have every wanted value, under its title or a synonym.
std::vector<CharxMap> ROUTE_MatchCharxInPlib(const KXS::Routing::ReuseNode& start,
                                             const CharxMap& wanted);

// The file of a library part; empty when no folder of the part search path has it.
std::string ROUTE_find_part_in_path(const std::string& name);
// Loads the part that the characteristics name, or else that of the first entry they match.
// Raises kRouteNoMatchingPart when there is none.
Tag ROUTE_LoadPartByCharx(const CharxMap& charx);
// The same for the part's symbol, by its SYMBOL_PART_NAME; null when there is none.
Tag ROUTE_LoadSymbolPartByCharx(const CharxMap& charx);
// The name that routing gives a new component of the part: the characteristics' COMPONENT_NAME,
// else the part's own name.
std::string ROUTE_SetCompNameFromPart(const CharxMap& charx, Tag part);

// The values that the chooser offers first for the characteristics it applies, kept for each kind.
// The first call changes only the titles that are there, the second also adds titles.
void ROUTE_UpdateCharxEnvironment(LibraryKind kind, const CharxMap& charx);
void ROUTE_EditCharxEnvironment(LibraryKind kind, const CharxMap& charx);
