// The connection stock report and its dialog. Connections are sorted by the chosen fields with a
// merge sort, as reals that differ by no more than 1e-10 count as equal, which is no strict order.
#include "rlist/stock_report.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/routing/characteristics.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/electrical/stock_lengths.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "rlist/reports.h"

namespace {

namespace electrical = KXS::Routing::Electrical;

constexpr int kColumnWidth = 20;
// A title is padded to 19 and followed by a space, which makes the 20 of kColumnWidth, so headings
// stand over their cells.
constexpr std::size_t kTitleWidth = 19;
constexpr double kRealTolerance = 1e-10;

// A value of a chosen field on one connection; the field gives its type.
struct FieldValue {
  int integer = 0;
  double real = 0.0;
  std::string text;
};

// Below, at or above 0.
int compare_value(LegacyCharxType type, const FieldValue& first, const FieldValue& second) {
  // Only the member that the type names is compared. References compare as equal, so such a field
  // neither orders connections nor splits a group.
  switch (type) {
    case LegacyCharxType::kInteger:
      return first.integer < second.integer ? -1 : first.integer > second.integer ? 1 : 0;
    case LegacyCharxType::kReal:
      // Equality within the tolerance does not carry over: of 0, 0.8e-10 and 1.6e-10, each equals
      // its neighbour, yet the first is below the last. Hence merge_sort, and the way write_groups
      // picks its reference.
      if (std::abs(first.real - second.real) <= kRealTolerance) return 0;
      return first.real < second.real ? -1 : 1;
    case LegacyCharxType::kString:
      // Plain character order, not the numeric-aware order of port names: "10" comes before "9".
      return first.text.compare(second.text) < 0 ? -1 : first.text == second.text ? 0 : 1;
    case LegacyCharxType::kReference:
      break;
  }
  return 0;
}

std::string shown_value(LegacyCharxType type, const FieldValue& value) {
  switch (type) {
    case LegacyCharxType::kInteger:
      return formatted("%d", value.integer);
    // %g shows six significant digits, while values are compared to 1e-10. Groups for 1.0000001
    // and 1.0000002 are therefore separate rows that both show 1.
    case LegacyCharxType::kReal:
      return formatted("%g", value.real);
    case LegacyCharxType::kString:
      return value.text;
    case LegacyCharxType::kReference:
      break;
  }
  return "";
}

// The field's value on the connection; the empty value when it has none.
FieldValue value_on(const StockCharacteristics& connections, std::size_t connection,
                    const UF_EPLIB_charx_s& field) {
  const CharxValue* found = connections.find(connection, field.title);
  // A connection without the characteristic gets 0, 0.0 or empty text, and so falls into the same
  // group as one that really has that value.
  if (!found) return {};
  UF_EPLIB_charx_s given =
      KXS::Routing::Routing_CopySingleCharacteristicToLegacy(field.title, *found);
  return {.integer = given.integer, .real = given.real, .text = std::move(given.text)};
}

// The chosen fields' values of all connections, a row of them for each, and their lengths, in
// the order given: flat tables, so that sorting moves positions alone.
class ConnectionTable {
 public:
  ConnectionTable(std::vector<UF_EPLIB_charx_s> fields, const StockCharacteristics& connections)
      : fields_{std::move(fields)} {
    // Values are pushed connection by connection and, within each, in the order of the fields.
    // value() computes its index from that layout, so the two loops must keep their nesting.
    values_.reserve(fields_.size() * connections.size());
    lengths_.reserve(connections.size());
    cut_lengths_.reserve(connections.size());
    for (std::size_t connection = 0; connection < connections.size(); ++connection) {
      for (const UF_EPLIB_charx_s& field : fields_) {
        values_.push_back(value_on(connections, connection, field));
      }
      lengths_.push_back(connections.length(connection));
      cut_lengths_.push_back(connections.cut_length(connection));
    }
  }

  std::size_t size() const { return lengths_.size(); }
  double length(std::size_t connection) const { return lengths_[connection]; }
  double cut_length(std::size_t connection) const { return cut_lengths_[connection]; }

  // The first chosen field decides, and a later one counts only when all before it are equal. 0
  // means equal in every field, which is what makes two connections one group.
  int compare(std::size_t first, std::size_t second) const {
    for (std::size_t field = 0; field < fields_.size(); ++field) {
      const int order =
          compare_value(fields_[field].type, value(first, field), value(second, field));
      if (order != 0) return order;
    }
    return 0;
  }

