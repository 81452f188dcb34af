// Move Along Curve: slides a placed part along a curve by one of its ports.
#pragma once

#include "host/system/tag.h"
#include "lumvar/export.h"

// `port` is an occurrence of one of the part's ports, and `curve` a curve, an edge or a segment.
// Answers the dialog's response: -2 OK, -3 Cancel, which puts the part back, or -4 Back.
LUMVAR_API int UI_ROUTE_move_part_along_curve(Tag part_occ, Tag port, Tag curve);
