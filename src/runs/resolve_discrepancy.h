// Resolve Discrepancies: the characteristics in which the parts of the work part's stub items
// differ from what the stub items require, and the means to bring a part in line.
#pragma once

/// The whole command: its undo mark, the "Discrepancies" dialog and what the user does there.
void UI_RUN_resolve_discrepancy();
