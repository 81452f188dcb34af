// Route-list formats and filters, the lists' display settings, and what the view configures.
#include "host/routing/electrical/configuration.h"

#include <algorithm>
#include <map>
#include <set>

#include "host/part/context.h"
#include "host/routing/electrical/wiring_preferences.h"
#include "routing/electrical/filter_clause.h"
#include "routing/electrical/model.h"
#include "routing/electrical/name_index.h"
#include "system/settings.h"

using namespace host::electrical;
using KXS::Routing::Electrical::ListType;

namespace {

// The application view's defaults for the cut length of a new connection.
host::Setting<std::string> cut_length_multiplier{"cut-length-multiplier", "1.0"};
// Both defaults are kept as text, like the multiplier and offset of a connection, and are handed
// on unparsed by ELEC_load_cfg_file.
host::Setting<std::string> cut_length_offset{"cut-length-offset", "0.0"};

// What a list shows before the user chooses a format for it.
const RLIST_fmt_flds kDefaultConnectionFields = {
    {"unique_id", "Name", 10},
    {"fabrication", "Fabrication", 10},
    {"from_comp", "From Component", 10},
    {"from_conn", "From Connector", 10},
    {"from_port", "From Pin", 6},
    {"to_comp", "To Component", 10},
    {"to_conn", "To Connector", 10},
    {"to_port", "To Pin", 6},
    {"routed", "Routed", 6},
    {"length", "Length", 8},
    {"cut_length", "Cut Length", 8},
};
// ELEC_default_display_fields gives these for every list type other than kConnections.
const RLIST_fmt_flds kDefaultComponentFields = {
    {"unique_id", "Device", 10},    {"connector_id", "Connector", 10},  {"comp_type", "Type", 6},
    {"part_name", "Part Name", 12}, {"fabrication", "Fabrication", 10}, {"occur", "Component", 10},
};

// Points into the stored data root, or is null when the work part has none. Callers read null as
// no format and no filter.
const ListDisplay* work_part_display(ListType list) {
  const auto* root = om::find<DataRoot>(ELEC_ask_data_root(CONTEXT_ask_work_part()));
  return root ? &root->display_of(list) : nullptr;
}

// Setting what the list has already changes nothing.
void set_work_part_display(ListType list, Tag ListDisplay::*member, Tag value) {
  const ListDisplay* shown = work_part_display(list);
  // Without a data root the list has neither format nor filter, so setting null is no change
  // either. This keeps a needless reset from creating a root and from editing the part.
  if (shown ? shown->*member == value : value == kNullTag) return;
  // The root is created only here, once there is a real value to store.
  const Tag root = ensure_data_root(CONTEXT_ask_work_part());
  om::edit<DataRoot>(root)->display_of(list).*member = value;
}

// Each clause is parsed once, the first time a filter with it is used.
const Clause& compiled(const std::string& text) {
  // The key is the clause text and not the filter, so a filter whose clause is edited simply uses
  // another entry and nothing has to be cleared. Entries stay until the program ends.
  static std::map<std::string, Clause, std::less<>> clauses;
  auto found = clauses.find(text);
  if (found == clauses.end()) found = clauses.emplace(text, Clause{text}).first;
  // The reference stays valid when more clauses are added, because a map does not move its
  // elements.
  return found->second;
}

// The properties are flattened once for each device, and the clause then asks for the fields it
// needs by name.
bool passes(const std::string& clause, Tag device) {
  const CharxMap properties = ELEC_FlattenHandleProperties(device);
  return compiled(clause).passes([&](std::string_view field) {
    const auto found = properties.find(std::string{field});
    // A field that the device does not have counts as empty text, so a clause can name fields that
    // only some devices carry.
    return found != properties.end() ? found->second.GetString() : std::string{};
  });
}

// The fields whose values are numbers; every other field holds a text.
using FieldTypeEntry = std::pair<std::string_view, RlistFieldType>;
constexpr FieldTypeEntry kFieldTypes[] = {
    {"length", RlistFieldType::kReal},
    {"cut_length", RlistFieldType::kReal},
    {"comp_type", RlistFieldType::kInteger},
};

// An empty name means that no format is configured and gives null, as does a name that the work
// part does not have for this list.
Tag format_named(const std::string& name, ListType list) {
  if (name.empty()) return kNullTag;
  return host::first_of(RLIST_find_format_tags(CONTEXT_ask_work_part(), name, list));
}

}  // namespace

