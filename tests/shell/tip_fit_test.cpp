// The tips of the windows that show a name or a comment, filled with texts of
// 260 characters with blanks and without: each tip shows its whole text
// within the screen, as typed.
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <string>

#include "chemical_input/chem_window_test.h"
#include "model/model_fixtures.h"
#include "output_views/frmEnvParam.h"
#include "output_views/frmResults.h"
#include "reports/frmCharts.h"
#include "support/long_text.h"
#include "support/shown_whole.h"

namespace {

// The texts one fill puts in the model; what names the set in each failure message.
struct Texts {
    const char* what;
    std::string chemical;
    std::string environment;
    std::string id;
    std::string comment;
};

// Both sets are 260 characters long, each text cut from a phrase said again; the first set has no
// blank, so a tip can only show it whole without a line break at a blank.
const Texts AllTexts[] = {
    // Letters only: no place to break a line at all.
    {"260 characters without blanks", Repeated("HEXABROMODIBENZOPDIOXIN", 260),
     Repeated("USERDEFINEDZRVENVIRONMENT", 260), Repeated("WWWREGIONALSCREENINGRUN", 260),
     Repeated("SEDIMENTHALFLIFETIMESTEN", 260)},
    {"260 characters with blanks", Repeated("Hexabromo-dibenzo test compound of type 1 ", 260),
     Repeated("User defined - ZRV environment with vegetation added ", 260),
     Repeated("Regional screening run 2024 - WWW sediment half-life ", 260),
     Repeated("Sediment half-life times ten, emission to water doubled; ", 260)},
};

// Builds a computed run of a type-2 chemical in the regional environment, then sets the four texts
// last, after the fixtures have run.
void FillModel(const Texts& texts)
{
    ModelState& m = Model();
    // Starts from an empty model so that nothing of the previous set of texts is left over.
    m = ModelState{};
    fixtures::Glyphs(m);
    fixtures::RegionalEnvironment(m);
    fixtures::Type2Chemical(m);
    fixtures::RunAsCompute(m);
    m.ChemName = texts.chemical;
    m.EnvName = texts.environment;
    m.SimID = texts.id;
    m.SimComment = texts.comment;
}

// Asks each control of the window that has a tip for it, as the pointer
// resting on the control does, and judges the tip shown. The controls asked.
QList<const QWidget*> JudgeTips(QWidget& window, const std::string& where)
{
    window.show();
    (void)window.grab();  // a control that shortens its text sets its tip as it paints
    QList<const QWidget*> asked;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // A hidden control or one without a tip has nothing to show under a resting pointer, so it
        // is neither asked nor counted.
        if (!control->isVisibleTo(&window) || control->toolTip().isEmpty()) continue;
        const QPoint middle = control->rect().center();
        // The event carries the control's middle both locally and on the screen; the tip is placed
        // from the screen position.
        QHelpEvent ask(QEvent::ToolTip, middle, control->mapToGlobal(middle));
        QApplication::sendEvent(control, &ask);
        EXPECT_TRUE(shown_whole::TipShowsWhole(control->toolTip()))
            << where << ", the tip of " << control->objectName().toStdString();
        // Hiding the tip before the next control is asked keeps each judgement to that control's
        // own tip.
        QToolTip::hideText();
        asked << control;
    }
    return asked;
}

// Fails once for each expected name that was never asked; controls asked beyond those names raise
// no failure.
void ExpectAsked(const std::string& where, const QList<const QWidget*>& asked, const QStringList& expected)
{
    QStringList names;
    for (const QWidget* control : asked) names << control->objectName();
    for (const QString& name : expected) {
        EXPECT_TRUE(names.contains(name)) << where << ": " << name.toStdString() << " had no tip to judge";
    }
}

class TipFit : public ChemWindowTest {};

TEST_F(TipFit, TheOutputWindowsShowEachTipWholeWithinTheScreen)
{
    // Each set fills the model again, and each window is unloaded after it is judged so that the
    // next set is shown in a freshly loaded window.
    for (const Texts& texts : AllTexts) {
        const std::string with = std::string(" with ") + texts.what;
        FillModel(texts);
        ExpectAsked("environment parameters" + with, JudgeTips(Form<frmEnvParam>(), "environment parameters" + with),
                    {"lblEnvName"});
        Unload<frmEnvParam>();
        ExpectAsked("results" + with, JudgeTips(Form<frmResults>(), "results" + with), {"lblChemName", "lblEnvName"});
        Unload<frmResults>();
        ExpectAsked("charts" + with, JudgeTips(Form<frmCharts>(), "charts" + with), {"lblchem", "lblenv"});
        Unload<frmCharts>();
    }
}

TEST_F(TipFit, TheChemicalNameBoxShowsItsTipWholeWithinTheScreen)
{
    for (const Texts& texts : AllTexts) {
        const std::string with = std::string(" with ") + texts.what;
        UseTable({chem_fixture::Type1(QString::fromStdString(texts.chemical))});
        frmChemProp& w = ShownWindow();
        ASSERT_EQ(w.cboChemName->currentText().toStdString(), texts.chemical);
        w.cmdCPOK->setFocus();
        // The tip is looked for on the combo box's line edit, the control that carries it, not on
        // the combo box itself.
        EXPECT_TRUE(JudgeTips(w, "chemical window" + with).contains(w.cboChemName->lineEdit()))
            << "the name box had no tip to judge" << with;
        Unload<frmChemProp>();
    }
}

TEST_F(TipFit, TheTipOfANameTallerThanTheScreenShowsItsStartAndItsEndOnTheScreen)
{
    // 6000 characters without a blank, so the whole tip cannot fit on the screen.
    const QString name = QString::fromStdString(Repeated("HEXABROMODIBENZOPDIOXIN", 6000));
    UseTable({chem_fixture::Type1(name)});
    frmChemProp& w = ShownWindow();
    ASSERT_EQ(w.cboChemName->currentText(), name);
    w.cmdCPOK->setFocus();
    QLineEdit* box = w.cboChemName->lineEdit();
    (void)w.grab();
    // After the paint the box's tip is the whole name, so judging the name below judges the tip
    // the box shows.
    ASSERT_EQ(box->toolTip(), name);
    const QPoint middle = box->rect().center();
    QHelpEvent ask(QEvent::ToolTip, middle, box->mapToGlobal(middle));
    QApplication::sendEvent(box, &ask);
    EXPECT_TRUE(shown_whole::TipShowsStartAndEnd(name));
    QToolTip::hideText();
}

}  // namespace
