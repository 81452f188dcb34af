// Specify Stock: two lists, "Chosen Stock" and "Available Stock", between which the user moves the
// kinds of stock. Selecting an entry highlights its stock, and picking stock selects its entry.
#include "framework/services/object_selection/specify_stock.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "framework/services/object_selection/stock_entries.h"
#include "framework/services/picking.h"
#include "host/routing/characteristics.h"
#include "host/routing/info_text.h"
#include "host/routing/route_objects.h"
#include "host/system/errors.h"
#include "host/system/tag_table.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"

namespace {

using Entry = ROUTE_specify_stock_entry_s;

// The order has to match that of dialog_.items in build_dialog(), because the list calls address
// an item by this number. Information and the selection come after these and are not addressed.
enum Item { kChosenLabel, kChosenList, kAvailableLabel, kAdd, kRemove, kAvailableList };

// The entries that a list of the dialog shows, line by line.
struct EntryList {
  Item item;
  const char* heading;
  // Points into entries_ of the dialog. Index i is line i of the list item, so a line must be
  // inserted or deleted in both, or the positions the dialog reports lead to the wrong entry.
  std::vector<const Entry*> entries;
};

void describe(std::string& text, const Entry& entry) {
  ROUTE_add_info_newline(text);
  ROUTE_add_info_string(text, entry.name, Translate::kNo);
  ROUTE_add_info_newline(text);
  ROUTE_add_info_newline(text);
  // The characteristics of the shared stock data come first, then those of the stock itself, which
  // the definition holds in legacy form and which are converted back here.
  ROUTE_AddCharxInfo(text, ROUTE_AskAllCharx(entry.definition.stock_data));
  ROUTE_AddCharxInfo(text, KXS::Routing::Routing_CopyLegacyCharxToCharxMap(entry.definition.charx));
  ROUTE_add_info_newline(text);
  ROUTE_add_info_delimiter(text);
  ROUTE_add_info_newline(text);
}

// The entries are gathered once and stay put in entries_; the two lists hold pointers to them, and
// Add and Remove move those pointers along with the lines. Which lines are selected is the leading
// state: highlight_selected() makes the graphics selection follow it, and on_pick() first changes
// the line and then calls the same method. `result` is read when the dialog starts and written on
// OK.
class SpecifyStockDialog {
 public:
  SpecifyStockDialog(std::span<const Tag> objects, StockDefinitions& result)
      : entries_{gather_stock_entries(objects)}, result_{result} {
    SEL_set_defaults(
        selection_, Gestures::kSingle,
        [this](SelectionCandidate& candidate) { return may_pick(candidate); },
        [this](const SelectionEvent& event) { on_pick(event); });
    SEL_enable_triples(selection_.mask,
                       {{.type = EntityType::kStock, .detail = MaskDetail::kStockBody}});
    build_dialog();
  }

  void run() {
    const SelectionScope scope{Scope::kAnyInAssembly};
    // Runs however the dialog ends, so that OK too leaves no selection list behind.
    const ScopeExit free_selection{[this] { UI_ROUTE_free_selection_cb(selection_); }};
    const Response response = mtDialogExtended(dialog_);
    ERROR_assert(
        response == Response::kOk || response == Response::kCancel || response == Response::kBack,
        formatted("Unexpected response %d from Specify Stock", response));
  }

 private:
  void build_dialog() {
    dialog_.title = "Specify Stock";
    dialog_.cue = "Select Stock";
    dialog_.items = {
        item::label(chosen_.heading),
        item::multiple_list("").on_change([this] { highlight_selected(chosen_); }),
        item::label(available_.heading),
        item::button("##47Add", [this] { move_selected(available_, chosen_); })
            .with_icons({"arrowup"}),
        item::button("Remove", [this] { move_selected(chosen_, available_); })
            .with_icons({"arrowdown"}),
        item::multiple_list("").on_change([this] { highlight_selected(available_); }),
        item::button("Information", [this] { list_information(); }).with_icons({"information"}),
        item::selection(selection_),
    };
    dialog_.on_start = [this] { fill_lists(); };
    dialog_.on_ok = [this] {
      // The result is rebuilt from the lines of Chosen Stock, in their order. A definition that
      // matched no entry at the start is therefore not carried over.
      result_.clear();
      for (const Entry* entry : chosen_.entries) result_.push_back(entry->definition);
      return true;
    };
  }

  void fill_lists() {
    // Keyed by stock data, so the full comparison is made just with definitions of the same data.
    // If the caller passes two definitions with data D and five with others, an entry with data D
    // is compared with two at most.
    std::unordered_multimap<Tag, const ROUTE_stock_def_s*> chosen_by_data;
    for (const ROUTE_stock_def_s& definition : result_) {
      chosen_by_data.emplace(definition.stock_data, &definition);
    }
    for (const Entry& entry : entries_) {
      const auto [first, last] = chosen_by_data.equal_range(entry.definition.stock_data);
      const bool is_chosen = std::any_of(first, last, [&](const auto& chosen) {
        return ROUTE_is_same_stock_def(entry.definition, *chosen.second);
      });
      append(is_chosen ? chosen_ : available_, entry);
    }
  }

