// The connection stock report and its dialog. Connections are sorted by the chosen fields with a
// merge sort, as reals that differ by no more than 1e-10 count as equal, which is no strict order.
#include "rlist/stock_report.h"

#include <algorithm>
#include <cmath>
#include <string>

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
constexpr std::size_t kTitleWidth = 19;
constexpr double kRealTolerance = 1e-10;

// One connection's values of the chosen fields, with its lengths.
struct ConnectionValues {
  std::vector<UF_EPLIB_charx_s> values;
  double length = 0.0;
  double cut_length = 0.0;
};

// Below, at or above 0.
int compare_value(const UF_EPLIB_charx_s& first, const UF_EPLIB_charx_s& second) {
  switch (first.type) {
    case LegacyCharxType::kInteger:
      return first.integer < second.integer ? -1 : first.integer > second.integer ? 1 : 0;
    case LegacyCharxType::kReal:
      if (std::abs(first.real - second.real) <= kRealTolerance) return 0;
      return first.real < second.real ? -1 : 1;
    case LegacyCharxType::kString:
      return first.text.compare(second.text) < 0 ? -1 : first.text == second.text ? 0 : 1;
    case LegacyCharxType::kReference:
      break;
  }
  return 0;
}

int compare_connections(const ConnectionValues& first, const ConnectionValues& second) {
  for (std::size_t at = 0; at < first.values.size(); ++at) {
    if (const int order = compare_value(first.values[at], second.values[at])) return order;
  }
  return 0;
}

// Keeps the order of equals, and needs no more of the comparison than that it is consistent
// for each pair.
void merge_sort(std::vector<ConnectionValues>& items) {
  if (items.size() < 2) return;
  const auto middle = items.begin() + static_cast<std::ptrdiff_t>(items.size() / 2);
  std::vector<ConnectionValues> left(std::make_move_iterator(items.begin()),
                                     std::make_move_iterator(middle));
  std::vector<ConnectionValues> right(std::make_move_iterator(middle),
                                      std::make_move_iterator(items.end()));
  merge_sort(left);
  merge_sort(right);
  std::size_t from_left = 0;
  std::size_t from_right = 0;
  for (ConnectionValues& item : items) {
    const bool take_right =
        from_left == left.size() ||
        (from_right < right.size() && compare_connections(right[from_right], left[from_left]) < 0);
    item = std::move(take_right ? right[from_right++] : left[from_left++]);
  }
}

std::string shown_value(const UF_EPLIB_charx_s& value) {
  switch (value.type) {
    case LegacyCharxType::kInteger:
      return formatted("%d", value.integer);
    case LegacyCharxType::kReal:
      return formatted("%g", value.real);
    case LegacyCharxType::kString:
      return value.text;
    case LegacyCharxType::kReference:
      break;
  }
  return "";
}

// The value of the field's title on the connection, matched without regard to case; the empty
// value of the field's type when it has none.
UF_EPLIB_charx_s value_on(const CharxMap& characteristics, const UF_EPLIB_charx_s& field) {
  UF_EPLIB_charx_s value{.title = field.title, .type = field.type};
  const CharxValue* found = ROUTE_FindByTitleInCharx(characteristics, field.title);
  if (!found) return value;
  const UF_EPLIB_charx_s given =
      KXS::Routing::Routing_CopySingleCharacteristicToLegacy(field.title, *found);
  value.integer = given.integer;
  value.real = given.real;
  value.text = given.text;
  return value;
}

std::string title_cell(std::string_view title) {
  std::string cell{title};
  if (cell.size() < kTitleWidth) cell.resize(kTitleWidth, ' ');
  return cell + ' ';
}

std::vector<UF_EPLIB_charx_s> chosen_fields(const StockReportState& state) {
  std::vector<UF_EPLIB_charx_s> fields;
  for (const std::string& title : state.chosen) {
    const auto offered = std::ranges::find(state.fields, title, &UF_EPLIB_charx_s::title);
    fields.push_back(offered != state.fields.end() ? *offered : UF_EPLIB_charx_s{.title = title});
  }
  return fields;
}

