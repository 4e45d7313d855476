// The chemical window on its table: the first record, picking a name, OK,
// Cancel and its snapshot, the Negligible boxes and the arrow keys.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <functional>

#include "chem_window_test.h"
#include "chemical_input/chem_snapshot.h"
#include "chemical_input/frmNewChem.h"
#include "database_ops/frmDBMessage.h"
#include "database_ops/frmDatabaseOp.h"
#include "database_ops/input_link.h"
#include "numtext/number_text.h"
#include "platform/widgets/entry_box.h"
#include "support/box_view.h"
#include "support/damaged_record.h"
#include "support/opened_name_list.h"

namespace {
using chem_fixture::Row;
using chem_fixture::Type1;
using chem_fixture::Type2;
using chem_fixture::Type3;

// The combo's item texts in list order, to compare with the sorted name list.
QStringList ListOf(const QComboBox* combo)
{
    QStringList names;
    for (int i = 0; i < combo->count(); ++i) {
        names << combo->itemText(i);
    }
    return names;
}

// Tests that expect a message push the answer onto answers before the action that raises it, then
// read the recorded title and prompt from boxes.
class ChemWindow : public ChemWindowTest {};

TEST_F(ChemWindow, OpensOnTheTablesFirstRecordWithTheListSorted)
{
    // Zeta is inserted first, so the window opens on it, although the list, sorted without regard
    // to case, puts it last.
    UseTable({Type2("Zeta"), Type1("alpha"), Type3("Beta")});
    frmChemProp& w = ShownWindow();
    EXPECT_EQ(w.cboChemName->currentText(), "Zeta");
    EXPECT_EQ(ListOf(w.cboChemName), (QStringList{"alpha", "Beta", "Zeta"}));
    EXPECT_EQ(w.Label4->text(), "2");
    EXPECT_EQ(w.Text1->text(), "290.8");
    // Index 5 of the type-2 boxes is Kaer_wat, stored as 1e6 and shown in full as 1000000.
    EXPECT_EQ(w.txtChemT2Data[5]->text(), "1000000");
    // Only the type-2 frame and the half-life frame shared by types 2 and 3 are up for a type-2
    // record.
    EXPECT_TRUE(w.FrameType2->isVisible() && w.fmHLT23->isVisible());
    EXPECT_FALSE(w.FrameType1->isVisible() || w.FrameType3->isVisible() || w.fmHLT1->isVisible());
    EXPECT_TRUE(w.chkT23HL[2]->isChecked()) << "a stored half-life of 1E+11 is negligible";
    EXPECT_FALSE(w.chkT23HL[1]->isChecked());
    EXPECT_EQ(w.Label7->text(), QString::fromUtf8("Data Temperature (\u00B0C)"));
    EXPECT_EQ(w.Label8->text(), QString::fromUtf8("Water Solubility (g/m\u00B3)"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ChemWindow, PickingANameReloadsExactlyThatRecord)
{
    // Two names differ only in case, so a pick must load the exact one; the 5 typed into the
    // molar-mass box beforehand is overwritten.
    UseTable({Type1("Benzene", 78.11), Type1("benzene", 99), Type3("Mercury")});
    frmChemProp& w = ShownWindow();
    w.Text1->setText("5");
    Pick(w, "benzene");
    EXPECT_EQ(w.Text1->text(), "99");
    Pick(w, "Benzene");
    EXPECT_EQ(w.Text1->text(), "78.11");
    Pick(w, "Mercury");
    EXPECT_EQ(w.Label4->text(), "3");
    // Box 0 of the type-3 frame holds Kwat_air, 3.1 for Mercury.
    EXPECT_EQ(w.txtChemT3Data[0]->text(), "3.1");
    EXPECT_TRUE(w.FrameType3->isVisible());
    // The type-1 boxes keep their texts, hidden.
    EXPECT_EQ(w.txtChemT1Data[0]->text(), "1780");
    // Typing a name loads nothing, also when the typing ends.
    w.cboChemName->setFocus();
    // Typing a stored name and tabbing away leaves the type label at 3, so only a pick loads a
    // record.
    w.cboChemName->setEditText("Benzene");
    QTest::keyClick(w.cboChemName->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(w.Label4->text(), "3");
}

TEST_F(ChemWindow, ARecordThatCannotBeShownWholeShowsEmptyBoxesAndSaysSo)
{
    // Type 7 is no type of the program. Gappy lacks S, the first type-1 data box, and holds text
    // in VP, the second, while LogKow, the third, stays readable.
    Row untyped{"Untyped", "7", {{"MW", 10}, {"S", 5}, {"HLAir_h", 3}}};
    Row gappy = Type1("Gappy");
    gappy.values.erase("S");
    gappy.values["VP"] = QStringLiteral("n/a");
    UseTable({Type1("Benzene"), untyped, gappy});
    frmChemProp& w = ShownWindow();
    ASSERT_EQ(w.txtChemT1Data[0]->text(), "1780");
    ASSERT_TRUE(boxes.empty());

    // A type the program does not know: no box could make it usable, so the
    // message names the type, and no frame of another type stays up.
    answers.push_back(vbOK);
    Pick(w, "Untyped");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Unknown Chemical Type");
    EXPECT_NE(boxes[0].prompt.find("\"Untyped\" is of type \"7\""), std::string::npos) << boxes[0].prompt;
    // The prompt names the record and its stored type, and gives no advice to fill in boxes, since
    // no entry could make the record usable.
    EXPECT_EQ(boxes[0].prompt.find("filled in"), std::string::npos) << boxes[0].prompt;
    EXPECT_EQ(w.Text1->text(), "10");
    EXPECT_EQ(w.Text2->text(), "") << "no value stored";
    EXPECT_EQ(w.Label4->text(), "") << "not a type of the program";
    // Boxes of every type are checked, so no text of the Benzene shown before survives the failed
    // load.
    for (QLineEdit* box : {w.txtChemT1Data[0], w.txtChemT1Data[3], w.txtDeltaH[1], w.txtT1HL[1], w.txtEnergy[2],
                           w.txtChemT2Data[0], w.txtChemT3Data[6], w.txtT23HL[5]}) {
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString() << ": nothing of Benzene is left";
    }
    EXPECT_FALSE(w.chkT1HL[1]->isChecked());
    // No frame of any type stays up, neither Benzene's nor one for the unknown type.
    for (const QWidget* frame : {static_cast<QWidget*>(w.FrameType1), static_cast<QWidget*>(w.fmHLT1),
                                 static_cast<QWidget*>(w.FrameType2), static_cast<QWidget*>(w.FrameType3),
                                 static_cast<QWidget*>(w.fmHLT23)}) {
        EXPECT_FALSE(frame->isVisible()) << frame->objectName().toStdString();
    }

    answers.push_back(vbOK);
    Pick(w, "Gappy");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, "Incomplete Chemical");
    EXPECT_NE(boxes[1].prompt.find("\"Gappy\""), std::string::npos) << boxes[1].prompt;
    EXPECT_EQ(w.Label4->text(), "1");
    EXPECT_EQ(w.txtChemT1Data[0]->text(), "") << "missing";
    EXPECT_EQ(w.txtChemT1Data[1]->text(), "") << "unreadable";
    EXPECT_EQ(w.txtChemT1Data[2]->text(), "2.13");

    // A whole record raises no message, so the count of boxes stays at 2.
    Pick(w, "Benzene");
    EXPECT_EQ(boxes.size(), 2u) << "a whole record says nothing";
    EXPECT_EQ(w.txtChemT1Data[0]->text(), "1780");
}

// A table without a type field holds no chemical the program can read: the
// field is named, as every missing field is, and no type is made up.
TEST_F(ChemWindow, ATableWithoutATypeFieldNamesTheField)
{
    // The table is made without the Type column, so the insert stores no type. The message comes
    // up while the window opens, hence the answer is queued before ShownWindow.
    UseTable({Type1("Benzene")}, {"Type"});
    answers.push_back(vbOK);
    frmChemProp& w = ShownWindow();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Chemical Database");
    EXPECT_NE(boxes[0].prompt.find("\"Benzene\" could not be read"), std::string::npos) << boxes[0].prompt;
    EXPECT_NE(boxes[0].prompt.find("The table has no field \"Type\"."), std::string::npos) << boxes[0].prompt;
    EXPECT_EQ(boxes[0].prompt.find("holds no type"), std::string::npos) << boxes[0].prompt;
    EXPECT_EQ(w.Label4->text(), "");
    EXPECT_EQ(w.Text1->text(), "");
}

// A record the file cannot give back is a damaged database, not a chemical
// lacking values: the user hears SQLite's reason, and Save and Delete stop
// rather than take the unread record for an identical one.
// The opened name list starts on the chemical shown, so that Enter there
// keeps it: after loading, a pick, the reload after Save, and Cancel.
TEST_F(ChemWindow, TheOpenedListStartsOnTheChemicalShown)
{
    // The table's first record is not the first name of the sorted list.
    UseTable({Type2("Zeta"), Type1("alpha", 99), Type3("Beta")});
    frmChemProp& w = ShownWindow();
    // Opens the list with the given key, presses Enter, and checks that the name and molar mass
    // shown are unchanged and that the window stays open.
    const auto expectKept = [&w](const QString& name, const QString& molarMass, OpenListKey key) {
        EXPECT_EQ(EnterInOpenedList(*w.cboChemName, key), name);
        EXPECT_EQ(w.cboChemName->currentText(), name);
        EXPECT_EQ(w.Text1->text(), molarMass) << "the record shown stays";
        EXPECT_TRUE(w.isVisible());
    };
    {
        SCOPED_TRACE("loading");
        expectKept("Zeta", "290.8", OpenListKey::F4);
    }
    {
        SCOPED_TRACE("pick");
        Pick(w, "Beta");
        expectKept("Beta", "200.6", OpenListKey::AltDown);
    }
    {
        SCOPED_TRACE("reload after Save");
        Pick(w, "alpha");
        // A new name with a new molar mass. The database-operation dialog is confirmed as it
        // opens, and after the Save the window shows Gamma with 55.
        w.cboChemName->setEditText("Gamma");
        w.Text1->setText("55");
        WhenModalOpens([] { Form<frmDatabaseOp>().cmdDB_OK->click(); });
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        ASSERT_EQ(w.cboChemName->currentText(), "Gamma");
        expectKept("Gamma", "55", OpenListKey::F4);
    }
    {
        SCOPED_TRACE("Cancel");
        Pick(w, "alpha");
        // Cancel hides the window and restores the entries from its loading, Zeta, so the window
        // is shown again before the list is tried.
        QTest::mouseClick(w.cdmCPCanc, Qt::LeftButton);
        ASSERT_EQ(w.cboChemName->currentText(), "Zeta") << "the entries of the loading are back";
        ShownWindow();
        expectKept("Zeta", "290.8", OpenListKey::AltDown);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ChemWindow, ADamagedRecordIsADatabaseErrorNotAnIncompleteChemical)
{
    UseTable({Type1("Benzene"), Type2("Lindane")});
    // The Lindane record is damaged in the file after the table is written; the first record,
    // Benzene, still loads without a message.
    ASSERT_TRUE(DamageRecord(table->path(), "Chemicals", "ChemName", "Lindane"));
    frmChemProp& w = ShownWindow();
    ASSERT_EQ(w.txtChemT1Data[0]->text(), "1780");
    ASSERT_TRUE(boxes.empty());

    answers.push_back(vbOK);
    Pick(w, "Lindane");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Chemical Database");
    EXPECT_NE(boxes[0].prompt.find("\"Lindane\""), std::string::npos) << boxes[0].prompt;
    EXPECT_NE(boxes[0].prompt.find("SQLite reports: database disk image is malformed."), std::string::npos)
        << boxes[0].prompt;
    EXPECT_EQ(boxes[0].prompt.find("filled in"), std::string::npos) << "no advice to fill in boxes";
    // The picked name stays in the combo, while the type label and every box of every type are
    // emptied.
    EXPECT_EQ(w.cboChemName->currentText(), "Lindane");
    EXPECT_EQ(w.Label4->text(), "");
    for (QLineEdit* box : {w.Text1, w.Text2, w.txtChemT1Data[0], w.txtDeltaH[1], w.txtT1HL[1], w.txtEnergy[2],
                           w.txtChemT2Data[0], w.txtT23HL[2]}) {
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString() << ": nothing of Benzene, nothing unread";
    }

    boxes.clear();
    Pick(w, "Benzene");
    EXPECT_TRUE(boxes.empty()) << "the rest of the table reads as before";
    EXPECT_EQ(w.txtChemT1Data[0]->text(), "1780");

    // Benzene's valid entries under the damaged record's name.
    w.cboChemName->setEditText("lindane");
    // The name is set to one differing only in case from the damaged record. Delete and Save each
    // stop with SQLite's reason, load neither database dialog, and leave DbOpMode empty.
    for (QPushButton* button : {w.cmdDBDel, w.cmdSave}) {
        SCOPED_TRACE(button->objectName().toStdString());
        boxes.clear();
        answers.push_back(vbOK);
        button->click();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Chemical Database");
        EXPECT_NE(boxes[0].prompt.find("operation was stopped"), std::string::npos) << boxes[0].prompt;
        EXPECT_NE(boxes[0].prompt.find("database disk image is malformed"), std::string::npos) << boxes[0].prompt;
        EXPECT_FALSE(IsLoaded<frmDatabaseOp>() || IsLoaded<frmDBMessage>());
        EXPECT_EQ(Model().DbOpMode, "");
    }
}

TEST_F(ChemWindow, OkPutsTheChemicalIntoTheModelAndMovesTheWorkflowOn)
{
    UseTable({Type1("Benzene"), Type2("Lindane")});
    // The ID step is reported accepted first. After OK, the chemical step is checked and the
    // environment button is enabled and focused.
    Form<frmMain>().Report(WorkflowEvent::IdAccepted);
    frmChemProp& w = ShownWindow();
    // Row 5 of the half-life boxes is the vegetation row, read into HalfLife[Vegetation].
    w.txtT1HL[5]->setText("333");
    w.cmdCPOK->click();
    const ModelState& m = Model();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(IsLoaded<frmChemProp>()) << "hidden, not unloaded";
    EXPECT_EQ(m.ChemName, "Benzene");
    EXPECT_EQ(m.ChemType, 1.0f);
    EXPECT_EQ(m.MolarMass, 78.11f);
    EXPECT_EQ(m.DataTempK, float(25.0 + 273.15));
    // The air-phase density is computed in double from the float temperature in kelvin, then
    // stored as float: 2938.425 / 8.314 / 298.15.
    EXPECT_EQ(m.PhaseDensity[Air][PhaseAir], float(2938.425 / 8.314 / double(float(25.0 + 273.15))));
    EXPECT_EQ(m.LogKow, 2.13f);
    EXPECT_EQ(m.HalfLife[Vegetation], 333.0f);
    EXPECT_EQ(m.HalfLife[5], 0.0f) << "the vegetation row fills cell 8";
    EXPECT_EQ(m.ActivationEnergy[Air], 10.0f);
    EXPECT_EQ(m.DbOpMode, "");
    const frmMain& main = Form<frmMain>();
    EXPECT_TRUE(main.workflow().chemicalChecked());
    EXPECT_TRUE(main.cmdEnvP->isEnabled());
    EXPECT_EQ(FocusName(main), "cmdEnvP");

    // A type-2 chemical leaves the type-1 members as they were.
    ShownWindow();
    Pick(w, "Lindane");
    w.cmdCPOK->click();
    EXPECT_EQ(m.ChemType, 2.0f);
    // KdFish takes the type-2 BCF_Fish value, 400. LogKow keeps Benzene's 2.13, and the water
    // half-life keeps the stored 1e11.
    EXPECT_EQ(m.KdFish, 400.0);
    EXPECT_EQ(m.LogKow, 2.13f);
    EXPECT_EQ(m.HalfLife[Water], 1e11f);
}

TEST_F(ChemWindow, CancelBringsBackTheEntriesOfTheLastSnapshot)
{
    UseTable({Type1("Benzene"), Type2("Lindane")});
    Form<frmMain>().Report(WorkflowEvent::IdAccepted);
    frmChemProp& w = ShownWindow();
    w.Text1->setText("2.5");
    w.txtChemT1Data[0]->setText("123456789");
    w.txtEnergy[3]->setText("");
    w.txtT1HL[1]->setText("2e11");  // negligible
    // Setting TakeSnapshot makes SnapshotChemForm record the current entries, and the call clears
    // the flag afterwards.
    Model().TakeSnapshot = true;
    SnapshotChemForm();
    EXPECT_FALSE(*Model().TakeSnapshot);

    // Three Cancels in a row each restore the same snapshot and leave RestoreSnapshot at 0.
    for (int cancel = 1; cancel <= 3; ++cancel) {
        SCOPED_TRACE(cancel);
        ShownWindow();
        // Each round picks Lindane and edits it before cancelling, so the restore always has
        // something to undo.
        Pick(w, "Lindane");
        w.Text1->setText("77");
        w.cdmCPCanc->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(Model().RestoreSnapshot, 0);
        EXPECT_EQ(w.cboChemName->currentText(), "Benzene");
        EXPECT_EQ(w.Label4->text(), "1");
        EXPECT_EQ(w.Text1->text(), "2.5");
        // 123456789 comes back in seven significant digits as 1.234568E+08, and the emptied energy
        // box comes back as 0.
        EXPECT_EQ(w.txtChemT1Data[0]->text(), "1.234568E+08");
        EXPECT_EQ(w.txtEnergy[3]->text(), "0");
        EXPECT_TRUE(w.chkT1HL[1]->isChecked());
        EXPECT_FALSE(w.FrameType1->isHidden());
        EXPECT_TRUE(w.FrameType2->isHidden() && w.fmHLT23->isHidden());
        EXPECT_EQ(w.txtChemT2Data[4]->text(), "400") << "the other type's boxes keep their texts";
    }
    EXPECT_FALSE(Form<frmMain>().workflow().chemicalChecked()) << "Cancel accepts nothing";
}

// The reload after a database operation writes the model; the desktop then
// hides and shows the window (its owner minimised and restored). Cancel
// still gives back what the main window found when it opened the window.
TEST_F(ChemWindow, CancelAfterTheDesktopShowedTheWindowAgainGivesBackTheOpening)
{
    UseTable({Type1("Benzene", 78.11), Type1("Phenol", 94.11)});
    frmMain& main = Form<frmMain>();
    main.Report(WorkflowEvent::IdAccepted);
    // The first visit picks Phenol and accepts it, so the model holds its molar mass, 94.11.
    WhenModalOpens([] {
        frmChemProp& w = Form<frmChemProp>();
        Pick(w, "Phenol");
        w.cmdCPOK->click();
    });
    main.cmdChemP_Click();
    ASSERT_EQ(Model().MolarMass, 94.11f);

    // The second visit deletes a name the table lacks. The reload after it writes the table's
    // first record, Benzene, into the model. Then the desktop hides and shows the window, and
    // Cancel is clicked.
    WhenModalOpens([this] {
        frmChemProp& w = Form<frmChemProp>();
        w.cboChemName->setEditText(QStringLiteral("Not stored"));
        WhenModalOpens([] { Form<frmDatabaseOp>().cmdDB_OK->click(); });
        w.cmdDBDel->click();
        EXPECT_EQ(Model().MolarMass, 78.11f) << "the reload of the table's first record";
        ShownAgainByTheDesktop(w);
        EXPECT_TRUE(w.isVisible()) << "still open";
        w.cdmCPCanc->click();
    });
    main.cmdChemP_Click();
    const frmChemProp& w = Form<frmChemProp>();
    EXPECT_FALSE(w.isVisible());
    // Both the window and the model return to Phenol, the state found when the window was opened.
    EXPECT_EQ(w.cboChemName->currentText(), QStringLiteral("Phenol"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("94.11"));
    EXPECT_EQ(Model().ChemName, "Phenol");
    EXPECT_EQ(Model().MolarMass, 94.11f);
}

// What the window shows a user: the name, the type, the frames up, and the
// value of every box and tick in them (a restore may write a value in
// another form: 1E+11 for 100000000000).
std::vector<std::string> Shown(const frmChemProp& w)
{
    // The name and type label come first, then each frame's hidden or shown state.
    std::vector<std::string> shown{w.cboChemName->currentText().toStdString(), w.Label4->text().toStdString()};
    for (const QGroupBox* frame : {w.FrameType1, w.FrameType2, w.FrameType3, w.fmHLT1, w.fmHLT23}) {
        shown.push_back(frame->objectName().toStdString() + (frame->isHidden() ? " hidden" : " shown"));
    }
    for (const QLineEdit* box : w.findChildren<QLineEdit*>()) {
        // The combo's own line edit and boxes of hidden frames are left out. Each value goes
        // through LeadingNumber and DefaultText as a float, so 100000000000 and 1E+11 give the
        // same entry, and unreadable text gives -1.
        if (box != w.cboChemName->lineEdit() && box->isVisibleTo(&w)) {
            const float value = static_cast<float>(LeadingNumber(box->text().toStdString()).value_or(-1));
            shown.push_back(box->objectName().toStdString() + "=" + DefaultText(value));
        }
    }
    for (const QCheckBox* tick : w.findChildren<QCheckBox*>()) {
        if (tick->isVisibleTo(&w)) {
            shown.push_back(tick->objectName().toStdString() + (tick->isChecked() ? " on" : " off"));
        }
    }
    return shown;
}

// A user's second thoughts, through the main window: a change accepted with
// OK, the window opened again, changed once more and cancelled.
struct SecondThoughtCase {
    // Names the case in the trace. accepted and dropped act on the open window, and changed reads
    // the control they touch.
    const char* label;
    std::function<void(frmChemProp&)> accepted;  // then OK
    std::function<void(frmChemProp&)> dropped;   // then Cancel
    std::function<QString(const frmChemProp&)> changed;
    QString changedText;  // what the changed control shows after Cancel
};

// Focuses with a mouse reason, replaces the whole text by key clicks and ends with Tab, so the
// edit finishes as it would for a user typing.
void Retype(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

TEST_F(ChemWindow, CancelAfterAnAcceptedChangeGivesThatChangeBack)
{
    UseTable({Type1("Benzene", 78.11), Type2("Lindane")});
    const std::vector<SecondThoughtCase> cases = {
        {"molar mass", [](frmChemProp& w) { Retype(w.Text1, "100"); }, [](frmChemProp& w) { Retype(w.Text1, "200"); },
         [](const frmChemProp& w) { return w.Text1->text(); }, "100"},
        {"a half-life, then a negligible one", [](frmChemProp& w) { Retype(w.txtT1HL[2], "333"); },
         [](frmChemProp& w) { Retype(w.txtT1HL[2], "2E+11"); },
         [](const frmChemProp& w) { return w.txtT1HL[2]->text(); }, "333"},
        {"another chemical, then the first again", [](frmChemProp& w) { Pick(w, "Lindane"); },
         [](frmChemProp& w) { Pick(w, "Benzene"); }, [](const frmChemProp& w) { return w.Label4->text(); }, "2"},
    };
    frmMain& main = Form<frmMain>();
    main.Report(WorkflowEvent::IdAccepted);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Arms the change for when the modal window opens and clicks the main window's button to open
    // it. It then checks that the chemical window is hidden and waits until the main window is
    // active again.
    const auto openAndDo = [&main](const std::function<void(frmChemProp&)>& change, bool ok) {
        WhenModalOpens([&change, ok] {
            frmChemProp& w = Form<frmChemProp>();
            // Waits for the chemical window to become active so the key clicks reach it.
            ASSERT_TRUE(QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }));
            change(w);
            QTest::mouseClick(ok ? w.cmdCPOK : w.cdmCPCanc, Qt::LeftButton);
        });
        QTest::mouseClick(main.cmdChemP, Qt::LeftButton);
        ASSERT_FALSE(Form<frmChemProp>().isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&main] { return QApplication::activeWindow() == &main; }));
    };
    for (const SecondThoughtCase& c : cases) {
        SCOPED_TRACE(c.label);
        openAndDo(c.accepted, true);
        const frmChemProp& w = Form<frmChemProp>();
        // The accepted window and model are recorded, so the cancelled second change must give
        // back exactly them.
        const std::vector<std::string> accepted = Shown(w);
        const ModelState acceptedModel = Model();

        openAndDo(c.dropped, false);
        // The control the dropped change touched shows the accepted value again.
        EXPECT_EQ(c.changed(w), c.changedText);
        EXPECT_EQ(Shown(w), accepted);
        EXPECT_EQ(Model().ChemName, acceptedModel.ChemName);
        EXPECT_EQ(Model().ChemType, acceptedModel.ChemType);
        EXPECT_EQ(Model().MolarMass, acceptedModel.MolarMass);
        EXPECT_EQ(Model().HalfLife, acceptedModel.HalfLife);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ChemWindow, NegligibleBoxesKeepTheTypedTextAndMoveTheFocus)
{
    UseTable({Type1("Benzene")});
    frmChemProp& w = ShownWindow();

    // Ticking shows 1.00E+11 and moves the focus to the next row. Clearing gives back the typed
    // 100 and returns the focus.
    w.txtT1HL[2]->setText("100");
    w.chkT1HL[2]->setChecked(true);
    EXPECT_EQ(w.txtT1HL[2]->text(), "1.00E+11");
    EXPECT_EQ(FocusName(w), "txtT1HL(3)");
    w.chkT1HL[2]->setChecked(false);
    EXPECT_EQ(w.txtT1HL[2]->text(), "100");
    EXPECT_EQ(FocusName(w), "txtT1HL(2)");

    w.chkT1HL[5]->setChecked(true);
    EXPECT_EQ(FocusName(w), "txtT1HL(1)") << "from row 5 to row 1";

    // Typing 2e11 ticks the box by itself and shows 1.00E+11.
    w.txtT1HL[4]->setText("2e11");
    EXPECT_TRUE(w.chkT1HL[4]->isChecked());
    EXPECT_EQ(w.txtT1HL[4]->text(), "1.00E+11");
    w.chkT1HL[4]->setChecked(false);
    EXPECT_FALSE(w.chkT1HL[4]->isChecked()) << "the kept 2e11 is no value below the bound to give back";
    EXPECT_EQ(w.txtT1HL[4]->text(), "");
    EXPECT_EQ(FocusName(w), "txtT1HL(4)") << "to be filled";

    // 99999999999 lies just below 1e11, so the box stays clear and the text unchanged.
    w.txtT1HL[3]->setText("99999999999");
    EXPECT_FALSE(w.chkT1HL[3]->isChecked());
    EXPECT_EQ(w.txtT1HL[3]->text(), "99999999999");

    // While the new-chemical dialog is up, nothing moves the focus.
    frmNewChem& dialog = Form<frmNewChem>();
    dialog.show();
    w.txtT1HL[1]->setFocus();
    const QWidget* before = w.focusWidget();
    // Ticking and clearing while the dialog is shown leave the focus where it was.
    w.chkT1HL[3]->setChecked(true);
    w.chkT1HL[3]->setChecked(false);
    EXPECT_EQ(w.focusWidget(), before);
}

// A record loaded with a negligible row offers nothing of the chemical shown
// before: clearing its Negligible box leaves the half-life box empty. That
// holds whether the row was clear or already ticked, by a pick or by the
// reload after a database operation.
TEST_F(ChemWindow, ClearingANegligibleRowAfterALoadLeavesItsBoxEmpty)
{
    Row first = Type2("Lindane");
    first.values["HLWater_h"] = 170;  // clear before the pick
    first.values["HLSoil_h"] = 1e11;  // ticked before the pick
    Row negligible = Type2("Mirex");
    negligible.values["HLWater_h"] = 1e11;
    negligible.values["HLSoil_h"] = 1e11;
    UseTable({first, negligible});
    frmChemProp& w = ShownWindow();
    ASSERT_EQ(w.txtT23HL[2]->text(), "170");
    ASSERT_TRUE(w.chkT23HL[3]->isChecked());
    // The soil row keeps a text of Lindane's to give back, then is ticked again.
    const auto keepSoilText = [&w](const char* text) {
        w.chkT23HL[3]->setChecked(false);
        w.txtT23HL[3]->setText(QString::fromLatin1(text));
        w.chkT23HL[3]->setChecked(true);
    };
    keepSoilText("55");

    // Mirex has both rows negligible. After the pick, clearing either row shows an empty box, not
    // Lindane's 170 or the 55 kept in soil.
    Pick(w, "Mirex");
    for (int row : {2, 3}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(w.chkT23HL[row]->isChecked());
        EXPECT_EQ(w.txtT23HL[row]->text(), "100000000000");
        w.chkT23HL[row]->setChecked(false);
        EXPECT_EQ(w.txtT23HL[row]->text(), "") << "nothing of Lindane";
        EXPECT_FALSE(w.chkT23HL[row]->isChecked());
    }

    // The reload after a database operation is a load too: it shows the
    // first record, Lindane, whose soil row was ticked already.
    Pick(w, "Lindane");
    keepSoilText("66");
    // A default DbOpOutcome triggers the reload, which shows the table's first record with its
    // soil row already ticked.
    w.ReloadAfterDatabaseOp(DbOpOutcome{});
    ASSERT_EQ(w.cboChemName->currentText(), "Lindane");
    ASSERT_TRUE(w.chkT23HL[3]->isChecked());
    w.chkT23HL[3]->setChecked(false);
    EXPECT_EQ(w.txtT23HL[3]->text(), "");
}

// The shipped metals store 1E+11, "100000000000", in every half-life: wider
// than its box, which shows the start of it however it came to hold it.
TEST_F(ChemWindow, HalfLifeBoxesShowTheStartOfTheNegligibleValue)
{
    // A type-2 row with all five half-lives at 1e11.
    const auto metal = [](const char* name) {
        Row row = Type2(QString::fromUtf8(name));
        for (const char* field : {"HLAir_h", "HLWater_h", "HLSoil_h", "HLSed_h", "HLVeg_h"}) {
            row.values[QString::fromLatin1(field)] = 1e11;
        }
        return row;
    };
    UseTable({Type1("Benzene"), metal("Lead (Pb2+)"), metal("Cadmium (Cd2+)")});
    frmChemProp& w = ShownWindow();
    const auto expectStartShown = [&w](const char* when) {
        SCOPED_TRACE(when);
        for (int row = 1; row <= 5; ++row) {
            ASSERT_EQ(w.txtT23HL[row]->text(), "100000000000");
            EXPECT_TRUE(w.chkT23HL[row]->isChecked());
            // Each row must also stay ticked and show the beginning of its text.
            EXPECT_TRUE(ShowsStartOfText(*w.txtT23HL[row]));
        }
    };
    Pick(w, "Lead (Pb2+)");
    expectStartShown("Lead picked");
    Pick(w, "Cadmium (Cd2+)");
    expectStartShown("Cadmium picked after Lead: the same texts again");

    // Tabbing from the row-1 Negligible box goes to the row-2 half-life box, then on out of it.
    w.chkT23HL[1]->setFocus();
    QTest::keyClick(w.chkT23HL[1], Qt::Key_Tab);
    ASSERT_EQ(FocusName(w), "txtT23HL(2)");
    QTest::keyClick(w.txtT23HL[2], Qt::Key_Tab);
    expectStartShown("a box tabbed through");

    // The pick happens while the window is hidden, so the texts are set before the window is shown
    // again.
    w.hide();
    Pick(w, "Lead (Pb2+)");
    ShownWindow();
    expectStartShown("filled while hidden, then shown");
}

TEST_F(ChemWindow, ArrowKeysFollowTheTypeShown)
{
    UseTable({Type1("Benzene"), Type2("Lindane")});
    frmChemProp& w = ShownWindow();
    const struct {
        const char* chemical;
        QWidget* (*from)(frmChemProp&);
        Qt::Key key;
        const char* to;
    } cases[] = {
        {"Benzene", [](frmChemProp& f) -> QWidget* { return f.Text1; }, Qt::Key_Up, "cboChemName"},
        {"Benzene", [](frmChemProp& f) -> QWidget* { return f.Text2; }, Qt::Key_Down, "txtT1HL(1)"},
        {"Benzene", [](frmChemProp& f) -> QWidget* { return f.txtEnergy[5]; }, Qt::Key_Down, "txtChemT1Data(0)"},
        {"Benzene", [](frmChemProp& f) -> QWidget* { return f.txtDeltaH[1]; }, Qt::Key_Down, "cmdCPOK"},
        {"Lindane", [](frmChemProp& f) -> QWidget* { return f.Text2; }, Qt::Key_Down, "txtT23HL(1)"},
        {"Lindane", [](frmChemProp& f) -> QWidget* { return f.txtT23HL[5]; }, Qt::Key_Down, "txtChemT2Data(0)"},
        {"Lindane", [](frmChemProp& f) -> QWidget* { return f.txtChemT2Data[0]; }, Qt::Key_Up, "txtT23HL(5)"},
    };
    // Each case picks the chemical, focuses the start control and presses the key. Down leads from
    // Text2 to the first half-life box of the shown type, from the last half-life or energy box to
    // the first data box, and from the last enthalpy box to OK.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chemical) + " to " + c.to);
        Pick(w, c.chemical);
        QWidget* from = c.from(w);
        from->setFocus();
        QTest::keyClick(from, c.key);
        EXPECT_EQ(FocusName(w), c.to);
    }
}

}  // namespace
