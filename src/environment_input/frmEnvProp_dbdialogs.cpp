// The database dialogs that Save and Delete open.
#include "frmEnvProp.h"
#include "platform/title_strip.h"

void frmEnvProp::OpenDbMessage() { GreyTitleStrip(lblTitle); }
void frmEnvProp::OpenDbOpEnv() { GreyTitleStrip(lblTitle); }
