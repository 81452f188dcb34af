// Starts the commands on runs as the run navigator does.
#include "console/verbs.h"
#include "framework/services/command_entry.h"
#include "host/system/text.h"
#include "stock/spools/designate_delimiters.h"
#include "stock/spools/generate_ids.h"

namespace {

using console::Words;

// Kept outside the verb so that the lambda which reads it needs no capture and can serve as a
// plain button action.
Tag delimited_run = kNullTag;

// Goes through the library's entry for button actions instead of calling the action directly, with
// a default button id.
void launch(ButtonAction action) {
  console::run_audited([&] { UI_ROUTE_enter_button_action(ButtonId{}, action); });
}

// Stands in for a numbering plugin: it reports its arguments, then moves both references on, so a
// caller that passes the same variables again continues from there.
void tell_numbering(std::span<const Tag> objects, const Sequence& sequence, int& start_value,
                    char& first_letter) {
  host::notice(formatted("number %s: %s %s method %d from %d or %c",
                         host::labels_of({objects.begin(), objects.end()}), sequence.prefix,
                         sequence.suffix, sequence.method, start_value, first_letter));
  // Three objects with an increment of 10 take a start value of 5 to 35, while the letter moves by
  // one for each call, however many objects there are.
  start_value += sequence.increment * static_cast<int>(objects.size());
  ++first_letter;
}

// "plugin" stores the routing model's own numbering, as the run navigator does, in place of one
// that tells what it was given.
template <auto set_input, ButtonAction command, const char* plugin_name>
void number_positions(Words& words) {
  UI_ROUTE_position_numbering_fn number = tell_numbering;
  if (words.accept("plugin")) number = ROUTE_resolve_numbering_plugin(plugin_name);
  // Without objects the stored input stays as it is and the command starts on that, so "plugin"
  // has an effect only when objects follow it.
  if (!words.empty()) set_input(number, words.objects());
  launch(command);
}

// Named arrays, because a string literal cannot be a template argument.
constexpr char kRunPositions[] = "ROUTE_RUN_POSITIONS";
constexpr char kSpoolPositions[] = "ROUTE_SPOOL_POSITIONS";

const console::Verb kVerbs[] = {
    {"designate-delimiters", "RUN", "start Designate Delimiters",
     [](Words& words) {
       delimited_run = words.object();
       launch([] { route_designate_delims(delimited_run); });
     }},
    {"spool-ids", "RUN", "start Generate Spool IDs",
     [](Words& words) {
       // The run is stored before the launch, since the action itself is handed no run.
       UI_ROUTE_set_spool_ids_run(words.object());
       launch(UI_ROUTE_generate_spool_ids);
     }},
    {"run-positions", "[plugin] [OBJECT...]", "start Run Positions, on new input or the stored one",
     number_positions<UI_ROUTE_set_run_positions_input, UI_ROUTE_run_positions, kRunPositions>},
    {"spool-positions", "[plugin] [OBJECT...]", "start Spool Positions likewise",
     number_positions<UI_ROUTE_set_spool_positions_input, UI_ROUTE_spool_positions,
                      kSpoolPositions>},
};

}  // namespace
