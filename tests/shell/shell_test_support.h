// A fresh program for each shell test: a clean model state, message boxes
// answered from a list, the program's end recorded instead of done, and every
// window unloaded afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/form.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/program_end.h"
#include "platform/screen.h"

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model() = ModelState{};
        SetMsgBoxResponder([this](const MsgBoxCall& call) {
            boxes.push_back(call);
            if (answers.empty()) {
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
        Model() = ModelState{};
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
    int programEnds = 0;
};
