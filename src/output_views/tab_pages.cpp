#include "output_views/tab_pages.h"

#include <QTabBar>

#include "platform/twips.h"

namespace {
// Where a page's top-left corner lies inside its tab control: below the tab
// strip, inside the page frame.
QPoint PageOffset(const QTabWidget* tabs)
{
    constexpr int frame = 2;
    return QPoint(frame, tabs->tabBar()->sizeHint().height() + frame);
}
}  // namespace

QWidget* AddTabPage(QTabWidget* tabs, const QString& caption)
{
    auto* page = new QWidget();
    tabs->addTab(page, caption);
    return page;
}

void PlaceOnTab(QWidget* control, const QTabWidget* tabs, TwipsBox box)
{
    const QPoint offset = PageOffset(tabs);
    control->setGeometry(Twips(box.left) - offset.x(), Twips(box.top) - offset.y(), Twips(box.width),
                         Twips(box.height));
}

void MoveOnTab(QWidget* control, const QTabWidget* tabs, int left, int top)
{
    const QPoint offset = PageOffset(tabs);
    control->move(Twips(left) - offset.x(), Twips(top) - offset.y());
}
