// Define Filter: the filters by name, with the clause of the one picked; a condition is built by
// hand, by field or with the operators, and stored, negated or not, under a name.
#include <algorithm>
#include <string>

#include "framework/services/ui_helpers.h"
#include "host/geometry/update.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/devices.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "rlist/filters.h"
#include "rlist/route_list_objects.h"

namespace {

using KXS::Routing::Electrical::ListType;

// In dialog order; responses and sensitivity go by these numbers.
enum Item {
  kFilter = 0,
  kFilters = 1,
  kFilterName = 2,
  kField = 3,
  kSetOperation = 4,
  kNegate = 5,
  kCondition = 6,
  kListDelete = 7,
  kImportExport = 8,
};
enum ListAction { kList, kDelete };
enum FileAction { kImport, kExport };

constexpr std::size_t kMaxText = 400;
constexpr int kNothingChosen = -1;
// The items that a single picked filter makes sensitive.
constexpr Item kOneFilterItems[] = {kFilterName, kSetOperation, kNegate, kCondition, kImportExport};

class DefineFilterDialog {
 public:
  explicit DefineFilterDialog(int list_type) : list_type_{list_type} {
    dialog_.title = "Define Filter";
    dialog_.cue = "Choose existing filter or add new filter";
    dialog_.navigation.apply = NavState::kSensitive;
    dialog_.items = {
        item::text("Filter", pattern_).on_change([this] { start_afresh(); }),
        item::multiple_list("", {}, [this](const ListEvent& event) { on_list(event); }),
        item::text("Filter Name", name_).on_change([this] { show_clause_of_name(); }),
        item::button("Field", [this] { add_by_field(); }),
        item::choice("Set Operation", {"And", "Or", "Not"}, operation_)
            .with_icons({"booleanintersect", "booleanunite", "none"})
            .on_change([this] { join_with_operation(); }),
        item::toggle("Negate Filter", negate_),
        item::text("Condition", condition_).on_change([this] { apply(); }),
        item::button_row({"List", "Delete"},
                         [this](int action) { act(static_cast<ListAction>(action)); }),
        item::button_row({"Import", "Export"},
                         [this](int action) { exchange(static_cast<FileAction>(action)); }),
    };
    dialog_.on_start = [this] { fill_list(); };
    dialog_.on_apply = [this] { apply(); };
    dialog_.on_ok = [this] { return finish_with_ok(); };
  }

  DefineFilterResult run() {
    const HelpContext help{"rlist_define_filter"};
    result_.response = mtDialogExtended(dialog_);
    if (result_.response != Response::kOk) result_.name = name_;
    return result_;
  }

 private:
  ListType list() const { return static_cast<ListType>(list_type_); }

  Labels names_to_list() const {
    Labels names;
    for (const std::string& name : UI_RLIST_ask_unique_names(RouteListSubtype::kFilter, 0)) {
      if (UI_RLIST_matches_pattern(name, pattern_)) names.push_back(name);
    }
    std::ranges::stable_sort(names, [](const std::string& first, const std::string& second) {
      return UI_RLIST_compare_num_strings(first, second) < 0;
    });
    return names;
  }

  void fill_list() {
    mtSetListItems(dialog_, kFilters, names_to_list());
    update_sensitivity();
  }

  // Only a single picked filter, or none, lets the user edit one.
  void update_sensitivity() {
    const bool one_or_none = picked().size() <= 1;
    for (const Item item : kOneFilterItems) mtChangeItemSensitivity(dialog_, item, one_or_none);
  }

  void start_afresh() {
    pattern_ = truncated(pattern_, kMaxText);
    fill_list();
    name_.clear();
    condition_.clear();
  }

  Labels picked() const { return mtQueryList(dialog_, kFilters).selected_lines; }

  void on_list(const ListEvent& event) {
    if (event.kind == ListEvent::Kind::kDoubleClicked) {
      const std::string name = mtQueryList(dialog_, kFilters).lines.at(event.position);
      result_.filter = RLIST_get_flt_tag_from_name(name);
      mtEndDialog(dialog_, Response::kCancel);
      return;
    }
    update_sensitivity();
    const Labels names = picked();
    if (names.size() != 1) return;
    name_ = names.front();
    show_clause_of_name();
  }

  void show_clause_of_name() {
    if (const Tag filter = RLIST_get_flt_tag_from_name(name_)) {
      condition_ = RLIST_ask_filter_clause(filter);
    }
  }

  void add_by_field() {
    const std::optional<std::string> clause = UI_RLIST_define_filter_by_field(list_type_);
    if (!clause || clause->empty()) return;
    condition_ = truncated(condition_ + *clause, kMaxText);
  }

