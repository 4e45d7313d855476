/*
 * Builds a dialog for typing in a new environment: a name entry above the shared value pages, and
 * OK, Cancel and Help buttons. On loading, the density captions get placeholders and the dialog
 * opens on the dimensions page. OK checks the name, then the pages, then copies the name and every
 * value box into the environment window. It then unloads itself and asks in a message box about
 * adding the environment to the database, keeping the answer in `MsgAnswer`. Cancel only gives the
 * environment window's title strip its colour back and unloads.
 */
#include "frmNewEP.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "environment_input/frmEnvProp.h"
#include "help/frmHelp3.h"
#include "model/model.h"
#include "numtext/number_text.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/name_entry.h"
#include "platform/widgets/record_name_box.h"
#include "platform/widgets/title_strip.h"

frmNewEP::frmNewEP() : EnvEntryForm(Kind::Dialog)
{
    // The sizes and the positions below are given in twips.
    setFixedSize(Twips(9600), Twips(6900));
    lblTitle->setText(QStringLiteral("New Environmental Properties"));
    lblNameCaption = MakeControl<QLabel>(this, "lblNameCaption", {240, 480, 1680, 315},
                                         QStringLiteral("Environment Name"));
    txtNewEnv = MakeControl<NameEntry>(this, "txtNewEnv", {1920, 440, 4680, 315});
    cmdEP_OK = MakeButton(this, "cmdEP_OK", QStringLiteral("O&K"), {5280, 6300, 1200, 375}, FormFont(8.25, true));
    cmdEP_Canc = MakeButton(this, "cmdEP_Canc", QStringLiteral("&Cancel"), {6600, 6300, 1200, 375},
                            FormFont(8.25, true));
    cmdEP_Help = MakeButton(this, "cmdEP_Help", QStringLiteral("&Help"), {7920, 6300, 1200, 375},
                            FormFont(8.25, true));
    // OK stays the button that Enter presses, and with auto-default off the focused button does
    // not take that role.
    cmdEP_OK->setDefault(true);
    cmdEP_OK->setAutoDefault(false);
    setCancelButton(cmdEP_Canc);
    ChainTabOrder({txtNewEnv}, {cmdEP_OK, cmdEP_Canc, cmdEP_Help});
    WatchKeys(txtNewEnv);
    // The highlight left by a refused empty name goes as soon as the user types.
    connect(txtNewEnv, &QLineEdit::textChanged, this, [this] { ClearHighlight(txtNewEnv); });
    connect(cmdEP_OK, &QPushButton::clicked, this, &frmNewEP::cmdEP_OK_Click);
    connect(cmdEP_Canc, &QPushButton::clicked, this, &frmNewEP::cmdEP_Canc_Click);
    connect(cmdEP_Help, &QPushButton::clicked, this, &frmNewEP::cmdEP_Help_Click);
}

void frmNewEP::Form_Load()
{
    CentreOnScreen();
    // No record is shown here, so the density captions show a dash.
    for (QLabel* label : lblAirDens) {
        label->setText(QStringLiteral("-"));
    }
    for (QLabel* label : lblWaterDens) {
        label->setText(QStringLiteral("-"));
    }
    const std::string& squared = Model().SquaredSign;
    // Without a squared sign in the model, a superscript two is used.
    lblAreaTitle->setText("Area (m" + (squared.empty() ? QStringLiteral("\u00B2") : QString::fromStdString(squared)) +
                          ")");
    fmAreaDepth->setTitle(QString());
    fmDensity->setTitle(QStringLiteral("Densities"));
    SSTab1->setCurrentIndex(PageDimensions);
    txtNewEnv->setFocus();
}

void frmNewEP::CheckEnvName()
{
    const QString name = txtNewEnv->text();
    // A name passes only when it has something besides spaces.
    if (!name.isEmpty() && !name.trimmed().isEmpty()) {
        return;
    }
    // A name of spaces only, e.g. "   ", is cleared, then refused like an empty one.
    if (!name.isEmpty()) {
        txtNewEnv->clear();
    }
    Highlight(txtNewEnv);
    CheckMessage(Model().Messages.MsgFieldNotCompleted, Model().Messages.TitleIncompleteField);
    txtNewEnv->setFocus(Qt::OtherFocusReason);
    // -1 tells `cmdEP_OK_Click` to stop.
    Model().InputError = -1;
}

void frmNewEP::cmdEP_OK_Click()
{
    ModelState& m = Model();
    // The checks run under the default pointer: their messages ask the user to act.
    m.InputError = 0;
    CheckEnvName();
    if (m.InputError == -1) {
        return;
    }
    if (!RunPageChecks()) {
        return;
    }
    // The hourglass covers the copy into the environment window and the unload request, and is
    // released before the message box.
    HourglassGuard hourglass;
    RestoreTitleStrip(Form<frmEnvProp>().lblTitle);
    UpdateEnvProp();
    // The unload is deferred, so the message box below is still shown.
    UnloadLater();
    hourglass.release();
    // The style comes from the message table; text that is not an integer leaves `vbInformation`,
    // since `stoi` throws for both bad and out-of-range input.
    int style = vbInformation;
    try {
        style = std::stoi(m.Messages.MsgStyleInfo);
    } catch (const std::exception&) {
    }
    m.MsgAnswer = std::to_string(MsgBox(m.Messages.MsgAddEnvPermanently, style, m.Messages.TitleSaveToDatabase));
}

void frmNewEP::cmdEP_Canc_Click()
{
    RestoreTitleStrip(Form<frmEnvProp>().lblTitle);
    UnloadLater();
}

void frmNewEP::cmdEP_Help_Click()
{
    GreyTitleStrip(lblTitle);
    Model().HelpTopic = "NEWENV";
    Form<frmHelp3>().ShowModal();
}

void frmNewEP::UpdateEnvProp()
{
    frmEnvProp& w = Form<frmEnvProp>();
    ShowRecordName(w.cboEnvName, txtNewEnv->text());
    const auto mine = ValueBoxes();
    const auto theirs = w.ValueBoxes();
    // Temperature, areas and depths first, so the depth rule below sees them.
    for (int i = 0; i < 8; ++i) {
        // Slots 0 to 7 are these first values.
        theirs[i]->setText(mine[i]->text());
    }
    w.AreasFromBoxes();
    // Whatever the depth rule sets is then left alone, because the copying resumes at slot 8.
    w.EnableDepthsForWater();
    for (int i = 8; i < EnvironmentValueCount; ++i) {
        theirs[i]->setText(mine[i]->text());
    }
}

QWidget* frmNewEP::ArrowTarget(QWidget* box, bool up)
{
    auto pick = [up](QWidget* upTarget, QWidget* downTarget) { return up ? upTarget : downTarget; };
    if (box == txtTemp) return nullptr;
    if (box == txtNewEnv) return pick(cmdEP_OK, txtArea[1]);
    if (box == txtArea[1]) return pick(txtNewEnv, txtArea[2]);
    if (box == txtArea[2]) return pick(txtArea[1], txtDepth[1]);
    // The depth chain runs straight from 1 to 4 and skips none of the depths, whatever they read.
    for (int i = 1; i <= 4; ++i) {
        if (box == txtDepth[i]) {
            return pick(i == 1 ? txtArea[2] : txtDepth[i - 1], i == 4 ? txtArea[3] : txtDepth[i + 1]);
        }
    }
    if (box == txtArea[3]) return pick(txtDepth[4], txtVelocity[0]);
    return SharedArrowTarget(box, up, cmdEP_OK);
}
