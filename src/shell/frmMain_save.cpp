// The results file: written by "Save To File".
#include "shell/frmMain.h"

void frmMain::cmdFile_Click() {}

bool frmMain::SaveFile(const QString&) { return false; }
