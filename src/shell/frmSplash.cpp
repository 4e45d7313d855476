#include "shell/frmSplash.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/picture.h"
#include "platform/text/twips.h"
#include "product_texts.h"
#include "shell/centred_label.h"
#include "shell/frmMain.h"

frmSplash::frmSplash()
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(Twips(5580), Twips(3930));
    setFont(FormFont(8.25));

    Frame1 = MakeControl<QGroupBox>(this, "Frame1", {360, 360, 4815, 3135});

    // The height of the large bold face.
    Label1 = MakeCentredLabel(Frame1, "Label1", {2040, 360, 1935, 570});
    Label1->setFont(FormFont(24, true));
    Label1->setText(QString::fromUtf8(ProductName));
    Image1 = MakeCentredLabel(Frame1, "Image1", {1320, 360, 480, 480});
    Label2 = MakeCentredLabel(Frame1, "Label2", {360, 1080, 4095, 735});
    Label2->setFont(FormFont(9.75, true));
    Label3 = MakeCentredLabel(Frame1, "Label3", {840, 2040, 3135, 420});  // two lines
    Label4 = MakeCentredLabel(Frame1, "Label4", {225, 2640, 4365, 240});
    Label4->setFont(FormFont(9.75, true));
    Label4->setText(QString::fromUtf8(MakerName));

    SplashTimer = new QTimer(this);
    SplashTimer->setObjectName(QStringLiteral("SplashTimer"));
    SplashTimer->setSingleShot(true);
    SplashTimer->setInterval(ShowMilliseconds);
    connect(SplashTimer, &QTimer::timeout, this, &frmSplash::SplashTimer_Timer);
}

void frmSplash::Form_Load()
{
    // The hourglass stays until the main window is up.
    SetMousePointer(MousePointer::Hourglass);
    Label2->setText(QString::fromUtf8(ProductLongTitle));
    Label3->setText(QString::fromUtf8(RightsNotice) + QLatin1Char('\n') + QString::fromUtf8(VersionLine));
    const QIcon icon = LoadIcon("\\Images\\Kesmo.ico");
    setWindowIcon(icon);
    Image1->setPixmap(LoadPicture("\\Images\\Kesmo.ico"));
    CentreOnScreen();
    SplashTimer->start();
}

void frmSplash::SplashTimer_Timer()
{
    frmMain& main = Form<frmMain>();
    main.show();
    // Not every desktop activates a new window by itself; without this the
    // main window's access keys would wait for a first click.
    main.activateWindow();
    // Unloaded from its own timer's signal: forgotten now, destroyed once
    // control is back in the event loop.
    SplashTimer->stop();
    UnloadLater();
    SetMousePointer(MousePointer::Default);
}
