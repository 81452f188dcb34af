// The connection navigator's commands on connections: Specify Conduit, which gives cables a
// conduit from the part library. Without the navigator nothing is selected.
#pragma once

void UI_ENAV_specify_conduit();