  std::vector<std::string> shown_values(std::size_t connection) const {
    std::vector<std::string> shown;
    for (std::size_t field = 0; field < fields_.size(); ++field) {
      shown.push_back(shown_value(fields_[field].type, value(connection, field)));
    }
    return shown;
  }

 private:
  const FieldValue& value(std::size_t connection, std::size_t field) const {
    // With 3 fields, field 1 of connection 2 is at 2 * 3 + 1 = 7.
    return values_[connection * fields_.size() + field];
  }

  std::vector<UF_EPLIB_charx_s> fields_;
  std::vector<FieldValue> values_;
  std::vector<double> lengths_;
  std::vector<double> cut_lengths_;
};

// Keeps the order of equals, and needs no more of the comparison than that it is consistent
// for each pair. Halves as a top-down merge sort, through one buffer as long as the positions.
void merge_sort(std::span<std::size_t> items, std::span<std::size_t> buffer,
                const ConnectionTable& table) {
  // Ends the recursion: no item or a single one is in order already.
  if (items.size() < 2) return;
  const std::size_t middle = items.size() / 2;
  // Each half gets the matching part of the buffer, so the calls never write over each other's
  // items. Five items split into 2 and 3.
  merge_sort(items.first(middle), buffer.first(middle), table);
  merge_sort(items.subspan(middle), buffer.subspan(middle), table);
  // The halves are now sorted within items. They are copied out because the merge writes its
  // result over items while it still reads both.
  std::ranges::copy(items, buffer.begin());
  const std::span<const std::size_t> left = buffer.first(middle);
  const std::span<const std::size_t> right = buffer.subspan(middle, items.size() - middle);
  std::size_t from_left = 0;
  std::size_t from_right = 0;
  for (std::size_t& item : items) {
    // The right item is taken only when strictly below the left, so equals keep their order: left
    // 2, 5 and right 2, 3 merge to left 2, right 2, 3, 5. The test for a used-up left half comes
    // first, as it keeps left[from_left] within range; the loop runs once per item, so the right
    // half then still has one.
    const bool take_right =
        from_left == left.size() ||
        (from_right < right.size() && table.compare(right[from_right], left[from_left]) < 0);
    item = take_right ? right[from_right++] : left[from_left++];
  }
}

// The positions of the connections, sorted by their values.
std::vector<std::size_t> sorted_positions(const ConnectionTable& table) {
  std::vector<std::size_t> positions(table.size());
  // Starts from the given order, which the stable sort keeps among equal connections. That also
  // settles which of them comes first in a group and lends it the values shown.
  std::iota(positions.begin(), positions.end(), std::size_t{0});
  std::vector<std::size_t> buffer(positions.size());
  merge_sort(positions, buffer, table);
  return positions;
}

// A longer title is not cut but keeps its one space: 5 characters give a cell of 20, 25 characters
// give 26 and push the later headings to the right.
std::string title_cell(std::string_view title) {
  std::string cell{title};
  if (cell.size() < kTitleWidth) cell.resize(kTitleWidth, ' ');
  return cell + ' ';
}

// The fields come in the order chosen, which sets both the columns and the precedence in sorting.
// A title that is not among the offered fields still gets an entry with just its title, so the
// number of columns matches the headings.
std::vector<UF_EPLIB_charx_s> chosen_fields(const StockReportState& state) {
  std::vector<UF_EPLIB_charx_s> fields;
  for (const std::string& title : state.chosen) {
    const auto offered = std::ranges::find(state.fields, title, &UF_EPLIB_charx_s::title);
    fields.push_back(offered != state.fields.end() ? *offered : UF_EPLIB_charx_s{.title = title});
  }
  return fields;
}

// Needs the positions sorted by the same table, since a group is a run of neighbours. Each run
// becomes one row: the count, the values of its first connection, and the summed length and cut
// length.
void write_groups(const ConnectionTable& table, const std::vector<std::size_t>& sorted) {
  const auto widths = [](std::size_t count) { return std::vector<int>(count, kColumnWidth); };
  for (std::size_t first = 0; first < sorted.size();) {
    std::size_t end = first + 1;
    double length = table.length(sorted[first]);
    double cut_length = table.cut_length(sorted[first]);
    // Compares with the first of the group, not with the previous one, so a chain of close reals
    // cannot drift: in 0, 0.8e-10, 1.6e-10 the third starts a new group.
    while (end < sorted.size() && table.compare(sorted[end], sorted[first]) == 0) {
      length += table.length(sorted[end]);
      cut_length += table.cut_length(sorted[end]);
      ++end;
    }
    // The cells must follow the order of the headings that UI_RLIST_connection_stock_report
    // writes: count, chosen fields, length, cut length.
    std::vector<std::string> cells{formatted("%d", static_cast<int>(end - first))};
    for (std::string& value : table.shown_values(sorted[first])) cells.push_back(std::move(value));
    cells.push_back(formatted("%g", length));
    cells.push_back(formatted("%g", cut_length));
    listUIaddLine(RLIST_format_string(cells, widths(cells.size())));
    first = end;
  }
}

// The object whose characteristics a device's stock definition gives it, null when there is none.
Tag defining_stock_of(Tag stock_device) {
  const Tag definition = ELEC_ask_item_definition(stock_device);
  return definition ? KXS::Routing::ItemDefinition::AskDefiningVQObject(definition) : kNullTag;
}

}  // namespace

