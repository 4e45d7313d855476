// Tab and Shift+Tab through the chemical window and the new-chemical dialog
// for each type: the order of the Down key and of the page as read (each
// half-life row across, its Negligible box in its place), between the
// controls above and the buttons below.
#include <QCheckBox>
#include <QRadioButton>

#include "chem_window_test.h"
#include "chemical_input/frmNewChem.h"
#include "support/tab_walk.h"

namespace {
using chem_fixture::Type1;
using chem_fixture::Type2;
using chem_fixture::Type3;
using Names = std::vector<std::string>;

// Concatenates the lists in the order given, so the order of the parts is the order of the
// expected walk.
Names Join(std::initializer_list<Names> parts)
{
    Names joined;
    for (const Names& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// "stem(first)" .. "stem(last)".
Names Indexed(const std::string& stem, int first, int last)
{
    // Empty when first is greater than last; Indexed("txtDeltaH", 0, 1) gives "txtDeltaH(0)",
    // "txtDeltaH(1)".
    Names names;
    for (int i = first; i <= last; ++i) {
        names.push_back(stem + "(" + std::to_string(i) + ")");
    }
    return names;
}

// The half-life rows, row by row across.
Names HalfLifeRows(bool type1)
{
    // Rows run 1 to 5. Type 1 gives three names a row (the half-life box, its Negligible box, the
    // energy box), so 15 names. Types 2 and 3 share one set of controls and give two names a row,
    // so 10.
    Names names;
    for (int row = 1; row <= 5; ++row) {
        const std::string index = "(" + std::to_string(row) + ")";
        names.push_back((type1 ? "txtT1HL" : "txtT23HL") + index);
        names.push_back((type1 ? "chkT1HL" : "chkT23HL") + index);
        if (type1) {
            names.push_back("txtEnergy" + index);
        }
    }
    return names;
}

// The boxes of the type's own frame, top to bottom.
Names TypeData(int type)
{
    // Type 1 gives six names: four data boxes, then the two enthalpy boxes. Any other value gives
    // seven boxes, 0 to 6: type 2's frame for 2, and type 3's for everything else.
    if (type == 1) {
        return Join({Indexed("txtChemT1Data", 0, 3), Indexed("txtDeltaH", 0, 1)});
    }
    return Indexed(type == 2 ? "txtChemT2Data" : "txtChemT3Data", 0, 6);
}

using ChemTabOrderTest = ChemWindowTest;

TEST_F(ChemTabOrderTest, TheWindowTabsThroughTheShownTypeInReadingOrder)
{
    UseTable({Type1("Benzene"), Type2("Lindane"), Type3("Mercury")});
    frmChemProp& w = ShownWindow();
    const struct {
        const char* chemical;
        int type;
    } cases[] = {{"Benzene", 1}, {"Lindane", 2}, {"Mercury", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chemical);
        Pick(w, c.chemical);
        // The walk starts and ends on cboChemName, closing the cycle; for Benzene that is 4 + 15 +
        // 6 + 6 = 31 names.
        const Names expected = Join({{"cboChemName", "cmdNewChem", "Text1", "Text2"}, HalfLifeRows(c.type == 1),
                                     TypeData(c.type),
                                     {"cmdSave", "cmdDBDel", "cmdCPOK", "cdmCPCanc", "cmdCPHelp", "cboChemName"}});
        EXPECT_EQ(tab_walk::Walk(w, w.cboChemName), expected);
        EXPECT_EQ(tab_walk::Walk(w, w.cboChemName, true), Names(expected.rbegin(), expected.rend()));
    }
}

TEST_F(ChemTabOrderTest, TheNewChemicalDialogTabsDownTheLeftColumnThenTheRight)
{
    UseTable({Type1("Benzene")});
    frmNewChem& d = Form<frmNewChem>();
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // Slot 0 is empty so that the type number indexes its option directly.
    const std::array<QRadioButton*, 4> options = {nullptr, d.optType1, d.optType2, d.optType3};
    for (int type : {2, 3, 1}) {
        SCOPED_TRACE(type);
        QTest::mouseClick(options[type], Qt::LeftButton);
        ASSERT_TRUE(options[type]->isChecked());
        const std::string own = "(" + std::to_string(type) + ")";
        // In the dialog the molar mass and temperature boxes carry the type's own index. Type 1
        // shows Text4 to Text7 in place of its data boxes, before the enthalpy pair.
        const Names expected =
            Join({{"Text1", options[type]->objectName().toStdString()}, HalfLifeRows(type == 1),
                  {"txtMolMass" + own, "txtDatTemp" + own},
                  type == 1 ? Names{"Text4", "Text5", "Text6", "Text7", "txtDeltaH(0)", "txtDeltaH(1)"} : TypeData(type),
                  {"cmdNC_OK", "cmdNC_Canc", "cmdNC_Help", "Text1"}});
        EXPECT_EQ(tab_walk::Walk(d, d.Text1), expected);
        EXPECT_EQ(tab_walk::Walk(d, d.Text1, true), Names(expected.rbegin(), expected.rend()));
    }
}
}  // namespace
