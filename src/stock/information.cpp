// Listings of the current application view, and of the runs that an object is in.
#include "stock/information.h"

#include "host/journal/route_manager.h"
#include "host/journal/runs.h"
#include "host/part/part.h"
#include "host/routing/info_text.h"
#include "host/routing/route_objects.h"
#include "host/routing/runs.h"
#include "host/system/errors.h"
#include "host/ui/messages.h"
#include "host/ui/persistent_selection.h"
#include "host/ui/run_listing.h"

namespace {

std::string localized(std::string_view key, std::string_view english) {
  return KXS::System::L10N::Localize(key, english, "ui_route_info");
}

}  // namespace

void UI_ROUTE_info_app_view() {
  std::string text;
  ROUTE_add_info_header(text, "VQ/Routing Application View");
  ROUTE_add_app_view_info(text, ROUTE_ask_current_app_view());
  listUIaddLine(text);
}

void UI_ROUTE_info_owning_runs(Tag object) {
  // A null answer keeps the object as given. Otherwise the object that came back takes its place
  // in everything below: the validity check, the part lookup and the query for runs.
  if (const Tag in_work = ROUTE_ask_object_in_work(object)) object = in_work;
  // Checked before the first line is listed, so a refused object leaves no header without contents
  // in the window.
  if (!KXS::Routing::IsValidObjectToGetOwningRuns(object)) {
    ERROR_raise(ErrorCode::kRouteInternal,
                "Invalid input object for getting owning runs information");
  }
  std::string header;
  ROUTE_add_info_header(
      header, localized("runInformation", "VQ/Routing Object referencing Runs Information"));
  listUIaddLine(header);

  // The runs are asked for in the part of the object, worked out after the replacement above,
  // which need not be the part the caller's object was in.
  const Tags runs = journaled<VQOpen::Routing::RouteManager>().GetOwningRuns(
      PART_ask_part_of_object(object), object);
  // No return is needed after the message, as the loop below does nothing for an empty list.
  if (runs.empty()) {
    listUIaddLine(localized("noRunMessage", "The selected object does not belong to any run."));
  }
  for (const Tag run : runs) {
    const auto list = journaled<VQOpen::Routing::Run>().GetCharacteristics(run);
    KXS::Routing::PrintRunCharacteristicsToInformationWindow(run, list.GetCharacteristics());
  }
}

void list_owning_runs_of_preselection() {
  const Tags preselected = SEL_PSCM_ask_tags_in_persistent_list();
  // With nothing preselected, or with two or more objects, the command ends silently and the
  // selection stays.
  if (preselected.size() != 1) return;
  UI_ROUTE_info_owning_runs(preselected.front());
  // Comes after the listing, so the object stays selected when the listing raises.
  PSCM_remove_all_objects();
}
