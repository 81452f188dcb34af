// The route list's configuration: display formats (the fields that the lists show, with their
// titles and widths), filters (named clauses over the fields), and the import and export formats.
// Formats and filters are objects of a part; each list of the work part has at most one display
// format and one display filter. A list without a display format shows its default fields.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/routing/electrical/devices.h"
#include "host/system/tag.h"

struct RLIST_fmt_fld {
  std::string name;   // the field, such as "unique_id"
  std::string title;  // the column's heading
  int width = 0;      // in characters
  int order = 0;      // the column's place, from 1
  int sort = 0;       // 0 unsorted; else the rank among the sort keys, negative for descending
  bool operator==(const RLIST_fmt_fld&) const = default;
};
using RLIST_fmt_flds = std::vector<RLIST_fmt_fld>;

// The widest column, in characters.
inline constexpr int kRlistMaxColumnWidth = 133;

// Null when the part has a format of that name and list already.
Tag RLIST_create_format(Tag part, const std::string& name, KXS::Routing::Electrical::ListType list,
                        const RLIST_fmt_flds& fields);
// The part's formats of that name and list, oldest first.
Tags RLIST_find_format_tags(Tag part, const std::string& name,
                            KXS::Routing::Electrical::ListType list);
inline Tags RLIST_find_formats(Tag part, const std::string& name,
                               KXS::Routing::Electrical::ListType list) {
  return RLIST_find_format_tags(part, name, list);
}
// The part's formats and filters, oldest first.
Tags RLIST_ask_formats(Tag part);
Tags RLIST_ask_filters(Tag part);
bool RLIST_is_format(Tag object);
// In the order in which the format holds them, which need not be the column order.
RLIST_fmt_flds RLIST_ask_format_flds(Tag format);
void RLIST_set_format_flds(Tag format, const RLIST_fmt_flds& fields);
// Renaming may give two formats one name.
void RLIST_set_format_name(Tag format, const std::string& name);
KXS::Routing::Electrical::ListType RLIST_ask_format_type(Tag format);
void RLIST_set_format_type(Tag format, KXS::Routing::Electrical::ListType list);

// The type of the field's values: kString for a text, which a clause compares in quotes.
enum class RlistFieldType { kInteger = 0, kReal = 1, kString = 4 };
RlistFieldType RLIST_ask_field_type(const std::string& field);
// Each value filled with blanks, or cut, to the width of its column; widths run out at the last.
std::string RLIST_format_string(std::span<const std::string> values, std::span<const int> widths);
// The device's values in the list's display columns, laid out as RLIST_format_string does.
std::string ELEC_flatten_properties_to_string(KXS::Routing::Electrical::ListType list, Tag device);

// A filter's clause reads ( field == value ), ( field != "text" ), joined by && and ||.
// Raises kRouteInvalidFilter for a clause that is not well formed.
Tag RLIST_create_filter(Tag part, const std::string& name, const std::string& clause);
// The work part's filter of that name, or null.
Tag RLIST_get_flt_tag_from_name(const std::string& name);
// The work part's filters of that name, oldest first.
Tags RLIST_find_filters(const std::string& name);
// The name of a filter or of a format.
std::string RLIST_ask_filter_name(Tag filter_or_format);
std::string RLIST_ask_filter_clause(Tag filter);
// Raises kRouteInvalidFilter for a clause that is not well formed, and changes nothing then.
void RLIST_set_filter_clause(Tag filter, const std::string& clause);
bool RLIST_filter_passes(Tag filter, Tag device);
// Parses the filter's clause once for the evaluations to come. Raises kRouteInvalidFilter for a
// clause that is not well formed.
void RLIST_process_filter_build_string(Tag filter);

// The lists of the work part. Null while the list has none.
Tag ELEC_ask_list_display_format(KXS::Routing::Electrical::ListType list);
void ELEC_set_list_display_format(KXS::Routing::Electrical::ListType list, Tag format);
Tag ELEC_ask_list_display_filter(KXS::Routing::Electrical::ListType list);
void ELEC_set_list_display_filter(KXS::Routing::Electrical::ListType list, Tag filter);
// Makes the filter the list's display filter; ELEC_remove_filtered_handles takes it off.
inline void ELEC_filter_handles(KXS::Routing::Electrical::ListType list, Tag filter) {
  ELEC_set_list_display_filter(list, filter);
}
inline void ELEC_remove_filtered_handles(KXS::Routing::Electrical::ListType list) {
  ELEC_set_list_display_filter(list, kNullTag);
}
// The fields that the list shows, in display order: its display format's, or the default ones.
RLIST_fmt_flds ELEC_get_list_display_orders(KXS::Routing::Electrical::ListType list);
RLIST_fmt_flds ELEC_default_display_fields(KXS::Routing::Electrical::ListType list);
/// Whether the field is one that the route lists take from the model itself.
bool ELEC_is_system_field_name(const std::string& name);
/// Whether the name is a field that the user added to the display format of either list of the
/// work part, beside the model's own.
bool ELEC_is_user_defined_name(const std::string& name);
// The work part's devices that the list shows and `filter` lets pass, whatever its display filter.
Tags ELEC_get_display_handles_by_filter(KXS::Routing::Electrical::ListType list, Tag filter);

// The names of the work part's formats of the list, each once, oldest first: the file formats
// through which the list's files are written and read.
std::vector<std::string> RLIST_ask_file_fmt_names(KXS::Routing::Electrical::ListType list);

// What the current application view configures, with its formats found in the work part.
struct ELEC_file_fmt_s {
  std::string name;
};
struct ELEC_config_s {
  Tag connection_display_format = kNullTag;
  Tag component_display_format = kNullTag;
  std::string cut_length_multiplier = "1.0";  ///< expression texts of a new connection's stock
  std::string cut_length_offset = "0.0";
};
// Without a current application view, formats are null and names empty.
ELEC_config_s ELEC_load_cfg_file();
Tag ELEC_ask_cfg_display_fmt(const ELEC_config_s& config, KXS::Routing::Electrical::ListType list);
inline std::string ELEC_ask_cfg_multiplier(const ELEC_config_s& config) {
  return config.cut_length_multiplier;
}
inline std::string ELEC_ask_cfg_offset(const ELEC_config_s& config) {
  return config.cut_length_offset;
}
void ELEC_set_cfg_display_fmt(ELEC_config_s& config, KXS::Routing::Electrical::ListType list,
                              Tag format);
struct ELEC_format_data {
  ELEC_file_fmt_s import;
  ELEC_file_fmt_s exported;
};
ELEC_format_data ELEC_load_format_data(KXS::Routing::Electrical::ListType list);
