// The simulation ID dialog: any text is accepted, Enter is OK, the arrow keys
// move between the boxes, and the texts stay until New Simulation.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/widgets/colours.h"
#include "shell/frmMain.h"
#include "shell/frmUseID.h"
#include "shell_test_support.h"

namespace {

class SimulationIdDialog : public ShellTest {
protected:
    frmMain& Main() { return Form<frmMain>(); }

    // Opens the dialog from the main window, lets `inside` work in it, then OK.
    void OpenAndAccept(std::function<void(frmUseID&)> inside)
    {
        // This runs inside the modal loop that the cmdUseID click starts, and clicking OK ends
        // that loop so that click() can return.
        WhenModalOpens([inside] {
            frmUseID& dialog = Form<frmUseID>();
            inside(dialog);
            dialog.cmdUseOK->click();
        });
        Main().cmdUseID->click();
    }
};

TEST_F(SimulationIdDialog, EmptyBoxesAreAcceptedByOkOrEnter)
{
    const struct {
        const char* how;
        void (*accept)(frmUseID&);
    } cases[] = {
        {"OK button", [](frmUseID& d) { QTest::mouseClick(d.cmdUseOK, Qt::LeftButton); }},
        {"Enter in the ID box", [](frmUseID& d) { QTest::keyClick(d.txtUserName, Qt::Key_Return); }},
        {"Enter in the comments box", [](frmUseID& d) { QTest::keyClick(d.Text1, Qt::Key_Return); }},
    };
    // Every case first puts "stale" into the model, so the checks below prove that accepting the
    // empty boxes writes empty strings over the old values.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Model().SimID = "stale";
        Model().SimComment = "stale";
        frmMain& main = Main();
        main.show();
        // The dialog is shown here without going through cmdUseID, so the accepting action is
        // called directly and no modal callback is needed.
        frmUseID& dialog = Form<frmUseID>();
        dialog.txtUserName->clear();
        dialog.Text1->clear();
        dialog.show();
        c.accept(dialog);

        EXPECT_FALSE(dialog.isVisible());
        // Accepting only hides the dialog, so its boxes keep their texts until the form is
        // unloaded.
        EXPECT_TRUE(IsLoaded<frmUseID>()) << "hidden, not unloaded";
        EXPECT_EQ(Model().SimID, "");
        EXPECT_EQ(Model().SimComment, "");
        EXPECT_TRUE(main.cmdChemP->isEnabled());
        // Image1 and Image6 must hold the same pixmap, compared by its cache key.
        EXPECT_EQ(main.Image1->pixmap().cacheKey(), main.Image6->pixmap().cacheKey());
        EXPECT_EQ(FocusName(main), "cmdChemP");
        // Every form is unloaded so that the next case starts with a fresh main window and a fresh
        // dialog.
        FormRegistry::unloadAll();
    }
}

TEST_F(SimulationIdDialog, UpAndDownMoveTheFocusInScreenOrder)
{
    frmUseID& dialog = Form<frmUseID>();
    dialog.show();
    const struct {
        QWidget* from;
        Qt::Key key;
        const char* to;
    } cases[] = {
        {dialog.txtUserName, Qt::Key_Up, "txtUserName"},
        {dialog.txtUserName, Qt::Key_Down, "Text1"},
        {dialog.Text1, Qt::Key_Up, "txtUserName"},
        {dialog.Text1, Qt::Key_Down, "cmdUseOK"},
    };
    // Up in the first box leaves the focus where it is, and Down in the comments box moves it on
    // to the OK button.
    for (const auto& c : cases) {
        c.from->setFocus();
        QTest::keyClick(c.from, c.key);
        EXPECT_EQ(FocusName(dialog), c.to) << c.from->objectName().toStdString() << " " << c.key;
    }
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(SimulationIdDialog, TextsStayUntilNewSimulation)
{
    OpenAndAccept([](frmUseID& d) {
        d.txtUserName->setText("Lake study");
        d.Text1->setText("spring run");
    });
    EXPECT_EQ(Model().SimID, "Lake study");
    EXPECT_EQ(Model().SimComment, "spring run");

    QString id;
    QString comment;
    auto read = [&](frmUseID& d) {
        id = d.txtUserName->text();
        comment = d.Text1->text();
    };
    // The loaded dialog is not refilled from the model, so the second opening still shows what was
    // typed the first time.
    Model().SimID = "changed elsewhere";  // as the print dialog may do; the loaded dialog keeps its boxes
    OpenAndAccept(read);
    EXPECT_EQ(id, "Lake study");
    EXPECT_EQ(comment, "spring run");

    // ReportComputed makes New Simulation available, and the queued vbOK answers its question,
    // which unloads the dialog, so the next opening finds empty boxes.
    ReportComputed(Main());
    answers = {vbOK};
    Main().cmdNewSm->click();
    OpenAndAccept(read);
    EXPECT_EQ(id, "");
    EXPECT_EQ(comment, "");
}

TEST_F(SimulationIdDialog, HasATitleStripAndNoWayOutButOk)
{
    frmUseID& dialog = Form<frmUseID>();
    dialog.show();
    EXPECT_EQ(BackColour(dialog.lblUseID), TitleColour);
    EXPECT_EQ(dialog.lblUseID->text(), "Simulation ID");
    EXPECT_EQ(dialog.lblUserName->text(), "Enter Your Name and/or a Unique\nSimulation Identifier");

    // Neither Esc nor the close request hides the dialog, so OK is the only way out.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
