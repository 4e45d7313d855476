#include "platform/widgets/name_list_popup.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QHelpEvent>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "platform/widgets/screen_tip.h"

namespace {
// The list stands in a frame of its own (the popup): the widest the list
// itself may be on the box's screen.
int WidestList(const QComboBox* box)
{
    const QAbstractItemView* list = box->view();
    const auto* popup = qobject_cast<const QFrame*>(list->parentWidget());
    const int around = popup != nullptr ? 2 * popup->frameWidth() : 0;
    return box->screen()->availableGeometry().width() - around;
}

// Beside each entry: the list's frame and its scroll bar.
int AroundEntries(const QAbstractItemView* list)
{
    return 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
}

// The box's own entries, no wider than the widest list holds: a longer name
// is drawn shortened, as the list's elide mode says.
class NarrowedEntries : public QAbstractItemDelegate {
public:
    NarrowedEntries(QAbstractItemDelegate* entries, QComboBox* box)
        : QAbstractItemDelegate(box), entries_(entries), box_(box)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        entries_->paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = WholeSize(option, index);
        size.setWidth(std::min(size.width(), WidestList(box_) - AroundEntries(box_->view())));
        return size;
    }

    QSize WholeSize(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        return entries_->sizeHint(option, index);
    }

private:
    QAbstractItemDelegate* entries_;
    QComboBox* box_;
};

// Keeps the popup on the screen (the box places it at its own left edge,
// however wide the list) and gives a shortened entry its whole name as tip.
// It lives with the list, and asks nothing of the box: the popup sends it
// events while the box is being destroyed.
class ListKeeper : public QObject {
public:
    ListKeeper(QAbstractItemView* list, const NarrowedEntries* entries)
        : QObject(list), list_(list), popup_(list->parentWidget()), entries_(entries)
    {
        list->viewport()->installEventFilter(this);
        if (popup_ != nullptr) popup_->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == popup_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
            KeepOnScreen(popup_);
        }
        if (type != QEvent::ToolTip || watched != list_->viewport()) return false;
        const auto* ask = static_cast<QHelpEvent*>(event);
        const QModelIndex entry = list_->indexAt(ask->pos());
        QStyleOptionViewItem option;
        option.initFrom(list_);
        if (entry.isValid() && entries_->WholeSize(option, entry).width() > list_->visualRect(entry).width()) {
            ShowTip(ask->globalPos(), entry.data().toString(), list_->viewport());
        } else {
            QToolTip::hideText();
        }
        return true;
    }

private:
    static void KeepOnScreen(QWidget* popup)
    {
        const QRect screen = popup->screen()->availableGeometry();
        const QRect place = popup->frameGeometry();
        if (place.right() > screen.right()) {
            popup->move(std::max(screen.left(), screen.right() + 1 - place.width()), place.y());
        }
    }

    QAbstractItemView* list_;
    QWidget* popup_;
    const NarrowedEntries* entries_;
};

// The open list is drawn in its own font, so it is measured in it: as wide
// as its longest name with room for the scroll bar, as far as the screen
// allows.
void FitList(QComboBox* box)
{
    QAbstractItemView* list = box->view();
    list->setMinimumWidth(std::min(list->sizeHintForColumn(0) + AroundEntries(list), WidestList(box)));
}
}  // namespace

void FitNameListToScreen(QComboBox* box)
{
    box->view()->setTextElideMode(Qt::ElideRight);
    auto* entries = new NarrowedEntries(box->itemDelegate(), box);
    box->setItemDelegate(entries);
    new ListKeeper(box->view(), entries);
    QAbstractItemModel* names = box->model();
    const auto fit = [box] { FitList(box); };
    QObject::connect(names, &QAbstractItemModel::rowsInserted, box, fit);
    QObject::connect(names, &QAbstractItemModel::rowsRemoved, box, fit);
    QObject::connect(names, &QAbstractItemModel::modelReset, box, fit);
    QObject::connect(names, &QAbstractItemModel::dataChanged, box, fit);
}