void write_groups(const std::vector<ConnectionValues>& sorted) {
  const auto widths = [](std::size_t count) { return std::vector<int>(count, kColumnWidth); };
  for (std::size_t first = 0; first < sorted.size();) {
    std::size_t end = first + 1;
    double length = sorted[first].length;
    double cut_length = sorted[first].cut_length;
    while (end < sorted.size() && compare_connections(sorted[end], sorted[first]) == 0) {
      length += sorted[end].length;
      cut_length += sorted[end].cut_length;
      ++end;
    }
    std::vector<std::string> cells{formatted("%d", static_cast<int>(end - first))};
    for (const UF_EPLIB_charx_s& value : sorted[first].values) cells.push_back(shown_value(value));
    cells.push_back(formatted("%g", length));
    cells.push_back(formatted("%g", cut_length));
    listUIaddLine(RLIST_format_string(cells, widths(cells.size())));
    first = end;
  }
}

}  // namespace

CharxMap UI_RLIST_ask_stock_characteristics(Tag stock_device) {
  CharxMap characteristics = ROUTE_AskAllCharx(stock_device);
  const Tag definition = ELEC_ask_item_definition(stock_device);
  const Tag stock =
      definition ? KXS::Routing::ItemDefinition::AskDefiningVQObject(definition) : kNullTag;
  if (stock) characteristics.merge(ROUTE_AskAllCharx(stock));
  return characteristics;
}

void UI_RLIST_connection_stock_report(const StockReportState& state) {
  UI_RLIST_open_listing();
  UI_RLIST_list_report_header("Connection Stock Report");
  if (state.chosen.empty() || state.connections.empty()) return;
  std::string titles = title_cell("CONNECTIONS");
  for (const std::string& title : state.chosen) titles += title_cell(nat110(title));
  titles += title_cell("LENGTH") + title_cell("CUT LENGTH");
  listUIaddLine(titles);
  listUIaddLine(kDoubleLine);
  const std::vector<UF_EPLIB_charx_s> fields = chosen_fields(state);
  std::vector<ConnectionValues> connections;
  double total_length = 0.0;
  double total_cut_length = 0.0;
  for (const Tag device : state.connections) {
    const CharxMap characteristics = UI_RLIST_ask_stock_characteristics(device);
    ConnectionValues values{.length = electrical::AskStockLength(device),
                            .cut_length = electrical::AskCutLength(device)};
    for (const UF_EPLIB_charx_s& field : fields) {
      values.values.push_back(value_on(characteristics, field));
    }
    total_length += values.length;
    total_cut_length += values.cut_length;
    connections.push_back(std::move(values));
  }
  merge_sort(connections);
  write_groups(connections);
  listUIaddLine(kDashedLine);
  listUIaddLine(
      formatted("Total number of connections : %d", static_cast<int>(connections.size())));
  listUIaddLine(formatted("Total Length : %g", total_length));
  listUIaddLine(formatted("Total Cut Length : %g", total_cut_length));
  listUIaddLine(kDashedLine);
}

namespace {

// Each list carries its label.
enum Item { kAvailable, kChosen, kAboveButtons, kMoveButtons, kBelowButtons };
enum Move { kAdd, kRemove };

class StockReportDialog {
 public:
  StockReportDialog(const std::vector<UF_EPLIB_charx_s>& fields, const Tags& connections)
      : state_{fields, {}, connections} {
    Labels titles;
    for (const UF_EPLIB_charx_s& field : fields) titles.push_back(field.title);
    dialog_.title = "Stock Report";
    dialog_.cue = "Choose stock fields";
    dialog_.navigation.apply = NavState::kSensitive;
    dialog_.items = {
        item::multiple_list("Available Fields", titles),
        item::multiple_list("Chosen Fields"),
        item::separator(),
        item::button_row({"##46Add", "Remove"},
                         [this](int move) { this->move(static_cast<Move>(move)); }),
        item::separator(),
    };
    dialog_.on_apply = [this] { UI_RLIST_connection_stock_report(state_); };
    dialog_.on_ok = [this] {
      UI_RLIST_connection_stock_report(state_);
      return true;
    };
  }

  void run() { static_cast<void>(mtDialogExtended(dialog_)); }

 private:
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
        state_.chosen.push_back(title);
      } else {
        std::erase(state_.chosen, title);
      }
    }
  }

  StockReportState state_;
  Dialog dialog_;
};

}  // namespace

void UI_RLIST_stock_report_dialog(const std::vector<UF_EPLIB_charx_s>& fields,
                                  const Tags& connections) {
  StockReportDialog{fields, connections}.run();
}
