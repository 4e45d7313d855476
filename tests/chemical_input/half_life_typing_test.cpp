// Half-lives typed key by key, in the chemical window and the new-chemical
// dialog, in both half-life columns: every key stays in the box it was typed
// in, a value at the negligible bound ticks its Negligible box once its typing
// is done, and what OK accepts is what was typed.
#include <QCheckBox>
#include <QRadioButton>

#include "chem_window_test.h"
#include "chemical_input/frmNewChem.h"
#include "support/key_by_key.h"
#include "support/typed_value.h"

namespace {
using chem_fixture::Row;
using chem_fixture::Type1;

// Water 170 h in both columns: the box below the air box, which the keys
// of a ticking air box reached.
Row Type1Chemical() { return Type1("Benzene"); }
Row Type2Chemical()
{
    Row row = chem_fixture::Type2("Lindane");
    row.values["HLWater_h"] = 170;
    return row;
}

struct Column {
    const char* name;
    int type;
};
const Column Columns[] = {{"type-1 column", 1}, {"type-2/3 column", 2}};

class HalfLifeTyping : public ChemWindowTest {
protected:
    void SetUp() override
    {
        ChemWindowTest::SetUp();
        UseTable({Type1Chemical(), Type2Chemical()});
    }

    frmChemProp& WindowShowing(int type)
    {
        frmChemProp& w = ShownWindow();
        Pick(w, type == 1 ? "Benzene" : "Lindane");
        return w;
    }

    static QLineEdit* HalfLife(frmChemProp& w, int type, int row) { return type == 1 ? w.txtT1HL[row] : w.txtT23HL[row]; }
    static QCheckBox* Negligible(frmChemProp& w, int type, int row) { return type == 1 ? w.chkT1HL[row] : w.chkT23HL[row]; }

    // Click into the box, select all, type the value key by key.
    static void TypeOver(QLineEdit* box, const QString& keys)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(box->hasFocus());
        PressKeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
        PressKeysIntoFocus(keys);
    }
};

// Typed into the air box, then OK by Enter: the water box keeps its 170.
TEST_F(HalfLifeTyping, AValueReachingTheBoundTicksOnlyOnceTypingIsDone)
{
    for (const Column& column : Columns) {
        for (const char* typed : {"100000000000.5", "1000000000000", "2e11"}) {
            SCOPED_TRACE(std::string(column.name) + ", typed " + typed);
            frmChemProp& w = WindowShowing(column.type);
            QLineEdit* air = HalfLife(w, column.type, 1);
            TypeOver(air, QString::fromLatin1(typed));
            EXPECT_EQ(air->text(), QString::fromLatin1(typed)) << "every key in the box typed in";
            EXPECT_FALSE(Negligible(w, column.type, 1)->isChecked()) << "not judged while typing";
            EXPECT_EQ(HalfLife(w, column.type, 2)->text(), "170");

            PressKeyIntoFocus(Qt::Key_Return);
            EXPECT_TRUE(boxes.empty());
            EXPECT_FALSE(w.isVisible()) << "OK accepted it";
            EXPECT_TRUE(Negligible(w, column.type, 1)->isChecked());
            EXPECT_EQ(air->text(), "1.00E+11");
            EXPECT_EQ(w.HLText[1], typed) << "the typed text is what clearing the box gives back";
            EXPECT_EQ(HalfLife(w, column.type, 2)->text(), "170");
            EXPECT_EQ(Model().HalfLife[Air], float(Typed("1E+11")));
            EXPECT_EQ(Model().HalfLife[Water], float(Typed("170")));
            boxes.clear();
        }
    }
}

// A typed number too large for any half-life is not turned into 1.00E+11:
// OK refuses it with the field checks' message.
TEST_F(HalfLifeTyping, ANumberTooLargeToReadGetsItsMessage)
{
    for (const Column& column : Columns) {
        for (const char* typed : {"1E+400", "5E+38"}) {
            SCOPED_TRACE(std::string(column.name) + ", typed " + typed);
            frmChemProp& w = WindowShowing(column.type);
            QLineEdit* air = HalfLife(w, column.type, 1);
            TypeOver(air, QString::fromLatin1(typed));
            answers.push_back(vbOK);
            PressKeyIntoFocus(Qt::Key_Return);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, Model().Messages.TitleOutsideBounds);
            EXPECT_EQ(boxes[0].prompt, Model().Messages.MsgExponentTooLarge);
            EXPECT_TRUE(w.isVisible());
            EXPECT_FALSE(Negligible(w, column.type, 1)->isChecked());
            EXPECT_EQ(HalfLife(w, column.type, 2)->text(), "170");
            boxes.clear();
        }
    }
}

// Leaving the box by the Down key judges it; the next keys go where the user
// moved, not where a tick would send them.
TEST_F(HalfLifeTyping, LeavingTheBoxJudgesItAndTheNextKeysGoWhereTheUserWent)
{
    for (const Column& column : Columns) {
        SCOPED_TRACE(column.name);
        frmChemProp& w = WindowShowing(column.type);
        QLineEdit* air = HalfLife(w, column.type, 1);
        TypeOver(air, QStringLiteral("3e11"));
        PressKeyIntoFocus(Qt::Key_Down);
        EXPECT_TRUE(Negligible(w, column.type, 1)->isChecked());
        EXPECT_EQ(air->text(), "1.00E+11");
        // Down from the air half-life: its activation energy, or the water half-life.
        QLineEdit* below = column.type == 1 ? w.txtEnergy[1] : w.txtT23HL[2];
        EXPECT_EQ(FocusName(w), below->objectName().toStdString());
        PressKeysIntoFocus(QStringLiteral("45"));
        EXPECT_EQ(below->text(), "45");
        EXPECT_EQ(air->text(), "1.00E+11");
        w.hide();
    }
}

