// Finding part files, and bringing parts into the session and out of it.
#include "host/part/files.h"

#include <algorithm>
#include <filesystem>

#include "host/part/context.h"
#include "host/system/callbacks.h"
#include "host/system/environment.h"
#include "host/system/errors.h"
#include "host/system/file_names.h"
#include "host/system/guard.h"
#include "host/system/text.h"
#include "part/model.h"
#include "part/part_file.h"
#include "system/settings.h"

namespace {

constexpr std::size_t kMaxNesting = 100;

CallbackReason<Tag>& part_deleted_reason() {
  static CallbackReason<Tag> reason;
  return reason;
}

std::vector<std::string> files_being_read;  // outermost first
Tags parts_read;                            // since the outermost was begun

std::string with_extension(std::string_view file_name) {
  std::string name{file_name};
  if (!name.ends_with(kPartFileExtension)) name += kPartFileExtension;
  return name;
}

std::string leaf_of(std::string_view file_name) {
  return PART_get_leaf(with_extension(file_name)).leaf;
}

/// A component is looked for beside its assembly first.
std::string locate(std::string_view file_name) {
  std::optional<std::string> path;
  if (!files_being_read.empty()) {
    path = DIRPATH_find_file(PART_get_leaf(files_being_read.back()).directory,
                             with_extension(file_name));
  }
  if (!path) path = PART_find_file(file_name);
  if (!path) ERROR_raise(ErrorCode::kFileNotFound, leaf_of(file_name) + ": file not found");
  return *path;
}

void check_nesting(const std::string& leaf) {
  if (std::ranges::count(files_being_read, leaf, leaf_of) > 0) {
    ERROR_raise(ErrorCode::kCyclicAssembly, leaf + " contains itself");
  }
  if (files_being_read.size() > kMaxNesting) {
    ERROR_raise(ErrorCode::kMalformedFile, "components are nested too deeply");
  }
}

Tag read_part(const std::string& path) {
  files_being_read.push_back(path);
  const ScopeExit done{[] { files_being_read.pop_back(); }};
  const Tag part = PART_new(path, PartUnits::kMillimetres);
  parts_read.push_back(part);
  host::read_part_file(path, part);
  return part;
}

}  // namespace

Tag PART_new(std::string_view file_name, PartUnits units) {
  if (PART_ask_tag_of_filename(file_name) != kNullTag) {
    ERROR_raise(ErrorCode::kPartNameInUse, leaf_of(file_name) + " is already open");
  }
  host::Part part;
  part.file_name = with_extension(file_name);
  part.units = units;
  return om::create(kNullTag, part);
}

Tag PART_ask_tag_of_filename(std::string_view file_name) {
  const std::string leaf = leaf_of(file_name);
  for (const Tag part : om::objects_in<host::Part>(kNullTag)) {
    if (PART_get_leaf(om::read<host::Part>(part).file_name).leaf == leaf) return part;
  }
  return kNullTag;
}

std::optional<std::string> DIRPATH_find_file(std::string_view search_path,
                                             std::string_view file_name) {
  for (const std::string& folder : split(search_path, ':')) {
    std::string path = (std::filesystem::path{folder} / file_name).string();
    if (CFI_file_exists(path)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> PART_find_file(std::string_view file_name) {
  const std::string name = with_extension(file_name);
  if (CFI_file_exists(name)) return name;
  return DIRPATH_find_file(ENV_translate_variable(kPartSearchPathVariable).value_or("."), name);
}

Tag PART_load(std::string_view file_name) {
  host::fault_point("PART_load");
  check_nesting(leaf_of(file_name));
  if (const Tag part = PART_ask_tag_of_filename(file_name)) {
    if (files_being_read.empty()) PART_ensure_parts_fully_loaded(part);
    return part;
  }
  if (!files_being_read.empty()) return read_part(locate(file_name));

  parts_read.clear();
  try {
    return read_part(locate(file_name));
  } catch (const KXS::Error::Exception&) {
    om::destroy(parts_read);
    throw;
  }
}

void PART_unload(Tag part) {
  if (part == CONTEXT_ask_root_part() || !om::referrers<host::Instance>(part).empty()) {
    ERROR_raise(ErrorCode::kPartInUse);
  }
  const Tag unloaded = om::read<host::Part>(part).tag();
  part_deleted_reason().fire(unloaded);
  om::destroy(unloaded);
}

Registration PART_add_delete_part_cb(std::function<void(Tag part)> callback) {
  return CALLBACK_add_function(part_deleted_reason(), std::move(callback));
}