// The filter is taken from the given part, while ELEC_ask_list_display_filter asks the work part.
Tag host::electrical::display_filter(Tag part, ListType list) {
  const auto* root = om::find<DataRoot>(ELEC_ask_data_root(part));
  return root ? root->display_of(list).filter : kNullTag;
}

// The filter comes from the device's own part, which need not be the work part. With no filter
// set, every device passes.
bool host::electrical::passes_display_filter(Tag device, ListType list) {
  const Tag filter = display_filter(om::read(device).part(), list);
  return !filter || RLIST_filter_passes(filter, device);
}

Tag RLIST_create_format(Tag part, const std::string& name, ListType list,
                        const RLIST_fmt_flds& fields) {
  // A name may be used once for each list in a part. A duplicate gives null and leaves the
  // existing format as it is, while the same name for the other list or in another part is
  // accepted.
  if (!RLIST_find_format_tags(part, name, list).empty()) return kNullTag;
  RouteListFormat format;
  format.name = name;
  format.list = list;
  format.fields = fields;
  const Tag made = om::create(part, format);
  // RLIST_find_format_tags searches this index and not the part, so a format that is not noted
  // here would not be found by name.
  format_names().note(format_key(list, name), made);
  return made;
}

// The index is shared by all parts, so the formats found are cut down to those of the given part.
Tags RLIST_find_format_tags(Tag part, const std::string& name, ListType list) {
  Tags formats = format_names().find(format_key(list, name));
  std::erase_if(formats, [part](Tag tag) { return om::read(tag).part() != part; });
  return formats;
}

// Gives the names of the work part's formats for one list. A name that occurs more than once is
// kept at its first place, so the order follows the objects in the part.
std::vector<std::string> RLIST_ask_file_fmt_names(ListType list) {
  std::vector<std::string> names;
  std::set<std::string, std::less<>> seen;
  for (const Tag tag : om::objects_in<RouteListFormat>(CONTEXT_ask_work_part())) {
    const auto& format = om::read<RouteListFormat>(tag);
    if (format.list == list && seen.insert(format.name).second) names.push_back(format.name);
  }
  return names;
}

Tags RLIST_ask_formats(Tag part) { return om::objects_in<RouteListFormat>(part); }
Tags RLIST_ask_filters(Tag part) { return om::objects_in<RouteListFilter>(part); }
// Safe to ask of an object of another type, which gives false.
bool RLIST_is_format(Tag object) { return om::find<RouteListFormat>(object) != nullptr; }

RLIST_fmt_flds RLIST_ask_format_flds(Tag format) {
  return om::read<RouteListFormat>(format).fields;
}

void RLIST_set_format_flds(Tag format, const RLIST_fmt_flds& fields) {
  om::edit<RouteListFormat>(format)->fields = fields;
}

void RLIST_set_format_name(Tag format, const std::string& name) {
  om::edit<RouteListFormat>(format)->name = name;
  // The index key is made of list and name, so a renamed format must be noted again to be found by
  // its new name.
  format_names().note(format_key(RLIST_ask_format_type(format), name), format);
}

ListType RLIST_ask_format_type(Tag format) { return om::read<RouteListFormat>(format).list; }

void RLIST_set_format_type(Tag format, ListType list) {
  om::edit<RouteListFormat>(format)->list = list;
  // The list is part of the key as well, so a change of list needs a new entry under the unchanged
  // name. RLIST_ask_filter_name serves formats and filters alike.
  format_names().note(format_key(list, RLIST_ask_filter_name(format)), format);
}

// A field that is not in the table is text: "cut_length" gives kReal, while "from_port" or an
// unknown name gives kString.
RlistFieldType RLIST_ask_field_type(const std::string& field) {
  const auto found = std::ranges::find(kFieldTypes, field, &FieldTypeEntry::first);
  return found == std::end(kFieldTypes) ? RlistFieldType::kString : found->second;
}