// Connections share stocks, whose characteristics are read the first time alone and kept once for
// all that share them. Merging moves in the titles not offered yet and leaves the others.
StockCharacteristics::StockCharacteristics(const Tags& connections) {
  // These four run in parallel: entry i of each belongs to connection i, so every pass of the loop
  // must push exactly one to each.
  own_.reserve(connections.size());
  of_stock_.reserve(connections.size());
  lengths_.reserve(connections.size());
  cut_lengths_.reserve(connections.size());
  std::vector<std::pair<Tag, Row>> stocks_read;  // sorted
  for (const Tag device : connections) {
    CharxMap own = ROUTE_AskAllCharx(device);
    // The row has to be added before the merge below, which moves entries out of the map; the
    // other way round, the row would lack each title offered for the first time.
    own_.push_back(add_row(own));
    offered_.merge(own);
    lengths_.push_back(electrical::AskStockLength(device));
    cut_lengths_.push_back(electrical::AskCutLength(device));
    Row of_stock;
    if (const Tag stock = defining_stock_of(device)) {
      // Finds the stock or the place where it belongs. Inserting there keeps stocks_read sorted,
      // which the next search relies on, and the place stays valid because nothing touches the
      // vector in between.
      const auto place =
          std::ranges::lower_bound(stocks_read, stock, {}, &std::pair<Tag, Row>::first);
      if (place != stocks_read.end() && place->first == stock) {
        // Connections of the same stock share one range of cells, so its characteristics are
        // stored once however many use it.
        of_stock = place->second;
      } else {
        CharxMap characteristics = ROUTE_AskAllCharx(stock);
        of_stock = add_row(characteristics);
        offered_.merge(characteristics);
        stocks_read.insert(place, {stock, of_stock});
      }
    }
    // Pushed also for a device without a defining stock, to keep the index in step with own_.
    of_stock_.push_back(of_stock);
  }
}

// Appends the characteristics as one unbroken run of cells and returns its range, the end being
// one past the last. The end is worked out beforehand and holds because each characteristic adds
// exactly one cell.
StockCharacteristics::Row StockCharacteristics::add_row(const CharxMap& characteristics) {
  const Row row{.begin = static_cast<std::uint32_t>(cells_.size()),
                .end = static_cast<std::uint32_t>(cells_.size() + characteristics.size())};
  for (const auto& [title, value] : characteristics) {
    // The number a new title would get; a known title keeps its old one and this is dropped. With
    // A as 0 and B as 1, a row of B and C stores 1 and 2.
    const auto number = static_cast<std::uint32_t>(numbers_.size());
    cells_.push_back({.title = numbers_.try_emplace(title, number).first->second, .value = value});
  }
  return row;
}

// Searches the row from its start by title number, which spares comparing strings. The result
// points into cells_, so it is good only while cells_ stays unchanged.
const CharxValue* StockCharacteristics::find_in(Row row, std::uint32_t title) const {
  for (std::uint32_t at = row.begin; at < row.end; ++at) {
    if (cells_[at].title == title) return &cells_[at].value;
  }
  return nullptr;
}

// A connection's own characteristic hides its stock's: with COLOR "RED" on the connection and
// "BLUE" on the stock, it returns "RED". The result is null when neither has the title.
const CharxValue* StockCharacteristics::find(std::size_t connection, std::string_view title) const {
  const auto number = numbers_.find(title);
  // A title without a number was met on no connection and no stock, so there is no row to search.
  if (number == numbers_.end()) return nullptr;
  if (const CharxValue* own = find_in(own_[connection], number->second)) return own;
  return find_in(of_stock_[connection], number->second);
}

