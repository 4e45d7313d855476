// The fixture of every window test: message boxes answered from a queue and
// recorded, the program's end recorded instead of done, and every window
// unloaded afterwards.
//
// Queue one answer in `answers` for each box the test expects; a box shown
// with the queue empty is recorded and fails the test (it never blocks).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/program_end.h"
#include "platform/screen.h"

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
        SetEndProgramHandler([this] { ++programEnds; });
    }

    void TearDown() override
    {
        FormRegistry::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ClearMsgBoxResponder();
        ClearEndProgramHandler();
        SetScreenSizeOverride(std::nullopt);
        SetMousePointer(MousePointer::Default);
    }

    // Runs `step` once the modal window that the next action opens is up.
    static void WhenModalOpens(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }

    static std::string FocusName(const QWidget& window)
    {
        const QWidget* focus = window.focusWidget();
        return focus ? focus->objectName().toStdString() : std::string("(none)");
    }

    std::vector<MsgBoxCall> boxes;
    std::deque<int> answers;
    // Older tests read `boxes` without queueing answers; they turn this off.
    bool failOnUnexpectedBox = true;
    int programEnds = 0;
};
