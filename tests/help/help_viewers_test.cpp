// The help viewers against the key table: the viewer each key opens, its
// exact title, its document, the caller's strip restored on Close.
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "help/frmHelp2.h"
#include "help/frmHelp3.h"
#include "help/frmHelpMain.h"
#include "help/help_viewer_parts.h"
#include "model/model.h"
#include "platform/widgets/colours.h"
#include "platform/widgets/form.h"
#include "platform/text/form_font.h"
#include "platform/widgets/msgbox.h"
#include "platform/help_reader/rtf_reader.h"
#include "support/model_gui_test.h"

namespace {

// The three help viewers: Large opens frmHelp3, Small opens frmHelp2 and Database opens
// frmHelpMain.
enum class Viewer { Large, Small, Database };

// A window's title strip, named by form and label. The ordering lets it key a set and a map.
struct Strip {
    std::string form;
    std::string label;
    bool operator<(const Strip& o) const { return std::tie(form, label) < std::tie(o.form, o.label); }
};

// One row of the key table. recordKind tells apart the rows that share a key, such as DBMessS for
// a chemical and for an environment.
struct KeyCase {
    std::string key;
    Viewer viewer;
    std::string title;
    std::string document;  // under the program folder
    Strip strip;  // empty form: nothing restored
    std::string recordKind = {};
};

// gtest prints a row in failure messages by key and record kind.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.key << ' ' << c.recordKind; }

const std::vector<KeyCase>& KeyTable()
{
    // Titles are compared character for character. The double blanks around the dash in most rows
    // and the single ones in NEWENV both count.
    static const std::vector<KeyCase> rows = {
        {"MAIN", Viewer::Large, "Help  -  General Program Information", "/HelpFile/General.rtf", {}},
        {"FEATURES", Viewer::Large, "New Features", "/HelpFile/Feature.rtf", {}},
        {"CHEMPROP", Viewer::Large, "Help  -  Chemical Properties", "/HelpFile/ChemProp.rtf", {"frmChemProp", "lblTitle"}},
        {"CHEMPARA", Viewer::Large, "Help  -  Chemical Parameters", "/HelpFile/ChemPara.rtf", {"frmChemPara", "lblTitle"}},
        {"NEWCHEM", Viewer::Large, "Help  -  New Chemical", "/HelpFile/NewChem.rtf", {"frmNewChem", "lblTitle"}},
        {"ENVPROP", Viewer::Large, "Help  -  Environmental Properties", "/HelpFile/EnvProp.rtf", {"frmEnvProp", "lblTitle"}},
        {"NEWENV", Viewer::Large, "Help - New Environment", "/HelpFile/NewEnv.rtf", {"frmNewEP", "lblTitle"}},
        {"RESULTS", Viewer::Large, "Help  -  Results", "/HelpFile/Results.rtf", {"frmResults", "lblTitle"}},
        {"PRINT", Viewer::Large, "Help  -  Print Simulation", "/HelpFile/Print.rtf", {"frmPrint", "lblTitle"}},
        {"USERID", Viewer::Small, "Help  -  Simulation ID", "/HelpFile/SimID.rtf", {"frmUseID", "lblUseID"}},
        {"ENVPARA", Viewer::Small, "Help  -  Environmental Parameters", "/HelpFile/EnvPara.rtf", {"frmEnvParam", "lblTitle"}},
        {"DIAG", Viewer::Small, "Help  -  Diagram", "/HelpFile/Diag.rtf", {}},
        {"CHARTS", Viewer::Small, "Help  -  Charts", "/HelpFile/Charts.rtf", {"frmCharts", "lblTitle"}},
        {"DBMessS", Viewer::Database, "Help  -  Database Message (Save)", "/HelpFile/ChemDBMessS.rtf",
         {"frmDBMessage", "lblTitle"}, "Chemical"},
        {"DBMessS", Viewer::Database, "Help  -  Database Message (Save)", "/HelpFile/EnvDBMessS.rtf",
         {"frmDBMessage", "lblTitle"}, "Environment"},
        {"DBMessD", Viewer::Database, "Help  -  Database Message (Delete)", "/HelpFile/ChemDBMessD.rtf",
         {"frmDBMessage", "lblTitle"}, "Chemical"},
        {"DBMessD", Viewer::Database, "Help  -  Database Message (Delete)", "/HelpFile/EnvDBMessD.rtf",
         {"frmDBMessage", "lblTitle"}, "Environment"},
        {"DB_OP", Viewer::Database, "Help  -  Database Addition/Change/Deletion", "/HelpFile/ChemDBOps.rtf",
         {"frmDatabaseOp", "Label3"}, "Chemical"},
        {"DB_OP", Viewer::Database, "Help  -  Database Addition/Change/Deletion", "/HelpFile/EnvDBOps.rtf",
         {"frmDbOpEnv", "lblTitle"}, "Environment"},
    };
    return rows;
}

// The distinct strips of the table. Rows without a form are skipped, and the set keeps
// frmDBMessage's strip once although four rows name it.
std::set<Strip> AllStrips()
{
    std::set<Strip> strips;
    for (const KeyCase& row : KeyTable()) {
        if (!row.strip.form.empty()) {
            strips.insert(row.strip);
        }
    }
    return strips;
}

// A calling window that is open, its title strip grey under the viewer.
class StandInCaller : public KForm {
public:
    // The label is parented to the form, so it is deleted with it. It starts grey, as a caller's
    // strip is while a viewer is open.
    explicit StandInCaller(const std::string& labelName)
    {
        strip = new QLabel(this);
        strip->setObjectName(QString::fromStdString(labelName));
        SetBackColour(strip, TitleGreyColour);
    }
    QLabel* strip;
};

QLabel* OpenCaller(const Strip& s)
{
    // Registered under the form's name, so a viewer's Close can find it by name. The strip is
    // returned for checking its colour.
    auto* caller = new StandInCaller(s.label);
    FormRegistry::add(s.form, caller);
    return caller->strip;
}

struct OpenViewer {
    KForm* form;
    QLabel* title;
    QTextBrowser* box;
    QPushButton* close;
};

// Form<> loads the viewer, which reads the model's help topic then, so the key and record kind
// must be set before this call. Database breaks out of the switch to frmHelpMain.
OpenViewer Open(Viewer viewer)
{
    switch (viewer) {
    case Viewer::Large: {
        frmHelp3& f = Form<frmHelp3>();
        return {&f, f.Label1, f.RichTextBox1, f.cmdClose};
    }
    case Viewer::Small: {
        frmHelp2& f = Form<frmHelp2>();
        return {&f, f.Label1, f.RichTextBox1, f.Command1};
    }
    case Viewer::Database: break;
    }
    frmHelpMain& f = Form<frmHelpMain>();
    return {&f, f.Label1, f.RichTextBox1, f.Command1};
}

bool AnyViewerLoaded() { return IsLoaded<frmHelp3>() || IsLoaded<frmHelp2>() || IsLoaded<frmHelpMain>(); }

// Every box is recorded and answered OK; the model state and the windows
// start afresh for each test.
using HelpViewers = ModelGuiTest;

// Runs one test per row of the key table.
class KeyTableRow : public HelpViewers, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTableRow, ShowsTitleAndDocumentAndRestoresTheCallerOnClose)
{
    const KeyCase& c = GetParam();
    const QString path = QCoreApplication::applicationDirPath() + QString::fromStdString(c.document);
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();

