// The fixture of every window test: message boxes answered from a queue and
// recorded, the program's end recorded instead of done, and every window
// unloaded afterwards.
//
// Queue one answer in `answers` for each box the test expects; a box shown
// with the queue empty is recorded and fails the test (it never blocks). A
// file dialog that no test seam stands in for fails the test and is closed,
// and so is any modal window still up after modalWatchdogSeconds. A step
// queued for a modal window (WhenModalOpens) that never ran fails the test
// that queued it and ends with it. Windows are activated as they are shown,
// so that focus checks hold on a real X server as they do offscreen.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/print/document_printer.h"
#include "platform/widgets/form.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/program_end.h"
#include "platform/widgets/screen.h"

namespace gui_test {

inline std::string Describe(const QWidget& window)
{
    return std::string(window.metaObject()->className()) + " \"" + window.windowTitle().toStdString() + "\"";
}

// Closes a modal window the way its user would give up on it.
inline void CloseModal(QWidget& window)
{
    if (auto* dialog = qobject_cast<QDialog*>(&window); dialog != nullptr && !qobject_cast<KForm*>(dialog)) {
        dialog->reject();
    } else {
        window.hide();
    }
}

// Holds the steps queued for modal windows until they have run.
inline QObject& QueuedSteps()
{
    static auto* steps = new QObject;  // never deleted: it may outlive the application
    return *steps;
}

// Drops the steps that have not run; how many there were.
inline int DropQueuedSteps()
{
    int waiting = 0;
    for (QTimer* timer : QueuedSteps().findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        if (timer->isActive()) ++waiting;
        delete timer;
    }
    return waiting;
}

// Activates each window as it is shown: on a real X server a window is
// active only when asked, and without that the focus checks would fail.
class ShownWindowActivator : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const Qt::WindowType type = widget->windowType();
            if (widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen) {
                widget->raise();
                widget->activateWindow();
            }
        }
        return false;
    }
};

// Looks at the modal window now and then: a real file dialog or message box
// means a test seam is missing, and any modal window up for longer than the
// limit means a test forgot to close it. Either fails the test and closes
// the window, so the test ends instead of blocking.
class ModalWatchdog : public QObject {
public:
    // While `realMessageBoxes` holds, a message box is the test's own.
    ModalWatchdog(int seconds, const bool& realMessageBoxes)
        : limitMs_(seconds * 1000), realMessageBoxes_(realMessageBoxes)
    {
        timer_.setInterval(100);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start();
    }

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            watched_ = nullptr;
            return;
        }
        const bool ownBox = realMessageBoxes_ && qobject_cast<QMessageBox*>(modal) != nullptr;
        if (qobject_cast<QFileDialog*>(modal) != nullptr || (qobject_cast<QMessageBox*>(modal) != nullptr && !ownBox)) {
            ADD_FAILURE() << "a real " << Describe(*modal) << " opened: the test has no seam for it";
            CloseModal(*modal);
            return;
        }
        if (modal != watched_) {
            watched_ = modal;
            since_.start();
            return;
        }
        if (since_.elapsed() > limitMs_) {
            ADD_FAILURE() << "the modal window " << Describe(*modal) << " stayed open for more than "
                          << limitMs_ / 1000 << " s: closed by the watchdog";
            watched_ = nullptr;
            CloseModal(*modal);
        }
    }

    QTimer timer_;
    QPointer<QWidget> watched_;
    QElapsedTimer since_;
    int limitMs_;
    const bool& realMessageBoxes_;
};

}  // namespace gui_test

class GuiTest : public ::testing::Test {
protected:

    void SetUp() override
    {
        SetMsgBoxResponder([this](const MsgBoxCall& call) {
            boxes.push_back(call);
            if (answers.empty()) {
                if (failOnUnexpectedBox) {
                    ADD_FAILURE() << "unexpected message box \"" << call.title << "\": " << call.prompt;
                }
                return int(vbOK);
            }
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
        // A test that prints installs its own answer; any other print to a
        // PDF file is a fault in the test or the window.
        SetPdfFileResponder([] {
            ADD_FAILURE() << "unexpected \"Print to PDF File\" dialog";
            return QString();
        });
        SetEndProgramHandler([this] { ++programEnds; });
        qApp->installEventFilter(&activator_);
        watchdog_.emplace(modalWatchdogSeconds, realMessageBoxes_);
    }

    void TearDown() override
    {
        FailOnStepsThatNeverRan();
        watchdog_.reset();
        qApp->removeEventFilter(&activator_);
        FormRegistry::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ClearMsgBoxResponder();
        ClearPdfFileResponder();
        ClearEndProgramHandler();
        SetScreenSizeOverride(std::nullopt);
        SetMousePointer(MousePointer::Default);
    }

    // Fails the test for each step queued for a modal window that has not
    // run (the window never opened), and drops them.
    static void FailOnStepsThatNeverRan()
    {
        if (const int left = gui_test::DropQueuedSteps(); left > 0) {
            ADD_FAILURE() << left << " step(s) queued for a modal window never ran: the window never opened";
        }
    }

    // Runs `step` once the modal window that the next action opens is up. A
    // step still waiting when the test ends fails it and is dropped: the
    // window it waited for never opened, and it must not act in the next test.
    static void WhenModalOpens(std::function<void()> step)
    {
        auto* timer = new QTimer(&gui_test::QueuedSteps());
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, step = std::move(step)] {
            timer->deleteLater();
            step();
        });
        timer->start(0);
    }

    // The desktop hides the window and shows it again (its owner minimised
    // and restored): spontaneous events, which end no modal wait.
    static void ShownAgainByTheDesktop(QWidget& window)
    {
        QHideEvent hide;
        QSpontaneKeyEvent::setSpontaneous(&hide);
        QApplication::sendEvent(&window, &hide);
        QShowEvent show;
        QSpontaneKeyEvent::setSpontaneous(&show);
        QApplication::sendEvent(&window, &show);
    }

    // From here on message boxes come up for real, and the test answers each
    // itself: the window gives the keyboard to the box and gets it back, as
    // on the desktop.
    void ShowRealMessageBoxes()
    {
        ClearMsgBoxResponder();
        realMessageBoxes_ = true;
    }

    static std::string FocusName(const QWidget& window)
    {
        const QWidget* focus = window.focusWidget();
        return focus ? focus->objectName().toStdString() : std::string("(none)");
    }

    std::vector<MsgBoxCall> boxes;
    std::deque<int> answers;
    // Older tests read `boxes` without queueing answers; they turn this off.
    bool failOnUnexpectedBox = true;
    // Longer than any modal step of a test, well inside the test's timeout.
    int modalWatchdogSeconds = 20;
    int programEnds = 0;

private:
    bool realMessageBoxes_ = false;
    gui_test::ShownWindowActivator activator_;
    std::optional<gui_test::ModalWatchdog> watchdog_;
};
