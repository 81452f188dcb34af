// Parallel Offset Path: copies of one path laid out around it in a circle, or beside it in a grid,
// which may stay associated with it. The user places the pattern by its axis end point and its
// start angle, and sees where each copy goes before it is made.
#include "paths/offset_path/offset_path.h"

#include "framework/services/highlighting.h"
#include "framework/services/object_selection/select_objects.h"
#include "host/part/entity_types.h"
#include "host/routing/corners.h"
#include "host/routing/segments.h"
#include "host/system/help.h"
#include "host/ui/messages.h"
#include "paths/offset_path/offset_creation.h"
#include "paths/offset_path/offset_dialog.h"

namespace {

using KXS::Routing::PathDef;

// Lines, and bends between them.
bool is_valid_path(const PathDef& path) {
  for (std::size_t i = 0; i < path.segments.size(); ++i) {
    const Tag segment = path.segments[i];
    const EntityType type = RM_ask_entity_type(ES_ROUTE_ask_segment_guide_crv(segment));
    if (type == EntityType::kLine) continue;
    if (type != EntityType::kArc || !ES_ROUTE_ask_segment_bend_crnr(segment)) return false;
    if (i == 0 || i + 1 == path.segments.size()) {
      mtStatusArea("A valid path cannot start or end with a bend segment");
      return false;
    }
  }
  return true;
}

}  // namespace

void route_offset_path() {
  const HelpContext help{"route_offset_path"};
  Tags created;
  ROUTE_sel_opt_s options;
  for (;;) {
    Tags selected;
    const Response response =
        UI_ROUTE_select_objects({OffsetDialog::kTitle, "Select the path to be offset",
                                 RouteKinds::kSegments, Scope::kWorkPart},
                                OffsetDialog::remembered().method, selected, options);
    if (selected.empty()) break;
    const ScopeExit unhighlight{[&selected] { unhighlight_as_shown(selected); }};
    if (response != Response::kOk) break;
    const std::optional<PathDef> path = KXS::Routing::PathFinder::BuildSinglePath(selected);
    if (!path || !is_valid_path(*path)) {
      mtErrorDialog("Invalid Path",
                    {"Please select a path valid for Parallel Offset Path creation.",
                     "A valid path may consist of linear and bend segments."});
      continue;
    }
    ROUTE_sel_opt_s dialog_options = options;
    if (OffsetDialog{*path, dialog_options, created}.run() != Response::kBack) break;
  }
  log_created_objects(created);
}
