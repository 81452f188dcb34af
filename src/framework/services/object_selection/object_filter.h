// What the cursor may pick in the routing object selection dialog.
#pragma once

#include "host/routing/route_objects.h"
#include "host/ui/selection.h"
#include "lumvar/select_objects.h"

// Sets the gestures and the mask that a method works with. `kinds` matter to Standard alone.
void set_up_selection_for(RouteMethod method, RouteKinds kinds, GraphicsSelection& selection);

class RoutingObjectFilter {
 public:
  RoutingObjectFilter(Scope scope, SelectionOperation operation)
      : scope_{scope}, operation_{operation} {}

  // May replace the body of a component by the component.
  bool accepts(SelectionCandidate& candidate);
  // Draws the ports that the filter has brought to light as the preferences would have them.
  void hide_revealed_ports();

 private:
  // `stock` receives the stock that stands for a picked stock body, else 0.
  bool passes_routing_filter(SelectionCandidate& candidate, Tag& stock) const;
  bool is_port_of_own_component(const SelectionCandidate& candidate) const;
  void reveal_extracted_mates(Tag object);

  Scope scope_;
  SelectionOperation operation_;
  TagSet extracted_ports_;
};
