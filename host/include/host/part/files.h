// Creating, finding, loading and unloading parts by file name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/part/part.h"
#include "host/system/guard.h"
#include "host/system/tag.h"

/// The environment variable that lists the folders in which parts are looked for.
inline constexpr const char* kPartSearchPathVariable = "KXII_ROUTE_PART_PATH";

/// A new empty part; it does not become the work part. Raises when the name is in use.
Tag PART_new(std::string_view file_name, PartUnits units);

/// The part of the session that has this file's leaf name, or the null tag. ".prt" is optional.
Tag PART_ask_tag_of_filename(std::string_view file_name);

/// The path of `file_name` in the first folder of `search_path` (separated by ':') that has it.
std::optional<std::string> DIRPATH_find_file(std::string_view search_path,
                                             std::string_view file_name);

/// Where a part's file is: as named, or else on the part search path. ".prt" is optional.
std::optional<std::string> PART_find_file(std::string_view file_name);

/// The full path of a part's file where it is found; the name as it is otherwise.
inline std::string PART_resolve_file_spec(std::string_view file_name) {
  return PART_find_file(file_name).value_or(std::string{file_name});
}

/// The part of that name, read with its components unless it is in the session already. A missing
/// or faulty file raises an error that names the file and the fault, and changes nothing.
Tag PART_load(std::string_view file_name);

/// True for a part of which the session has nothing but the name.
inline bool OM_is_stub(Tag part) { return PART_ask_load_state(part) == LoadState::kUnloaded; }

/// Takes the part and its objects out of the session. Raises when it is the root part or a
/// component.
void PART_unload(Tag part);
/// Calls `callback` with each part that PART_unload takes out, while the part and its objects are
/// still there.
Registration PART_add_delete_part_cb(std::function<void(Tag part)> callback);
