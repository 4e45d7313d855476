#include "platform/widgets/form.h"

#include <QAbstractButton>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <map>

#include "platform/widgets/modal_owner.h"
#include "platform/widgets/screen_tip.h"
#include "platform/text/twips.h"

namespace {
// Ends a modal loop when its window is hidden.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* watched, QEventLoop* loop) : QObject(watched), loop_(loop)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A spontaneous hide is the desktop's (the owner was minimised): the
        // window comes back with its owner, so the modal wait goes on.
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            loop_->quit();
        }
        return false;
    }

private:
    QEventLoop* loop_;
};

std::map<std::string, QPointer<KForm>>& loadedForms()
{
    static std::map<std::string, QPointer<KForm>> forms;
    return forms;
}
}  // namespace

KForm::KForm(QWidget* parent) : QDialog(parent)
{
    // Every window of the program is one of these: its tips fit the screen.
    FitTipsToScreen();
}

KForm::~KForm()
{
    if (!formName_.empty()) {
        auto& forms = loadedForms();
        auto it = forms.find(formName_);
        if (it != forms.end() && (it->second == this || it->second.isNull())) {
            forms.erase(it);
        }
    }
}

void KForm::ShowModal()
{
    // The window it belongs to while up, and gives the keyboard back to: a
    // window without a parent has no owner that the desktop would
    // reactivate by itself.
    QPointer<QWidget> previous = ModalOwner(this);
    QPointer<KForm> self(this);
    takeOwner(previous);
    setModal(true);
    show();
    raise();
    activateWindow();
    // Runs until the window is hidden or destroyed.
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    auto* watcher = new HideWatcher(this, &loop);
    if (self && isVisible()) {
        loop.exec();
    }
    if (self) {
        delete watcher;
        if (!isVisible()) {
            releaseOwner();
        }
    }
    if (previous && previous != self && previous->isVisible()) {
        previous->activateWindow();
    }
}

void KForm::takeOwner(QWidget* owner)
{
    owner = owner ? owner->window() : nullptr;
    // A hidden window may be on its way out (an unloaded one lingers until
    // the event loop destroys it) and would take this one with it.
    if (owner == nullptr || !owner->isVisible() || owner == this || isAncestorOf(owner) || parentWidget() == owner) {
        return;
    }
    // setParent resets the flags and the place of a top-level window.
    const QPoint place = pos();
    Qt::WindowFlags flags = windowFlags();
    if (!(flags & Qt::Window)) {
        flags |= Qt::Dialog;
    }
    flags &= ~Qt::WindowMinimizeButtonHint;
    setParent(owner, flags);
    move(place);
    modalOwner_ = owner;
}

void KForm::releaseOwner()
{
    if (modalOwner_ == nullptr || parentWidget() != modalOwner_) {
        return;
    }
    const QPoint place = pos();
    setParent(nullptr, windowFlags());
    move(place);
    modalOwner_ = nullptr;
}

namespace {
// Drawn above the window's controls (a title strip reaches the edge), and
// transparent to the mouse.
class ThinBorder : public QWidget {
public:
    explicit ThinBorder(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("thinBorder"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        window->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::ChildAdded) {
            fit();
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Shadow), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    void fit()
    {
        setGeometry(parentWidget()->rect());
        raise();
    }
};
}  // namespace

void KForm::setThinBorder(bool on)
{
    thinBorder_ = on;
    auto* border = findChild<QWidget*>(QStringLiteral("thinBorder"), Qt::FindDirectChildrenOnly);
    if (on && border == nullptr) {
        (new ThinBorder(this))->show();
    } else if (!on && border != nullptr) {
        delete border;
    }
}

void KForm::setTwipsGeometry(int left, int top, int width, int height)
{
    setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

void KForm::CentreOnScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void KForm::UnloadLater()
{
    if (!formName_.empty() && FormRegistry::find(formName_) == this) {
        FormRegistry::remove(formName_);
    }
    hide();
    deleteLater();
}

void KForm::reject()
{
    if (cancelButton_ && cancelButton_->isEnabled() && cancelButton_->isVisible()) {
        cancelButton_->click();
    }
}

KForm* FormRegistry::find(const std::string& name)
{
    auto& forms = loadedForms();
    auto it = forms.find(name);
    if (it == forms.end()) {
        return nullptr;
    }
    if (it->second.isNull()) {
        forms.erase(it);
        return nullptr;
    }
    return it->second.data();
}

void FormRegistry::add(const std::string& name, KForm* form)
{
    form->formName_ = name;
    loadedForms()[name] = form;
}

void FormRegistry::remove(const std::string& name)
{
    loadedForms().erase(name);
}

void FormRegistry::unload(const std::string& name)
{
    if (KForm* loaded = find(name)) {
        remove(name);
        delete loaded;
    }
}

void FormRegistry::closeAllLater()
{
    auto& forms = loadedForms();
    while (!forms.empty()) {
        QPointer<KForm> form = forms.begin()->second;
        forms.erase(forms.begin());
        if (form) {
            form->hide();
            form->deleteLater();
        }
    }
}

void FormRegistry::unloadAll()
{
    auto& forms = loadedForms();
    while (!forms.empty()) {
        QPointer<KForm> form = forms.begin()->second;
        forms.erase(forms.begin());
        delete form.data();
    }
}
