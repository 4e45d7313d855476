// A record window's name box shows every name whole: its open list is as wide
// as the longest name, and a long name put into the box shows its start.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "platform/form_font.h"
#include "platform/form_kit.h"
#include "platform/record_name_box.h"
#include "support/box_view.h"
#include "support/gui_test.h"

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
