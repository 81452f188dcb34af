// Define Format: the display formats of one list type, with a row of buttons that create, edit,
// delete, preview, import and export them. Every change acts on the work part at once.
#include <string>
#include <vector>

#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/devices.h"
#include "host/system/errors.h"
#include "host/system/guard.h"
#include "host/system/help.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "rlist/format_dialogs.h"
#include "rlist/format_file.h"
#include "rlist/reports.h"
#include "rlist/route_list_objects.h"

namespace {

using KXS::Routing::Electrical::ListType;

// Both enums are positions. Item follows the order of dialog_.items in the constructor, and Action
// follows the labels of the button row, whose callback casts the pressed button's number to it:
// pressing "Delete", the third label, gives 2, which is kDelete. Reorder a list and its enum
// together.
enum Item { kFilter, kFormatName, kActions };
enum Action { kCreate, kEdit, kDelete, kPreview, kImport, kExport };

ListType list_of(int list_type) { return static_cast<ListType>(list_type); }

// The callbacks capture this, so the object must stay where it is while the dialog runs. result_
// is built up by the buttons, the double click and OK, and run() adds the response and returns the
// whole.
class DefineFormatDialog {
 public:
  DefineFormatDialog(int list_type, int passed) : list_type_{list_type}, passed_{passed} {
    dialog_.title = "Define Format";
    dialog_.cue = "Specify format definition";
    dialog_.items = {
        item::text("Filter", pattern_).on_change([this] { fill_list(); }),
        item::list_with_text("Format Name", name_field_, {},
                             [this](const ListEvent& event) {
                               if (event.kind == ListEvent::Kind::kDoubleClicked)
                                 choose(event.position);
                             }),
        item::button_row({"Create", "Edit", "Delete", "Preview", "Import", "Export"},
                         [this](int action) { act(static_cast<Action>(action)); }),
    };
    dialog_.on_start = [this] { fill_list(); };
    dialog_.on_ok = [this] { return finish_with_ok(); };
  }

  DefineFormatResult run() {
    const HelpContext help{"rlist_define_format"};
    result_.response = mtDialogExtended(dialog_);
    return result_;
  }

 private:
  // Reads the names afresh each time, so the one method serves the start of the dialog, a changed
  // filter and the refresh after a button. The name field is left as it is.
  void fill_list() {
    Labels names;
    for (const std::string& name :
         UI_RLIST_ask_unique_names(RouteListSubtype::kFormat, list_type_)) {
      if (UI_RLIST_matches_pattern(name, pattern_)) names.push_back(name);
    }
    mtSetListItems(dialog_, kFormatName, names);
  }

  void act(Action action) {
    switch (action) {
      case kCreate:
        create();
        break;
      case kEdit:
        edit();
        break;
      case kDelete:
        remove();
        break;
      case kPreview:
        preview();
        break;
      case kImport:
        import();
        break;
      case kExport:
        with_open_file_errors("Export File", "Could not open file for export.",
                              [this] { export_format_file(list_type_); });
        break;
    }
    // Create, Delete and Import can change the set of names, so the list is filled again after
    // each button. An action that throws skips this.
    fill_list();
  }

  // An empty name gives the null tag without a search, so one test in the callers covers both an
  // empty field and a name that no format has.
  Tag format_named(const std::string& name) const {
    return name.empty() ? kNullTag : UI_RLIST_find_format(name, list_type_);
  }

  // The name is trimmed first, so "  A " is looked up and created as "A". The settings open only
  // for a name that is not empty and not in use; the null tag there stands where edit() passes an
  // existing format.
  void create() {
    const std::string name{trimmed(name_field_)};
    result_.name = name;
    if (name.empty() || format_named(name)) return;
    result_.format = rlist_format_settings(list_type_, passed_, kNullTag, name);
  }

  void edit() {
    // Cleared before the search, so that a name without a format cannot leave the format of an
    // earlier action in the result.
    result_.format = kNullTag;
    result_.name = name_field_;
    const Tag format = format_named(name_field_);
    if (!format) return;
    result_.format = rlist_format_settings(list_type_, passed_, format, name_field_);
  }

  void remove() {
    result_.format = kNullTag;
    result_.name.reset();
    const Tag format = format_named(name_field_);
    if (!format) return;
    // The format that the list is displayed in is refused, and the name field keeps its text.
    if (format == ELEC_ask_list_display_format(list_of(list_type_))) {
      mtErrorDialog("Delete Format", "Cannot delete the active format.");
      return;
    }
    UI_RLIST_delete_objects({format});
    // The name no longer has a format, so the field must not offer it to the next button.
    name_field_.clear();
    mtStatusArea("Deleted 1 format");
  }

  void preview() {
    if (const Tag format = format_named(name_field_)) UI_RLIST_preview_format(list_type_, format);
  }

  void import() {
    with_open_file_errors("Import File", "Could not open file for import.",
                          [this] { static_cast<void>(import_format_file(list_type_)); });
    // Looked up after the import, because the file may have brought in the format that the field
    // names.
    result_.format = kNullTag;
    result_.name.reset();
    if (name_field_.empty()) return;
    result_.name = name_field_;
    result_.format = format_named(name_field_);
  }

  // A file that cannot be opened is told, and the dialog stays; other errors pass on.
  template <class Exchange>
  static void with_open_file_errors(std::string_view title, std::string_view text,
                                    Exchange exchange) {
    try {
      exchange();
    } catch (const KXS::Error::Exception& error) {
      // The bare throw passes on the same exception object, with its type and code unchanged.
      if (error.askCode() != ErrorCode::kRlistCannotOpenFile) throw;
      mtErrorDialog(title, text);
    }
  }

  void choose(int position) {
    // The position counts within the filtered list on screen, so the name is read back from the
    // dialog and not from the part's full set of names.
    const std::string name = mtQueryList(dialog_, kFormatName).lines.at(position);
    result_.name = name;
    result_.format = format_named(name);
    mtEndDialog(dialog_, Response::kCancel);
  }

  // An empty field gives no name and a null format; a name that no format has gives the name with
  // a null format. The caller can tell the two apart.
  bool finish_with_ok() {
    result_.format = kNullTag;
    result_.name.reset();
    if (!name_field_.empty()) {
      result_.name = name_field_;
      result_.format = format_named(name_field_);
    }
    return true;
  }

  int list_type_;
  int passed_;
  std::string pattern_ = "*";
  std::string name_field_;
  DefineFormatResult result_;
  Dialog dialog_;
};

}  // namespace

DefineFormatResult UI_RLIST_define_format(int list_type, int passed) {
  return DefineFormatDialog{list_type, passed}.run();
}

void UI_RLIST_preview_format(int list_type, Tag format) {
  const ListType list = list_of(list_type);
  // The report shows the list in its current display format, so a preview makes the given format
  // current for the length of the report. The previous one must be read before it is replaced, or
  // there would be nothing to put back.
  const Tag previous = ELEC_ask_list_display_format(list);
  ELEC_set_list_display_format(list, format);
  tidy_afterwards([&] { UI_RLIST_list_report(list_type, ELEC_get_display_handles(list)); },
                  [&] { ELEC_set_list_display_format(list, previous); });
}
