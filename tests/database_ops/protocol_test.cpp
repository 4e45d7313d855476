// Save and Delete of the chemical window: which operation goes to which
// dialog, and the database message dialog's choices.
#include <QGroupBox>
#include <QLineEdit>

#include "db_test.h"
#include "platform/widgets/entry_box.h"

namespace {
using chem_fixture::Type1;
using chem_fixture::Type2;

class SaveAndDelete : public DbTest {};

TEST_F(SaveAndDelete, TheSearchAndTheComparisonChooseTheDialog)
{
    // What the press is expected to open: the confirmation dialog, the database message dialog, or
    // only the message box saying the chemical is already stored.
    enum class Opens { Confirmation, Message, ExistsBox };
    const struct {
        const char* what;
        const char* button;  // "Save" or "Delete"
        // Object names of the window's boxes, each with the text it is given; an empty list leaves
        // Benzene as picked.
        std::vector<std::pair<const char*, const char*>> edits;
        // The DbOpMode expected while the dialog is open; empty for ExistsBox, where no dialog
        // opens and the mode is read after the box.
        std::string mode;
        Opens opens;
    } cases[] = {
        {"save a new name", "Save", {{"cboChemName", "Newone"}}, "ADD", Opens::Confirmation},
        {"save a stored chemical typed differently", "Save", {{"Text1", "78.110"}, {"txtT1HL(1)", "17.0"}}, "",
         Opens::ExistsBox},
        {"save a stored name in other case with a changed value", "Save",
         {{"cboChemName", "BENZENE"}, {"Text2", "20"}}, "SAVE", Opens::Message},
        {"save the exact name among two that differ in case", "Save", {{"cboChemName", "Toluene"}}, "",
         Opens::ExistsBox},
        {"delete a name not stored", "Delete", {{"cboChemName", "Newone"}}, "DELETE_SIM", Opens::Confirmation},
        {"delete a stored, unchanged chemical", "Delete", {}, "DELETE_DB", Opens::Confirmation},
        {"delete a stored chemical with a changed value, no checks", "Delete", {{"Text1", ""}}, "DELETE",
         Opens::Message},
        {"a trailing blank is another name", "Delete", {{"cboChemName", "Benzene "}}, "DELETE_SIM",
         Opens::Confirmation},
    };
    // "toluene" comes first in the table; "Toluene" holds the window's values.
    UseTable({Type1("Benzene"), Type1("toluene", 92.14, 46), Type1("Toluene")});
    frmChemProp& w = ShownWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pick(w, "Benzene");
        for (const auto& [box, text] : c.edits) {
            SetBoxText(w.findChild<QWidget*>(box), text);
        }
        // Stays "(no dialog)" when the press opens nothing, so the mode check below fails showing
        // that text instead of matching an empty expectation.
        std::string modeSeen = "(no dialog)";
        bool greySeen = false;
        std::string kindSeen;
        QPushButton* button = std::string(c.button) == "Save" ? w.cmdSave : w.cmdDBDel;
        if (c.opens == Opens::Confirmation) {
            InConfirmation(button, [&](frmDatabaseOp& d) {
                modeSeen = Model().DbOpMode;
                greySeen = StripGrey(w.lblTitle);
                d.cmdDB_Canc->click();
            });
        } else if (c.opens == Opens::Message) {
            InMessageDialog(button, [&](frmDBMessage& d) {
                modeSeen = Model().DbOpMode;
                greySeen = StripGrey(w.lblTitle);
                kindSeen = d.lblPropType->text().toStdString();
                d.cmdDBMessCanc->click();
            });
        } else {
            // Cleared so the count covers this press alone; the queued vbOK answers the one box
            // the press should raise.
            boxes.clear();
            answers.push_back(vbOK);
            button->click();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].prompt, Model().Messages.MsgChemExists);
            EXPECT_EQ(boxes[0].title, Model().Messages.TitleCannotSaveChemical);
            modeSeen = Model().DbOpMode;
        }
        EXPECT_EQ(modeSeen, c.mode);
        // The title strip is grey only while a dialog is up; the ExistsBox branch never sets
        // greySeen, so it must stay false there.
        EXPECT_EQ(greySeen, c.opens != Opens::ExistsBox);
        if (c.opens == Opens::Message) {
            EXPECT_EQ(kindSeen, "Chemical");
        }
        EXPECT_EQ(Model().RecordKind, "Chemical");
        // Each case must end idle, since the next case reuses the same window and model.
        EXPECT_EQ(Model().DbOpMode, "") << "idle once the dialogs are gone";
        EXPECT_FALSE(StripGrey(w.lblTitle));
        EXPECT_TRUE(w.isVisible());
    }
}

