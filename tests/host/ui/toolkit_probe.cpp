// A dialog with most kinds of item, for the toolkit's own scenario.
#include "console/verbs.h"
#include "host/part/context.h"
#include "host/system/help.h"
#include "host/system/objects.h"
#include "host/ui/block_commands.h"
#include "host/ui/dialog.h"
#include "host/ui/menubar.h"
#include "host/ui/messages.h"
#include "host/ui/tree_list.h"

namespace {

// Shows two pages of linked items and then prints what was left in the variables. Count follows
// the Enable toggle, and the third size, "L", is made insensitive when the dialog starts.
void show_sampler() {
  // The values are positions in the items below, where the page itself is item 0, Enable 1, Count
  // 2 and Size 3. An item added before Size shifts them.
  enum Item { kFirstPage, kEnable, kCount, kSize };
  bool enabled = false;
  int count = 1;
  int size = 0;
  // Declared before it is filled, because the callbacks in it capture it by reference.
  Dialog dialog;
  dialog = {
      .title = "##12Sampler",
      .items = {item::page("First"), item::toggle("Enable", enabled).on_change([&] {
                  mtChangeItemSensitivity(dialog, kCount, enabled);
                }),
                item::integer("##398Count", count).within(1, 9).insensitive(),
                item::choice("Size", {"S", "M", "L"}, size), item::page_end(), item::page("Second"),
                item::label("Fruit"),
                item::multiple_list("", {"fig", "pear"},
                                    [](const ListEvent& event) {
                                      listUIfprintf("event %d at %d", event.kind, event.position);
                                    }),
                item::button("&Leave"), item::page_end()},
      .on_start = [&] { mtChangeSensWithinItem(dialog, kSize, 2, false); },
      .on_ok =
          [] {
            // Only a yes makes this true, so a no to the question holds back the OK.
            return mtQuestionDialog("Sure", {"Really", "close?"}) == Response::kYes;
          },
  };
  const Response response = mtDialogExtended(dialog);
  listUIfprintf("response %d, count %d, size %d", response, count, size);
}

// An object of the work part that refers to another.
struct Pointer : om::Stored<Pointer> {
  void links(om::Links& links) override { links.uses(target); }
  Tag target = kNullTag;
};

// A command that points an object at one that it has just deleted.
void leave_dangling() {
  const Tag target = om::create(CONTEXT_ask_work_part(), Pointer{});
  const Tag source = om::create(CONTEXT_ask_work_part(), Pointer{});
  // The target goes before the link is set, so that nothing refers to it when it is destroyed and
  // the later assignment leaves the dangling reference.
  om::destroy(target);
  om::edit<Pointer>(source)->target = target;
}

// A command that makes a tree before its dialog and another in it, and deletes neither.
void leave_trees() {
  Tag before_dialog = kNullTag;
  Tag in_dialog = kNullTag;
  // This tree belongs to no dialog, while the other is made in on_start for an item whose tag is
  // still null when the dialog is built.
  MT_recreate_tree_control(before_dialog);
  Dialog dialog{.title = "Forgetful", .items = {item::tree(in_dialog)}, .on_start = [&] {
                  MT_recreate_tree_control(in_dialog);
                }};
  mtDialogExtended(dialog);
}

// As a navigator's menu runs a button's command.
void activate(console::Words& words) {
  const ButtonId button = MB_ask_button_by_name(words.text());
  // A failed activation is told as a notice, so the scenario can see it and go on.
  if (!MB_activate_button(button)) host::notice("not activated");
}

// The three leaving verbs go through run_audited, since what they leave behind is there for the
// audit to find.
const console::Verb kVerbs[] = {
    {"activate", "BUTTON", "run a button's command as a navigator's menu does", activate},
    {"sampler", "", "show a dialog of many items", [](console::Words&) { show_sampler(); }},
    {"ask-classic-dialog", "", "tell whether a classic dialog is open",
     [](console::Words&) {
       listUIfprintf("classic dialog open: %s", KXUI_is_da2_open() ? "yes" : "no");
     }},
    {"open-block", "CLASS", "open a block command by its class name",
     [](console::Words& words) {
       const std::string class_name = words.text();
       // Surplus words are caught before the command opens.
       words.expect_end();
       listUIfprintf("response %d", UIFW_create_command(class_name));
     }},
    {"leak-help", "", "run a command that forgets to pop its help context",
     [](console::Words&) { console::run_audited([] { HELP_push_context("leak"); }); }},
    {"leave-dangling", "", "run a command that leaves a reference to an object it deleted",
     [](console::Words&) { console::run_audited(leave_dangling); }},
    {"leave-trees", "", "run a command that deletes neither of its trees",
     [](console::Words&) { console::run_audited(leave_trees); }},
};

}  // namespace
