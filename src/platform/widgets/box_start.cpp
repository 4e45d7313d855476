#include "platform/widgets/box_start.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>

namespace {
bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::InputMethod:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

class StartKeeper : public QObject {
public:
    StartKeeper(QLineEdit* box, QWidget* keysFrom) : QObject(box), box_(box), keysFrom_(keysFrom)
    {
        box->installEventFilter(this);
        if (keysFrom_ != nullptr) keysFrom_->installEventFilter(this);
        // Qt announces a change made by the user before the change itself.
        connect(box, &QLineEdit::textEdited, this, [this] { edited_ = true; });
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!edited_) ToStart();
            edited_ = false;
        });
        // Filling a box with the text it holds moves Qt's cursor to the end
        // and announces no change of text, also while the user is in the box.
        connect(box, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
            if (now != 0 && !inUserInput_ && !box_->hasSelectedText()) ToStart();
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == keysFrom_) return DeliverAsUserInput(keysFrom_, event);
        if (watched != box_) return false;
        // A box being destroyed is no longer a line edit when it gives up the focus.
        if (qobject_cast<QLineEdit*>(watched) == nullptr) return false;
        if (event->type() == QEvent::FocusOut) {
            // A message box or a menu gives the focus back to the same place.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) ToStart();
            return false;
        }
        return DeliverAsUserInput(box_, event);
    }

private:
    // Delivered here, so that the cursor moves it makes are known as the user's.
    bool DeliverAsUserInput(QObject* target, QEvent* event)
    {
        if (inUserInput_ || !IsUserInput(event->type())) return false;
        inUserInput_ = true;
        target->event(event);
        inUserInput_ = false;
        return true;
    }

    void ToStart() { box_->setCursorPosition(0); }

    QLineEdit* box_;
    QWidget* keysFrom_;
    bool edited_ = false;
    bool inUserInput_ = false;
};
}  // namespace

void KeepStartShown(QLineEdit* box, QWidget* keysFrom) { new StartKeeper(box, keysFrom); }
