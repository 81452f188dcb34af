// Who uses an object.
#pragma once

#include "host/system/tag.h"

// Oldest first.
Tags OM_ask_referencing_top_objects(Tag object);

// True for the feature of a datum coordinate system, and false for any other object.
bool DATUM_CSYS_is_csys_frec(Tag object);
