// List Properties: a list's display format and display filter, edited through Define Format and
// Define Filter, and the file formats through which its files are imported and exported. The
// navigator then shows what changed and keeps its selection.
#include "rlist/list_properties.h"

#include <string>
#include <vector>

#include "enav/enav.h"
#include "framework/services/ui_helpers.h"
#include "host/part/context.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "host/system/text.h"
#include "host/ui/dialog.h"
#include "logical/logical_attribute.h"
#include "rlist/filters.h"
#include "rlist/format_dialogs.h"

namespace {

using KXS::Routing::Electrical::ListType;

// Positions in the dialog's item list, separators and blank labels included, so the two must
// change together. kFilterName is 5, for example: the sixth item, the blank label just after
// "Display Filter". An item added without its enumerator would send a new name to the wrong line.
enum Item {
  kFormatTitle,
  kFormatName,
  kEditFormat,
  kFormatEnd,
  kFilterTitle,
  kFilterName,
  kEditFilter,
  kFilterEnd,
  kImportFormat,
  kExportFormat,
  kFilesEnd,
  kAssignAttribute,
};

constexpr int kConnectionList = static_cast<int>(ListType::kConnections);
// Define Format's second argument when List Properties opens it.
constexpr int kFromListProperties = 0;
constexpr char kLocalizationContext[] = "RoutingUI::Electrical::ListProperties";

ListType list_of(int list_type) { return static_cast<ListType>(list_type); }

struct ListPropertiesResult {
  bool changed = false;
  bool format_changed = false;
};

// The name as the dialog shows it; a list without a format or filter shows "None".
std::string shown_name(Tag format_or_filter) {
  // A null tag and a format or filter with an empty name both end as an empty string here, and so
  // both show as "None".
  const std::string name = format_or_filter
                               ? truncated(RLIST_ask_filter_name(format_or_filter), kTextFieldLimit)
                               : std::string{};
  if (!name.empty()) return name;
  return KXS::System::L10N::Localize("ChangeOptions", "None", kLocalizationContext);
}

// The index of the name among the file formats, or -1 when it is not there.
int index_of(const std::vector<std::string>& names, const std::string& name) {
  // The first match wins. The -1 goes into the dialog's choice unchanged, and keep_file_formats
  // tests for it later.
  for (int index = 0; index < std::ssize(names); ++index) {
    if (names[index] == name) return index;
  }
  return -1;
}

// Needs both a current application view and a blank attribute named in it. The dialog asks this
// once, while its items are built, to decide whether Assign Logical Attribute can be pushed.
bool view_names_blank_attribute() {
  const AppView* view = ROUTE_ask_current_app_view();
  return view && !ROUTE_ask_app_view_rlist_blank_attribute(view).empty();
}

class ListPropertiesDialog {
 public:
  // index_of reads file_formats_ while import_ and export_ are being set. Members are initialised
  // in the order of their declaration, so file_formats_ has to stay declared ahead of both.
  ListPropertiesDialog(const KXS::ENAV_module_root& root, int list_type)
      : root_{root},
        list_type_{list_type},
        file_formats_{RLIST_ask_file_fmt_names(list_of(list_type))},
        import_{index_of(file_formats_, root.GetImportFormat(list_type))},
        export_{index_of(file_formats_, root.GetExportFormat(list_type))} {
    // The callbacks hold this, so the object must stay where it is until run() has returned.
    dialog_ = {
        .title = list_type == kConnectionList ? "Connection List Properties"
                                              : "Component List Properties",
        .cue = "Edit List Properties",
        .items = {item::label("Display Format"), item::label(""),
                  item::button("Edit Display Format", [this] { edit_format(); }), item::separator(),
                  item::label("Display Filter"), item::label(""),
                  item::button("Edit Display Filter", [this] { edit_filter(); }), item::separator(),
                  item::choice("Import Format", file_formats_, import_),
                  item::choice("Export Format", file_formats_, export_), item::separator(),
                  item::button("Assign Logical Attribute", [] { route_logical_attribute(); })
                      .sensitive_if(view_names_blank_attribute())},
        .on_ok = [this] { return keep_file_formats(); },
    };
    // The two name labels are built blank and get their text here, through the same methods that
    // renew them after an edit.
    show_format();
    show_filter();
  }

