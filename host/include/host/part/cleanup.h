// Part clean-up: the host's tidying of a part's leftovers after a command has finished with it.
#pragma once

#include "host/system/tag.h"

/// What a clean-up may do; the options combine as bits.
enum class PartCleanupOption : unsigned {
  kWithoutUndoMark = 32768,  ///< tidies inside the caller's undo step, setting no mark of its own
};

/// Tidies `part`. Nothing that the commands read changes, so the stand-in notes the call alone.
void PART_cleanup(Tag part, PartCleanupOption option);
