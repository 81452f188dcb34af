// Handing a component's run items over to the component that replaces it.
#include "routing/model/run_handover.h"

#include <algorithm>

#include "host/part/occurrences.h"
#include "host/routing/ports.h"
#include "host/routing/runs.h"
#include "part/model.h"
#include "routing/model/port.h"
#include "routing/model/run.h"

namespace host {
namespace {

// A run knows a component by its occurrence in the tree of the run's own part.
Tag as_run_knows(Tag component) {
  const Tag in_work_part = ASSY_get_occ_in_work_part(component);
  // A component without an occurrence in the work part is used as it is.
  return in_work_part ? in_work_part : component;
}

Tag counterpart_of(Tag port, const Tags& old_ports, const Tags& new_ports) {
  const std::string name = port_name(port);
  // The name decides before the place, so ports that the new component lists in another order
  // still pair up.
  if (const auto same_name = std::ranges::find(new_ports, name, port_name);
      same_name != new_ports.end()) {
    return *same_name;
  }
  const auto place =
      static_cast<std::size_t>(std::ranges::find(old_ports, port) - old_ports.begin());
  // Without a matching name the place in the list is used: the third old port takes the third new
  // one, and null is the answer when the new component has only two.
  return place < new_ports.size() ? new_ports[place] : kNullTag;
}

void note_run(Tags& runs, Tag item) {
  const Tag run = om::read<RunItem>(item).run;
  // Each run is noted once, in the order met, however many of its items change.
  if (std::ranges::find(runs, run) == runs.end()) runs.push_back(run);
}

}  // namespace

RunHandover hand_over_run_items(Tag old_component, Tag added) {
  const Tag old_occ = as_run_knows(old_component);
  const Tag new_occ = as_run_knows(added);
  RunHandover handover;
  for (const Tag item : om::referrers<RunItem>(old_occ)) {
    note_run(handover.runs, item);
    // Only the object that the run item points at is changed. The item itself stays, and with it
    // its place in the run's list.
    om::edit<RunItem>(item)->member = new_occ;
  }
  const Tags old_ports = ROUTE_find_port_occs(old_occ);
  const Tags new_ports = ROUTE_find_port_occs(new_occ);
  for (const Tag port : old_ports) {
    const Tags items = om::referrers<RunItem>(port);
    if (items.empty()) continue;
    const Tag counterpart = counterpart_of(port, old_ports, new_ports);
    for (const Tag item : items) {
      // The run is noted even when the port has no counterpart, because it still changes: its item
      // goes when the old component does.
      note_run(handover.runs, item);
      if (counterpart) om::edit<RunItem>(item)->member = counterpart;
    }
  }
  // A stub may be assigned the component itself or its occurrence in the work part. When both are
  // the same tag, the second round finds the stubs already moved.
  for (const Tag holder : {old_component, old_occ}) {
    for (const Tag stub : om::referrers<StubItem>(holder)) {
      if (om::read<StubItem>(stub).item != holder) continue;
      // Stubs are given the added component as passed in, not the occurrence that the run items
      // use.
      om::edit<StubItem>(stub)->item = added;
      handover.stubs.push_back(stub);
    }
  }
  return handover;
}

Tag substitute_component_in_runs(Tag component, Tag part, const ComponentSettings& settings,
                                 RunHandover& handover) {
  // The handover runs inside the substitution, at the point where the new component is known. The
  // caller announces it afterwards with tell_of.
  return substitute_component(component, part, settings,
                              [&](Tag added) { handover = hand_over_run_items(component, added); });
}

void tell_of(const RunHandover& handover) {
  for (const Tag run : handover.runs) {
    // Runs and stubs may have been deleted since they were noted, so each is checked before its
    // event is fired.
    if (om::is_alive(run)) ROUTE_run_edited_reason().fire(run);
  }
  for (const Tag stub : handover.stubs) {
    if (om::is_alive(stub)) ROUTE_run_nav_update_node_reason().fire(stub);
  }
}

}  // namespace host
