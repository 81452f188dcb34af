// Listing the route-list objects by name, and deleting them without leaving a list on one.
#include "rlist/route_list_objects.h"

#include <unordered_map>
#include <unordered_set>

#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/route_list_files.h"
#include "host/routing/run_compare.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/system/text_files.h"

namespace {

using KXS::Routing::Electrical::ListType;

constexpr ListType kLists[] = {ListType::kConnections, ListType::kComponents};

std::string name_of(Tag object) { return RLIST_ask_filter_name(object); }

// The list type narrows formats only; for filters it is ignored and all of the part's filters are
// returned.
Tags objects_of(RouteListSubtype subtype, int list_type) {
  const Tag part = CONTEXT_ask_work_part();
  if (subtype == RouteListSubtype::kFilter) return RLIST_ask_filters(part);
  Tags formats = RLIST_ask_formats(part);
  std::erase_if(formats, [&](Tag format) {
    return static_cast<int>(RLIST_ask_format_type(format)) != list_type;
  });
  return formats;
}

// Callers run this before they log the object for deletion, so that no list is left showing it.
// Both lists are checked, as one filter may be on each. With a null survivor the display format is
// set to null and the list's filtering is removed.
void take_off_lists(Tag object, Tag survivor) {
  for (const ListType list : kLists) {
    if (ELEC_ask_list_display_format(list) == object) ELEC_set_list_display_format(list, survivor);
    if (ELEC_ask_list_display_filter(list) != object) continue;
    if (survivor) {
      ELEC_filter_handles(list, survivor);
    } else {
      ELEC_remove_filtered_handles(list);
    }
  }
}

}  // namespace

// Asking for the names also changes the part. With objects named A, B, A it returns A and B, moves
// any list from the third object to the first, and deletes the third.
std::vector<std::string> UI_RLIST_ask_unique_names(RouteListSubtype subtype, int list_type) {
  std::vector<std::string> names;
  std::unordered_map<std::string, Tag> first_of_name;
  for (const Tag object : objects_of(subtype, list_type)) {
    const std::string name = name_of(object);
    // For a name already present, emplace leaves the entry alone and returns it, so `first` is the
    // earliest object of that name: the one that survives.
    const auto [first, is_new] = first_of_name.emplace(name, object);
    if (is_new) {
      names.push_back(name);
      continue;
    }
    take_off_lists(object, first->second);
    UPDATE_log_entity_to_delete(object);
  }
  // Deletes in one go what the loop logged, once the lists have been moved to the survivors.
  UPDATE_do_delete_no_update();
  return names;
}

Tag UI_RLIST_find_format(const std::string& name, int list_type) {
  const Tags found =
      RLIST_find_formats(CONTEXT_ask_work_part(), name, static_cast<ListType>(list_type));
  return found.empty() ? kNullTag : found.front();
}

// The survivor must not be among the objects, or a list would be handed to an object that is then
// deleted.
void UI_RLIST_delete_objects(const Tags& objects, Tag survivor) {
  for (const Tag object : objects) {
    take_off_lists(object, survivor);
    UPDATE_log_entity_to_delete(object);
  }
  UPDATE_do_delete_no_update();
}

// Pairs are handled in the order given, which matters when one pair's survivor is another's
// object. With (A, B) then (B, C), a list on A goes to B and then to C; in the reverse order it
// would stay on B, which is deleted.
void delete_replaced_objects(const std::vector<std::pair<Tag, Tag>>& objects_and_survivors) {
  for (const auto& [object, survivor] : objects_and_survivors) {
    take_off_lists(object, survivor);
    UPDATE_log_entity_to_delete(object);
  }
  UPDATE_do_delete_no_update();
}

bool UI_RLIST_matches_pattern(const std::string& name, const std::string& pattern) {
  return KX_STRING_standard_filter(name, pattern.empty() ? "*" : pattern);
}

Tags UI_RLIST_load_objects_from_file(std::string_view operation, const std::string& file_name,
                                     int kind) {
  const auto cannot_open = [&] {
    ERROR_raise(ErrorCode::kRlistCannotOpenFile,
                formatted("%s: Could not open file \"%s\"", operation, file_name));
  };
  // A file name beyond the host's limits is not read at all and counts as a file that cannot be
  // opened.
  const auto lines = STR_exceeds_limits(file_name) ? std::nullopt : CFI_read_lines(file_name);
  // The lines are dereferenced next, so this call has to leave by raising.
  if (!lines) cannot_open();
  try {
    return RLIST_load_objects_maybe(*lines, kind);
  } catch (const KXS::Error::Exception& error) {
    // Only a malformed file is turned into the "could not open" error, its own reason going to the
    // log first. Other errors pass to the caller unchanged.
    if (error.askCode() != ErrorCode::kRlistBadFile) throw;
    ERROR_lprintf(formatted("%s: %s: %s\n", operation, file_name, error.what()));
  }
  cannot_open();
  return {};
}
