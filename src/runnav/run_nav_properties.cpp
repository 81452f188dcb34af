// Run Navigator Properties: a General page, and a Columns page on which the user chooses which
// columns the navigator shows, in which order, and adds columns of attributes. Nothing changes
// until Apply or OK hands the edited layout to the module root.
#include <algorithm>

#include "host/part/attributes.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/undo/undo.h"
#include "runnav/run_nav.h"
#include "runnav/run_nav_columns.h"
#include "runnav/run_nav_registry.h"
#include "runnav/ui_run_nav_dialogs.h"

namespace {

using KXS::NAV_column;

// The enumerators are the indexes of the entries that items() returns, so the two must keep the
// same order and length. Page markers count as entries too: the column list is the fifth entry,
// index 4, and show_columns() fills it by that index.
enum Item {
  kGeneralPage,
  kGeneralLabel,
  kGeneralEnd,
  kColumnsPage,
  kColumnList,
  kMoveUp,
  kMoveDown,
  kAttributeTitle,
  kAddColumn,
  kColumnsEnd,
};

// The column is pointed to, not owned. The flag here is the user's pending choice; the column
// keeps its own flag until apply() copies this one over.
struct EditedColumn {
  const NAV_column* column;
  bool shown;
};

// The list and the buttons alter edited_, and show_columns() redraws the list from it. The
// callbacks capture this, so they must not be called once the object is gone.
class PropertiesDialog {
 public:
  explicit PropertiesDialog(const KXS::RUN_NAV_module_root& root) : root_{root} { fill(); }

  void run(RunNavPropertiesPage first_page) {
    dialog_.title = "Run Navigator Properties";
    dialog_.cue = "Set navigator properties";
    dialog_.navigation.apply = NavState::kSensitive;
    dialog_.items = items();
    // items() creates the list empty, so it gets its lines when the dialog starts.
    dialog_.on_start = [this] { show_columns(); };
    dialog_.on_apply = [this] { apply(); };
    dialog_.on_ok = [this] { return apply(); };
    dialog_.active_page =
        first_page == RunNavPropertiesPage::kColumns ? kColumnsPage : kGeneralPage;
    const UndoButtonScope undo_locked{UndoButton::kLocked};
    mtDialogExtended(dialog_);
  }

 private:
  std::vector<DialogItem> items() {
    return {item::page("General"),
            item::label("General"),
            item::page_end(),
            item::page("Columns"),
            item::multiple_list("Columns", {}, [this](const ListEvent& event) { on_list(event); }),
            item::button("Move Up", [this] { move(-1); }),
            item::button("Move Down", [this] { move(+1); }),
            item::text("Attribute Title", attribute_title_),
            item::button("Add Column", [this] { add_attribute_column(); }),
            item::page_end()};
  }

  // The columns of known types, in the layout's order; the others are kept as they are.
  void fill() {
    // Columns of unknown types are copied too: apply() hands back exactly what edited_ holds, so
    // one left out here would vanish from the layout.
    for (const NAV_column* column : root_.ask_column_data()) {
      edited_.push_back({column, column->ask_shown()});
    }
  }

  std::vector<std::size_t> listed() const {
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < edited_.size(); ++i) {
      if (RUN_NAV_is_known_column_type(edited_[i].column->ask_type())) positions.push_back(i);
    }
    return positions;
  }

  void show_columns() {
    Labels titles;
    const auto positions = listed();
    for (const std::size_t i : positions) titles.push_back(edited_[i].column->ask_title());
    mtSetListItems(dialog_, kColumnList, titles);
    for (std::size_t line = 0; line < positions.size(); ++line) {
      if (edited_[positions[line]].shown) {
        mtSelectFromListItem(dialog_, kColumnList, static_cast<int>(line));
      }
    }
  }

  void on_list(const ListEvent& event) {
    const auto positions = listed();
    if (event.position < 0 || event.position >= static_cast<int>(positions.size())) return;
    const bool shown = event.kind != ListEvent::Kind::kDeselected;
    // Deselecting hides a column but leaves the current line alone, so the Move buttons still act
    // on the line selected before.
    if (shown) current_ = event.position;
    edited_[positions[static_cast<std::size_t>(event.position)]].shown = shown;
  }

  // Moves the line last chosen past its neighbour.
  void move(int step) {
    const auto positions = listed();
    const int target = current_ + step;
    // Covers a press before any line was chosen, where current_ is -1, and a move beyond either
    // end of the list.
    if (current_ < 0 || target < 0 || target >= static_cast<int>(positions.size())) return;
    std::swap(edited_[positions[static_cast<std::size_t>(current_)]],
              edited_[positions[static_cast<std::size_t>(target)]]);
    // Follows the moved column, so that a second press moves the same one further.
    current_ = target;
    show_columns();
  }

  bool has_attribute_column(const std::string& title) const {
    // Searching edited_ rather than the module root also finds columns added in this dialog but
    // not yet applied.
    return std::ranges::any_of(edited_, [&](const EditedColumn& edited) {
      return edited.column->ask_type() == kAttributeColumn && edited.column->ask_user_specified() &&
             edited.column->ask_title() == title;
    });
  }

  void add_attribute_column() {
    // Trimmed before both checks, so that surrounding blanks cannot make a second column of the
    // same title.
    const std::string title{trimmed(attribute_title_)};
    if (!NAME_validate_title(title)) {
      mtErrorDialog(dialog_.title, {"Attribute name is too long or contains one or more "
                                    "characters that are not allowed."});
      return;
    }
    if (has_attribute_column(title)) {
      mtErrorDialog(dialog_.title, {"A column with this attribute title already exists."});
      return;
    }
    const NAV_column& column = RUN_NAV_create_column();
    RUN_NAV_init_column(column, kAttributeColumn, title);
    column.set_user_specified(true);
    // RUN_NAV_init_column leaves an attribute column hidden. The pending flag differs from that,
    // which is what makes apply() call set_shown.
    edited_.push_back({&column, true});
    current_ = static_cast<int>(listed().size()) - 1;
    attribute_title_.clear();
    show_columns();
  }

  // Refused, with the layout as it was, while no column is shown.
  bool apply() {
    // Only listed columns count here: a shown flag on a column of an unknown type does not satisfy
    // the check.
    const auto positions = listed();
    const bool any_shown =
        std::ranges::any_of(positions, [&](std::size_t i) { return edited_[i].shown; });
    if (!any_shown) {
      mtErrorDialog("No Columns Selected", {"The navigator has to display at least one column."});
      return false;
    }
    std::vector<const NAV_column*> columns;
    for (const EditedColumn& edited : edited_) {
      if (edited.column->ask_shown() != edited.shown) edited.column->set_shown(edited.shown);
      columns.push_back(edited.column);
    }
    // The flags are set before the layout is handed over, and the navigator, if there is one, is
    // updated last so that it sees both.
    root_.set_column_data(columns);
    if (const KXS::RUN_NAV_nav* navigator = root_.ask_run_nav()) navigator->update_columns();
    return true;
  }

  const KXS::RUN_NAV_module_root& root_;
  std::vector<EditedColumn> edited_;
  // A line of the list, not an index into edited_; -1 until a line is selected or a column added.
  int current_ = -1;
  std::string attribute_title_;
  Dialog dialog_;
};

}  // namespace

void RUN_NAV_properties_dialog(RunNavPropertiesPage first_page) {
  if (const KXS::RUN_NAV_module_root* root = RUN_NAV_ask_module_root()) {
    PropertiesDialog{*root}.run(first_page);
  }
}
