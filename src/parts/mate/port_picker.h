// What Lock Part and Clock Part share: the user picks one port of a connected pair, and while the
// cursor is on a component, those of its ports that would do are highlighted.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "host/display/temporary.h"
#include "host/routing/mates.h"
#include "host/ui/dialog.h"
#include "host/ui/response.h"
#include "host/ui/selection.h"

// While the host's constraint solver is active for the work part, each of the two commands is the
// block command `command` of a sibling library, which opens on the given port or, without one, to
// create; its answer is the command's. Nothing while the solver is not active.
std::optional<Response> run_as_solver_command(std::string_view command, Tag port);

// The mating information of a port, which is connected first if need be.
std::optional<PortMatingInfo> ask_or_connect_pair(Tag port);

// A pair whose two ports both have a rotation vector.
bool is_rotatable(const PortMatingInfo& pair);

// The component of the work part that holds a part occurrence, else its own instance; null for
// null.
Tag instance_to_move(Tag part_occ);

// OK and Apply start insensitive. For a given port there is no Apply.
NavButtons pair_navigation(bool port_given);
void set_commit_sensitivity(Dialog& dialog, bool sensitive);

class PortPicker {
 public:
  struct Rules {
    std::function<bool(Tag port)> is_offered;  // highlighted with its component
    std::function<bool(Tag port)> is_pickable;
    // `port` is the null tag when the user has deselected.
    std::function<void(Tag port)> on_pick;
  };

  // With `port_given` nothing can be picked.
  PortPicker(bool port_given, Rules rules);
  PortPicker(const PortPicker&) = delete;
  PortPicker& operator=(const PortPicker&) = delete;
  ~PortPicker() { clear(); }

  GraphicsSelection& selection() { return selection_; }
  void put_in_list(Tag port) { SEL_add_to_list(selection_.list, port); }

  // Highlights `ports`, and starts the temporary display that goes with them.
  void show(const Tags& ports);
  // Takes away all that was shown, and empties the selection.
  void clear();

 private:
  struct Offer {
    Tag component = kNullTag;
    Tags ports;
  };

  bool filter(SelectionCandidate& candidate);
  void offer_ports_of(Tag component);
  void redraw_offers() const;

  bool port_given_;
  Rules rules_;
  GraphicsSelection selection_;
  Offer current_;
  Offer previous_;
  Tags shown_ports_;
  TemporaryDisplay arrows_;
};
