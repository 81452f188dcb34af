// Verbs that build wires and harnesses.
#include "console/verbs.h"
#include "host/part/context.h"
#include "routing/model/wire.h"

namespace console {
namespace {

void new_wire(Words& words) {
  host::Wire wire;
  // Words are taken left to right, so the stock must come first and "in" before any "to".
  wire.stocks = {words.object()};
  if (words.accept("in")) wire.harness = words.object();
  while (words.accept("to")) wire.components.push_back(words.object());
  // The wire is created before name_if_asked runs, since it is that call's argument.
  words.name_if_asked(om::create(CONTEXT_ask_work_part(), wire));
}

const Verb kVerbs[] = {
    {"wire", "STOCK [in HARNESS] [to COMPONENT]... [as NICKNAME]",
     "make a wire that a stock carries", new_wire},
};

}  // namespace
}  // namespace console
