// Whether the assembly is loaded well enough to work on.
#include "lumvar/assembly.h"

#include "host/part/context.h"
#include "host/part/occurrences.h"
#include "host/part/part.h"
#include "host/system/text.h"
#include "host/ui/messages.h"

// Visits the occurrences below the work part's root with a callback that records the first part
// found unloaded or partially loaded, and shows an error dialog if there was one. A missing work
// part or root occurrence counts as fully loaded, without a dialog.
bool UI_ROUTE_is_assembly_fully_loaded() {
  const Tag part = CONTEXT_ask_work_part();
  if (part == kNullTag) return true;
  const Tag root = OCC_ask_root_of_occ_part(PART_ask_occ_part_of_part(part));
  if (root == kNullTag) return true;

  bool found = false;
  OCC_apply_to_part_occ_tree(root, [&](Tag occ) { return UI_ROUTE_is_part_unloaded(occ, &found); });
  if (!found) return true;

  using KXS::System::L10N::Localize;
  // Static, so both texts are localized once, at the first failure, and then reused.
  static const KXS::UString title = Localize("FullyLoadedTitle", "Routing", "NONE");
  static const KXS::UString text =
      Localize("FullyLoadedMsg", "The assembly must be fully loaded.", "NONE");
  mtErrorDialog(title, {text});
  return false;
}

// The caller must start `found` at false, because it carries over from one occurrence to the next.
// Once it is true, neither load test runs again and the result stays false.
bool UI_ROUTE_is_part_unloaded(Tag part_occ, bool* found) {
  *found = *found || !OCC_is_part_of_part_occ_loaded(part_occ) ||
           PART_partially_loaded(OCC_ask_part_of_part_occ(part_occ));
  return !*found;
}
