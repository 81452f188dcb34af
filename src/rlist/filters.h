// Route-list filters: Define Filter with its Define Filter by Field, storing a filter, the
// listing of all filters, and filter files (".flt").
#pragma once

#include <optional>
#include <string>

#include "host/system/tag.h"
#include "host/ui/response.h"
#include "rlist/filter_clauses.h"

struct DefineFilterResult {
  Response response = Response::kCancel;  // a double-click ends with Cancel and a filter
  Tag filter = kNullTag;
  std::optional<std::string> name;
};

DefineFilterResult UI_RLIST_define_flt(int list_type);

// The clause built, or nothing after Cancel.
std::optional<std::string> UI_RLIST_define_filter_by_field(int list_type);

// Stores the clause under the name, negated as "NOT_name" with "(!(clause))" when asked; both are
// handed back as stored. The filter of that name gets the clause when it has another. True only
// when a filter was made; nothing happens without a name or a clause.
bool UI_RLIST_store_filter(std::string& name, std::string& clause, bool negate, Tag& filter);

// Every filter of the work part, with its clause, in the listing window.
void UI_RLIST_list_filters();

void export_filter_file();
// The new filters that stay.
Tags import_filter_file();
