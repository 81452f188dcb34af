// What the run navigator offers the host and the other routing libraries.
#pragma once

#include <memory>

#include "host/system/tag.h"
#include "host/system/tag_sets.h"
#include "lumvar/export.h"

namespace KXS {
class RUN_NAV_module_root;
}

/// Offers the navigator "RUNNAV"; later calls do nothing.
LUMVAR_API void RUN_NAV_register_navigator();
/// Made on first use; null in batch mode.
LUMVAR_API const KXS::RUN_NAV_module_root* RUN_NAV_ask_module_root();
/// Registers the navigator's buttons in the current application.
LUMVAR_API void RUN_NAV_register_buttons();

/// The objects that stand for the object in the graphics window, in the work occurrence. Never
/// null; empty for an object that stands for nothing displayable.
LUMVAR_API std::unique_ptr<KXS::OM::Set> RUN_NAV_ask_associated_displayable_objs(Tag object);
/// Ports are shown while they are highlighted.
LUMVAR_API void RUN_NAV_highlight_objects(const KXS::OM::Set& objects, bool on);
/// The object's occurrence in the work occurrence, when there is one; else the object itself.
LUMVAR_API Tag RUN_NAV_get_occ_in_work_occ(Tag object);
/// The tree column of the Item column while it is shown; -1 otherwise or without a tree.
LUMVAR_API int RUN_NAV_ask_item_tl_column();

/// What the routing model hands the highlight-nodes-and-items callback.
struct RUN_NAV_highlight_data_t {
  const Tags* objects = nullptr;
  bool on = false;
};
/// Selects and highlights, or deselects and unhighlights, the rows of the objects.
LUMVAR_API void RUN_NAV_highlight_nodes_and_items(const RUN_NAV_highlight_data_t* data);
