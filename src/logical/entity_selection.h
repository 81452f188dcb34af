// The two selection dialogs of a logical association: its control entity, a connector's component
// or a segment, and its target entities, stocks and other components. Each answers how the user
// left it.
#pragma once

#include "host/system/tag.h"
#include "host/ui/response.h"
#include "host/ui/selection.h"
#include "logical/ordered_tags.h"

// A non-null `control` is preselected; after OK it holds the chosen entity.
Response UI_ROUTE_select_control_entity(Tag& control);
// Starts from `targets`, and gives them back chosen, with the all-stocks toggle, after OK, Back
// and Cancel alike.
Response UI_ROUTE_select_target_entities(Tag control, OrderedTags& targets, bool& all_stocks);

// The filters of the two dialogs. A component stands for its part occurrence in the work part.
bool UI_ROUTE_la_control_filter(SelectionCandidate& candidate);

// Refuses what a logical association of the work part targets already; it looks at them once.
class LaTargetFilter {
 public:
  LaTargetFilter();
  bool operator()(SelectionCandidate& candidate) const;

 private:
  TagSet targeted_;
};
bool UI_ROUTE_la_target_filter(SelectionCandidate& candidate);

// Whether the object can be a control or a target at all, whatever the associations.
bool is_la_control_entity(Tag object);
bool is_la_target_entity(Tag object);
