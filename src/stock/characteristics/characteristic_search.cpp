// The Characteristic Search dialog: a list of filters to check, and the list of what they match.
#include "stock/characteristics/characteristic_search.h"

#include "framework/services/easy_tree/easy_tree_list.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/tree_list.h"
#include "stock/characteristics/library_entry.h"
#include "stock/characteristics/search_filters.h"

namespace {

// Shows a dialog with a list of filters to check and a list of the library entries that match
// them, and hands the chosen entry back to the caller. Apply runs the search over filters_ and
// fills matches_; selecting a match sets selected_, which enables OK and drives the preview. Rows
// are tied to both vectors by position, so a key is valid only while its vector keeps its order.
// The enumerators are positions in the items that run sets up, and the two must change together.
enum Item {
  kFilterFrame,
  kFilterList,
  kMatchFrame,
  kMatchList,
  kInformation,
  kPreviewFrame,
  kPreviewToggle,
  kPreviewImage,
};

enum FilterCommand { kSelectAll, kCheckSelected, kUncheckSelected };

constexpr int kTitleColumnWidth = 140;
constexpr int kValueColumnWidth = 170;
constexpr int kPartNumberColumnWidth = 100;

// Kept outside the dialog, so the user's choice still holds the next time a search is opened in
// the session.
bool show_preview = true;

// In both lists the rows are numbered from 1.
Tag key_of(std::size_t index) { return static_cast<Tag>(index + 1); }
// Undoes key_of: key 3 stands for element 2. Key 0 belongs to no row and would wrap round to a
// huge index.
std::size_t index_of(Tag key) { return key - 1; }

std::string cell_text(const CharxValue& value) {
  // Reals are printed with six decimals, so 2.5 shows as 2.500000. A reference has no text to show
  // and leaves its cell blank.
  if (value.GetType() == CharxType::kReal) return formatted("%f", value.GetReal());
  return value.GetType() == CharxType::kReference ? "" : value.GetString();
}

TreeListOptions list_options(bool multiple_selection) {
  return {.mask = TreeListOptions::kAll,
          .full_row_selection = true,
          .keeps_selection_shown = true,
          .multiple_selection = multiple_selection,
          .column_headers = true};
}

class SearchDialog {
 public:
  SearchDialog(LibraryKind kind, std::vector<SearchFilter> filters)
      : kind_{kind}, filters_{std::move(filters)} {}

  Response run(CharxMap& result) {
    dialog_.items = {
        item::label("Filter Characteristics"),
        item::tree(filter_tree_),
        item::label("Matching Entries"),
        item::tree(match_tree_),
        item::button("Information", [this] { list_matches(); }).insensitive(),
        item::separator(),
        item::toggle("Preview", show_preview).on_change([this] { on_preview_toggle(); }),
        item::image("").visible_if(show_preview),
    };
    // The trees are filled when the dialog starts and deleted when it ends, so rows can be touched
    // only in between.
    dialog_.on_start = [this] {
      create_filter_list();
      create_match_list();
    };
    dialog_.on_apply = [this] { search(); };
    dialog_.on_end = [this] {
      MT_delete_tree_control(filter_tree_);
      MT_delete_tree_control(match_tree_);
    };
    const Response response = mtDialogExtended(dialog_);
    // Filled from the selection whatever the response is, so the caller has to look at the
    // response before using it. With nothing selected the result is emptied, not left as it was.
    result = selected_ ? matches_[*selected_] : CharxMap{};
    return response;
  }

 private:
  const EasyTree& create_list(Tag& tree, std::string_view title, ROUTE_EASYTL_fns_s callbacks) {
    return create_easy_tree(&dialog_, MT_recreate_tree_control(tree), title, std::move(callbacks));
  }

  void create_filter_list() {
    const auto menu = [](auto&&...) {
      return TreeMenu{{kSelectAll, "Select All"},
                      {kCheckSelected, "Check Selected"},
                      {kUncheckSelected, "Uncheck Selected"}};
    };
    const EasyTree& list = create_list(
        filter_tree_, "Characteristic",
        {.item_menu = menu,
         .item_command = [this](const EasyTree& app, int command,
                                auto&&...) { on_filter_command(app, command); },
         .node_event = [this](auto&, Tag key, NodeEvent event, void*) { on_filter(key, event); },
         .options = list_options(/*multiple_selection=*/true),
         .initial_column_width = kTitleColumnWidth});
    list.add_column("Value", kValueColumnWidth);
    for (std::size_t index = 0; index < filters_.size(); ++index) {
      const SearchFilter& filter = filters_[index];
      // The check mark starts from the filter's own state, so that list and filters_ agree before
      // the first event.
      list.add_row({.key = key_of(index),
                    .texts = {filter.title, cell_text(filter.value)},
                    .check_state = filter.checked ? kChecked : kUnchecked});
    }
  }

