// Verbs for the services that only the navigators and other libraries call.
#include "console/verbs.h"
#include "framework/services/button_callback.h"
#include "framework/services/command_entry.h"
#include "framework/services/companions.h"
#include "framework/shell/button_row.h"
#include "host/siblings/formboard.h"
#include "host/system/errors.h"
#include "host/undo/undo.h"
#include "lumvar/assembly.h"
#include "lumvar/callbacks.h"
#include "lumvar/view.h"

namespace {

using console::run_audited;
using console::Words;

// Drives service entry points that take a callback, a class name or a list of objects, and
// supplies commands that fail on purpose. The failing commands and the wire-routing one become
// template arguments of a button callback, which is entered directly without a button. The other
// verbs turn words into arguments and print what comes back, if anything.
void undo_past_the_mark_and_fail() {
  // The mark goes before the error is raised, so the handling of the error finds that mark already
  // deleted.
  UNDO_KX_delete_to_mark(UNDO_KX_ask_latest_mark());
  ERROR_raise(ErrorCode::kRouteInternal, "The mark is gone");
}

// A standard exception, unlike the error above, which is raised through the host's own error call.
void throw_a_foreign_error() { throw std::out_of_range{"index"}; }

// Each enters like the run navigator's commands, which have no button of their own.
template <JA_ROUTE_CM_design_rule_reason category, auto command>
void run_directly(Words&) {
  using Callback = KXS::RoutingUI::ButtonCallback<kNoButton, category, command,
                                                  UI_ROUTE_validate_button, is_any_object>;
  // The category and the command are built into Callback, so each verb gets a Run of its own, and
  // kNoButton is given both there and to the entry call.
  run_audited([] { UI_ROUTE_enter_direct_action(kNoButton, Callback::Run); });
}

void launch(Words& words) {
  const std::string name = words.empty() ? "" : words.text();
  // Tested again because reading the class used up a word: no words give a null class and
  // kNullTag, a class alone gives its name and kNullTag.
  const Tag object = words.empty() ? kNullTag : words.object();
  run_audited([&] {
    UI_ROUTE_launch_command_class(kNoButton, name.empty() ? nullptr : name.c_str(), object);
  });
}

// Installs a callback of Move Part that lists the open brackets and answers its number of objects.
void install_callback(Words&) {
  // Uses the same name, brackets, as the registration below; the two must stay equal for the
  // callback to be found by it.
  console::perform("routing-callback 1 brackets");
  FTABLE_register_function("brackets", RoutingCallback{[](std::span<const Tag> objects) {
                             console::perform("show brackets");
                             return static_cast<int>(objects.size());
                           }});
}

void run_callbacks(Words& words) {
  // The optional word is taken before the objects are read, since otherwise it would be read as
  // one of them.
  const bool caller_brackets = words.accept("bracketed");
  const Tags objects = words.objects();
  const int result = UI_ROUTE_execute_callbacks(RoutingCallbackReason::kMovePart, caller_brackets,
                                                std::ssize(objects), objects.data());
  host::notice(formatted("result %d", result));
}

// The function is a template argument, so centering and fitting share this body.
template <void (*show)(int, const Tag*)>
void bring_into_view(Words& words) {
  const Tags objects = words.objects();
  show(std::ssize(objects), objects.data());
}

void create_formboard(Words&) {
  auto& library = UI_ROUTE_ask_tavlacomp_functions();
  // When the library says it cannot create a formboard, the verb ends without a notice.
  if (library.CanCreateFormboard()) library.CreateFormboard();
}

const console::Verb kVerbs[] = {
    {"route-wires", "", "run a command of the wire-routing category",
     run_directly<kReasonFirstWireRouting, opens<"RouteWires">>},
    {"lose-mark", "", "run a command that drops the executor's mark and fails",
     run_directly<kReasonHealPath, undo_past_the_mark_and_fail>},
    {"throw-foreign", "", "run a command that throws a standard exception",
     run_directly<kReasonNoCheck, throw_a_foreign_error>},
    {"launch-class", "[CLASS [OBJECT]]", "open a block command as a navigator would", launch},
    {"bracket-callback", "", "install a callback that lists the brackets", install_callback},
    {"run-callbacks", "[bracketed] OBJECT...", "run the callbacks of Move Part", run_callbacks},
    {"center-on", "OBJECT...", "pan the view", bring_into_view<UI_ROUTE_center_routing_objects>},
    {"fit-on", "OBJECT...", "zoom the view", bring_into_view<UI_ROUTE_fit_routing_objects>},
    {"is-fully-loaded", "", "test the assembly",
     [](Words&) { host::notice(UI_ROUTE_is_assembly_fully_loaded() ? "yes" : "no"); }},
    {"create-formboard", "", "call the formboard library", create_formboard},
};

}  // namespace
