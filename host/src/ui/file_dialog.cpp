// The file dialog of exchange files: a classic dialog with the file's name and type.
#include "host/ui/file_dialog.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "host/ui/dialog.h"

namespace {

struct TypeRow {
  FileType type;
  const char* extension;
  const char* label;
};

constexpr std::array kTypes = {
    TypeRow{FileType::kConnectionListFile, "rcl", "Connection List Files (*.rcl)"},
    TypeRow{FileType::kComponentListFile, "rpl", "Component List Files (*.rpl)"},
    TypeRow{FileType::kZeqxml, "zeqxml", "ZEQ XML Files (*.zeqxml)"},
    TypeRow{FileType::kXml, "xml", "XML Files (*.xml)"},
    TypeRow{FileType::kRoutingNetlist, "net", "Routing Netlist Files (*.net)"},
    TypeRow{FileType::kAnyFile, "", "All Files (*.*)"},
};

const TypeRow* row_of(FileType type) {
  const auto found = std::ranges::find(kTypes, type, &TypeRow::type);
  return found != kTypes.end() ? &*found : nullptr;
}

std::vector<FileType> types_of(FileType filter) {
  const FileType list = filter == FileType::kComponentListFilter ? FileType::kComponentListFile
                                                                 : FileType::kConnectionListFile;
  return {list, FileType::kZeqxml, FileType::kXml, FileType::kAnyFile};
}

bool ends_with_extension(std::string_view name, const std::string& extension) {
  return !extension.empty() && name.size() > extension.size() && name.ends_with(extension) &&
         name[name.size() - extension.size() - 1] == '.';
}

}  // namespace

std::optional<FileDialogAnswer> BUI_create_file_dialog(FileType filter, std::string_view cue,
                                                       std::string_view title,
                                                       std::string_view name) {
  const std::vector<FileType> types = types_of(filter);
  Labels labels;
  for (const FileType type : types) labels.push_back(row_of(type)->label);
  std::string file_name{name};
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

std::string CFI_ask_extension(FileType type) {
  const TypeRow* row = row_of(type);
  return row ? row->extension : "";
}

std::string CFI_add_extension(std::string_view name, FileType type) {
  const std::string extension = CFI_ask_extension(type);
  if (extension.empty() || ends_with_extension(name, extension)) return std::string{name};
  return std::string{name} + "." + extension;
}

std::string CFI_remove_extension(std::string_view name, FileType type) {
  const std::string extension = CFI_ask_extension(type);
  if (!ends_with_extension(name, extension)) return std::string{name};
  return std::string{name.substr(0, name.size() - extension.size() - 1)};
}

FileType CFI_get_file_type(std::string_view name) {
  for (const TypeRow& row : kTypes) {
    if (ends_with_extension(name, row.extension)) return row.type;
  }
  return FileType::kAnyFile;
}

void CFI_delete_file(std::string_view name, FileType) {
  std::error_code ignored;
  std::filesystem::remove(name, ignored);
}