// Ticking with the space bar or the mouse still sends the focus on to the
// next row's half-life box, and typing below the bound into a ticked box
// clears it without moving the cursor.
TEST_F(HalfLifeTyping, TickingByKeyOrMouseMovesTheFocusAndTypingBelowClears)
{
    for (const Column& column : Columns) {
        SCOPED_TRACE(column.name);
        frmChemProp& w = WindowShowing(column.type);
        QCheckBox* soil = Negligible(w, column.type, 3);
        soil->setFocus(Qt::TabFocusReason);
        PressKeyIntoFocus(Qt::Key_Space);
        EXPECT_TRUE(soil->isChecked());
        EXPECT_EQ(HalfLife(w, column.type, 3)->text(), "1.00E+11");
        EXPECT_EQ(FocusName(w), HalfLife(w, column.type, 4)->objectName().toStdString());

        QTest::mouseClick(Negligible(w, column.type, 4), Qt::LeftButton);
        EXPECT_TRUE(Negligible(w, column.type, 4)->isChecked());
        EXPECT_EQ(FocusName(w), HalfLife(w, column.type, 5)->objectName().toStdString());

        // Into the ticked soil box: Home, then "-" makes it -1.00E+11.
        QLineEdit* soilBox = HalfLife(w, column.type, 3);
        QTest::mouseClick(soilBox, Qt::LeftButton);
        PressKeyIntoFocus(Qt::Key_Home);
        PressKeysIntoFocus(QStringLiteral("-2"));
        EXPECT_FALSE(soil->isChecked());
        EXPECT_EQ(soilBox->text(), "-21.00E+11") << "the keys stay where the cursor was";
        w.hide();
    }
}

// The new-chemical dialog moves no focus; its keys stay in their box too.
TEST_F(HalfLifeTyping, TheNewChemicalDialogJudgesTypedValuesWhenLeftOrOnOk)
{
    for (const Column& column : Columns) {
        SCOPED_TRACE(column.name);
        frmChemProp& w = ShownWindow();
        WhenModalOpens([&] {
            frmNewChem& d = Form<frmNewChem>();
            QApplication::setActiveWindow(&d);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            (column.type == 1 ? d.optType1 : d.optType2)->setChecked(true);
            d.Text1->setText("Typed by hand");
            const int t = column.type;
            d.txtMolMass[t]->setText("100");
            d.txtDatTemp[t]->setText("25");
            if (t == 1) {
                for (QLineEdit* box : {d.Text4, d.Text5, d.Text6, d.Text7, d.txtDeltaH[0], d.txtDeltaH[1]}) {
                    box->setText("1");
                }
            } else {
                for (QLineEdit* box : d.txtChemT2Data) {
                    box->setText("1");
                }
            }
            auto& halfLives = t == 1 ? d.txtT1HL : d.txtT23HL;
            auto& ticks = t == 1 ? d.chkT1HL : d.chkT23HL;
            for (int row = 1; row <= 5; ++row) {
                halfLives[row]->setText("170");
                if (t == 1) {
                    d.txtEnergy[row]->setText("30");
                }
            }
            // Left by Tab: judged then.
            QTest::mouseClick(halfLives[1], Qt::LeftButton);
            PressKeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
            PressKeysIntoFocus(QStringLiteral("1000000000000"));
            EXPECT_EQ(halfLives[1]->text(), "1000000000000");
            EXPECT_FALSE(ticks[1]->isChecked());
            PressKeyIntoFocus(Qt::Key_Tab);
            EXPECT_TRUE(ticks[1]->isChecked());
            EXPECT_EQ(halfLives[1]->text(), "1.00E+11");
            // Judged by OK (Enter) with the focus still in the box.
            QTest::mouseClick(halfLives[2], Qt::LeftButton);
            PressKeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
            PressKeysIntoFocus(QStringLiteral("100000000000.5"));
            EXPECT_EQ(halfLives[2]->text(), "100000000000.5");
            EXPECT_EQ(halfLives[3]->text(), "170");
            answers.push_back(vbOK);  // "add it to the database with Save"
            PressKeyIntoFocus(Qt::Key_Return);
        });
        w.cmdNewChem->click();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].prompt, Model().Messages.MsgAddChemPermanently);
        for (int row = 1; row <= 2; ++row) {
            EXPECT_TRUE(Negligible(w, column.type, row)->isChecked()) << "row " << row;
            EXPECT_EQ(HalfLife(w, column.type, row)->text(), "1.00E+11") << "row " << row;
        }
        EXPECT_FALSE(Negligible(w, column.type, 3)->isChecked());
        EXPECT_EQ(HalfLife(w, column.type, 3)->text(), "170");
        boxes.clear();
        w.hide();
    }
}
}  // namespace
