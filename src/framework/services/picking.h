// What commands share about picks: the routing filter, the preselection, and what a pick means.
#pragma once

#include <span>

#include "host/system/error_codes.h"
#include "host/ui/pick_position.h"
#include "host/ui/selection.h"

// The exported filter, for a selection's own. The candidate keeps the type that it was picked as.
bool UI_ROUTE_select_filter(SelectionCandidate& candidate, Scope scope);

// The work part's instances that the persistent selection holds. Empties the selection.
Tags UI_ROUTE_ask_preselected_components();

// Null tags are passed over.
void UI_ROUTE_remove_tags_from_selection_list(std::span<const Tag> objects, SEL_list_s& list);

// Where the cursor is, or the grid point that it snaps to; a shown position.
Vec3 CP_ask_pick_position(const PickPoint& cursor);

// The port of `object` that the screen shows nearest to `position`; null when it has none.
Tag UI_ROUTE_ask_port_nearest_view_point(Tag object, const Vec3& position);

struct FacePoint {
  ErrorCode error = ErrorCode::kOk;
  Vec3 point;
  Vec3 normal;
};

// Where the line of sight through the pick meets the face, in the coordinates of the face's tree.
FacePoint UI_ROUTE_ask_face_point_in_view(Tag face, const PickPoint& pick);
