// Part clean-up.
#include "host/part/cleanup.h"

#include "host/system/text.h"
#include "system/observation.h"

void PART_cleanup(Tag part, PartCleanupOption option) {
  host::record(formatted("part clean-up %s option %d", host::labels_of({part}),
                         static_cast<unsigned>(option)));
}
