// Selects in the electrical navigators and reads their selection as the electrical routing UI
// library does, through the interface that the navigators offer it.
#include "console/verbs.h"
#include "host/siblings/routing_ui.h"
#include "host/system/modules.h"
#include "system/observation.h"

namespace {

using console::Words;
using KXS::RoutingUI::Electrical::INavigator;

// Asks the registrant again on each call instead of keeping the pointer, and turns a null answer
// into a host::Mistake, so callers can use the reference without a check.
INavigator& navigators() {
  auto* found = KXS::System::LibraryCallbackRegistrant::GetInterface<INavigator>(kRoutingUiLibrary);
  if (!found) throw host::Mistake{"the navigators offer no interface"};
  return *found;
}

void select(Words& words) {
  const Tag device = words.object();
  // "connections" is tried only when "components" was not accepted, so below this check a false
  // value means the connection navigator.
  const bool components = words.accept("components");
  if (!components && !words.accept("connections")) {
    throw host::Mistake{"components or connections expected"};
  }
  words.expect_end();
  // The whole command is parsed before this call, so a wrong word ends it before a navigator is
  // touched.
  console::run_audited([&] {
    // Returning the call leaves the lambda here, so only one of the two navigators is asked to
    // select.
    if (components) return navigators().SelectComponentDeviceNode(device);
    navigators().SelectConnectionDeviceNode(device);
  });
}

const console::Verb kVerbs[] = {
    {"navigators select", "DEVICE components|connections",
     "select a device's rows in a navigator, as the electrical routing UI library does", select},
    {"navigators deselect-all", "", "deselect every row of both navigators",
     [](Words&) { console::run_audited([] { navigators().DeselectAllNodes(); }); }},
    {"show navigators-selection", "",
     "list the devices selected in the component navigator, then in the connection navigator",
     [](Words&) { host::notice(host::labels_of(navigators().AskSelectedObjects())); }},
};

}  // namespace
