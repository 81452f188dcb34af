// Writing display-format files, and the Export and Import of Define Format with their file boxes
// and the resolution of imported names that are in use already.
#include "rlist/format_file.h"

#include <optional>

#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/application_view.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/route_list_files.h"
#include "host/system/clock.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/system/text_files.h"
#include "host/ui/messages.h"
#include "rlist/file_exchange.h"
#include "rlist/route_list_objects.h"

namespace {

using KXS::Routing::Electrical::ListType;

// Writes the work part's display formats of one list type as text blocks, and loads format files
// back into that part. An export asks for a file name, then writes the header and, for each
// format, a heading, a line per field and an empty line. An import loads one file at a time and
// settles each name clash at once by deleting the loaded format or the ones it replaces, so a tag
// from the load may be gone before its turn comes.
constexpr char kExtension[] = "fmt";
constexpr char kInitialPattern[] = "*.fmt";
constexpr int kHeaderRuleLength = 70;

std::vector<std::string> header_lines() {
  // There may be no current application view; the header then leaves its name empty.
  const AppView* view = ROUTE_ask_current_app_view();
  return {
      "!  Format Definitions in Part File  : " + PART_ask_filename_of_part(CONTEXT_ask_work_part()),
      "!  Created at : " +
          CLOCK_get_date_string(CLOCK_gmt_decoded_time(), DateStyle::kDayMonthYear),
      "!  Configuration File",
      "!  Application   View:        " + (view ? ROUTE_ask_app_view_name(view) : std::string{}),
      "!",
      "!  Route List File Format = format name",
      "!  Type = file type                    /* comma_delimited          */",
      "!  Prefix = prefix characters          /* optional - not supported */",
      "!  field name, field type",
      "!",
      "!  Route List Display Format = format name",
      "!  field name, column name, column order, column width, sort order",
      "!",
      "!  Route List Filter = filter name",
      "!  filter clause",
      "!" + std::string(kHeaderRuleLength, '-'),
  };
}

// The first line of a format's block names the list that it belongs to.
std::string block_heading(int list_type) {
  // Every list type other than kConnections gets the component heading.
  return list_type == static_cast<int>(ListType::kConnections) ? "Connection List Display Format"
                                                               : "Component List Display Format";
}

// The values follow the order that the header announces: a field "FROM" titled "From" in column 1,
// 20 wide, with sort order -2 gives "FROM, From, 1, 20, -2". The sign of the sort order is kept.
std::string field_line(const RLIST_fmt_fld& field) {
  return formatted("%s, %s, %d, %d, %d", field.name, field.title, field.order, field.width,
                   field.sort);
}

// Never returns, so the caller can use the opened file after its check without another branch.
[[noreturn]] void refuse_to_open(std::string_view operation, const std::string& file_name) {
  ERROR_raise(ErrorCode::kRlistCannotOpenFile,
              formatted("%s: Could not open file \"%s\"", operation, file_name));
}

// The answer combines flags: one for the list and one that asks for display formats.
int load_kind_of(int list_type) {
  if (list_type == static_cast<int>(ListType::kConnections)) {
    return kRlistLoadConnectionList | kRlistLoadDisplayFormats;
  }
  if (list_type == static_cast<int>(ListType::kComponents)) {
    return kRlistLoadComponentList | kRlistLoadDisplayFormats;
  }
  // An unknown list type is logged but does not stop the import; formats of both lists are then
  // asked for.
  ERROR_lprintf("ERROR:UNKNOWN list_type");
  return kRlistLoadConnectionList | kRlistLoadComponentList | kRlistLoadDisplayFormats;
}

// A loaded format whose name is in use replaces the others of that name, or goes; true when it
// stays. One that an earlier format of the same file replaced is gone already.
bool resolve_clash(Tag loaded) {
  // Has to come first, because the calls below ask the object for its name and type, which a
  // deleted one no longer has.
  if (!RLIST_is_format(loaded)) return false;
  const std::string name = RLIST_ask_filter_name(loaded);
  // The type is part of the search, so a connection format and a component format may share a name
  // without a clash.
  const Tags same_name =
      RLIST_find_formats(CONTEXT_ask_work_part(), name, RLIST_ask_format_type(loaded));
  // The loaded format finds itself too, so one match means that no other has the name.
  if (same_name.size() <= 1) return true;
  const Response answer = mtWarningDialog(
      "Import Format",
      formatted("Do you want to overwrite format %s with the one from the import file?", name),
      {{"&Yes", Response::kYes}, {"&No", Response::kNo}});
  if (answer != Response::kYes) {
    UI_RLIST_delete_objects({loaded});
    return false;
  }
  Tags others = same_name;
  // The loaded format is taken out of the list before the deletion, or it would be deleted along
  // with those it replaces. It is passed as their survivor instead.
  std::erase(others, loaded);
  UI_RLIST_delete_objects(others, loaded);
  return true;
}

std::optional<std::vector<std::string>> files_to_import() {
  if (UI_RLIST_imports_from_pdm()) return UI_RLIST_fetch_pdm_file(kPdmFormatFetch);
  const auto file =
      UI_RLIST_ask_own_file(kInitialPattern, "Import Format File", "Choose format file to import");
  if (!file) return std::nullopt;
  return std::vector<std::string>{*file};
}

Tags import_file(int list_type, const std::string& file_name) {
  Tags kept;
  // The whole file is loaded before the first clash is resolved. If it holds two formats of one
  // name and type, a Yes for the first deletes the second, while a No deletes the first and the
  // question comes again for the second if another format still has that name.
  for (const Tag loaded :
       UI_RLIST_load_objects_from_file("import_format_file", file_name, load_kind_of(list_type))) {
    if (resolve_clash(loaded)) kept.push_back(loaded);
  }
  return kept;
}

}  // namespace

