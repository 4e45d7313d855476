/*
 * Builds the simulation ID dialog, loads the model's SimID and SimComment into its two boxes, and
 * writes them back on OK before reporting IdAccepted to whatever sink WorkflowEvents has
 * connected. The constructor makes the form the event filter of both boxes, so their key presses
 * pass through eventFilter to the KeyDown handlers, which move the focus with Up and Down in the
 * order name box, comment box, OK. Help greys the title strip and opens the help viewer modally on
 * the topic USERID.
 */
#include "shell/frmUseID.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "help/frmHelp2.h"
#include "model/model.h"
#include "platform/widgets/command_button.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/name_entry.h"
#include "platform/widgets/title_strip.h"
#include "platform/text/twips.h"
#include "workflow/workflow_events.h"

frmUseID::frmUseID()
{
    // No title bar and no close box: OK is the way out.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Twips(5100), Twips(2880));
    setThinBorder(true);
    setFont(FormFont(8.25));

    lblUseID = MakeControl<QLabel>(this, "lblUseID", {0, 0, 5175, 255}, QStringLiteral("Simulation ID"),
                                   FormFont(9.75, true));
    MakeTitleStrip(lblUseID);

    // Two lines of the form's font.
    lblUserName = MakeControl<QLabel>(this, "lblUserName", {600, 380, 3855, 420});
    lblUserName->setAlignment(Qt::AlignCenter);

    txtUserName = MakeControl<NameEntry>(this, "txtUserName", {360, 960, 4335, 285});

    Label1 = MakeControl<QLabel>(this, "Label1", {480, 1395, 4095, 330});
    Label1->setAlignment(Qt::AlignCenter);

    Text1 = MakeControl<NameEntry>(this, "Text1", {360, 1800, 4335, 285});

    cmdUseOK = MakeButton(this, "cmdUseOK", QStringLiteral("O&K"), {2640, 2280, 975, 375}, FormFont(8.25, true));
    cmdUseOK->setDefault(true);

    cmdHelp = MakeButton(this, "cmdHelp", QStringLiteral("&Help"), {3720, 2280, 975, 375}, FormFont(8.25, true));

    // These filters are the only route from the boxes' key presses to the KeyDown handlers.
    txtUserName->installEventFilter(this);
    Text1->installEventFilter(this);
    connect(cmdUseOK, &QPushButton::clicked, this, &frmUseID::cmdUseOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmUseID::cmdHelp_Click);
}

void frmUseID::Form_Load()
{
    {
        // The guard ends at the closing brace, so the hourglass covers centring and the label
        // texts, not the loading of the boxes.
        HourglassGuard hourglass;
        CentreOnScreen();
        lblUserName->setText(QStringLiteral("Enter Your Name and/or a Unique\nSimulation Identifier"));
        Label1->setText(QStringLiteral("Additional Description/Comments (Optional)"));
    }
    // Each load refills the boxes from the model, the only place OK stores them.
    txtUserName->setText(QString::fromStdString(Model().SimID));
    Text1->setText(QString::fromStdString(Model().SimComment));
}

void frmUseID::cmdUseOK_Click()
{
    // Report calls the connected sink at once, so the main window moves the focus while this
    // dialog is already hidden.
    hide();
    // Any text, empty included, is stored as it stands, in UTF-8.
    Model().SimID = txtUserName->text().toStdString();
    Model().SimComment = Text1->text().toStdString();
    WorkflowEvents::Report(WorkflowEvent::IdAccepted);
}

void frmUseID::cmdHelp_Click()
{
    // The viewer gives the strip its colour back when it closes.
    GreyTitleStrip(lblUseID);
    // OK holds the focus when the modal viewer returns.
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
        // The tab reason makes the move look like a Tab press, so the box's text is selected as on
        // Tab.
        Text1->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Every other key, Left and Right included, stays with the box.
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
        // The handlers run only for their own box; the && stops the wrong one being asked.
        if ((watched == txtUserName && txtUserName_KeyDown(key)) || (watched == Text1 && Text1_KeyDown(key))) {
            // True swallows the key, so the box never sees an Up or Down handled here.
            return true;
        }
    }
    return KForm::eventFilter(watched, event);
}
