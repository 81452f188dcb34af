// Which objects the Simple page of Create Path lets the user pick.
#pragma once

#include "paths/create_path/session.h"

namespace create_path {

// The kinds of object at which a control point can be placed.
void CP_set_rcp_selection_filter(SelectionMask& mask);

// True for a control point, a segment or a point of the work part that lies at a cope.
bool has_blocking_miter(Tag object);

// For the page's own selection, and for its point toolbar.
bool sel_filter_cb(const Session& session, const SelectionCandidate& candidate);
bool pt_sel_filter_cb(const Session& session, const SelectionCandidate& candidate);

}  // namespace create_path
