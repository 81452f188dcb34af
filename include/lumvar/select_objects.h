// The dialog in which the user selects routing objects: singly, or a path, branch or routing at
// once.
#pragma once

#include <vector>

#include "host/routing/stock_definitions.h"
#include "host/system/tag.h"
#include "lumvar/export.h"

class SEL_list_s;

// What the objects are selected for. Any other value behaves as kGeneral does, except that those
// from 1 to 9 hide the choice of stock.
enum class SelectionOperation {
  kGeneral = 0,
  kSingleObject = 10,
  kAssignStock = 11,  // offers "Remove Existing Stock"
  kPathLength = 12,   // the dialog writes the report itself, and answers no objects
  kStockLength = 13,  // likewise
  kFlexedObjects = 14,
  kNoStockCompletion = 16,
  kExtractedPorts = 18,
};

// The dialog starts from these and writes the user's choices back.
struct ROUTE_sel_opt_s {
  StockDefinitions stock_definitions;
  bool specified_stock = false;  // only stock of those definitions, and not all
  SelectionOperation operation = SelectionOperation::kGeneral;
  bool remove_existing_stock = true;
};

// Answers the dialog's response, -2 for OK. When what the user has preselected qualifies, that is
// the result and no dialog is shown.
//
// A null title or cue gives the default one. `kind_mask` is a sum of RouteKinds, and `*method` a
// RouteMethod, which is written back. The objects that come in start out selected, and their array
// is freed; those that go out are highlighted, and the caller frees their array with SM_free().
LUMVAR_API int UI_ROUTE_select_objects(const char* title, const char* cue, int kind_mask,
                                       int* method, int scope, int* count, Tag** objects,
                                       ROUTE_sel_opt_s* options);

// Lets the user confirm one of the candidates, and adds its objects to `list`. Answers the popup's
// last response, 0 when there is one candidate only, and -99 when there is none. `name` is shown in
// the status line and may be null.
LUMVAR_API int UI_ROUTE_add_to_selection_list(const std::vector<TagSet>* candidates,
                                              SEL_list_s* list, const char* name);