  void create_match_list() {
    // The list is remembered because search fills it later, from outside its callbacks. The filter
    // list needs no such pointer, as its command callback is handed the list.
    match_list_ = &create_list(
        match_tree_, "Part Number",
        {.node_event = [this](auto&, Tag key, NodeEvent event, void*) { on_match(key, event); },
         .options = list_options(/*multiple_selection=*/false),
         .initial_column_width = kPartNumberColumnWidth});
  }

  void on_filter(Tag key, NodeEvent event) {
    // Other events, such as the selection of a row, leave the filter as it is: selecting and
    // checking are separate here.
    if (event != NodeEvent::kChecked && event != NodeEvent::kUnchecked) return;
    filters_[index_of(key)].checked = event == NodeEvent::kChecked;
  }

  void on_filter_command(const EasyTree& list, int command) {
    // Only selects the rows; their check marks change with one of the other two commands.
    if (command == kSelectAll) {
      for (std::size_t index = 0; index < filters_.size(); ++index) {
        list.set_node_selected(key_of(index), true);
      }
      return;
    }
    const bool checked = command == kCheckSelected;
    for (const Tag key : list.ask_selected_objects()) {
      list.set_node_checked(key, checked ? kChecked : kUnchecked);
      // The filter is changed along with its row, because search reads filters_ and never asks the
      // list for its check marks.
      filters_[index_of(key)].checked = checked;
    }
  }

  void search() {
    mtStatusAreaImmediate("Searching part library for matches...");
    // The row can be deselected only while it still exists, so this precedes the clearing. It must
    // also precede the new matches_, since selected_ is an index into the old ones.
    if (selected_) match_list_->set_node_selected(key_of(*selected_), false);
    match_list_->clear();

    matches_ = find_matches(kind_, filters_);
    for (std::size_t index = 0; index < matches_.size(); ++index) {
      // An entry without a part number still gets its row. Skipping it would shift the later rows
      // against matches_, and a key would then lead to the wrong entry.
      match_list_->add_row({.key = key_of(index),
                            .texts = {ROUTE_FindPartNumberInCharx(matches_[index])},
                            .flags = kAcceptEmptyText});
    }
    mtStatusAreaImmediate(formatted("Found %d matches", matches_.size()));
    // Information has nothing to list until a search has found something, and goes insensitive
    // again after one that finds nothing.
    mtChangeItemSensitivity(dialog_, kInformation, !matches_.empty());
  }

  void on_match(Tag key, NodeEvent event) {
    if (event != NodeEvent::kSelected && event != NodeEvent::kDeselected) return;
    // Selecting key 2 stores index 1; a deselection stores nothing, which also makes OK
    // insensitive below.
    selected_ = event == NodeEvent::kSelected ? std::optional{index_of(key)} : std::nullopt;
    refresh_preview();
    mtChangeNavButtonSensitivity(dialog_, NavButton::kOk, selected_.has_value());
    // The material is checked as soon as an entry is selected, not on OK, and only for the two
    // kinds of stock.
    if (selected_ && (kind_ == LibraryKind::kStock || kind_ == LibraryKind::kOverstock)) {
      check_stock_material(matches_[*selected_]);
    }
  }

  void on_preview_toggle() {
    mtChangeItemVisibility(dialog_, kPreviewImage, show_preview);
    // No image is fetched while the preview is hidden, so the selection may have changed since;
    // showing it again has to catch up.
    refresh_preview();
  }

  void refresh_preview() {
    if (!show_preview || !selected_) return;
    mtChangeItemLabel(dialog_, kPreviewImage, preview_of(matches_[*selected_]));
  }

  void list_matches() const {
    listUIinit();
    // The button lists the selected entry alone, or all matches when none is selected.
    if (selected_) return list_entry(matches_[*selected_]);
    for (const CharxMap& match : matches_) list_entry(match);
  }

  LibraryKind kind_;
  std::vector<SearchFilter> filters_;
  std::vector<CharxMap> matches_;
  // Index into matches_, empty while no match is selected.
  std::optional<std::size_t> selected_;

  Tag filter_tree_ = kNullTag;
  Tag match_tree_ = kNullTag;
  const EasyTree* match_list_ = nullptr;
  // Apply is sensitive from the start because it runs the search; OK has to wait for a selected
  // match.
  Dialog dialog_{.title = "Characteristic Search",
                 .cue = "Select characteristics to search on",
                 .navigation = {.ok = NavState::kInsensitive, .apply = NavState::kSensitive}};
};

}  // namespace

Response UI_ROUTE_characteristic_search(LibraryKind kind, std::span<const Tag> objects,
                                        const CharxMap& preset, CharxMap& result) {
  // The filters are worked out once, before the dialog opens; from then on only their check marks
  // change.
  return SearchDialog{kind, offered_filters(kind, objects, preset)}.run(result);
}