void UI_RLIST_connection_stock_report(const StockReportState& state) {
  UI_RLIST_open_listing();
  UI_RLIST_list_report_header("Connection Stock Report");
  // With no field chosen or no connection, the report ends after its header, without headings or
  // totals.
  if (state.chosen.empty() || state.connections.empty()) return;
  std::string titles = title_cell("CONNECTIONS");
  // Only the heading goes through nat110; the fields are looked up by the title as chosen.
  for (const std::string& title : state.chosen) titles += title_cell(nat110(title));
  titles += title_cell("LENGTH") + title_cell("CUT LENGTH");
  listUIaddLine(titles);
  listUIaddLine(kDoubleLine);
  const ConnectionTable table{chosen_fields(state), state.connections};
  double total_length = 0.0;
  double total_cut_length = 0.0;
  // Summed over all connections in their given order, apart from the groups, so the totals do not
  // depend on the fields chosen.
  for (std::size_t connection = 0; connection < table.size(); ++connection) {
    total_length += table.length(connection);
    total_cut_length += table.cut_length(connection);
  }
  write_groups(table, sorted_positions(table));
  listUIaddLine(kDashedLine);
  listUIaddLine(formatted("Total number of connections : %d", static_cast<int>(table.size())));
  listUIaddLine(formatted("Total Length : %g", total_length));
  listUIaddLine(formatted("Total Cut Length : %g", total_cut_length));
  listUIaddLine(kDashedLine);
}

namespace {

// Each list carries its label.
enum Item { kAvailable, kChosen, kAboveButtons, kMoveButtons, kBelowButtons };
// The button row's callback casts its number to this type, so the enumerators must stay in the
// order of the buttons.
enum Move { kAdd, kRemove };

// Holds the state that the reports are written from and keeps its chosen titles in step with the
// two lists on screen. The callbacks capture `this`, so the object must stay where it is for as
// long as dialog_ may call them.
class StockReportDialog {
 public:
  StockReportDialog(const std::vector<UF_EPLIB_charx_s>& fields, StockCharacteristics connections)
      : state_{fields, {}, std::move(connections)} {
    Labels titles;
    for (const UF_EPLIB_charx_s& field : fields) titles.push_back(field.title);
    dialog_.title = "Stock Report";
    dialog_.cue = "Choose stock fields";
    dialog_.navigation.apply = NavState::kSensitive;
    // The items must stand in the order of the Item enumerators, by which move() addresses the two
    // lists.
    dialog_.items = {
        item::multiple_list("Available Fields", titles),
        item::multiple_list("Chosen Fields"),
        item::separator(),
        item::button_row({"##46Add", "Remove"},
                         [this](int move) { this->move(static_cast<Move>(move)); }),
        item::separator(),
    };
    dialog_.on_apply = [this] { UI_RLIST_connection_stock_report(state_); };
    // OK writes the report itself, so pressing Apply and then OK lists it twice.
    dialog_.on_ok = [this] {
      UI_RLIST_connection_stock_report(state_);
      return true;
    };
  }

  void run() { static_cast<void>(mtDialogExtended(dialog_)); }

 private:
  // Takes the selected lines out of one list, puts them into the other and then makes the same
  // change to state_.chosen, which is what the report reads. With nothing selected it changes
  // nothing.
  void move(Move move) {
    const Item from = move == kAdd ? kAvailable : kChosen;
    const Item to = move == kAdd ? kChosen : kAvailable;
    const ListQuery picked = mtQueryList(dialog_, from);
    if (picked.selected_lines.empty()) return;
    std::vector<int> positions = picked.selected_positions;
    mtDeleteFromListItem(dialog_, from, positions);
    mtInsertListItems(dialog_, to, picked.selected_lines);
    for (const std::string& title : picked.selected_lines) {
      if (move == kAdd) {
        // Titles are appended, so the order of adding becomes the order of sorting and of the
        // columns. A field that is removed and added again moves to the end.
        state_.chosen.push_back(title);
      } else {
        // Erases by title, so every entry with that title goes.
        std::erase(state_.chosen, title);
      }
    }
  }

  StockReportState state_;
  Dialog dialog_;
};

}  // namespace

// Reads the characteristics and lengths of the connections here, before the dialog opens; its
// reports then work from those values.
void UI_RLIST_stock_report_dialog(const std::vector<UF_EPLIB_charx_s>& fields,
                                  const Tags& connections) {
  UI_RLIST_stock_report_dialog(fields, StockCharacteristics{connections});
}

// For a caller that has the characteristics already: they are moved into the dialog instead of
// being read again. The dialog object lives until run() returns.
void UI_RLIST_stock_report_dialog(const std::vector<UF_EPLIB_charx_s>& fields,
                                  StockCharacteristics connections) {
  StockReportDialog{fields, std::move(connections)}.run();
}
