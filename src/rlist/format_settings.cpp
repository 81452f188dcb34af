// Format Settings: the fields of one display format, edited on a working copy whose rows show
// exactly as the list lays them out. OK puts the copy in the format's place; Cancel and Back keep
// an edit's changes too, and drop a new format.
#include <array>
#include <string>
#include <vector>

#include "framework/services/ui_helpers.h"
#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/routing/electrical/configuration.h"
#include "host/system/errors.h"
#include "host/system/guard.h"
#include "host/system/help.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "rlist/format_dialogs.h"
#include "rlist/format_fields.h"
#include "rlist/route_list_objects.h"

namespace {

using KXS::Routing::Electrical::ListType;

// Edits one display format through a working copy that is itself a format in the work part. The
// constructor makes the copy, and the dialog's start fills the rows from it. Insert/Replace,
// Remove and the shifts read the copy's fields, change them, store them and call load_rows, which
// renumbers them and rebuilds `rows_`, the map from list rows to field positions. When the dialog
// closes, the copy replaces the edited format, or is deleted if a creation did not end with OK.
enum Item {
  kFormatName,
  kHeadingSeparator,
  kHeading,
  kFieldName,
  kFieldSeparator,
  kColumnName,
  kColumnOrder,
  kColumnWidth,
  kSortOrder,
  kTotalSeparator,
  kTotalWidth,
  kActions,
  kPreviewSeparator,
  kPreview,
};
// The values are the positions of the buttons in the button row, which hands over the index
// pressed; reorder both together.
enum Action { kInsertReplace, kRemove, kShiftUp, kShiftDown };

constexpr char kHeadingText[] =
    "Field Name               Column Name              Column Order   Column Width   Sort Order";
// These must match the column starts in kHeadingText: the second column begins at character 25,
// the third at 50, the fourth at 65 and the fifth at 80.
constexpr std::array<int, 5> kRowWidths = {25, 25, 15, 15, 10};
// The name that an edited format is given on its way out.
constexpr char kDiscardedName[] = "j_juu_nnk_k";
constexpr int kNoRow = -1;

ListType list_of(int list_type) { return static_cast<ListType>(list_type); }

std::string row_text(const RLIST_fmt_fld& field) {
  const std::array<std::string, 5> values = {field.name, field.title, formatted("%d", field.order),
                                             formatted("%d", field.width),
                                             formatted("%d", field.sort)};
  return RLIST_format_string(values, kRowWidths);
}

// The check matters because an undo may already have removed the object.
void delete_if_format(Tag object) {
  if (RLIST_is_format(object)) UI_RLIST_delete_objects({object});
}

// One object serves one run of the dialog. The callbacks hold `this`, so it must not be moved or
// copied while the dialog is in use.
class FormatSettingsDialog {
 public:
  FormatSettingsDialog(int list_type, Tag format, std::string name)
      : list_type_{list_type}, edited_{format}, name_{std::move(name)} {
    open_working_copy();
    dialog_.title = "Format Settings";
    // Item names these entries by position, for example kFieldName = 3 for the list and
    // kTotalWidth = 10 for the total. An entry added or moved here needs the same change there.
    dialog_.items = {
        item::label(formatted("Format Name:   %s", name_)),
        item::separator(),
        item::label(kHeadingText),
        item::list_with_text("Field Name", field_name_, {},
                             [this](const ListEvent& event) {
                               if (event.kind == ListEvent::Kind::kSelected) pick(event.position);
                             }),
        item::separator(),
        item::text("Column Name", column_name_),
        item::integer("Column Order", column_order_),
        item::integer("Column Width", column_width_),
        item::integer("Sort Order", sort_order_),
        item::separator(),
        item::label("Total Width:  0"),
        item::button_row({"Insert/Replace", "Remove", "Shift Up", "Shift Down"},
                         [this](int action) { act(static_cast<Action>(action)); }),
        item::separator(),
        item::button("Preview", [this] { preview(); }),
    };
    dialog_.on_start = [this] { load_rows(); };
  }

  Tag run() {
    Response response = Response::kCancel;
    {
      // The inner block ends the help context before the formats are exchanged or deleted.
      const HelpContext help{"rlist_format_settings"};
      response = mtDialogExtended(dialog_);
    }
    return response == Response::kOk ? finish_with_ok() : finish_without_ok();
  }

 private:
  bool is_editing() const { return edited_ != kNullTag; }

