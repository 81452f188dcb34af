// The filters of the electrical buttons: which preselected objects their commands can use.
#pragma once

#include "host/system/tag.h"

/// A body or a feature of the work part whose stock is not a bundle.
bool is_twistable(Tag selected);
bool is_fold_segment(Tag selected);
/// A routing segment of the work part, or one below it that it shows through an occurrence.
bool is_segment_in_work(Tag selected);
/// A label of the kind that path-length annotations are: it is not looked for in the work part.
bool is_path_length_label(Tag selected);
