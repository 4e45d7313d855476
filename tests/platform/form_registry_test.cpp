// The form registry's unloading by name and its deferred close of everything.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QImage>
#include <QLabel>

#include "platform/widgets/form.h"

class frmRegistryProbe : public KForm {
    Q_OBJECT
};

class frmOwnerProbe : public KForm {
    Q_OBJECT
};

namespace {

class FormRegistryUnload : public ::testing::Test {
protected:
    void TearDown() override
    {
        FormRegistry::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FormRegistryUnload, ByNameDestroysOnlyALoadedWindow)
{
    QPointer<KForm> probe = &Form<frmRegistryProbe>();
    FormRegistry::unload("frmNotLoaded");
    EXPECT_TRUE(IsLoaded<frmRegistryProbe>());

    FormRegistry::unload("frmRegistryProbe");
    EXPECT_FALSE(IsLoaded<frmRegistryProbe>());
    EXPECT_TRUE(probe.isNull());
}

TEST_F(FormRegistryUnload, CloseAllLaterForgetsAtOnceAndDestroysInTheEventLoop)
{
    QPointer<KForm> probe = &Form<frmRegistryProbe>();
    probe->show();
    FormRegistry::closeAllLater();

    EXPECT_FALSE(IsLoaded<frmRegistryProbe>());
    ASSERT_FALSE(probe.isNull()) << "still alive for the handler that called it";
    EXPECT_FALSE(probe->isVisible());
    // A new load while the old one waits is a fresh window.
    EXPECT_NE(&Form<frmRegistryProbe>(), probe.data());

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(probe.isNull());
    EXPECT_TRUE(IsLoaded<frmRegistryProbe>());
}

// A modal window belongs to the window that opened it while it is up (above
// it, no minimise button, hidden and shown with it), and is free again once
// closed, so that it outlives an opener that is unloaded.
TEST_F(FormRegistryUnload, ModalWindowIsOwnedByItsOpenerWhileUp)
{
    KForm& opener = Form<frmOwnerProbe>();
    opener.setWindowFlags(Qt::Window);
    opener.show();
    opener.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
    KForm& dialog = Form<frmRegistryProbe>();
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint);
    dialog.move(40, 30);

    QWidget* ownerWhileUp = nullptr;
    Qt::WindowFlags flagsWhileUp;
    QPoint placeWhileUp;
    QTimer::singleShot(0, [&] {
        ownerWhileUp = dialog.parentWidget();
        flagsWhileUp = dialog.windowFlags();
        placeWhileUp = dialog.pos();
        dialog.hide();
    });
    dialog.ShowModal();

    EXPECT_EQ(ownerWhileUp, &opener);
    EXPECT_TRUE(flagsWhileUp & Qt::Dialog);
    EXPECT_FALSE(flagsWhileUp & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flagsWhileUp & Qt::WindowMaximizeButtonHint) << "the other flags stay";
    EXPECT_EQ(placeWhileUp, QPoint(40, 30));
    EXPECT_EQ(dialog.parentWidget(), nullptr);

    Unload<frmOwnerProbe>();
    EXPECT_TRUE(IsLoaded<frmRegistryProbe>()) << "a hidden window outlives its opener";
}

// Opened while no window is active (the desktop has yet to activate the
// window behind one just closed), a modal window still belongs to the
// program's one ordinary window, not to none.
TEST_F(FormRegistryUnload, WithNothingActiveAModalWindowBelongsToTheOneOrdinaryWindow)
{
    KForm& opener = Form<frmOwnerProbe>();
    opener.setWindowFlags(Qt::Window);
    opener.show();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(nullptr);
    KForm& dialog = Form<frmRegistryProbe>();
    QWidget* ownerWhileUp = nullptr;
    QTimer::singleShot(0, [&] {
        ownerWhileUp = dialog.parentWidget();
        dialog.hide();
    });
    dialog.ShowModal();
    EXPECT_EQ(ownerWhileUp, &opener);
}

// The border is drawn above the controls, which may reach the edge.
TEST_F(FormRegistryUnload, ThinBorderFramesTheWindowAboveItsControls)
{
    KForm& dialog = Form<frmRegistryProbe>();
    dialog.setFixedSize(60, 40);
    auto* fill = new QLabel(&dialog);
    fill->setAutoFillBackground(true);
    QPalette white = fill->palette();
    white.setColor(QPalette::Window, Qt::white);
    fill->setPalette(white);
    dialog.setThinBorder(true);
    fill->setGeometry(0, 0, 60, 40);  // added after the border, still below it
    const QImage image = dialog.grab().toImage();
    const QColor border = dialog.palette().color(QPalette::Shadow);
    for (const QPoint& p : {QPoint(0, 0), QPoint(59, 39), QPoint(30, 0), QPoint(0, 20)})
        EXPECT_EQ(image.pixelColor(p).rgb(), border.rgb()) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixelColor(30, 20).rgb(), QColor(Qt::white).rgb());
}

}  // namespace

#include "form_registry_test.moc"