    // Every window with a strip is open and grey; only the caller's comes back.
    std::map<Strip, QLabel*> strips;
    // Every strip of the table is open and grey, so the test also catches a Close that restores
    // the wrong window.
    for (const Strip& s : AllStrips()) {
        strips[s] = OpenCaller(s);
    }
    Model().HelpTopic = c.key;
    Model().RecordKind = c.recordKind;

    const OpenViewer viewer = Open(c.viewer);
    EXPECT_EQ(viewer.title->text().toStdString(), c.title);
    QTextDocument expected;
    ASSERT_TRUE(ReadRtfFile(path, expected).ok);
    EXPECT_FALSE(viewer.box->toPlainText().trimmed().isEmpty());
    EXPECT_EQ(viewer.box->toPlainText(), expected.toPlainText());
    EXPECT_TRUE(boxes.empty());

    viewer.close->click();
    for (const auto& [strip, label] : strips) {
        // Only the row's own strip goes back to the title colour. A row with no form restores
        // none, since every strip in the map has one.
        const bool restored = strip.form == c.strip.form && strip.label == c.strip.label;
        EXPECT_EQ(BackColour(label), restored ? TitleColour : TitleGreyColour) << strip.form << '.' << strip.label;
    }
    // Close clears the help topic, and no viewer remains loaded.
    EXPECT_EQ(Model().HelpTopic, "");
    EXPECT_FALSE(AnyViewerLoaded());
}

