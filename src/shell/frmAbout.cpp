/*
 * Lays out the frameless About dialog in twips in the constructor. The icon and the product,
 * version, model and credit texts are left for Form_Load. Close asks for the window to be unloaded
 * and reports AboutClosed to the workflow. New Features points HelpTopic at FEATURES and opens the
 * large help viewer.
 */
#include "shell/frmAbout.h"

#include <QGroupBox>
#include <QLabel>

#include "help/frmHelp3.h"
#include "model/model.h"
#include "platform/widgets/command_button.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/picture.h"
#include "platform/text/twips.h"
#include "product_texts.h"
#include "shell/centred_label.h"
#include "workflow/workflow_events.h"

namespace {
const char* const ModelReference =
    "About the model\n"
    "\n"
    "A steady-state Level III fugacity mass balance\n"
    "over air, water, soil, sediment and vegetation\n"
    "for unit emissions to air and to water";

const char* const MakerAndCredits =
    "The Kesmo project\n"
    "Help and documents: the HelpFile folder\n"
    "beside the program\n"
    "\n"
    "With thanks to all who tested this version.";
}  // namespace

frmAbout::frmAbout()
{
    // No caption and no close box: Close is the way out.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Twips(6915), Twips(5955));
    setThinBorder(true);
    setFont(FormFont(8.25));

    Frame1 = MakeControl<QGroupBox>(this, "Frame1", {480, 240, 5895, 5175});

    imgIcon = MakeCentredLabel(Frame1, "imgIcon", {1680, 360, 495, 495});
    // The icon is stretched to fill its 495-twip square, whatever the picture's own size.
    imgIcon->setScaledContents(true);

    // The height of the large bold face.
    Label1 = MakeCentredLabel(Frame1, "Label1", {2520, 360, 1815, 570});
    Label1->setFont(FormFont(24, true));
    Label1->setText(QString::fromUtf8(ProductName));

    Label3 = MakeCentredLabel(Frame1, "Label3", {360, 1080, 5175, 735});
    Label3->setFont(FormFont(9.75, true));
    Label7 = MakeCentredLabel(Frame1, "Label7", {600, 1680, 4695, 615});

    CmdNFeat = MakeButton(Frame1, "CmdNFeat", QStringLiteral("New Features"), {2280, 2210, 1335, 375}, font());

    Label4 = MakeCentredLabel(Frame1, "Label4", {240, 2640, 5415, 975});
    Label5 = MakeCentredLabel(Frame1, "Label5", {840, 3720, 4215, 1335});

    cmdClose = MakeButton(this, "cmdClose", QStringLiteral("C&lose"), {3000, 5520, 855, 375}, FormFont(9.75, true));
    // As the default button, Close is the one pressed by Enter in the dialog.
    cmdClose->setDefault(true);

    connect(cmdClose, &QPushButton::clicked, this, &frmAbout::cmdClose_Click);
    connect(CmdNFeat, &QPushButton::clicked, this, &frmAbout::CmdNFeat_Click);
}

void frmAbout::Form_Load()
{
    // The hourglass lasts only for this load and is released when the guard leaves scope.
    HourglassGuard hourglass;
    CentreOnScreen();
    imgIcon->setPixmap(LoadPicture("\\Images\\Kesmo.ico"));
    Label3->setText(QString::fromUtf8(ProductLongTitle));
    // The rights notice and the version line go on two lines of one centred label.
    Label7->setText(QString::fromUtf8(RightsNotice) + QLatin1Char('\n') + QString::fromUtf8(VersionLine));
    Label4->setText(QString::fromUtf8(ModelReference));
    Label5->setText(QString::fromUtf8(MakerAndCredits));
}

void frmAbout::cmdClose_Click()
{
    UnloadLater();
    // WorkflowEvents passes AboutClosed on to the main window, which redraws its buttons and may
    // focus the one the workflow names.
    WorkflowEvents::Report(WorkflowEvent::AboutClosed);
}

void frmAbout::CmdNFeat_Click()
{
    // No title strip here: nothing to grey or restore.
    Model().HelpTopic = "FEATURES";
    Form<frmHelp3>().ShowModal();
}