int RLIST_export_formats(int list_type, const std::string& file_name) {
  // A file name beyond the limits is not tried at all; it takes the same error path as a file that
  // fails to open.
  OpenedFile opened = STR_exceeds_limits(file_name)
                          ? OpenedFile{.status = ErrorCode::kRlistCannotOpenFile}
                          : CFI_open_file(file_name, FileOpenMode::kReplace);
  if (!opened.file) refuse_to_open("RLIST_export_formats", file_name);
  for (const std::string& line : header_lines()) opened.file->write_line(line);
  const std::string heading = block_heading(list_type);
  for (const Tag format : RLIST_ask_formats(CONTEXT_ask_work_part())) {
    // The part's formats of both lists come back together, so those of the other list are skipped
    // here. When none match, the file holds just the header.
    if (static_cast<int>(RLIST_ask_format_type(format)) != list_type) continue;
    opened.file->write_line(heading + " = " + RLIST_ask_filter_name(format));
    // The fields are written as stored, not sorted by column; the third value of each line carries
    // the column order.
    for (const RLIST_fmt_fld& field : RLIST_ask_format_flds(format)) {
      opened.file->write_line(field_line(field));
    }
    opened.file->write_line("");
  }
  return 0;
}

void export_format_file(int list_type) {
  const auto file =
      UI_RLIST_ask_own_file(kInitialPattern, "Export Format File", "Specify format file to export");
  if (!file) return;
  RLIST_export_formats(list_type, UI_RLIST_with_extension(*file, kExtension));
}

Tags import_format_file(int list_type) {
  // No value means that no file was chosen, which ends the import with an empty result and no
  // message.
  const auto files = files_to_import();
  if (!files) return {};
  Tags kept;
  for (const std::string& file : *files) {
    const Tags from_file = import_file(list_type, file);
    kept.insert(kept.end(), from_file.begin(), from_file.end());
    // Each file tells what it brought.
    if (!from_file.empty()) {
      mtStatusArea(formatted("Imported %d new formats", static_cast<int>(from_file.size())));
    }
  }
  return kept;
}
