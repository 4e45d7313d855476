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

// The two windows that take half-lives by the same rules.
struct Place {
    const char* name;
    bool dialog;
};
const Place Places[] = {{"chemical window", false}, {"new-chemical dialog", true}};

// A half-life column where it is typed in: its boxes, the texts clearing a
// Negligible box gives back, and the window that holds it.
struct TypingColumn {
    std::array<QLineEdit*, 6>& halfLives;
    std::array<QCheckBox*, 6>& negligible;
    std::array<std::string, 6>& kept;
    QWidget& window;
};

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

    // Runs `steps` in the half-life column of `type`: in the chemical window
    // showing a chemical of that type, or in the new-chemical dialog opened
    // from it with every box filled so that OK takes it (half-lives 170 h).
    // The dialog is cancelled where the steps leave it up.
    void InColumn(const Place& place, int type, const std::function<void(const TypingColumn&)>& steps)
    {
        if (!place.dialog) {
            frmChemProp& w = WindowShowing(type);
            steps({type == 1 ? w.txtT1HL : w.txtT23HL, type == 1 ? w.chkT1HL : w.chkT23HL, w.HLText, w});
            return;
        }
        frmChemProp& w = ShownWindow();
        WhenModalOpens([&] {
            frmNewChem& d = Form<frmNewChem>();
            QApplication::setActiveWindow(&d);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            FillForOk(d, type);
            steps({type == 1 ? d.txtT1HL : d.txtT23HL, type == 1 ? d.chkT1HL : d.chkT23HL, d.SavedHalfLifeText, d});
            if (d.isVisible()) {
                d.cmdNC_Canc->click();
            }
        });
        w.cmdNewChem->click();
    }

    static void FillForOk(frmNewChem& d, int type)
    {
        (type == 1 ? d.optType1 : d.optType2)->setChecked(true);
        d.Text1->setText("Typed by hand");
        d.txtMolMass[type]->setText("100");
        d.txtDatTemp[type]->setText("25");
        if (type == 1) {
            for (QLineEdit* box : {d.Text4, d.Text5, d.Text6, d.Text7, d.txtDeltaH[0], d.txtDeltaH[1]}) {
                box->setText("1");
            }
        } else {
            for (QLineEdit* box : d.txtChemT2Data) {
                box->setText("1");
            }
        }
        for (int row = 1; row <= 5; ++row) {
            (type == 1 ? d.txtT1HL : d.txtT23HL)[row]->setText("170");
            if (type == 1) {
                d.txtEnergy[row]->setText("30");
            }
        }
    }

    // Click into the box, select all, type the value key by key.
    static void TypeOver(QLineEdit* box, const QString& keys)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(box->hasFocus());
        PressKeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
        PressKeysIntoFocus(keys);
    }
};

// Typed into the air box, then OK by Enter with the typing not yet judged:
// OK takes the value as leaving the box would, and the water box keeps its
// 170. What the dialog takes, the chemical window's OK hands on.
TEST_F(HalfLifeTyping, AValueReachingTheBoundTicksOnlyOnceTypingIsDone)
{
    const struct {
        const char* typed;
        bool negligible;
        const char* shown;
    } cases[] = {
        {"100000000000.5", true, "1.00E+11"},
        {"1000000000000", true, "1.00E+11"},
        {"2e11", true, "1.00E+11"},
        {"99999999999", false, "99999999999"},
    };
    for (const Place& place : Places) {
        for (const Column& column : Columns) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(place.name) + ", " + column.name + ", typed " + c.typed);
                if (place.dialog) {
                    answers.push_back(vbOK);  // "add it to the database with Save"
                }
                InColumn(place, column.type, [&](const TypingColumn& at) {
                    TypeOver(at.halfLives[1], QString::fromLatin1(c.typed));
                    EXPECT_EQ(at.halfLives[1]->text(), QString::fromLatin1(c.typed)) << "every key in the box typed in";
                    EXPECT_FALSE(at.negligible[1]->isChecked()) << "not judged while typing";
                    EXPECT_EQ(at.halfLives[2]->text(), "170");

                    PressKeyIntoFocus(Qt::Key_Return);
                    EXPECT_FALSE(at.window.isVisible()) << "OK took it";
                    EXPECT_EQ(at.negligible[1]->isChecked(), c.negligible);
                    EXPECT_EQ(at.halfLives[1]->text(), QString::fromLatin1(c.shown));
                    EXPECT_EQ(at.kept[1], c.typed) << "the whole typed text is kept, not a part of it";
                    EXPECT_EQ(at.halfLives[2]->text(), "170");
                });
                ASSERT_EQ(boxes.size(), place.dialog ? 1u : 0u);
                frmChemProp& w = Form<frmChemProp>();
                if (place.dialog) {
                    EXPECT_EQ(boxes[0].prompt, Model().Messages.MsgAddChemPermanently);
                    w.cmdCPOK->click();
                }
                EXPECT_FALSE(w.isVisible()) << "the chemical window's OK took it";
                EXPECT_EQ(Negligible(w, column.type, 1)->isChecked(), c.negligible);
                EXPECT_EQ(Model().HalfLife[Air], float(Typed(c.shown)));
                EXPECT_EQ(Model().HalfLife[Water], float(Typed("170")));
                boxes.clear();
            }
        }
    }
}

