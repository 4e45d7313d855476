// The database dialogs that Save and Delete open; the title strip stays grey
// until the dialog that ends the operation gives it its colour back.
#include <QLabel>

#include "database_ops/frmDBMessage.h"
#include "database_ops/frmDbOpEnv.h"
#include "frmEnvProp.h"
#include "platform/title_strip.h"

void frmEnvProp::OpenDbMessage()
{
    GreyTitleStrip(lblTitle);
    frmDBMessage& dialog = Form<frmDBMessage>();
    dialog.lblPropType->setText(QStringLiteral("Environment"));
    dialog.ShowModal();
}

void frmEnvProp::OpenDbOpEnv()
{
    GreyTitleStrip(lblTitle);
    Form<frmDbOpEnv>().ShowModal();
}