INSTANTIATE_TEST_SUITE_P(EveryKey, KeyTableRow, ::testing::ValuesIn(KeyTable()),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             // Key plus record kind makes each test name unique, for example
                             // DBMessSChemical and DBMessSEnvironment.
                             return info.param.key + info.param.recordKind;
                         });

// Closing never opens a caller just to give it its colour back.
TEST_F(HelpViewers, CloseCreatesNoCallerWindow)
{
    // No caller is registered here. After each Close the registry must still hold no form of the
    // table.
    for (const KeyCase& c : KeyTable()) {
        SCOPED_TRACE(c.key + " " + c.recordKind);
        Model().HelpTopic = c.key;
        Model().RecordKind = c.recordKind;
        Open(c.viewer).close->click();
        for (const Strip& s : AllStrips()) {
            EXPECT_EQ(FormRegistry::find(s.form), nullptr) << s.form;
        }
    }
}

struct UnknownKeyCase {
    const char* name;
    Viewer viewer;
    std::string key;
    std::string recordKind;
};

void PrintTo(const UnknownKeyCase& c, std::ostream* os) { *os << c.name; }

// Keys a viewer must not show: another viewer's key, or a known key in the wrong case, with a
// trailing blank or empty.
class UnknownKey : public HelpViewers, public ::testing::WithParamInterface<UnknownKeyCase> {};

TEST_P(UnknownKey, ShowsNothingRestoresNothingAndClearsTheKey)
{
    const UnknownKeyCase& c = GetParam();
    std::vector<QLabel*> strips;
    for (const Strip& s : AllStrips()) {
        strips.push_back(OpenCaller(s));
    }
    Model().HelpTopic = c.key;
    Model().RecordKind = c.recordKind;

    const OpenViewer viewer = Open(c.viewer);
    EXPECT_EQ(viewer.title->text(), "");
    EXPECT_TRUE(viewer.box->document()->isEmpty());

    viewer.close->click();
    for (QLabel* strip : strips) {
        // Every strip stays grey, because an unknown key names no caller.
        EXPECT_EQ(BackColour(strip), TitleGreyColour) << strip->objectName().toStdString();
    }
    EXPECT_EQ(Model().HelpTopic, "");
    EXPECT_FALSE(AnyViewerLoaded());
    EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, UnknownKey,
    ::testing::Values(UnknownKeyCase{"LargeLowerCase", Viewer::Large, "main", ""},
                      UnknownKeyCase{"LargeGivenSmallViewersKey", Viewer::Large, "USERID", ""},
                      UnknownKeyCase{"LargeGivenDatabaseKey", Viewer::Large, "DB_OP", "Chemical"},
                      UnknownKeyCase{"SmallGivenLargeViewersKey", Viewer::Small, "CHEMPROP", ""},
                      UnknownKeyCase{"SmallEmptyKey", Viewer::Small, "", ""},
                      UnknownKeyCase{"SmallTrailingBlank", Viewer::Small, "DIAG ", ""},
                      UnknownKeyCase{"DatabaseGivenLargeViewersKey", Viewer::Database, "PRINT", "Environment"},
                      UnknownKeyCase{"DatabaseWrongCase", Viewer::Database, "DBMESSS", "Chemical"}),
    [](const ::testing::TestParamInfo<UnknownKeyCase>& info) { return std::string(info.param.name); });