  ListPropertiesResult run() {
    mtDialogExtended(dialog_);
    return result_;
  }

 private:
  void edit_format() {
    // The flags are set before Define Format opens, so an edit that ends in Cancel counts as a
    // change too, and the navigator is rebuilt after it.
    result_.changed = true;
    result_.format_changed = true;
    const Response response = UI_RLIST_edit_display_format(list_type_);
    show_format();
    // Cancel in the inner dialog closes this one as well, with the same response; any other
    // response comes back to List Properties.
    if (response == Response::kCancel) mtEndDialog(dialog_, Response::kCancel);
  }

  void edit_filter() {
    result_.changed = true;
    const Response response = UI_RLIST_edit_display_filter(list_type_);
    // The filter is asked for again after the edit, since Define Filter may have replaced it or
    // left the list with none. Only a filter that is there gets its build string processed, and
    // the label follows after that.
    if (const Tag filter = ELEC_ask_list_display_filter(list_of(list_type_))) {
      RLIST_process_filter_build_string(filter);
    }
    show_filter();
    if (response == Response::kCancel) mtEndDialog(dialog_, Response::kCancel);
  }

  void show_format() {
    mtChangeItemLabel(dialog_, kFormatName,
                      shown_name(ELEC_ask_list_display_format(list_of(list_type_))));
  }

  void show_filter() {
    mtChangeItemLabel(dialog_, kFilterName,
                      shown_name(ELEC_ask_list_display_filter(list_of(list_type_))));
  }

  // A choice left without an entry leaves its setting as it was.
  bool keep_file_formats() {
    // Without the test, an index of -1 would reach at(), which throws for it.
    if (import_ >= 0) root_.SetImportFormat(list_type_, file_formats_.at(import_));
    if (export_ >= 0) root_.SetExportFormat(list_type_, file_formats_.at(export_));
    return true;
  }

  // Held by reference, so the module root has to outlive the dialog.
  const KXS::ENAV_module_root& root_;
  int list_type_;
  std::vector<std::string> file_formats_;
  // Indexes into file_formats_, with -1 for no entry; they mean nothing once that vector is
  // reordered.
  int import_;
  int export_;
  ListPropertiesResult result_;
  Dialog dialog_;
};

}  // namespace

Response UI_RLIST_edit_display_format(int list_type) {
  const DefineFormatResult result = UI_RLIST_define_format(list_type, kFromListProperties);
  // A null format leaves the list's present format in place. The filter below is handled
  // differently: it is passed on even when null, because having no filter is a valid choice there.
  if (result.format) ELEC_set_list_display_format(list_of(list_type), result.format);
  return result.response;
}

Response UI_RLIST_edit_display_filter(int list_type) {
  const DefineFilterResult result = UI_RLIST_define_flt(list_type);
  ELEC_filter_handles(list_of(list_type), result.filter);
  return result.response;
}

// Without a module root no dialog opens and format_changed is not written, so the caller has to
// give it a value beforehand.
bool UI_RLIST_edit_list_properties(const KXS::ENAV_base& navigator, bool& format_changed) {
  const KXS::ENAV_module_root* root = ENAV_ask_module_root();
  if (!root) return false;
  const ListPropertiesResult result =
      ListPropertiesDialog{*root, static_cast<int>(navigator.GetListType())}.run();
  format_changed = result.format_changed;
  return result.changed;
}

void UI_ENAV_list_properties(const KXS::ENAV_base& navigator) {
  // Taken before the dialog opens, because the columns and rows may be rebuilt before the
  // selection is put back at the end.
  const Tags selected = navigator.GetSelectedSingleDevices();
  bool format_changed = false;
  const bool changed = UI_RLIST_edit_list_properties(navigator, format_changed);
  // Columns depend on the format alone, so a change of filter skips this step. They are built and
  // updated before the refresh below, which then fills rows for the new columns.
  if (format_changed) {
    if (const KXS::ENAV_module_root* root = ENAV_ask_module_root()) {
      ENAV_build_columns(*root, navigator.GetListType());
      navigator.UpdateColumns();
    }
  }
  if (changed) navigator.RefreshNavigator(CONTEXT_ask_work_part());
  navigator.SelectSingleDeviceNodes(selected, true);
}
