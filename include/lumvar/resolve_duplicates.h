// Resolve Duplicates: after a copy that overlaps routing objects, the user decides set by set
// whether a set of the copied objects stays or goes.
#pragma once

#include "host/routing/tag_lists.h"
#include "host/system/tag_sets.h"
#include "lumvar/export.h"

// `sets` and `duplicates` are the addresses of arrays of `number_of_sets` lists: the objects of
// each set, and those of them that the duplicate finder reported, whose list may be missing. A set
// is offered only when one of its duplicates is a segment that is still there, and the dialog opens
// only when a set is offered. On OK every object of each set that the user chose to delete is added
// to `result`; nothing is deleted here, and the lists are left as they are.
LUMVAR_API void UI_ROUTE_resolve_duplicates(int number_of_sets, UF_ROUTE_tag_list_s*** sets,
                                            UF_ROUTE_tag_list_s*** duplicates,
                                            KXS::OM::Set* result);
