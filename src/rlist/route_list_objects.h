// The work part's display formats and filters as the route lists' dialogs see them: listed by
// name, each name once, and never left on a list once deleted.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/system/tag.h"

enum class RouteListSubtype { kFormat = 2, kFilter = 3 };

// The names of the formats of the list type (or of all filters), in the order of the part. Later
// objects that repeat a name are deleted; a list that showed one shows the first instead.
std::vector<std::string> UI_RLIST_ask_unique_names(RouteListSubtype subtype, int list_type);

// The first format of that name and list type, or null.
Tag UI_RLIST_find_format(const std::string& name, int list_type);

// Deletes formats and filters now, after taking each off the lists that show it; `survivor`, when
// given, takes its place there.
void UI_RLIST_delete_objects(const Tags& objects, Tag survivor = kNullTag);
// The same in one go, for objects that each have a survivor of their own, or null.
void delete_replaced_objects(const std::vector<std::pair<Tag, Tag>>& objects_and_survivors);

// Whether the name matches the pattern of a dialog's Filter field; an empty one is "*".
bool UI_RLIST_matches_pattern(const std::string& name, const std::string& pattern);

// Makes the formats or filters (`kind`, as RLIST_load_objects_maybe takes it) that the file holds,
// in the file's order. A file that cannot be opened, or that is not well formed, raises
// kRlistCannotOpenFile with "OPERATION: Could not open file ..." and makes nothing; why it could
// not be read is logged.
Tags UI_RLIST_load_objects_from_file(std::string_view operation, const std::string& file_name,
                                     int kind);
