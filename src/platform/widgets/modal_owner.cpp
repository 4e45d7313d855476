#include "platform/widgets/modal_owner.h"

#include <QApplication>
#include <QWidget>

namespace {
bool CanOwn(const QWidget* window, const QWidget* opening)
{
    return window != nullptr && window->isVisible() && window != opening &&
           (opening == nullptr || !opening->isAncestorOf(window));
}
}  // namespace

QWidget* ModalOwner(const QWidget* opening)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && CanOwn(modal->window(), opening)) {
        return modal->window();
    }
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && CanOwn(active->window(), opening)) {
        return active->window();
    }
    // Nothing active yet (a window just closed and the desktop has not
    // activated the one behind it): the one ordinary window that is up.
    QWidget* only = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::Window && CanOwn(window, opening)) {
            if (only != nullptr) {
                return nullptr;
            }
            only = window;
        }
    }
    return only;
}
