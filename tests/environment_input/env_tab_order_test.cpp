// Tab and Shift+Tab through the environment window and the new-environment
// dialog, page by page: the boxes come in the order of the Down key and of
// the page as read (the areas, then the depths), between the controls above
// the pages and the buttons below them.
#include <QPushButton>
#include <QTest>

#include "env_test_support.h"
#include "environment_input/frmNewEP.h"
#include "support/tab_walk.h"

namespace {
using Names = std::vector<std::string>;

Names Numbered(const std::string& stem, int first, int last)
{
    Names names;
    for (int i = first; i <= last; ++i) {
        names.push_back(stem + std::to_string(i));
    }
    return names;
}

Names Join(std::initializer_list<Names> parts)
{
    Names joined;
    for (const Names& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// The boxes of a page as Down walks them.
Names PageBoxes(int page, bool water)
{
    switch (page) {
    case PageDimensions:
        return Join({{"txtTemp", "txtArea_1", "txtArea_2", "txtDepth_1"},
                     water ? Names{"txtDepth_2", "txtDepth_3", "txtDepth_4"} : Names{"txtDepth_3"},
                     {"txtArea_3", "txtVelocity_0", "txtVelocity_1"},
                     Numbered("txtVolFract_", 1, 8)});
    case PageDensities:
        return Numbered("txtDensity_", 1, 6);
    case PageOrgCarb:
        return Join({Numbered("txtOrgCarb_", 3, 5), {"txtLipid_0", "txtLipid_1", "txtBiomass", "txtLeafArea"}});
    default:
        return Join({Numbered("txtTransVelocities_", 1, 13), {"txtScavenging", "txtVegRain"}});
    }
}

struct TabCase {
    bool dialog;
    int page;
    bool water;  // the window's water and sediment depth boxes enabled
};

const std::vector<TabCase> Cases = {
    {false, PageDimensions, true}, {false, PageDensities, true}, {false, PageOrgCarb, true},
    {false, PageTransVel, true},   {false, PageDimensions, false}, {true, PageDimensions, true},
    {true, PageDensities, true},   {true, PageOrgCarb, true},     {true, PageTransVel, true},
};

using EnvTabOrderTest = EnvWindowTest;

TEST_F(EnvTabOrderTest, TabFollowsTheDownKeyThroughEveryPage)
{
    frmEnvProp& window = OpenWindow();
    // A user's own environment, so that Save and Delete take the focus too.
    window.cboEnvName->setEditText(QStringLiteral("Mine"));
    window.cboEnvName_LostFocus();
    ASSERT_TRUE(window.cmdSave->isEnabled());
    frmNewEP& dialog = Form<frmNewEP>();
    for (const TabCase& c : Cases) {
        SCOPED_TRACE(std::string(c.dialog ? "dialog" : "window") + ", page " + std::to_string(c.page) +
                     (c.water ? "" : ", without water"));
        EnvEntryForm& form = c.dialog ? static_cast<EnvEntryForm&>(dialog) : window;
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        if (!c.water) {
            window.txtArea[2]->setText(QStringLiteral("0"));
            window.txtArea_LostFocus(2);
            ASSERT_FALSE(window.txtDepth[4]->isEnabled());
        }
        form.SSTab1->setCurrentIndex(c.page);
        QWidget* first = c.dialog ? static_cast<QWidget*>(dialog.txtNewEnv) : window.cboEnvName;
        const Names expected =
            c.dialog ? Join({{"txtNewEnv", "SSTab1"}, PageBoxes(c.page, c.water),
                             {"cmdEP_OK", "cmdEP_Canc", "cmdEP_Help", "txtNewEnv"}})
                     : Join({{"cboEnvName", "cmdNewEnvP", "SSTab1"}, PageBoxes(c.page, c.water),
                             {"cmdSave", "cmdDBDel", "cmdEP_OK", "cmdEP_Canc", "cmdEP_Help", "cboEnvName"}});
        EXPECT_EQ(tab_walk::Walk(form, first), expected);
        EXPECT_EQ(tab_walk::Walk(form, first, true), Names(expected.rbegin(), expected.rend()));
        form.hide();
    }
    EXPECT_TRUE(boxes.empty());
}
}  // namespace
