// The environment name box as the user types into it: the text stays as
// typed and loads nothing; only a choice from the list loads a record.
#include <QAbstractItemView>
#include <QPushButton>
#include <QTest>

#include "database_ops/frmDbOpEnv.h"
#include "env_test_support.h"
#include "support/opened_name_list.h"

namespace {
// Entries of the user's own, unlike every stored record.
EnvTexts UsersEntries()
{
    EnvTexts texts = StandardTexts();
    texts[0] = "11";   // temperature
    texts[4] = "1200"; // air depth
    return texts;
}

class EnvNameBoxTest : public EnvWindowTest {
protected:
    void SetUp() override
    {
        EnvWindowTest::SetUp();
        // A stored user environment, to be typed in other letters.
        SqlFile sql(dbPath);
        ASSERT_TRUE(sql.Exec("INSERT INTO Environment SELECT * FROM Environment "
                             "WHERE EnvName = 'Ostrel Environment'"));
        ASSERT_TRUE(sql.Exec("UPDATE Environment SET EnvName = 'Tana Lake' "
                             "WHERE rowid = (SELECT max(rowid) FROM Environment)"));
    }

    // Types over the name box's text with the keyboard, as the user does.
    static void TypeName(frmEnvProp& window, const QString& name)
    {
        window.cboEnvName->setFocus(Qt::MouseFocusReason);
        QWidget* keys = QApplication::focusWidget();
        ASSERT_NE(keys, nullptr);
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(keys, Qt::Key_Backspace);
        QTest::keyClicks(keys, name);
    }
};

TEST_F(EnvNameBoxTest, ATypedNameStaysAsTypedThroughTabAndEnter)
{
    // Prefixes of stored names, a stored name as spelt and in other letters,
    // reference names in small letters.
    const char* const typed[] = {"Ostrel",    "ZRV",       "Tana Lake",          "tana lake",
                                 "TANA LAKE", "zrv - standard environment", "ostrel environment"};
    for (const bool enter : {false, true}) {
        for (const char* name : typed) {
            SCOPED_TRACE(std::string(name) + (enter ? ", Enter" : ", Tab"));
            frmEnvProp& window = OpenWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            FillBoxes(window, UsersEntries());
            TypeName(window, QString::fromUtf8(name));
            EXPECT_EQ(window.cboEnvName->currentText(), QString::fromUtf8(name)) << "nothing completed";

            QTest::keyClick(QApplication::focusWidget(), enter ? Qt::Key_Return : Qt::Key_Tab);
            EXPECT_EQ(window.cboEnvName->currentText(), QString::fromUtf8(name));
            EXPECT_EQ(BoxTexts(window), UsersEntries()) << "no record was loaded";
            EXPECT_TRUE(window.cmdSave->isEnabled()) << "not a reference name as spelt";
            EXPECT_TRUE(window.cmdDBDel->isEnabled());
            if (enter) {
                // Enter presses OK: the environment is accepted as typed.
                EXPECT_FALSE(window.isVisible());
                EXPECT_EQ(Model().EnvName, name);
                EXPECT_EQ(Model().EnvTempC, 11.0f);
            } else {
                EXPECT_NE(FocusName(window), "cboEnvName");
            }
            EXPECT_TRUE(boxes.empty());
            Unload<frmEnvProp>();
        }
    }
}

TEST_F(EnvNameBoxTest, AChoiceFromTheListLoadsItsRecord)
{
    frmEnvProp& window = OpenWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    FillBoxes(window, UsersEntries());

    // Keyboard: open the list, walk to the entry, Enter.
    window.cboEnvName->setFocus(Qt::MouseFocusReason);
    window.cboEnvName->setEditText(QStringLiteral("anything"));
    window.cboEnvName->showPopup();
    QWidget* list = window.cboEnvName->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const int lake = window.cboEnvName->findText(QStringLiteral("Tana Lake"), Qt::MatchExactly);
    ASSERT_GE(lake, 0);
    window.cboEnvName->view()->setCurrentIndex(window.cboEnvName->model()->index(lake, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(window.cboEnvName->currentText(), QStringLiteral("Tana Lake"));
    EXPECT_EQ(window.txtTemp->text(), QStringLiteral("8")) << "the stored record replaced the entries";
    EXPECT_TRUE(window.isVisible()) << "a choice from the list is no OK";
    EXPECT_TRUE(window.cmdSave->isEnabled());

    // Mouse: a pick of a reference environment disables Save and Delete.
    FillBoxes(window, UsersEntries());
    const int standard = window.cboEnvName->findText(QStringLiteral("ZRV - standard environment"), Qt::MatchExactly);
    ASSERT_GE(standard, 0);
    window.cboEnvName->setCurrentIndex(standard);
    emit window.cboEnvName->activated(standard);
    EXPECT_EQ(BoxTexts(window)[0], QStringLiteral("25"));
    EXPECT_FALSE(window.cmdSave->isEnabled());
    EXPECT_FALSE(window.cmdDBDel->isEnabled());
    EXPECT_TRUE(boxes.empty());
}
// The opened name list starts on the environment shown, so that Enter there
// keeps it: after loading, a pick, the reload after Save, and Cancel.
TEST_F(EnvNameBoxTest, TheOpenedListStartsOnTheEnvironmentShown)
{
    frmEnvProp& window = OpenWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto expectKept = [&window](const QString& name, const QString& temperature, OpenListKey key) {
        EXPECT_EQ(EnterInOpenedList(*window.cboEnvName, key), name);
        EXPECT_EQ(window.cboEnvName->currentText(), name);
        EXPECT_EQ(window.txtTemp->text(), temperature) << "the record shown stays";
        EXPECT_TRUE(window.isVisible());
    };
    {
        // The table's first record is not the first name of the sorted list.
        SCOPED_TRACE("loading");
        ASSERT_EQ(window.cboEnvName->itemText(0), QStringLiteral("Ostrel Environment"));
        expectKept("ZRV - standard environment", "25", OpenListKey::F4);
    }
    {
        SCOPED_TRACE("pick");
        const int lake = window.cboEnvName->findText(QStringLiteral("Tana Lake"), Qt::MatchExactly);
        ASSERT_GE(lake, 0);
        window.cboEnvName->setCurrentIndex(lake);
        emit window.cboEnvName->activated(lake);
        expectKept("Tana Lake", "8", OpenListKey::AltDown);
    }
    {
        SCOPED_TRACE("reload after Save");
        window.cboEnvName->setEditText(QStringLiteral("Victoria"));
        window.txtTemp->setText(QStringLiteral("12"));
        WhenModalOpens([] { Form<frmDbOpEnv>().cmdDB_OK->click(); });
        QTest::mouseClick(window.cmdSave, Qt::LeftButton);
        ASSERT_EQ(window.cboEnvName->currentText(), QStringLiteral("Victoria"));
        expectKept("Victoria", "12", OpenListKey::F4);
    }
    {
        SCOPED_TRACE("Cancel");
        const int lake = window.cboEnvName->findText(QStringLiteral("Tana Lake"), Qt::MatchExactly);
        window.cboEnvName->setCurrentIndex(lake);
        emit window.cboEnvName->activated(lake);
        QTest::mouseClick(window.cmdEP_Canc, Qt::LeftButton);
        ASSERT_EQ(window.cboEnvName->currentText(), QStringLiteral("ZRV - standard environment"));
        OpenWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        expectKept("ZRV - standard environment", "25", OpenListKey::AltDown);
    }
    EXPECT_TRUE(boxes.empty());
}
}  // namespace