// Builds one line of fixed-width columns. Values without a width, or widths without a value, are
// dropped, and nothing is put between the cells.
std::string RLIST_format_string(std::span<const std::string> values, std::span<const int> widths) {
  std::string line;
  for (std::size_t at = 0; at < values.size() && at < widths.size(); ++at) {
    // A negative width counts as zero, since the cast would otherwise turn it into a huge size.
    const auto width = static_cast<std::size_t>(std::max(widths[at], 0));
    std::string cell = values[at].substr(0, width);
    // Each cell is cut and then padded to exactly its width. With width 6, "Connector" becomes
    // "Connec" and "W1" becomes "W1" and four spaces.
    cell.resize(width, ' ');
    line += cell;
  }
  return line;
}

// Gives the line that a device has in the list, with the columns of the work part's current format
// or the defaults.
std::string ELEC_flatten_properties_to_string(ListType list, Tag device) {
  const CharxMap properties = ELEC_FlattenHandleProperties(device);
  std::vector<std::string> values;
  std::vector<int> widths;
  for (const RLIST_fmt_fld& field : ELEC_get_list_display_orders(list)) {
    const auto found = properties.find(field.name);
    // A missing property still adds an empty value. Values and widths are matched by position, so
    // skipping it would shift the later cells into the wrong columns.
    values.push_back(found != properties.end() ? found->second.GetString() : std::string{});
    widths.push_back(field.width);
  }
  return RLIST_format_string(values, widths);
}

Tag RLIST_create_filter(Tag part, const std::string& name, const std::string& clause) {
  // The clause is parsed before the object is made, so a clause whose parsing throws leaves no
  // filter behind. The result is kept for the first use.
  static_cast<void>(compiled(clause));
  RouteListFilter filter;
  filter.name = name;
  filter.clause = clause;
  const Tag made = om::create(part, filter);
  filter_names().note(name, made);
  return made;
}

// Looks in the work part only, as RLIST_find_filters does.
Tag RLIST_get_flt_tag_from_name(const std::string& name) {
  return host::first_of(RLIST_find_filters(name));
}

// Filter names are indexed without a list type, so unlike formats a filter is found by its name
// alone. Matches in other parts are removed.
Tags RLIST_find_filters(const std::string& name) {
  const Tag part = CONTEXT_ask_work_part();
  Tags filters = filter_names().find(name);
  std::erase_if(filters, [part](Tag tag) { return om::read(tag).part() != part; });
  return filters;
}

// Takes either type of object. The format is tried first with a lookup that may fail, and anything
// else is read as a filter.
std::string RLIST_ask_filter_name(Tag filter_or_format) {
  if (const auto* format = om::find<RouteListFormat>(filter_or_format)) return format->name;
  return om::read<RouteListFilter>(filter_or_format).name;
}

std::string RLIST_ask_filter_clause(Tag filter) { return om::read<RouteListFilter>(filter).clause; }

void RLIST_set_filter_clause(Tag filter, const std::string& clause) {
  // Parsing comes before the edit, so the filter keeps its old clause if the new one makes the
  // parser throw.
  static_cast<void>(compiled(clause));
  om::edit<RouteListFilter>(filter)->clause = clause;
}

// Parses the clause ahead of its first use. It changes nothing in the filter and costs only a
// lookup when the clause is already known.
void RLIST_process_filter_build_string(Tag filter) {
  static_cast<void>(compiled(RLIST_ask_filter_clause(filter)));
}

bool RLIST_filter_passes(Tag filter, Tag device) {
  return passes(RLIST_ask_filter_clause(filter), device);
}

// Null means that the user has chosen no format, and ELEC_get_list_display_orders then falls back
// to the defaults.
Tag ELEC_ask_list_display_format(ListType list) {
  const ListDisplay* display = work_part_display(list);
  return display ? display->format : kNullTag;
}

void ELEC_set_list_display_format(ListType list, Tag format) {
  set_work_part_display(list, &ListDisplay::format, format);
}

