// Resolve Discrepancies: for the parts of the work part's stub items, the characteristics whose
// value differs from what the stub item requires. Rectify writes the required value onto the part;
// Replace Part exchanges the part for one that the user chooses with the required values preset.
#include "runs/resolve_discrepancy.h"

#include <set>

#include "framework/services/easy_tree/easy_tree_list.h"
#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/routing/characteristics.h"
#include "host/routing/ports.h"
#include "host/routing/run_compare.h"
#include "host/routing/runs.h"
#include "host/routing/stock.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/undo/undo.h"
#include "parts/replace/replace_part.h"

namespace {

using KXS::Routing::AttributesManager::SetAttribute;
using KXS::Routing::AttributesManager::SourceCategory;

constexpr int kColumnWidth = 85;
// The tree's flags that its options set.
constexpr int kTreeOptionMask = 11;
// A cell's text keeps at most this many bytes.
constexpr std::size_t kCellBytes = 399;
// The dialog ends with this when Replace Part was chosen on a row.
constexpr auto kReplacePartResponse = static_cast<Response>(1000);
enum MenuCommand { kFirstEntry = 0, kSecondEntry = 1 };

// One characteristic in which a part differs from its stub item: the part's title and value, and
// the stub point's.
struct Difference {
  std::string work_title;
  CharxValue work;
  std::string compare_title;
  CharxValue compare;
};

struct Discrepancy {
  Tag item = kNullTag;                  // the part assigned to the stub item
  Tag point = kNullTag;                 // what carries the stub item's characteristics
  std::string name;                     // the stub item's routing reference id
  std::vector<Difference> differences;  // in the order of the part's titles
};

// A row stands for one difference of one record.
struct Row {
  std::size_t record = 0;
  std::size_t difference = 0;
};

// The object whose characteristics stand for an item: a component's, also for one of its ports,
// or the stock of anything else that has one.
Tag charx_object_of(Tag item) {
  Tag object = item;
  if (ROUTE_ask_port_is_extracted(item)) {
    const Tag component = OCC_ask_part_occurrence(ROUTE_get_port_occ_from_port(item));
    if (OCC_is_part_occurrence(component)) object = component;
  }
  if (OCC_is_part_occurrence(object)) return object;
  const Tag stock = ROUTE_ask_object_stock(object);
  return stock ? stock : object;
}

// The point's title for a title of the part: the same one, or its synonym.
const CharxMap::value_type* required_match(const CharxMap& point, const std::string& title) {
  if (const auto exact = point.find(title); exact != point.end()) return &*exact;
  for (const auto& entry : point) {
    if (ROUTE_SynonymMatchCharxTitle(entry.first, title)) return &entry;
  }
  return nullptr;
}

std::vector<Difference> differences_of(Tag work_object, Tag point) {
  const CharxMap work = ROUTE_AskAllCharx(work_object, CharxOption::kResolved);
  const CharxMap required = ROUTE_AskAllCharx(point, CharxOption::kResolved);
  std::vector<Difference> differences;
  for (const auto& [title, value] : work) {
    const auto* match = required_match(required, title);
    if (match && !(match->second == value)) {
      differences.push_back({title, value, match->first, match->second});
    }
  }
  return differences;
}

Tags stub_items_of(Tag run) {
  Tags stubs;
  for (const RunItemKind kind : {RunItemKind::kFrom, RunItemKind::kTo, RunItemKind::kMember}) {
    for (const Tag item : KXS::Routing::GetRunItemObjects(run, kind)) {
      if (ROUTE_is_route_stub_item(item)) stubs.push_back(item);
    }
  }
  return stubs;
}

// One record for each assigned part, under the name of the first stub item met.
std::vector<Discrepancy> build_discrepancies() {
  std::vector<Discrepancy> records;
  std::set<Tag> met;
  for (const Tag run : ROUTE_run_ask_runs_in_part(CONTEXT_ask_work_part())) {
    for (const Tag stub : stub_items_of(run)) {
      const Tag item = ROUTE_stub_item_ask_item_tag(stub);
      if (!item || !met.insert(item).second) continue;
      const Tag point = ROUTE_stub_item_ask_condemned_point(stub);
      records.push_back({item, point, KXS::Routing::GetRoutingStubReferenceId(stub),
                         differences_of(charx_object_of(item), point)});
    }
  }
  return records;
}

// Both values as the part's value reads: an integer, a real with four decimals, or a text.
std::pair<std::string, std::string> cell_texts(const Difference& difference) {
  switch (difference.work.GetType()) {
    case CharxType::kInteger:
      return {formatted("%i", difference.compare.GetInteger()),
              formatted("%i", difference.work.GetInteger())};
    case CharxType::kReal:
      return {formatted("%.4f", difference.compare.GetReal()),
              formatted("%.4f", difference.work.GetReal())};
    case CharxType::kString:
      return {difference.compare.GetString(), difference.work.GetString()};
    default:
      return {};
  }
}

class DiscrepanciesDialog {
 public:
  DiscrepanciesDialog() : records_{build_discrepancies()} {}

  void run() {
    while (mtDialogExtended(dialog_) == kReplacePartResponse) replace_part();
  }

