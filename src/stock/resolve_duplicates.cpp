// Resolve Duplicates: one line for each set that holds a duplicate segment, on which the user
// chooses Keep Set or Delete Set. The chosen sets are handed back whole, for the caller to delete.
#include "lumvar/resolve_duplicates.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "framework/services/highlighting.h"
#include "framework/services/ui_helpers.h"
#include "host/geometry/update.h"
#include "host/routing/segments.h"
#include "host/system/errors.h"
#include "host/system/help.h"
#include "host/system/tag_table.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"

namespace {

enum class Action { kKeep = 0, kDelete = 1 };
enum class HighlightMode { kAll = 0, kDuplicatesOnly = 1 };

enum Item { kSetList, kActionChooser, kSeparator, kHighlightMode };

// What a line's buffer holds when a line is written anew; when the dialog opens, a short text.
constexpr std::size_t kNewEntryBytes = 399;

Tags copy_of(const UF_ROUTE_tag_list_s* list) {
  if (!list) return {};
  const std::span<const Tag> tags = list->view();
  return {tags.begin(), tags.end()};
}

bool is_live_segment(Tag object) {
  return object != kNullTag && !KXS::Routing::IsLoggedToDelete(object) &&
         KXS::Routing::IsSegment(object);
}

// The toolkit's unique labels keep a relabelled line apart from the first one.
std::string first_entry_text(int number) {
  return truncated(formatted("%s%d%s", nat110("##19Set "), number, nat110(" -> Keep")),
                   kTextFieldLimit);
}

std::string new_entry_text(int number, Action action) {
  const char* verdict = action == Action::kDelete ? " -> Delete" : " -> Keep";
  return truncated(formatted("%s%d%s", nat110("##18Set "), number, nat110(verdict)),
                   kNewEntryBytes);
}

void highlight(const Tags& objects, bool on) {
  UI_ROUTE_highlight_objects(objects, on ? Highlight::kOn : Highlight::kOff,
                             HighlightMapping::kIntoWorkOccurrence);
}

struct DuplicateSet {
  Tags objects;
  Tags duplicates;
  bool offered = false;
  Action action = Action::kKeep;
};

class ResolveDuplicatesDialog {
 public:
  explicit ResolveDuplicatesDialog(std::vector<DuplicateSet> sets) : sets_{std::move(sets)} {
    for (int index = 0; index < std::ssize(sets_); ++index) {
      if (sets_[index].offered) offered_.push_back(index);
    }
    shown_.assign(offered_.size(), Shown{});
    sets_share_objects_ = offered_sets_share_objects();
  }

  // On OK, puts the objects of the sets to delete into `result`.
  void run(KXS::OM::Set& result) {
    const HelpContext help{"route_resolve_duplicates"};
    const Response response = mtDialogExtended(dialog_);
    if (response != Response::kOk && response != Response::kCancel && response != Response::kBack) {
      return ERROR_assert(false,
                          formatted("Unexpected response %d from Resolve Duplicates", response));
    }
    for (const DuplicateSet& set : sets_) highlight(set.objects, false);
    if (response != Response::kOk) return;

    for (const DuplicateSet& set : sets_) {
      if (set.action != Action::kDelete) continue;
      for (const Tag object : set.objects) OM_insert_into_tag_set(result, object);
    }
    mtClearStatusArea();
  }

 private:
  Dialog make_dialog() {
    return {
        .title = "Resolve Duplicates",
        .cue = "Choose a Keep/Delete action for items on the duplicates list",
        .items = {item::multiple_list("").on_change([this] { on_selection_changed(); }),
                  item::choice("", {"Keep Set", "Delete Set"}, action_chosen_)
                      .with_icons({"rt_path_accept", "rt_path_delete"})
                      .on_change([this] { on_action_chosen(); }),
                  item::separator(),
                  item::choice("Highlight Objects in Active Set", {"All", "Duplicates Only"},
                               highlight_mode_)
                      .on_change([this] { on_highlight_mode_changed(); })},
        .navigation = {.back = NavState::kAbsent},
        .on_start = [this] { fill_list(); },
    };
  }

  DuplicateSet& set_at(int position) { return sets_[offered_.at(position)]; }

  const Tags& shown_objects(const DuplicateSet& set) const {
    return highlight_mode_ == HighlightMode::kDuplicatesOnly ? set.duplicates : set.objects;
  }

  std::vector<int> selected_positions() const {
    return mtQueryList(dialog_, kSetList).selected_positions;
  }

