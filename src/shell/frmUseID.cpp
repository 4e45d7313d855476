#include "shell/frmUseID.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "model/model.h"
#include "platform/command_button.h"
#include "platform/form_font.h"
#include "platform/hourglass.h"
#include "platform/title_strip.h"
#include "platform/twips.h"
#include "shell/frmHelp2.h"
#include "shell/frmMain.h"

namespace {
template <typename T>
T* Named(T* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}
}  // namespace

frmUseID::frmUseID()
{
    // No title bar and no close box: OK is the way out.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Twips(5100), Twips(2880));
    setThinBorder(true);
    setFont(FormFont(8.25));

    lblUseID = Named(new QLabel(QStringLiteral("Simulation ID"), this), "lblUseID");
    PlaceTwips(lblUseID, 0, 0, 5175, 255);
    lblUseID->setFont(FormFont(9.75, true));
    MakeTitleStrip(lblUseID);

    lblUserName = Named(new QLabel(this), "lblUserName");
    PlaceTwips(lblUserName, 600, 380, 3855, 375);
    lblUserName->setAlignment(Qt::AlignCenter);

    txtUserName = Named(new QLineEdit(this), "txtUserName");
    PlaceTwips(txtUserName, 360, 960, 4335, 285);

    Label1 = Named(new QLabel(this), "Label1");
    PlaceTwips(Label1, 480, 1395, 4095, 330);
    Label1->setAlignment(Qt::AlignCenter);

    Text1 = Named(new QLineEdit(this), "Text1");
    PlaceTwips(Text1, 360, 1800, 4335, 285);

    cmdUseOK = Named(new CommandButton(QStringLiteral("O&K"), this), "cmdUseOK");
    PlaceTwips(cmdUseOK, 2640, 2280, 975, 375);
    cmdUseOK->setFont(FormFont(8.25, true));
    cmdUseOK->setDefault(true);

    cmdHelp = Named(new CommandButton(QStringLiteral("&Help"), this), "cmdHelp");
    PlaceTwips(cmdHelp, 3720, 2280, 975, 375);
    cmdHelp->setFont(FormFont(8.25, true));

    txtUserName->installEventFilter(this);
    Text1->installEventFilter(this);
    connect(cmdUseOK, &QPushButton::clicked, this, &frmUseID::cmdUseOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmUseID::cmdHelp_Click);
}

void frmUseID::Form_Load()
{
    {
        HourglassGuard hourglass;
        CentreOnScreen();
        lblUserName->setText(QStringLiteral("Enter Your Name and/or a Unique\nSimulation Identifier"));
        Label1->setText(QStringLiteral("Additional Description/Comments (Optional)"));
    }
    txtUserName->setText(QString::fromStdString(Model().SimID));
    Text1->setText(QString::fromStdString(Model().SimComment));
}

void frmUseID::cmdUseOK_Click()
{
    hide();
    Model().SimID = txtUserName->text().toStdString();
    Model().SimComment = Text1->text().toStdString();
    Form<frmMain>().Report(WorkflowEvent::IdAccepted);
}

void frmUseID::cmdHelp_Click()
{
    // The viewer gives the strip its colour back when it closes.
    GreyTitleStrip(lblUseID);
    cmdUseOK->setFocus();
    Model().HelpTopic = "USERID";
    Form<frmHelp2>().ShowModal();
}

bool frmUseID::txtUserName_KeyDown(int keyCode)
{
    if (keyCode == Qt::Key_Up) {
        return true;  // the first box: nowhere further up
    }
    if (keyCode == Qt::Key_Down) {
        Text1->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

bool frmUseID::Text1_KeyDown(int keyCode)
{
    if (keyCode == Qt::Key_Up) {
        txtUserName->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    if (keyCode == Qt::Key_Down) {
        cmdUseOK->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

bool frmUseID::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((watched == txtUserName && txtUserName_KeyDown(key)) || (watched == Text1 && Text1_KeyDown(key))) {
            return true;
        }
    }
    return KForm::eventFilter(watched, event);
}
