// The commands on the selected rows of Qualify Part's tree. Each leaves the tree in line with the
// model. The dialog runs them as steps of undo, and commits those that answer true.
#pragma once

#include "parts/qualify/tree/qualify_session.h"

bool route_qualify_new_cb(QualifySession& session);
bool route_qualify_edit_cb(QualifySession& session);
bool route_qualify_delete_cb(QualifySession& session);
bool route_qualify_assign_terminals_cb(QualifySession& session);
bool route_qualify_object_charx_cb(QualifySession& session);
bool route_qualify_descriptor_charx_cb(QualifySession& session);
bool route_qualify_variant_options_cb(QualifySession& session);

// Sets its own step mark, and answers whether the row takes the name.
bool route_qualify_rename_cb(QualifySession& session, NodeId id, const std::string& name);
