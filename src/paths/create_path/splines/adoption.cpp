// Adopting a segment as a fixed-length spline on the Shape page, and releasing it again.
#include "paths/create_path/splines/adoption.h"

#include "host/display/redraw.h"
#include "host/geometry/curves.h"
#include "host/geometry/update.h"
#include "host/routing/design_rules.h"
#include "host/routing/segments.h"
#include "host/routing/tolerance.h"
#include "host/system/objects.h"
#include "host/ui/messages.h"
#include "host/undo/undo.h"
#include "paths/create_path/splines/point_display.h"
#include "paths/create_path/splines/shape_edits.h"
#include "paths/create_path/splines/shape_page.h"
#include "paths/create_path/splines/spline_data.h"

namespace create_path {
namespace {

using KXS::Routing::GetFollowCurve;

// The user can press undo in each of the adoption's warnings. That takes away the adoption's own
// mark and what was done since it, and perhaps more: the adoption then ends with nothing adopted.
bool is_undone(MarkId own) { return !UNDO_KX_ask_mark_exist(own); }

bool user_agrees(std::string_view title, const MessageText& text) {
  return mtWarningDialog(title, text, {{"OK", Response::kOk}, {"Cancel", Response::kCancel}}) ==
         Response::kOk;
}

bool may_lose_associativity() {
  return user_agrees("Loss of Associativity",
                     {"The selected segment has a smart follow curve. Making it a fixed length\n"
                      "segment means that it will lose associativity to the follow curve.",
                      "In addition the original follow curve will be deleted.",
                      "Choose OK to proceed or Cancel to abort the operation."});
}

Tag convert(Tag segment, SplineMethod method, MarkId own) {
  if (ROUTE_segment_make_fixed_length(segment, method) == SplineConversion::kLengthChanged) {
    mtWarningDialog("Length Maintenance",
                    {"The length of the selected segment could not be maintained after conversion.",
                     "Please review and edit the segment as appropriate."});
    if (is_undone(own)) return kNullTag;
  }
  const Tag spline = GetFollowCurve(segment);
  KXS::Routing::DesignRuleConcurrentObjectManager::LogObject(spline);
  UPDATE_do_update();
  DSS_REGEN_regen_objects_in_set(ES_ROUTE_ask_curve_segments(spline));
  mtStatusArea(method == SplineMethod::kByPoints ? "Selected segment adopted By Points"
                                                 : "Selected segment adopted By Poles");
  return spline;
}

// The null tag when the user would rather keep the segment as it is, or undoes.
Tag fixed_length_spline_of(Tag segment, SplineMethod method, MarkId own) {
  const Tag curve = GetFollowCurve(segment);
  if (!om::is_alive(curve)) return convert(segment, method, own);
  if (ES_ROUTE_ask_curve_segments(curve).size() > 1) {
    mtStatusArea("Processing the parent follow curve of the selected subsegment");
  }
  if (BCURVE_is_fixed_length(curve)) return curve;
  if (SO_is_so(curve) && (!may_lose_associativity() || is_undone(own))) return kNullTag;
  return convert(segment, method, own);
}

// What the spline is attached to may have moved further than its locked length reaches.
void offer_to_unlock_if_too_short(Session& session, MarkId own) {
  const BCURVE_fixed_length_data_s& data = session.record.spline_data;
  const double length = EVC_initialize(session.shape.spline).length();
  if (!data.length_locked || data.minimum_length - ROUTE_ask_length_tolerance() <= length) return;
  if (!user_agrees(
          "Segment Out Of Date",
          {"Positional constraints require that the segment's\n"
           "fixed-length follow curve be longer than its locked length.\n",
           "Choose OK to unlock the follow curve length or \nCancel to retain current state."}) ||
      is_undone(own)) {
    return;
  }
  session.shape.lock_length = false;
  session.shape.operation = ShapeOperation::kLockLength;
  CP_shape_apply(session);
}

}  // namespace

void CP_release_adopted_spline(Record& record) {
  record.shape_data.spline = record.shape_data.selected_point = kNullTag;
  CP_erase_point_display(record);
  CP_reset_spline_data(record);
}

void CP_adopt_segment(Session& session, Tag segment) {
  Record& record = session.record;
  CP_release_adopted_spline(record);
  CP_set_undo_mark(session);
  const MarkId own = record.marks.latest;
  if (record.marks.first_shape == kNoMark) record.marks.first_shape = own;

  const Tag spline = fixed_length_spline_of(segment, session.settings.spline_method, own);
  // The undo has brought back the record and the page of a mark already.
  if (is_undone(own)) return;
  session.shape.spline = spline;
  if (spline) {
    CP_shape_read_spline_data(session);
    offer_to_unlock_if_too_short(session, own);
    if (is_undone(own)) return;
    CP_display_definition_points(record);
  }
  CP_shape_page_refresh(session);
}

}  // namespace create_path
