// The undo marks of Create Path, and what an undo inside its dialog has to rebuild.
#include <memory>

#include "host/display/redraw.h"
#include "host/journal/session.h"
#include "host/system/errors.h"
#include "paths/create_path/session.h"
#include "paths/create_path/simple_page.h"
#include "paths/create_path/splines/point_display.h"
#include "paths/create_path/splines/shape_page.h"
#include "paths/create_path/splines/spline_data.h"

namespace create_path {
namespace {

std::string_view next_mark_name(const Session& session) {
  if (session.record.marks.first == kNoMark) return "Create Path";
  if (session.is_on(Page::kSimple)) return "Create Path: Simple";
  if (session.is_on(Page::kShape)) return "Create Path: Shape";
  ERROR_assert(false, "Create Path: the Settings page changes no model");
  return "";
}

MarkId set_mark(std::string_view name) {
  try {
    return journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, name);
  } catch (const KXS::Error::Severe& error) {
    ERROR_raise(error.askCode(), "cannot set UNDO mark");
  }
}

bool is_own_mark(MarkId mark) {
  const std::string name = UNDO_KX_ask_mark_name(mark);
  return name.find("Create Path") != name.npos || name.find("Stock Offset Point") != name.npos;
}

// The undo has restored the record; this rebuilds what lives outside it.
void catch_up_with_record(Session& session) {
  if (session.record.marks.first == kNoMark) lock_undo_button();
  MT_set_active_property_page(session.dialog, static_cast<int>(session.record.current_page));
  SEL_free_list(session.selection.list);
  // Only the first undo to a mark restores the record saved with it, and a later one can take away
  // an offset vector chosen since.
  Tag& offset_vector = session.simple.stock_offset_vector;
  if (!om::is_alive(offset_vector)) offset_vector = kNullTag;
  CP_shape_read_spline_data(session);
  if (session.is_on(Page::kSimple)) return CP_simple_page_layout(session);
  CP_shape_page_refresh(session);
  // Deleting or replacing a point erases the handles before it sets its mark.
  if (!session.record.point_display) CP_display_definition_points(session.record);
}

}  // namespace

void CP_set_undo_mark(Session& session) {
  Marks& marks = session.record.marks;
  DSS_update_ws_if_needed();
  marks.latest = set_mark(next_mark_name(session));
  UNDO_save_bytes(session.record);
  if (marks.first != kNoMark) return;
  marks.first = marks.latest;
  unlock_undo_button();
}

Registration CP_listen_to_undo(Session& session) {
  const auto being_undone = std::make_shared<MarkId>(kNoMark);
  return UNDO_KX_register_misc_cb({
      .before =
          [being_undone](MarkId mark) {
            *being_undone = is_own_mark(mark) ? mark : kNoMark;
            return ErrorCode::kOk;
          },
      .after =
          [being_undone, &session](MarkId mark) {
            if (mark == *being_undone) catch_up_with_record(session);
          },
  });
}

}  // namespace create_path