  void append(EntryList& list, const Entry& entry) {
    list.entries.push_back(&entry);
    mtInsertListItems(dialog_, list.item, {entry.name});
  }

  std::vector<int> selected_positions(const EntryList& list) const {
    return mtQueryList(dialog_, list.item).selected_positions;
  }

  // The entries arrive selected, since their stock stays highlighted.
  void move_selected(EntryList& from, EntryList& to) {
    const std::vector<int> positions = selected_positions(from);
    for (const int position : positions) {
      append(to, *std::exchange(from.entries[position], nullptr));
      mtSelectFromListItem(dialog_, to.item, static_cast<int>(to.entries.size()) - 1);
    }
    std::erase(from.entries, nullptr);
    mtDeleteFromListItem(dialog_, from.item, positions);
  }

  void highlight_selected(const EntryList& list) {
    const std::vector<int> selected = selected_positions(list);
    std::size_t wanted = selection_.list.size();
    // Counts the stock of all selected lines on top of the present list, which may be more than is
    // needed, so that adding does not make the list grow step by step.
    for (const int position : selected) wanted += list.entries[position]->stocks.size();
    selection_.list.reserve(wanted);
    for (int position = 0; position < std::ssize(list.entries); ++position) {
      // Goes over the unselected lines too, since the stock of a line just deselected has to lose
      // its highlight. The binary search needs the positions in ascending order.
      const bool is_selected = std::ranges::binary_search(selected, position);
      for (const Tag stock : list.entries[position]->stocks) {
        set_selected(ASSY_get_occ_in_work_occ(stock), is_selected);
      }
    }
  }

  void set_selected(Tag stock, bool selected) {
    if (!selected) {
      SEL_unhighlight_single(stock);
      SEL_find_and_remove_from_list(selection_.list, stock);
    } else if (SEL_add_to_list(selection_.list, stock)) {
      SEL_highlight_single(stock);
    }
  }

  bool may_pick(SelectionCandidate& candidate) {
    if (!UI_ROUTE_select_filter(candidate, Scope::kWorkPart)) return false;
    const Tag stock = ROUTE_ask_object_in_work(candidate.object);
    // Stock that belongs to no entry has no line to select, so it cannot be picked.
    return ROUTE_is_route_object(stock) && entry_of(stock) != host::TagTable::kAbsent;
  }

  // The place of the stock's entry in entries_. The table is made at the first pick, since most
  // users only choose from the lists.
  std::uint32_t entry_of(Tag stock) {
    if (entry_of_stock_.empty()) {
      for (std::uint32_t index = 0; index < entries_.size(); ++index) {
        // Repeated stock was dropped when the entries were gathered, so a stock leads to one
        // entry.
        for (const Tag each : entries_[index].stocks) entry_of_stock_.insert(each, index);
      }
    }
    return entry_of_stock_.find(stock);
  }

  void on_pick(const SelectionEvent& event) {
    const bool selects = event.reason == SelectionReason::kSelected;
    // Other reasons do not change a line.
    if (!selects && event.reason != SelectionReason::kDeselected) return;
    const std::uint32_t index = entry_of(ROUTE_ask_object_in_work(event.object));
    if (index == host::TagTable::kAbsent) return;
    const Entry* const picked = &entries_[index];

    // An entry is in one of the two lists at any time, so one not found in Chosen Stock must be in
    // the other and the find below succeeds.
    const EntryList& list = std::ranges::count(chosen_.entries, picked) > 0 ? chosen_ : available_;
    const auto position =
        static_cast<int>(std::ranges::find(list.entries, picked) - list.entries.begin());
    if (selects) {
      mtSelectFromListItem(dialog_, list.item, position);
    } else {
      mtDeselectFromListItem(dialog_, list.item, position);
    }
    // Reads the selected lines, so it comes after the change above. It extends the pick to the
    // whole entry: picking one stock of an entry with three highlights all three, and deselecting
    // one takes all three off.
    highlight_selected(list);
  }

  void list_information() const {
    std::string text;
    ROUTE_add_info_header(text, "Stock Information");
    for (const EntryList* list : {&chosen_, &available_}) {
      const std::vector<int> positions = selected_positions(*list);
      // A list with nothing selected gets no heading.
      if (positions.empty()) continue;
      ROUTE_add_info_string(text, list->heading, Translate::kYes);
      ROUTE_add_info_newline(text);
      ROUTE_add_info_delimiter(text);
      for (const int position : positions) describe(text, *list->entries[position]);
    }
    listUIaddLine(text);
  }

  // Must not change after construction: the lists keep pointers to its elements and
  // entry_of_stock_ their indices.
  const std::vector<Entry> entries_;
  host::TagTable entry_of_stock_;  // see entry_of()
  StockDefinitions& result_;

  Dialog dialog_;
  GraphicsSelection selection_;
  EntryList chosen_{kChosenList, "Chosen Stock"};
  EntryList available_{kAvailableList, "Available Stock"};
};

}  // namespace

void UI_ROUTE_specify_stock_dialog(std::span<const Tag> objects, StockDefinitions& chosen) {
  SpecifyStockDialog{objects, chosen}.run();
}

bool UI_ROUTE_free_selection_cb(GraphicsSelection& selection) {
  SEL_free_list(selection.list);
  return true;
}
