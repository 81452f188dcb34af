// The file dialog of exchange files: a classic dialog with the file's name and type.
#include "host/ui/file_dialog.h"

#include <algorithm>
#include <array>
#include <vector>

#include "host/ui/dialog.h"

namespace {

// Asks for an exchange file's name and type in one modal dialog. The filter picks which list
// format heads the choice of types, and the table supplies a label for each type offered. Labels
// and types are built in the same order, so the index chosen in the dialog leads back to the type.
// Anything but OK gives nullopt.
struct TypeRow {
  HostFileType type;
  const char* label;
};

constexpr std::array kTypes = {
    TypeRow{HostFileType::kConnectionListFile, "Connection List Files (*.rcl)"},
    TypeRow{HostFileType::kComponentListFile, "Component List Files (*.rpl)"},
    TypeRow{HostFileType::kZeqxml, "ZEQ XML Files (*.zeqxml)"},
    TypeRow{HostFileType::kXml, "XML Files (*.xml)"},
    TypeRow{HostFileType::kRoutingNetlist, "Routing Netlist Files (*.net)"},
    TypeRow{HostFileType::kAnyFile, "All Files (*.*)"},
};

// The type must have a row, since the result of the search is dereferenced at once. Those that
// types_of() returns all have one.
const char* label_of(HostFileType type) {
  return std::ranges::find(kTypes, type, &TypeRow::type)->label;
}

// Any filter other than kComponentList is treated as a connection list.
std::vector<HostFileType> types_of(HostFileType filter) {
  const HostFileType list = filter == HostFileType::kComponentList
                                ? HostFileType::kComponentListFile
                                : HostFileType::kConnectionListFile;
  return {list, HostFileType::kZeqxml, HostFileType::kXml, HostFileType::kAnyFile};
}

}  // namespace

std::optional<FileDialogAnswer> BUI_create_file_dialog(HostFileType filter, std::string_view cue,
                                                       std::string_view title,
                                                       std::string_view name) {
  const std::vector<HostFileType> types = types_of(filter);
  Labels labels;
  for (const HostFileType type : types) labels.push_back(label_of(type));
  std::string file_name{name};
  // Starts on the first type, the list format that suits the filter. An answer of 2 would mean
  // kXml.
  int chosen = 0;
  Dialog dialog{
      .title = std::string{title},
      .cue = std::string{cue},
      .items = {item::text("File Name", file_name), item::choice("File Type", labels, chosen)},
      .navigation = {.back = NavState::kAbsent},
      .on_ok = [&file_name] { return !file_name.empty(); }};
  if (mtDialogExtended(dialog) != Response::kOk) return std::nullopt;
  return FileDialogAnswer{file_name, types[chosen]};
}
