#include "platform/msgbox.h"

#include <QMessageBox>
#include <QPointer>

#include "platform/modal_owner.h"

namespace {
MsgBoxResponder& responder()
{
    static MsgBoxResponder installed;
    return installed;
}
int showingCount = 0;
}  // namespace

void SetMsgBoxResponder(MsgBoxResponder r) { responder() = std::move(r); }
void ClearMsgBoxResponder() { responder() = nullptr; }
bool MsgBoxShowing() { return showingCount > 0; }

int MsgBox(const std::string& prompt, int style, const std::string& title)
{
    if (responder()) {
        return responder()(MsgBoxCall{prompt, style, title});
    }
    // Above the window in front, which gets the keyboard back when the box
    // closes: not every desktop reactivates the owner of a closed box by itself.
    QPointer<QWidget> owner = ModalOwner();
    QMessageBox box(owner);
    box.setWindowTitle(QString::fromStdString(title));
    box.setTextFormat(Qt::PlainText);
    // Prompts separate their lines with CR LF; Qt breaks lines at LF alone.
    box.setText(QString::fromStdString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    if ((style & 0x7) == vbOKCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    ++showingCount;
    const int answer = box.exec();
    --showingCount;
    if (owner && owner->isVisible()) {
        owner->activateWindow();
    }
    return answer == QMessageBox::Cancel ? vbCancel : vbOK;
}