// Without a record kind the database viewer reports it, shows nothing, and
// its Close still gives the open calling dialog its colour back.
TEST_F(HelpViewers, DatabaseViewerWithoutRecordKind)
{
    // Database keys whose record kind is neither "Chemical" nor "Environment" exactly: empty,
    // lower case, or something else.
    struct Case {
        std::string key;
        std::string kind;
        Strip caller;
    };
    const std::vector<Case> cases = {
        {"DBMessS", "", {"frmDBMessage", "lblTitle"}},
        {"DBMessD", "chemical", {"frmDBMessage", "lblTitle"}},
        {"DB_OP", "", {"frmDatabaseOp", "Label3"}},
        {"DB_OP", "Other", {"frmDbOpEnv", "lblTitle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " '" + c.kind + "'");
        // Boxes are cleared for each case, since each is expected to add exactly one.
        boxes.clear();
        QLabel* strip = OpenCaller(c.caller);
        Model().HelpTopic = c.key;
        Model().RecordKind = c.kind;
        // Answers the error box that the viewer shows while loading.
        answers.push_back(vbOK);

        const OpenViewer viewer = Open(Viewer::Database);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].prompt, "error in LoadFile of frmHelpMain - for database messaging");
        EXPECT_EQ(boxes[0].style, vbOKOnly);
        EXPECT_EQ(viewer.title->text(), "");
        EXPECT_TRUE(viewer.box->document()->isEmpty());

        viewer.close->click();
        EXPECT_EQ(BackColour(strip), TitleColour);
        EXPECT_EQ(Model().HelpTopic, "");
        // The caller is unloaded so the next case registers its own window under a name that may
        // be the same.
        FormRegistry::unload(c.caller.form);
    }
}

// As a caller uses it: shown modally, Enter presses Close.
TEST_F(HelpViewers, EnterClosesTheModalViewer)
{
    QLabel* strip = OpenCaller({"frmCharts", "lblTitle"});
    Model().HelpTopic = "CHARTS";
    frmHelp2& viewer = Form<frmHelp2>();
    // The zero-delay timer only fires once ShowModal's event loop runs. The Return key then
    // presses Close, and ShowModal returns.
    QTimer::singleShot(0, &viewer, [&viewer] { QTest::keyClick(&viewer, Qt::Key_Return); });
    viewer.ShowModal();
    EXPECT_FALSE(IsLoaded<frmHelp2>());
    EXPECT_EQ(BackColour(strip), TitleColour);
    EXPECT_EQ(Model().HelpTopic, "");
}

// The large viewer gives its strip and Close no size of their own: they take
// the window font that every window of the program has, not the desktop's.
TEST_F(HelpViewers, LargeViewerStripAndCloseTakeTheWindowFont)
{
    const OpenViewer viewer = Open(Viewer::Large);
    // FormFont(8.25) is the window font. The strip takes the bold version.
    EXPECT_EQ(viewer.close->font(), FormFont(8.25));
    EXPECT_EQ(viewer.title->font(), FormFont(8.25, true));
}

TEST_F(HelpViewers, UnreadableDocumentSaysSoInTheBox)
{
    QTextBrowser box;
    // A document that cannot be read puts a message naming the file into the box instead of
    // leaving it empty.
    ShowDocument(&box, "/HelpFile/NoSuchDocument.rtf");
    EXPECT_TRUE(box.toPlainText().contains("NoSuchDocument.rtf")) << box.toPlainText().toStdString();
}

}  // namespace