// A typed number too large for any half-life is not turned into 1.00E+11:
// OK, pressed by Enter, refuses it with the field checks' message.
TEST_F(HalfLifeTyping, ANumberTooLargeToReadGetsItsMessage)
{
    for (const Place& place : Places) {
        for (const Column& column : Columns) {
            for (const char* typed : {"1E+400", "5E+38"}) {
                SCOPED_TRACE(std::string(place.name) + ", " + column.name + ", typed " + typed);
                InColumn(place, column.type, [&](const TypingColumn& at) {
                    TypeOver(at.halfLives[1], QString::fromLatin1(typed));
                    answers.push_back(vbOK);
                    PressKeyIntoFocus(Qt::Key_Return);
                    ASSERT_EQ(boxes.size(), 1u);
                    EXPECT_EQ(boxes[0].title, Model().Messages.TitleOutsideBounds);
                    EXPECT_EQ(boxes[0].prompt, Model().Messages.MsgExponentTooLarge);
                    EXPECT_TRUE(at.window.isVisible());
                    EXPECT_FALSE(at.negligible[1]->isChecked());
                    EXPECT_EQ(at.halfLives[2]->text(), "170");
                });
                Form<frmChemProp>().hide();
                boxes.clear();
            }
        }
    }
}

// A Negligible box ticked by a typed value at or above the bound clears when
// the user clears it, by the mouse or the space bar; with no value below the
// bound to give back, the half-life box is left empty to be filled.
TEST_F(HalfLifeTyping, ClearingABoxTickedByATypedValueClearsIt)
{
    const struct {
        const char* name;
        void (*toggle)(QCheckBox*);
    } clearings[] = {
        {"mouse", [](QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton); }},
        {"space bar", [](QCheckBox*) { PressKeyIntoFocus(Qt::Key_Space); }},
    };
    for (const Place& place : Places) {
        for (const Column& column : Columns) {
            for (const auto& clearing : clearings) {
                for (const char* typed : {"2e11", "1E+11"}) {
                    SCOPED_TRACE(std::string(place.name) + ", " + column.name + ", typed " + typed + ", cleared by " +
                                 clearing.name);
                    InColumn(place, column.type, [&](const TypingColumn& at) {
                        TypeOver(at.halfLives[1], QString::fromLatin1(typed));
                        PressKeyIntoFocus(Qt::Key_Tab);
                        ASSERT_TRUE(at.negligible[1]->hasFocus()) << "Tab goes on to the row's Negligible box";
                        ASSERT_TRUE(at.negligible[1]->isChecked());
                        ASSERT_EQ(at.halfLives[1]->text(), "1.00E+11");

                        clearing.toggle(at.negligible[1]);
                        EXPECT_FALSE(at.negligible[1]->isChecked());
                        EXPECT_EQ(at.halfLives[1]->text(), "");
                        EXPECT_EQ(at.halfLives[2]->text(), "170");
                    });
                    Form<frmChemProp>().hide();
                    EXPECT_TRUE(boxes.empty());
                }
            }
        }
    }
}

// Typing a value at the bound and then clicking the row's Negligible box:
// leaving the box by that click ticks it, and the click does not clear what
// the user meant to tick. In the chemical window the focus goes on to the
// next row, as after any tick by the mouse.
TEST_F(HalfLifeTyping, ClickingNegligibleRightAfterTypingAValueAtTheBoundLeavesItTicked)
{
    for (const Place& place : Places) {
        for (const Column& column : Columns) {
            SCOPED_TRACE(std::string(place.name) + ", " + column.name);
            InColumn(place, column.type, [&](const TypingColumn& at) {
                TypeOver(at.halfLives[1], QStringLiteral("5e11"));
                QTest::mouseClick(at.negligible[1], Qt::LeftButton);
                EXPECT_TRUE(at.negligible[1]->isChecked());
                EXPECT_EQ(at.halfLives[1]->text(), "1.00E+11");
                EXPECT_EQ(at.kept[1], "5e11");
                EXPECT_FALSE(at.negligible[1]->isDown());
                if (!place.dialog) {
                    EXPECT_TRUE(at.halfLives[2]->hasFocus());
                }
                // The next click is the user's own: it clears.
                QTest::mouseClick(at.negligible[1], Qt::LeftButton);
                EXPECT_FALSE(at.negligible[1]->isChecked());
                EXPECT_EQ(at.halfLives[1]->text(), "");
            });
            Form<frmChemProp>().hide();
            EXPECT_TRUE(boxes.empty());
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
    const Place& dialog = Places[1];
    for (const Column& column : Columns) {
        SCOPED_TRACE(column.name);
        answers.push_back(vbOK);  // "add it to the database with Save"
        InColumn(dialog, column.type, [&](const TypingColumn& at) {
            // Left by Tab: judged then.
            QTest::mouseClick(at.halfLives[1], Qt::LeftButton);
            PressKeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
            PressKeysIntoFocus(QStringLiteral("1000000000000"));
            EXPECT_EQ(at.halfLives[1]->text(), "1000000000000");
            EXPECT_FALSE(at.negligible[1]->isChecked());
            PressKeyIntoFocus(Qt::Key_Tab);
            EXPECT_TRUE(at.negligible[1]->isChecked());
            EXPECT_EQ(at.halfLives[1]->text(), "1.00E+11");
            // Judged by OK (Enter) with the focus still in the box.
            QTest::mouseClick(at.halfLives[2], Qt::LeftButton);
            PressKeyIntoFocus(Qt::Key_A, Qt::ControlModifier);
            PressKeysIntoFocus(QStringLiteral("100000000000.5"));
            EXPECT_EQ(at.halfLives[2]->text(), "100000000000.5");
            EXPECT_EQ(at.halfLives[3]->text(), "170");
            PressKeyIntoFocus(Qt::Key_Return);
        });
        frmChemProp& w = Form<frmChemProp>();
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
