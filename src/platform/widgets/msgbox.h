// Message boxes. Tests install a responder that records each box and answers
// it, so that no test ever blocks on a modal box.
#pragma once

#include <functional>
#include <string>

// Style codes as the message catalogue holds them (added together).
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};

// Button codes returned.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
};

struct MsgBoxCall {
    std::string prompt;
    int style = 0;
    std::string title;
};

using MsgBoxResponder = std::function<int(const MsgBoxCall&)>;

// Shows the box modally over the active window and returns the button code;
// the pointer is the default arrow while it asks, whatever work is under way.
// A prompt of more lines than the screen holds shows its first and its last
// lines, and "…" between them.
int MsgBox(const std::string& prompt, int style, const std::string& title);

// While a responder is installed, MsgBox shows nothing and returns its answer.
void SetMsgBoxResponder(MsgBoxResponder responder);
void ClearMsgBoxResponder();

// True while a message box of ours is showing (focus lost to it is no LostFocus).
bool MsgBoxShowing();