  // The copy is created under a name of its own, as the edited format still holds the real one.
  // For an edit it then takes over that format's name and type, so both bear the same name while
  // the dialog is open; a new format keeps "-create-format" until OK.
  void open_working_copy() {
    const std::string copy_name =
        is_editing() ? truncated(formatted("%s-edit-format", name_), kTextFieldLimit)
                     : name_ + "-create-format";
    const RLIST_fmt_flds fields = is_editing() ? RLIST_ask_format_flds(edited_) : RLIST_fmt_flds{};
    copy_ = RLIST_create_format(CONTEXT_ask_work_part(), copy_name, list_of(list_type_), fields);
    if (!copy_) {
      ERROR_raise(ErrorCode::kRouteInvalidName,
                  formatted("A format named %s is in the way of the working copy", copy_name));
    }
    if (!is_editing()) return;
    RLIST_set_format_name(copy_, RLIST_ask_filter_name(edited_));
    RLIST_set_format_type(copy_, RLIST_ask_format_type(edited_));
  }

  // Numbers the copy's fields densely and shows them in column order.
  void load_rows() {
    RLIST_fmt_flds fields = RLIST_ask_format_flds(copy_);
    renumber_fields(fields);
    // The new numbers are stored before the rows are built, so that the copy and the list agree.
    // Renumbering does not move the fields themselves.
    RLIST_set_format_flds(copy_, fields);
    // Fields with column orders 3, 1, 2 give the rows 1, 2, 0: the top row shows the field at
    // position 1.
    rows_ = fields_in_column_order(fields);
    Labels lines;
    int total = 0;
    for (const std::size_t at : rows_) {
      lines.push_back(row_text(fields[at]));
      total += fields[at].width;
    }
    mtSetListItems(dialog_, kFieldName, lines);
    mtChangeItemLabel(dialog_, kTotalWidth, formatted("Total Width:  %d", total));
    if (selected_row_ >= 0 && selected_row_ < std::ssize(rows_)) {
      mtSelectFromListItem(dialog_, kFieldName, selected_row_);
    }
  }

  RLIST_fmt_flds fields() const { return RLIST_ask_format_flds(copy_); }

  void show(const RLIST_fmt_fld& field) {
    field_name_ = field.name;
    column_name_ = field.title;
    column_order_ = field.order;
    column_width_ = field.width;
    sort_order_ = field.sort;
  }

  void pick(int row) {
    selected_row_ = row;
    // The row is translated through `rows_`, since the fields are not stored in column order.
    show(fields().at(rows_.at(static_cast<std::size_t>(row))));
  }

  void act(Action action) {
    switch (action) {
      case kInsertReplace:
        return insert_or_replace();
      case kRemove:
        return remove();
      case kShiftUp:
        return shift(-1, "left");
      case kShiftDown:
        return shift(+1, "right");
    }
  }

  // The values of the items, or nothing when one is refused.
  std::optional<RLIST_fmt_fld> values_entered() const {
    // A width above the limit is cut down to it, whereas one below 1 is refused further down. The
    // sort order is taken as entered: 0 leaves the field unsorted, and a negative value is
    // allowed.
    RLIST_fmt_fld field{.name = std::string{trimmed(field_name_)},
                        .title = std::string{trimmed(column_name_)},
                        .width = std::min(column_width_, kRlistMaxColumnWidth),
                        .order = column_order_,
                        .sort = sort_order_};
    // There is no upper limit: order 9 for a new field among four others becomes 5 when the fields
    // are renumbered.
    if (field.order < 1) return refuse("Error bad column order");
    if (field.width < 1) return refuse("Error bad column width");
    if (field.name.empty() || field.title.empty()) {
      return refuse("Error bad field name or bad column name");
    }
    return field;
  }

  static std::optional<RLIST_fmt_fld> refuse(std::string_view why) {
    mtStatusArea(why);
    return std::nullopt;
  }

  void insert_or_replace() {
    const std::optional<RLIST_fmt_fld> entered = values_entered();
    if (!entered) return;
    RLIST_fmt_flds edited = fields();
    // The field name alone decides: a name that the copy already has changes that field, any other
    // adds one.
    const std::optional<std::size_t> existing = find_field(edited, entered->name);
    if (existing) {
      if (selected_row_ == kNoRow) selected_row_ = entered->order - 1;
      replace_field(edited, *existing, *entered);
    } else {
      insert_field(edited, *entered);
    }
    RLIST_set_format_flds(copy_, edited);
    selected_row_ = entered->order - 1;
    load_rows();
    // Read again because load_rows has renumbered the fields; the items then show the numbers as
    // stored rather than as typed.
    const RLIST_fmt_flds now = fields();
    show(now[find_field(now, entered->name).value()]);
  }

  // The selected row may lie past the last one: entering order 9 selects row 8 however few fields
  // there are. Callers rule out kNoRow first.
  bool is_row_of_a_field() const { return selected_row_ < std::ssize(rows_); }

