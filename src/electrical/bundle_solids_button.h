// Whether the electrical application offers Delete Bundle Solids.
#pragma once

/// Shows the button while bundles are made on reading from Quorex or the work part holds Quorex
/// bundle stocks, and hides it otherwise. Without a current view nothing changes.
void UI_ELEC_update_bundle_solids_button();