  // Every set starts highlighted whole, with no line selected.
  void fill_list() {
    Labels lines;
    for (int position = 0; position < std::ssize(offered_); ++position) {
      lines.push_back(first_entry_text(position + 1));
      highlight(set_at(position).objects, true);
      shown_[position] = {HighlightMode::kAll, true};
    }
    mtInsertListItems(dialog_, kSetList, lines);
  }

  // A set that shows already what the selection asks of it is left alone, unless it shares
  // objects with another, which may have changed their highlight since.
  void on_selection_changed() {
    const std::vector<int> selected = selected_positions();
    for (int position = 0; position < std::ssize(offered_); ++position) {
      const Shown wanted{highlight_mode_, std::ranges::binary_search(selected, position)};
      if (!sets_share_objects_ && shown_[position] == wanted) continue;
      highlight(shown_objects(set_at(position)), wanted.on);
      shown_[position] = wanted;
    }
  }

  // Highlighting stays as it is.
  void on_action_chosen() {
    const Action action = action_chosen_ != 0 ? Action::kDelete : Action::kKeep;
    for (const int position : selected_positions()) {
      set_at(position).action = action;
      mtReplaceListPosition(dialog_, kSetList, position, new_entry_text(position + 1, action));
      mtSelectFromListItem(dialog_, kSetList, position);
    }
  }

  // Only the selected sets change; "Duplicates Only" leaves the rest of a set that was highlighted
  // before.
  void on_highlight_mode_changed() {
    const bool duplicates_only = highlight_mode_ == HighlightMode::kDuplicatesOnly;
    for (const int position : selected_positions()) {
      const DuplicateSet& set = set_at(position);
      highlight(duplicates_only ? set.objects : set.duplicates, false);
      highlight(duplicates_only ? set.duplicates : set.objects, true);
      shown_[position] = {};
    }
  }

  // Each object of the offered sets is filed under the first set that holds it, in one flat
  // table, so that an object met again under another set is seen at once.
  bool offered_sets_share_objects() const {
    std::size_t count = 0;
    for (const int index : offered_) count += sets_[index].objects.size();
    host::TagTable set_of_object;
    set_of_object.reserve(count);
    for (const int index : offered_) {
      for (const Tags* objects : {&sets_[index].objects, &sets_[index].duplicates}) {
        for (const Tag object : *objects) {
          const std::uint32_t filed = set_of_object.find(object);
          if (filed == host::TagTable::kAbsent) {
            set_of_object.insert(object, index);
          } else if (filed != static_cast<std::uint32_t>(index)) {
            return true;
          }
        }
      }
    }
    return false;
  }

  // What a line's set was last given: its list of a mode highlighted or not.
  struct Shown {
    std::optional<HighlightMode> mode;  // none when not known
    bool on = false;
    bool operator==(const Shown&) const = default;
  };

  std::vector<DuplicateSet> sets_;
  std::vector<int> offered_;  // the set of each line
  std::vector<Shown> shown_;  // of each line
  bool sets_share_objects_ = false;
  int action_chosen_ = -1;  // none yet
  HighlightMode highlight_mode_ = HighlightMode::kAll;
  Dialog dialog_ = make_dialog();
};

std::vector<DuplicateSet> copy_sets(int count, UF_ROUTE_tag_list_s** sets,
                                    UF_ROUTE_tag_list_s** duplicates) {
  std::vector<DuplicateSet> copies(count);
  for (int index = 0; index < count; ++index) {
    DuplicateSet& copy = copies[index];
    copy.objects = copy_of(sets ? sets[index] : nullptr);
    copy.duplicates = copy_of(duplicates ? duplicates[index] : nullptr);
    copy.offered = sets && std::ranges::any_of(copy.duplicates, is_live_segment);
  }
  return copies;
}

}  // namespace

void UI_ROUTE_resolve_duplicates(int number_of_sets, UF_ROUTE_tag_list_s*** sets,
                                 UF_ROUTE_tag_list_s*** duplicates, KXS::OM::Set* result) {
  if (number_of_sets < 1) return ERROR_assert(false, "num_sets > 0");
  std::vector<DuplicateSet> copies =
      copy_sets(number_of_sets, sets ? *sets : nullptr, duplicates ? *duplicates : nullptr);
  if (std::ranges::none_of(copies, &DuplicateSet::offered)) return;

  ResolveDuplicatesDialog{std::move(copies)}.run(*result);
}
