#include "platform/widgets/msgbox.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "platform/text/fit_lines.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/modal_owner.h"

namespace {
// The title bar and frame that the window manager puts round a box, which
// the box does not know of: about 30 px on common desktops, and room for
// larger ones.
constexpr int TitleBarRoom = 64;

// The text in lines that the box shows within the screen. No wider than a
// message box keeps its text (half the screen, at most 500 px, as the
// toolkit's boxes), broken at blanks, and inside a word wider than a line (a
// name or a path without blanks), which the box would cut. No more lines
// than leave the whole box, its buttons too, on the screen: the start and
// the end of a longer text, and "…" between them.
QString InLinesOfTheBox(QMessageBox& box, const QString& text)
{
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr || box.layout() == nullptr) return text;
    // The room the box keeps beside its text (its icon and margins), laid
    // out at any width.
    box.resize(1000, box.height());
    box.layout()->activate();
    const int beside = box.width() - label->width();
    const QFontMetricsF metrics(label->font());
    const QRect screen = box.screen()->availableGeometry();
    const qreal width = std::max<qreal>(std::min(screen.width() / 2, 500) - beside, 10 * metrics.averageCharWidth());
    const auto boxHeight = [&box](const QStringList& lines) {
        box.setText(lines.join(QLatin1Char('\n')));
        return qreal(box.layout()->totalMinimumSize().height());
    };
    return WithinHeight(WrapWithin(text, metrics, width), screen.height() - TitleBarRoom, boxHeight)
        .join(QLatin1Char('\n'));
}

MsgBoxResponder& responder()
{
    static MsgBoxResponder installed;
    return installed;
}
int showingCount = 0;

// A message asks the user to act: never under the hourglass, which comes
// back once the box is answered.
class DefaultPointerWhileAsking {
public:
    DefaultPointerWhileAsking() : before_(CurrentMousePointer()) { SetMousePointer(MousePointer::Default); }
    ~DefaultPointerWhileAsking() { SetMousePointer(before_); }
    DefaultPointerWhileAsking(const DefaultPointerWhileAsking&) = delete;
    DefaultPointerWhileAsking& operator=(const DefaultPointerWhileAsking&) = delete;

private:
    MousePointer before_;
};
}  // namespace

void SetMsgBoxResponder(MsgBoxResponder r) { responder() = std::move(r); }
void ClearMsgBoxResponder() { responder() = nullptr; }
bool MsgBoxShowing() { return showingCount > 0; }

int MsgBox(const std::string& prompt, int style, const std::string& title)
{
    const DefaultPointerWhileAsking asking;
    if (responder()) {
        return responder()(MsgBoxCall{prompt, style, title});
    }
    // Above the window in front, which gets the keyboard back when the box
    // closes: not every desktop reactivates the owner of a closed box by itself.
    QPointer<QWidget> owner = ModalOwner();
    QMessageBox box(owner);
    box.setWindowTitle(QString::fromStdString(title));
    box.setTextFormat(Qt::PlainText);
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
    // Prompts separate their lines with CR LF; Qt breaks lines at LF alone.
    const QString text = QString::fromStdString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(InLinesOfTheBox(box, text));
    ++showingCount;
    const int answer = box.exec();
    --showingCount;
    if (owner && owner->isVisible()) {
        owner->activateWindow();
    }
    return answer == QMessageBox::Cancel ? vbCancel : vbOK;
}
