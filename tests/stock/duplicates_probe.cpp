// Finds duplicates as a command that copies routing objects does, and lets the user resolve them.
#include "console/verbs.h"
#include "host/geometry/update.h"
#include "host/routing/duplicates.h"
#include "host/routing/tolerance.h"
#include "host/system/text.h"
#include "lumvar/resolve_duplicates.h"

namespace {

using console::Words;

// The sets of the last search, and what it found.
std::vector<Tags> sets;
ROUTE_part_duplicates_s found;

// Sets are separated by a ";".
void find(Words& words) {
  sets.assign(1, {});
  while (!words.empty()) {
    if (words.accept(";")) {
      sets.emplace_back();
    } else {
      sets.back().push_back(words.object());
    }
  }
  found = ROUTE_find_part_duplicate_sets(kNullTag, sets, ROUTE_ask_length_tolerance());
  for (const Tags& duplicates : found.duplicates) {
    host::notice("duplicates " + host::labels_of(duplicates));
  }
  for (const Tags& group : found.coincident_rcps) {
    host::notice("coincident " + host::labels_of(group));
  }
}

// "missing N" leaves list N of the duplicates out.
void resolve(Words& words) {
  const TagListArray set_lists{sets};
  TagListArray duplicate_lists{found.duplicates};
  while (words.accept("missing")) duplicate_lists.drop(words.integer());
  words.expect_end();
  console::run_audited([&] {
    UF_ROUTE_tag_list_s** set_array = set_lists.get();
    UF_ROUTE_tag_list_s** duplicate_array = duplicate_lists.get();
    const auto result = OM_create_tag_set();
    UI_ROUTE_resolve_duplicates(set_lists.count(), &set_array, &duplicate_array, result.get());
    host::notice("to delete " + host::labels_of(OM_flatten_tag_set(*result)));
  });
}

const console::Verb kVerbs[] = {
    {"find-duplicates", "OBJECT... [; OBJECT...]...",
     "find which objects of some sets duplicate others", find},
    {"resolve-duplicates", "[missing N...]", "let the user resolve the duplicates last found",
     resolve},
    {"log-to-delete", "OBJECT...", "log objects for deletion at the next update",
     [](Words& words) { UPDATE_log_entities_to_delete(words.objects()); }},
};

}  // namespace