Tag ELEC_ask_list_display_filter(ListType list) {
  const ListDisplay* display = work_part_display(list);
  return display ? display->filter : kNullTag;
}

// Null removes the filter, after which the list is no longer narrowed by one.
void ELEC_set_list_display_filter(ListType list, Tag filter) {
  set_work_part_display(list, &ListDisplay::filter, filter);
}

RLIST_fmt_flds ELEC_default_display_fields(ListType list) {
  return list == ListType::kConnections ? kDefaultConnectionFields : kDefaultComponentFields;
}

// Gives the columns in display order. The defaults are returned as they are written, and only the
// fields of a chosen format are sorted.
RLIST_fmt_flds ELEC_get_list_display_orders(ListType list) {
  const Tag format = ELEC_ask_list_display_format(list);
  if (!format) return ELEC_default_display_fields(list);
  RLIST_fmt_flds fields = RLIST_ask_format_flds(format);
  // The sort is stable, so fields with an equal order stay in the sequence in which the format
  // stores them.
  std::ranges::stable_sort(fields, {}, &RLIST_fmt_fld::order);
  return fields;
}

// The match is exact and minds upper and lower case.
bool ELEC_is_system_field_name(const std::string& name) {
  static const std::set<std::string, std::less<>> kModelFields = {
      "unique_id",  "connector_id", "comp_type", "part_name",  "occur",     "length",
      "cut_length", "cable_id",     "from_comp", "from_conn",  "from_port", "to_comp",
      "to_conn",    "to_port",      "routed",    "multiplier", "offset",    "fabrication"};
  return kModelFields.contains(name);
}

// A name is user defined when a list of the work part currently shows it and the model does not
// supply it. The default fields are all model fields, so a list without a chosen format adds no
// such names.
bool ELEC_is_user_defined_name(const std::string& name) {
  if (ELEC_is_system_field_name(name)) return false;
  for (const ListType list : {ListType::kConnections, ListType::kComponents}) {
    const RLIST_fmt_flds fields = ELEC_get_list_display_orders(list);
    if (std::ranges::find(fields, name, &RLIST_fmt_fld::name) != fields.end()) return true;
  }
  return false;
}

Tags ELEC_get_display_handles_by_filter(ListType list, Tag filter) {
  host::fault_point("ELEC_get_display_handles_by_filter");
  Tags devices = om::objects_in<SingleDevice>(CONTEXT_ask_work_part());
  std::erase_if(devices, [&](Tag device) {
    // The listing test comes first, so the clause is not run on devices of the other list. A null
    // filter lets through all listed devices.
    return !ELEC_is_listed_device(device, list) || (filter && !RLIST_filter_passes(filter, device));
  });
  return devices;
}

// The application view names its display formats, and the names are resolved to tags in the work
// part. A name that is empty or not found leaves a null format.
ELEC_config_s ELEC_load_cfg_file() {
  const AppView* view = ROUTE_ask_current_app_view();
  const auto display_format = [&](ListType list) {
    return format_named(ROUTE_ask_app_view_route_list_formats(view, static_cast<int>(list)).display,
                        list);
  };
  return {.connection_display_format = display_format(ListType::kConnections),
          .component_display_format = display_format(ListType::kComponents),
          .cut_length_multiplier = cut_length_multiplier.value,
          .cut_length_offset = cut_length_offset.value};
}

// Every list type other than kConnections shares the component format, here and in the setter
// below.
Tag ELEC_ask_cfg_display_fmt(const ELEC_config_s& config, ListType list) {
  return list == ListType::kConnections ? config.connection_display_format
                                        : config.component_display_format;
}

void ELEC_set_cfg_display_fmt(ELEC_config_s& config, ListType list, Tag format) {
  (list == ListType::kConnections ? config.connection_display_format
                                  : config.component_display_format) = format;
}

ELEC_format_data ELEC_load_format_data(ListType list) {
  const RouteListFormatNames names =
      ROUTE_ask_app_view_route_list_formats(ROUTE_ask_current_app_view(), static_cast<int>(list));
  return {.import = {names.import}, .exported = {names.exported}};
}
