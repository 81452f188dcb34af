// Hands the persistent selection over to a button's command.
#include "framework/services/preselection.h"

#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/system/errors.h"
#include "host/ui/persistent_selection.h"

// Takes over the persistent selection for a button and checks that the parts behind it are loaded.
// The tags are copied before the list is emptied, and the checks follow, so an object that raises
// leaves the selection empty and no set is answered. Loading is checked before the button is
// asked, so even an object it would refuse can raise.
TagSet UI_ROUTE_gather_preselected_objects(const Button& button) {
  const Tags selected = SEL_PSCM_ask_tags_in_persistent_list();
  PSCM_remove_all_objects();

  TagSet accepted;
  for (const Tag object : selected) {
    UI_ROUTE_check_object_part_loaded(object);
    if (button.AcceptsObject(object)) accepted.insert(object);
  }
  return accepted;
}

void UI_ROUTE_check_object_part_loaded(Tag object) {
  const Tag part = OCC_is_part_occurrence(object) ? OCC_ask_part_of_part_occ_tol(object)
                                                  : KXS::Part::GetPartOfObject(object);
  if (PART_ask_load_state(part) == LoadState::kUnloaded)
    ERROR_raise(ErrorCode::kRouteDataNotLoaded);
  // Reached only for a part that is not unloaded; both cases raise the same code, but this one
  // names the part.
  if (KXS::Part::Restricted::MinimalLoadState::IsPartMinimallyLoaded(part)) {
    const auto name = PART_name_for_display(PART_ask_filename_of_part(part), PartNameForm::kBare);
    ERROR_raise(ErrorCode::kRouteDataNotLoaded, formatted("%s part is minimally loaded", name));
  }
}

Tag UI_ROUTE_ask_part_of_occurrence(Tag object) {
  if (OCC_is_occ_part(object)) return PART_ask_part_of_object(object);
  return OCC_is_part_occurrence(object) ? OCC_ask_part_of_part_occ_tol(object) : kNullTag;
}
