// The route lists' dialogs of display formats and filters, as other products open them.
#pragma once

#include "host/system/tag.h"
#include "lumvar/export.h"

// Define Format on the list (1 connections, 2 components); `passed` goes on to Format Settings.
// `*format` receives the format chosen or made, or the null tag, and `*name` a copy of the name
// (free it with SM_free) or null. Answers -2 for OK, -3 for Cancel (also after a double-click,
// with the format) and -4 for Back.
LUMVAR_API int UI_RLIST_define_format(int list_type, int passed, Tag* format, char** name);

// Define Filter; `*unused` is always 0, and `*name` carries "NOT_" when a negated filter was
// stored. Answers the dialog's last response.
LUMVAR_API int UI_RLIST_define_flt(int list_type, Tag* filter, int* unused, char** name);
