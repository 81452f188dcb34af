// Calls the exported routing object selection as a sibling library would, and lists its outcome.
#include "console/verbs.h"
#include "framework/services/host_arrays.h"
#include "host/system/objects.h"
#include "host/ui/messages.h"
#include "host/ui/selection_list.h"
#include "lumvar/select_objects.h"

namespace {

// Registers two console verbs that call the exported selection functions with arguments read from
// the typed words, then list the response and the tags that came back. One passes a C array by
// address and frees it afterwards; the other passes a vector of candidate sets and reads a
// selection list.
void select_objects(console::Words& words) {
  // Static, so the method that one run leaves here is what the next run passes in.
  static int method = 0;
  const int kinds = words.integer();
  ROUTE_sel_opt_s options{.operation = SelectionOperation{words.integer()}};
  int count = 0;
  Tag* objects = nullptr;
  UI_ROUTE_tag_vector_to_array(words.objects(), &count, &objects);

  console::run_audited([&] {
    const int response =
        UI_ROUTE_select_objects(nullptr, nullptr, kinds, &method, 1, &count, &objects, &options);
    listUIfprintf("response %d, method %d, %s", response, method,
                  host::labels_of({objects, objects + count}));
  });
  SM_free(objects);
  for (const ROUTE_stock_def_s& chosen : options.stock_definitions) {
    listUIaddLine("chosen " + om::label(chosen.stock_data));
  }
}

void add_candidate(console::Words& words) {
  std::vector<TagSet> candidates;
  if (const Tags objects = words.objects(); !objects.empty()) {
    // Without objects the vector stays empty, rather than holding one empty set, which is how the
    // verb confirms no candidate.
    candidates.emplace_back(objects.begin(), objects.end());
  }
  SEL_list_s list;
  const int response = UI_ROUTE_add_to_selection_list(&candidates, &list, nullptr);
  listUIfprintf("response %d, %s", response, host::labels_of(list.tags()));
}

const console::Verb kVerbs[] = {
    {"select-objects", "KIND_MASK OPERATION [OBJECT...]", "open the routing object selection",
     select_objects},
    {"add-candidate", "[OBJECT...]", "confirm one candidate, or none", add_candidate},
};

}  // namespace