  void remove() {
    if (selected_row_ == kNoRow) return;
    if (is_row_of_a_field()) {
      RLIST_fmt_flds edited = fields();
      // `rows_` still describes the fields as they were before the removal; load_rows rebuilds it
      // afterwards.
      remove_field(edited, rows_[static_cast<std::size_t>(selected_row_)]);
      RLIST_set_format_flds(copy_, edited);
      mtStatusArea("Removed (1) field(s)");
    } else {
      mtStatusArea("Error occurred in removing field");
    }
    // With the selection cleared, pressing Remove again does nothing until another row is picked.
    selected_row_ = kNoRow;
    load_rows();
  }

  // Exchanges the selected field's column with its neighbour's, the last row's neighbour below
  // being the first.
  void shift(int step, std::string_view direction) {
    if (selected_row_ == kNoRow) return;
    if (!is_row_of_a_field()) {
      mtStatusArea(formatted("Error occurred in moving field %s", direction));
      load_rows();
      return;
    }
    const auto count = static_cast<int>(rows_.size());
    // Adding `count` keeps the remainder from going negative: among four rows, up from row 0 gives
    // (0 - 1 + 4) % 4 = 3, and down from row 3 gives 0.
    const int neighbour = (selected_row_ + step + count) % count;
    RLIST_fmt_flds edited = fields();
    // Only the column orders change places, so the numbering stays without gaps and the positions
    // in `rows_` stay valid.
    std::swap(edited[rows_[static_cast<std::size_t>(selected_row_)]].order,
              edited[rows_[static_cast<std::size_t>(neighbour)]].order);
    RLIST_set_format_flds(copy_, edited);
    mtStatusArea(formatted("Moved (1) field(s) %s", direction));
    selected_row_ = neighbour;
    column_order_ += step;
    load_rows();
  }

  void preview() {
    Tag preview = kNullTag;
    // Tries format_PREVIEW0, format_PREVIEW1 and so on until a format is created. It takes the
    // copy's stored fields, so values typed but not yet inserted are not previewed.
    for (int number = 0; !preview; ++number) {
      preview = RLIST_create_format(CONTEXT_ask_work_part(), formatted("format_PREVIEW%d", number),
                                    list_of(list_type_), fields());
    }
    tidy_afterwards([&] { UI_RLIST_preview_format(list_type_, preview); },
                    [&] { delete_if_format(preview); });
    mtStatusArea("Previewed 1 format");
  }

  // An undo while the dialog is open may take the working copy back; the edited format then
  // stays as it was, and is what the dialog leaves.
  bool lost_copy() const { return !RLIST_is_format(copy_); }
  Tag edited_as_it_was() const { return RLIST_is_format(edited_) ? edited_ : kNullTag; }

  void put_copy_on_the_list() {
    const ListType list = list_of(list_type_);
    // Must run before the edited format is deleted, while its tag can still be compared. A list
    // that displays some other format is left alone.
    if (ELEC_ask_list_display_format(list) == edited_) ELEC_set_list_display_format(list, copy_);
  }

  Tag finish_with_ok() {
    if (lost_copy()) return edited_as_it_was();
    if (is_editing()) {
      put_copy_on_the_list();
      // The edited format gives up its name before the copy is given `name_` below.
      if (RLIST_is_format(edited_)) RLIST_set_format_name(edited_, kDiscardedName);
      delete_if_format(edited_);
    }
    if (RLIST_is_format(copy_)) RLIST_set_format_name(copy_, name_);
    return copy_;
  }

  Tag finish_without_ok() {
    // A creation has no earlier format to fall back on, so its copy is dropped and the answer is
    // null.
    if (!is_editing()) {
      delete_if_format(copy_);
      return kNullTag;
    }
    if (lost_copy()) return edited_as_it_was();
    put_copy_on_the_list();
    // No renaming is needed here, as the copy has borne the edited format's name since it was
    // opened.
    delete_if_format(edited_);
    return copy_;
  }

  int list_type_;
  // Null while a new format is being created; is_editing() rests on this.
  Tag edited_;
  std::string name_;
  Tag copy_ = kNullTag;
  std::vector<std::size_t> rows_;  // the copy's fields in column order
  // Counts from 0, so it is one less than the column order of the field shown there.
  int selected_row_ = kNoRow;
  // This and the four values after it are what the entry items hold: show() fills them from a
  // field and values_entered() reads them back.
  std::string field_name_;
  std::string column_name_;
  int column_order_ = 0;
  int column_width_ = 0;
  int sort_order_ = 0;
  Dialog dialog_;
};

}  // namespace

Tag rlist_format_settings(int list_type, int /*passed*/, Tag format, const std::string& name) {
  // The temporary dialog object lives until run() has returned, which covers its callbacks.
  return FormatSettingsDialog{list_type, format, name}.run();
}
