// The form registry's unloading by name and its deferred close of everything.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "platform/form.h"

class frmRegistryProbe : public KForm {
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

}  // namespace

#include "form_registry_test.moc"