  void join_with_operation() {
    if (operation_ == kNothingChosen) return;
    condition_ =
        truncated(with_operator(condition_, static_cast<ClauseOperator>(operation_)), kMaxText);
  }

  void apply() {
    if (!UI_RLIST_check_filter_clause(condition_)) return;
    std::string name{trimmed(name_)};
    std::string clause = condition_;
    const bool created = UI_RLIST_store_filter(name, clause, negate_, result_.filter);
    if (created && UI_RLIST_matches_pattern(name, pattern_)) {
      mtInsertListItems(dialog_, kFilters, {name});
    }
  }

  void act(ListAction action) {
    if (action == kList) return UI_RLIST_list_filters();
    for (const std::string& name : picked()) {
      if (const Tag filter = RLIST_get_flt_tag_from_name(name)) UI_RLIST_delete_objects({filter});
    }
    static_cast<void>(UPDATE_do_update());
    fill_list();
    name_.clear();
    condition_.clear();
  }

  void exchange(FileAction action) {
    try {
      if (action == kImport) {
        static_cast<void>(import_filter_file());
      } else {
        export_filter_file();
      }
    } catch (const KXS::Error::Exception& error) {
      if (error.askCode() != ErrorCode::kRlistCannotOpenFile) throw;
      if (action == kImport) {
        mtErrorDialog("Import File", "Could not open file for import.");
      } else {
        mtErrorDialog("Export File", "Could not open file for export.");
      }
    }
    fill_list();
  }

  void clear_result() {
    result_.filter = kNullTag;
    result_.name.reset();
  }

  // False shows the dialog again.
  bool finish_with_ok() {
    if (name_.empty() || condition_.empty()) {
      clear_result();
      return true;
    }
    if (name_ == condition_) {
      name_.clear();
      condition_.clear();
      return false;
    }
    // A malformed condition is told and the dialog stays, as OK with it would clear the list's
    // display filter.
    if (!UI_RLIST_check_filter_clause(condition_)) return false;
    std::string name = name_;
    std::string clause = condition_;
    static_cast<void>(UI_RLIST_store_filter(name, clause, negate_, result_.filter));
    result_.name = name;
    return true;
  }

  int list_type_;
  std::string pattern_ = "*";
  std::string name_;
  int operation_ = kNothingChosen;
  bool negate_ = false;
  std::string condition_;
  DefineFilterResult result_;
  Dialog dialog_;
};

enum FieldItem { kFieldNames, kComparison, kValue, kFieldCondition };

class DefineFilterByFieldDialog {
 public:
  explicit DefineFilterByFieldDialog(int list_type) {
    Labels fields;
    for (const RLIST_fmt_fld& field :
         ELEC_get_list_display_orders(static_cast<ListType>(list_type))) {
      fields.push_back(field.name);
    }
    dialog_.title = "Define Filter by Field";
    dialog_.cue = "Define new filter condition";
    dialog_.navigation.apply = NavState::kSensitive;
    dialog_.items = {
        item::list_with_text("Field Name", field_, fields),
        item::choice("Field Comparison", {"Equals", "Not Equals", "Is Defined"}, comparison_)
            .with_icons({"equals", "notequal", "greaterthan"}),
        item::text("Value", value_).on_change([this] { add_comparison(); }),
        item::text("Condition", condition_).on_change([this] {
          mtEndDialog(dialog_, Response::kOk);
        }),
    };
    dialog_.on_apply = [this] { add_comparison(); };
  }

  std::optional<std::string> run() {
    if (mtDialogExtended(dialog_) != Response::kOk) return std::nullopt;
    if (!condition_.empty()) return condition_;
    std::string clause;
    if (comparison_ != kNothingChosen) {
      UI_RLIST_build_field_clause(field_, static_cast<FieldComparison>(comparison_), value_,
                                  clause);
    }
    return clause;
  }

 private:
  void add_comparison() {
    if (comparison_ == kNothingChosen) return;
    const auto comparison = static_cast<FieldComparison>(comparison_);
    const std::string value = comparison == FieldComparison::kIsDefined ? "" : value_;
    if (value.empty() && comparison != FieldComparison::kIsDefined) return;
    const Labels picked = mtQueryList(dialog_, kFieldNames).selected_lines;
    if (picked.size() != 1) return;
    UI_RLIST_build_field_clause(picked.front(), comparison, value, condition_);
    value_.clear();
  }

  std::string field_;
  int comparison_ = kNothingChosen;
  std::string value_;
  std::string condition_;
  Dialog dialog_;
};

}  // namespace

DefineFilterResult UI_RLIST_define_flt(int list_type) {
  return DefineFilterDialog{list_type}.run();
}

std::optional<std::string> UI_RLIST_define_filter_by_field(int list_type) {
  return DefineFilterByFieldDialog{list_type}.run();
}
