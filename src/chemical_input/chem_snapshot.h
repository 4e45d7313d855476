// The chemical window's entries kept for its Cancel: with TakeSnapshot set it
// copies them into the model's FormSnapshot, with RestoreSnapshot -1 it
// writes them back (loading the window if it is not loaded). Each call clears
// the flag it served; with neither set it does nothing.
#pragma once

void SnapshotChemForm();
