// The done-or-not tallies behind the work part's and the assemblies' state icons, so that an edit
// costs what it changed rather than a pass over every device. They are derived from the model
// alone, kept outside it, and dropped whenever the navigators cannot vouch for them: a rebuilt
// tree, another work part, a deletion, an imported route list, a splice event. An undo takes
// back what they learnt after its mark.
#pragma once

#include "enav/enav_device_states.h"
#include "host/system/tag.h"

namespace KXS {

/// Like ENAV_ask_device_state, with the assemblies' members read from the tallies.
DeviceState ENAV_ask_tallied_device_state(ElectricalList list, Tag device);
/// Done for the list when every device it displays is done; none when any is not, or none is.
DeviceState ENAV_ask_work_part_state(ElectricalList list);
/// A device that the model named as changed: it and the assemblies above it are told again.
void ENAV_note_changed_device(Tag device);
void ENAV_forget_device_states();
/// How many device states the tallies have computed since they were made; for the tests.
long ENAV_count_tallied_states();

}  // namespace KXS