 private:
  ROUTE_EASYTL_fns_s callbacks() {
    return {
        .item_menu = [this](auto&, Tag key, void*) { return menu_of(key); },
        .item_command = [this](auto&, int command, Tag key, void*,
                               void*) { on_command(command, key); },
        .options = {.mask = kTreeOptionMask,
                    .full_row_selection = true,
                    .keeps_selection_shown = true},
        .initial_column_width = kColumnWidth,
    };
  }

  void create_tree() {
    tree_ = &create_easy_tree(&dialog_, MT_recreate_tree_control(control_), nat110("Item"),
                              callbacks());
    for (const char* title : {"Characteristic", "Compare Value", "Work Value"}) {
      tree_->add_column(nat110(title), kColumnWidth);
    }
    fill_rows();
  }

  void fill_rows() {
    rows_.clear();
    for (std::size_t record = 0; record < records_.size(); ++record) {
      const Discrepancy& discrepancy = records_[record];
      if (discrepancy.name.empty()) continue;
      for (std::size_t index = 0; index < discrepancy.differences.size(); ++index) {
        const Difference& difference = discrepancy.differences[index];
        const auto [compare, work] = cell_texts(difference);
        rows_.push_back({record, index});
        tree_->add_row({.key = static_cast<Tag>(rows_.size()),
                        .texts = {truncated(discrepancy.name, kCellBytes),
                                  truncated(difference.work_title, kCellBytes),
                                  truncated(compare, kCellBytes), truncated(work, kCellBytes)}});
      }
    }
  }

  const Row* row_of(Tag key) const {
    const auto index = static_cast<std::size_t>(key);
    return index >= 1 && index <= rows_.size() ? &rows_[index - 1] : nullptr;
  }

  const Difference* difference_of(const Row& row) const {
    const auto& differences = records_[row.record].differences;
    return row.difference < differences.size() ? &differences[row.difference] : nullptr;
  }

  bool can_rectify(Tag key) const {
    const Row* row = row_of(key);
    const Difference* difference = row ? difference_of(*row) : nullptr;
    if (!difference) return false;
    const Tag object = charx_object_of(records_[row->record].item);
    const CommonCharx common = ROUTE_AskCommonCharx(std::span{&object, 1});
    for (const CharxMap* charx : {&common.required, &common.optional}) {
      for (const auto& entry : *charx) {
        if (ROUTE_SynonymMatchCharxTitle(entry.first, difference->work_title)) return true;
      }
    }
    return false;
  }

  TreeMenu menu_of(Tag key) const {
    TreeMenu menu;
    if (can_rectify(key)) menu.push_back({kFirstEntry, nat110("Rectify")});
    menu.push_back({static_cast<int>(menu.size()), nat110("Replace Part")});
    return menu;
  }

  void on_command(int command, Tag key) {
    chosen_row_ = key;
    if (command == kSecondEntry || (command == kFirstEntry && !can_rectify(key))) {
      mtEndDialog(dialog_, kReplacePartResponse);
    } else if (command == kFirstEntry) {
      rectify(key);
    }
  }

  // The part takes the required value under its own title, and the row and its difference go.
  void rectify(Tag key) {
    const Row row = *row_of(key);
    Discrepancy& record = records_[row.record];
    const Difference difference = *difference_of(row);
    SetAttribute(charx_object_of(record.item), difference.work_title, difference.compare,
                 SourceCategory::kRouting, true);
    tree_->remove_node(key);
    record.differences.erase(record.differences.begin() +
                             static_cast<std::ptrdiff_t>(row.difference));
    for (Row& later : rows_) {
      if (later.record == row.record && later.difference > row.difference) --later.difference;
    }
  }

  void replace_part() {
    const Row* row = row_of(chosen_row_);
    if (!row) return;
    Discrepancy& record = records_[row->record];
    Tag object = charx_object_of(record.item);
    CharxMap presets;
    for (const Difference& difference : record.differences) {
      presets.emplace(difference.compare_title, difference.compare);
    }
    if (OCC_is_part_occurrence(object)) object = OCC_ask_instance_of_part_occ(object);
    Tags replaced;
    if (route_replace_parts(std::span{&object, 1}, presets, &replaced) ==
            kReplaceOptionsCancelled ||
        replaced.empty()) {
      return;
    }
    record.item = replaced.front();
    record.differences = differences_of(record.item, record.point);
  }

  std::vector<Discrepancy> records_;
  std::vector<Row> rows_;
  Tag chosen_row_ = kNullTag;
  Tag control_ = kNullTag;
  const EasyTree* tree_ = nullptr;
  Dialog dialog_{
      .title = "Discrepancies",
      .cue = "",
      .items = {item::tree(control_)},
      .on_start = [this] { create_tree(); },
      .on_end = [this] { MT_delete_tree_control(control_); },
  };
};

}  // namespace

void UI_RUN_resolve_discrepancy() {
  const MarkId mark = UNDO_KX_set_mark(MarkVisibility::kVisible, "Resolve Discrepancy");
  UNDO_KX_set_mark_importance(mark);
  DiscrepanciesDialog{}.run();
  UNDO_KX_delete_mark(mark);
}
