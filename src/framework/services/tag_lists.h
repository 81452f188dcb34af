// Lists of tags that several commands share.
#pragma once

#include "host/system/tag.h"

// The objects without their repeats, each where it first stood. Sorts, so that a long list costs
// no heap node for each object.
Tags first_of_each(Tags objects);
