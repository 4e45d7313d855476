// A record window's name box shows every name whole or as its start and "…":
// its open list is as wide as the longest name as far as the screen allows,
// and a long name put into the box shows its start.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/record_name_box.h"
#include "support/box_view.h"
#include "support/gui_test.h"
#include "support/shown_whole.h"

namespace {

class RecordNameBox : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        box = MakeControl<QComboBox>(&window, "cboName", {120, 120, 2775, 315}, FormFont(8.25));
        MakeRecordNameBox(box);
        window.resize(400, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    QComboBox* box = nullptr;
};

TEST_F(RecordNameBox, TheOpenListShowsTheLongestNameWhole)
{
    const QString longest = QStringLiteral("A chemical with a deliberately long name for the dialogs, v2");
    box->addItems({QStringLiteral("Benzene"), longest, QStringLiteral("Decamethylcyclopentasiloxane (D5)")});
    ASSERT_GT(box->fontMetrics().horizontalAdvance(longest), box->width()) << "the name must be wider than its box";
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    for (int row = 0; row < box->count(); ++row) {
        const QModelIndex item = list->model()->index(row, 0);
        EXPECT_LE(list->sizeHintForIndex(item).width(), list->viewport()->width())
            << box->itemText(row).toStdString();
    }
    box->hidePopup();
}

// A name wider than the screen, as a user may type it: the open list stays
// on the screen, shows the name's start and "…", and its whole text as tip.
TEST_F(RecordNameBox, ANameWiderThanTheScreenIsShortenedInTheOpenList)
{
    QString longest;
    while (longest.size() < 250) longest += QStringLiteral("Hexabromo-dibenzo test compound of type 1 ");
    longest.truncate(250);
    // And one without blanks, which no line can break.
    QString oneWord;
    while (oneWord.size() < 250) oneWord += QStringLiteral("HEXABROMODIBENZOPDIOXIN");
    oneWord.truncate(250);
    box->addItems({QStringLiteral("Benzene"), longest, oneWord});
    const QRect screen = box->screen()->availableGeometry();
    ASSERT_GT(box->fontMetrics().horizontalAdvance(longest), screen.width())
        << "the name must be wider than the screen";
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    EXPECT_TRUE(screen.contains(list->window()->frameGeometry())) << "the list runs off the screen";
    // The entry is drawn within the list, shortened.
    EXPECT_LE(list->visualRect(list->model()->index(1, 0)).width(), list->viewport()->width());
    EXPECT_EQ(list->textElideMode(), Qt::ElideRight);

    // The tip of each entry: the whole name where it is shortened, none where it shows whole.
    for (int row = 0; row < box->count(); ++row) {
        const QRect entry = list->visualRect(list->model()->index(row, 0));
        QHelpEvent ask(QEvent::ToolTip, entry.center(), list->viewport()->mapToGlobal(entry.center()));
        QApplication::sendEvent(list->viewport(), &ask);
        if (row > 0) {
            EXPECT_TRUE(shown_whole::TipShowsWhole(box->itemText(row)));
        } else {
            EXPECT_FALSE(QToolTip::isVisible()) << row;
        }
        QToolTip::hideText();
    }
    box->hidePopup();
}

TEST_F(RecordNameBox, ALongNamePutIntoTheBoxShowsItsStart)
{
    const QString name = QStringLiteral("A chemical with a deliberately long name for the dialogs, v2");
    box->addItem(name);
    box->setEditText(name);
    EXPECT_TRUE(ShowsStartOfText(*box->lineEdit()));
    box->setCurrentIndex(0);  // a pick from the list sets the same text again
    EXPECT_TRUE(ShowsStartOfText(*box->lineEdit()));
}

}  // namespace
