// Verbs of the context menu of the preselected objects.
#include <algorithm>

#include "console/verbs.h"
#include "host/system/text.h"
#include "host/ui/persistent_selection.h"
#include "ui/context_operations.h"
#include "ui/menubar.h"

namespace console {
namespace {

std::vector<host::ContextMenuItem> open_menu() {
  return host::context_menu(SEL_PSCM_ask_tags_in_persistent_list());
}

void show_menu(Words& words) {
  std::vector<std::string> lines;
  for (const auto& item : open_menu()) lines.push_back(item.label + (item.greyed ? " greyed" : ""));
  print_matching(lines, words);
}

void choose(Words& words) {
  const std::string label = words.text();
  words.expect_end();
  const auto menu = open_menu();
  const auto item = std::ranges::find(menu, label, &host::ContextMenuItem::label);
  if (item == menu.end()) throw host::Refusal{host::in_quotes(label) + " is not in the menu"};
  if (item->greyed) throw host::Refusal{host::in_quotes(label) + " is greyed"};
  run_audited([&] { host::press(host::buttons().at(item->button)); });
}

const Verb kVerbs[] = {
    {"show context-menu", "[TEXT...]",
     "list the operations for the preselected objects, or those that hold a TEXT", show_menu},
    {"context-menu", "LABEL", "choose an operation for the preselected objects", choose},
};

}  // namespace
}  // namespace console