class MessageDialog : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Both names are taken, so the rename checks below can collide with either kind of record.
        UseTable({Type1("Benzene"), Type2("Lindane")});
    }
};

TEST_F(MessageDialog, RenameRefusesAnEmptyOrTakenName)
{
    // The first two show that blanks alone count as empty; the last two that a taken name matches
    // whatever its case and surrounding blanks.
    const struct {
        const char* typed;
        std::string title;
    } refused[] = {
        {"", "Chemical Name Incomplete"},
        {"   ", "Chemical Name Incomplete"},
        {"lindane", "Duplicate Chemical Name"},
        {" BENZENE ", "Duplicate Chemical Name"},
    };
    frmChemProp& w = ShownWindow();
    // A changed value on the stored chemical makes Save open the message dialog, in SAVE mode as
    // checked below, instead of the confirmation.
    w.Text1->setText("80");
    InMessageDialog(w.cmdSave, [&](frmDBMessage& d) {
        EXPECT_FALSE(d.Frame4->isHidden());
        EXPECT_TRUE(d.Frame2->isHidden());
        EXPECT_EQ(d.cmdDBMess1->text(), "Change");
        EXPECT_EQ(d.lblNewNmPrompt->text(), "New Chemical Name");
        EXPECT_TRUE(d.Label6->text().contains("(ex. Benzene2)"));
        for (const auto& r : refused) {
            SCOPED_TRACE(r.typed);
            d.txtNewNm->setText(r.typed);
            boxes.clear();
            answers.push_back(vbOK);
            d.cmdDBMess2->click();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, r.title);
            EXPECT_EQ(boxes[0].style, 48);
            // Each refusal must leave the dialog up, the mode unchanged and the name box
            // highlighted and focused, so the user can type again.
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(IsHighlighted(d.txtNewNm));
            EXPECT_EQ(FocusName(d), "txtNewNm");
            EXPECT_EQ(Model().DbOpMode, "SAVE");
            // Any edit clears the highlight, so the next refused name starts from an unhighlighted
            // box.
            d.txtNewNm->setText("x");
            EXPECT_FALSE(IsHighlighted(d.txtNewNm));
        }
        d.cmdDBMessCanc->click();
    });
    EXPECT_EQ(Model().DbOpMode, "");
    EXPECT_EQ(Model().DbOpNewName, "");
    EXPECT_FALSE(StripGrey(w.lblTitle));
    EXPECT_EQ(w.Text1->text(), "80") << "Cancel keeps the entries";
}

TEST_F(MessageDialog, TheDeleteLayoutLeadsToTheDeletionDialogs)
{
    frmChemProp& w = ShownWindow();
    w.Text1->setText("80");
    std::string confirmed;
    // The confirmation handler is registered as soon as the message dialog opens, so it is waiting
    // before cmdDBMess1 is clicked.
    InMessageDialog(
        w.cmdDBDel,
        [](frmDBMessage& d) {
            EXPECT_FALSE(d.Frame2->isHidden());
            EXPECT_TRUE(d.cmdDBMess2->isHidden());
            EXPECT_EQ(d.cmdDBMess1->text(), "Database");
            EXPECT_EQ(FocusName(d), "cmdDBMess1");
            d.cmdDBMess1->click();
        },
        [&](frmDatabaseOp& d) {
            confirmed = Model().DbOpMode;
            EXPECT_EQ(d.Label3->text(), "Database Deletion");
            EXPECT_EQ(d.Label8->text(), "78.11") << "the stored value, not the window's 80";
            d.cmdDB_Canc->click();
        });
    EXPECT_EQ(confirmed, "DELETE_DB");
    // Once the confirmation is cancelled, the message dialog is no longer loaded either.
    EXPECT_FALSE(IsLoaded<frmDBMessage>());
    EXPECT_FALSE(StripGrey(w.lblTitle));
}

TEST_F(MessageDialog, EnvironmentRecordsAreWordedAsEnvironments)
{
    // Driven without the window: the mode is set directly and the kind label changed before
    // show(), and the record kind and wording are expected to follow that label.
    Model().DbOpMode = "DELETE";
    frmDBMessage& d = Form<frmDBMessage>();
    d.lblPropType->setText("Environment");
    d.show();
    EXPECT_EQ(Model().RecordKind, "Environment");
    EXPECT_EQ(d.lblNewNmPrompt->text(), "New Environment Name");
    EXPECT_EQ(d.Label3->text(), "If you wish to remove this Environment and its original values\n"
                                "from the Environment Database, select \"Database\".");
    EXPECT_EQ(d.Label4->text(), "If neither action is desired, select \"Cancel\" to return\n"
                                " to the Environment Properties form.");
}

}  // namespace
