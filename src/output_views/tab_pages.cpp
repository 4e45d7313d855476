#include "output_views/tab_pages.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "platform/text/twips.h"

namespace {
// Reads the tab control's style option, which it keeps to itself.
struct TabFrameReader : QTabWidget {
    static QStyleOptionTabWidgetFrame Read(const QTabWidget* tabs)
    {
        QStyleOptionTabWidgetFrame option;
        (tabs->*(&TabFrameReader::initStyleOption))(&option);
        return option;
    }
};

// Where a page's top-left corner lies inside its tab control: the page area
// that the control's style leaves below the tab strip, worked out as the
// control lays itself out when shown (it does not while hidden).
QPoint PageOffset(const QTabWidget* tabs)
{
    const QStyleOptionTabWidgetFrame option = TabFrameReader::Read(tabs);
    return tabs->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, tabs).topLeft();
}
}  // namespace

QWidget* AddTabPage(QTabWidget* tabs, const QString& caption)
{
    auto* page = new QWidget();
    tabs->addTab(page, caption);
    return page;
}

void SetTabHeight(QTabWidget* tabs, int twips)
{
    tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; }").arg(Twips(twips)));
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
