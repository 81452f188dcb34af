// The verb that shows parts lists.
#include "routing/site/parts_list.h"

#include "console/verbs.h"
#include "host/part/context.h"
#include "host/system/text.h"

namespace console {
namespace {

// The lines of all the lists are gathered first and printed together at the end.
void show_parts_lists(Words&) {
  std::vector<std::string> lines;
  for (const Tag tag : om::objects_in<host::PartsList>(CONTEXT_ask_work_part())) {
    const auto& list = om::read<host::PartsList>(tag);
    lines.push_back(list.describe());
    // The titles do not include the quantity, so its heading is added here; a row needs its
    // quantity as the last cell to line up with it.
    lines.push_back(formatted("  %s | QUANTITY", joined(list.titles, " | ")));
    for (const host::PartsList::Cells& row : list.rows) lines.push_back("  " + joined(row, " | "));
  }
  print_all(lines);
}

const Verb kShowPartsLists{"show parts-lists", "", "print the work part's parts lists",
                           show_parts_lists};

}  // namespace
}  // namespace console
