// Loading the parts that entries of the part library name.
#include "host/part/files.h"
#include "host/part/part.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "routing/site/part_library.h"

namespace {

// The file name of the part that the characteristics name, or else that of the first entry that
// they match; empty for none.
std::string named_part(const CharxMap& charx, const char* name_title) {
  std::string name = ROUTE_AskValueInCharx(charx, name_title);
  if (name.empty() && !charx.empty()) {
    const auto matches = ROUTE_MatchCharxInPlib(host::start_node(LibraryKind::kPart), charx);
    if (!matches.empty()) name = ROUTE_AskValueInCharx(matches.front(), name_title);
  }
  return name;
}

}  // namespace

std::string ROUTE_find_part_in_path(const std::string& name) {
  return PART_find_file(name).value_or("");
}

Tag ROUTE_LoadPartByCharx(const CharxMap& charx) {
  const std::string name = named_part(charx, charx_title::kPartName);
  if (name.empty()) ERROR_raise(ErrorCode::kRouteNoMatchingPart);
  return PART_load(name);
}

Tag ROUTE_LoadSymbolPartByCharx(const CharxMap& charx) {
  const std::string name = named_part(charx, charx_title::kSymbolPartName);
  return name.empty() ? kNullTag : PART_load(name);
}

std::string ROUTE_SetCompNameFromPart(const CharxMap& charx, Tag part) {
  std::string name = ROUTE_AskValueInCharx(charx, charx_title::kComponentName);
  return name.empty() ? to_upper(PART_ask_name_of_occ_part(part)) : name;
}
