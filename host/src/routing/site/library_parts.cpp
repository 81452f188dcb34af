// Loading the parts that entries of the part library name.
#include "host/part/files.h"
#include "host/part/part.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "routing/site/part_library.h"

namespace {

Tag load_named_part(const CharxMap& charx, const char* name_title) {
  std::string name = ROUTE_AskValueInCharx(charx, name_title);
  if (name.empty() && !charx.empty()) {
    const auto matches = ROUTE_MatchCharxInPlib(host::start_node(LibraryKind::kPart), charx);
    if (!matches.empty()) name = ROUTE_AskValueInCharx(matches.front(), name_title);
  }
  if (name.empty()) ERROR_raise(ErrorCode::kRouteNoMatchingPart);
  return PART_load(name);
}

}  // namespace

std::string ROUTE_find_part_in_path(const std::string& name) {
  return PART_find_file(name).value_or("");
}

Tag ROUTE_LoadPartByCharx(const CharxMap& charx) {
  return load_named_part(charx, charx_title::kPartName);
}

Tag ROUTE_LoadSymbolPartByCharx(const CharxMap& charx) {
  return load_named_part(charx, charx_title::kSymbolPartName);
}

std::string ROUTE_SetCompNameFromPart(const CharxMap& charx, Tag part) {
  std::string name = ROUTE_AskValueInCharx(charx, charx_title::kComponentName);
  return name.empty() ? to_upper(PART_ask_name_of_occ_part(part)) : name;
}
