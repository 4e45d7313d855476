/*
 * Holds the fixed table of help keys and answers lookups over it. A key is found only among its
 * own viewer's rows, and the database viewer picks its chemical or environment document by record
 * kind. On Close, the calling window's title strip is restored by finding the window, then the
 * label, by their names.
 */
#include "help/help_keys.h"

#include <QLabel>
#include <array>

#include "platform/widgets/form.h"
#include "platform/widgets/title_strip.h"

namespace {
using enum HelpViewer;

// The form name is empty, so Restore returns at once for rows that have no caller strip.
constexpr TitleStrip NoStrip{};

// Large and Small rows fill only document and strip. Their environment fields stay empty and are
// read only for Database rows.
const std::array<HelpKey, 16> Keys = {{
    {"MAIN", Large, "Help  -  General Program Information", "/HelpFile/General.rtf", NoStrip},
    {"FEATURES", Large, "New Features", "/HelpFile/Feature.rtf", NoStrip},
    {"CHEMPROP", Large, "Help  -  Chemical Properties", "/HelpFile/ChemProp.rtf", {"frmChemProp", "lblTitle"}},
    {"CHEMPARA", Large, "Help  -  Chemical Parameters", "/HelpFile/ChemPara.rtf", {"frmChemPara", "lblTitle"}},
    {"NEWCHEM", Large, "Help  -  New Chemical", "/HelpFile/NewChem.rtf", {"frmNewChem", "lblTitle"}},
    {"ENVPROP", Large, "Help  -  Environmental Properties", "/HelpFile/EnvProp.rtf", {"frmEnvProp", "lblTitle"}},
    {"NEWENV", Large, "Help - New Environment", "/HelpFile/NewEnv.rtf", {"frmNewEP", "lblTitle"}},
    {"RESULTS", Large, "Help  -  Results", "/HelpFile/Results.rtf", {"frmResults", "lblTitle"}},
    {"PRINT", Large, "Help  -  Print Simulation", "/HelpFile/Print.rtf", {"frmPrint", "lblTitle"}},
    {"USERID", Small, "Help  -  Simulation ID", "/HelpFile/SimID.rtf", {"frmUseID", "lblUseID"}},
    {"ENVPARA", Small, "Help  -  Environmental Parameters", "/HelpFile/EnvPara.rtf", {"frmEnvParam", "lblTitle"}},
    {"DIAG", Small, "Help  -  Diagram", "/HelpFile/Diag.rtf", NoStrip},
    {"CHARTS", Small, "Help  -  Charts", "/HelpFile/Charts.rtf", {"frmCharts", "lblTitle"}},
    {"DBMessS", Database, "Help  -  Database Message (Save)", "/HelpFile/ChemDBMessS.rtf",
     {"frmDBMessage", "lblTitle"}, "/HelpFile/EnvDBMessS.rtf", {"frmDBMessage", "lblTitle"}},
    {"DBMessD", Database, "Help  -  Database Message (Delete)", "/HelpFile/ChemDBMessD.rtf",
     {"frmDBMessage", "lblTitle"}, "/HelpFile/EnvDBMessD.rtf", {"frmDBMessage", "lblTitle"}},
    {"DB_OP", Database, "Help  -  Database Addition/Change/Deletion", "/HelpFile/ChemDBOps.rtf",
     {"frmDatabaseOp", "Label3"}, "/HelpFile/EnvDBOps.rtf", {"frmDbOpEnv", "lblTitle"}},
}};

void Restore(const TitleStrip& strip)
{
    if (strip.empty()) {
        return;
    }
    // If no window of that name is found, or it has no label of that name, nothing changes.
    if (KForm* form = FormRegistry::find(std::string(strip.form))) {
        if (auto* label = form->findChild<QLabel*>(QString::fromUtf8(strip.label.data(), strip.label.size()))) {
            RestoreTitleStrip(label);
        }
    }
}
}  // namespace

std::span<const HelpKey> HelpKeys() { return Keys; }

const HelpKey* FindHelpKey(std::string_view key, HelpViewer viewer)
{
    // Linear search in table order; the first row that matches both viewer and exact key wins. A
    // key that exists only under another viewer gives nullptr.
    for (const HelpKey& row : Keys) {
        if (row.viewer == viewer && row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

std::string_view HelpDocument(const HelpKey& row, std::string_view recordKind)
{
    // Only a Database row with an Environment kind takes the second document; every other case, an
    // unknown kind included, gets the first.
    if (row.viewer == Database && recordKind == EnvironmentKind) {
        return row.environmentDocument;
    }
    return row.document;
}

void RestoreHelpCaller(const HelpKey& row, std::string_view recordKind)
{
    if (row.viewer != Database || recordKind == ChemicalKind) {
        Restore(row.strip);
    } else if (recordKind == EnvironmentKind) {
        Restore(row.environmentStrip);
    } else {
        // No kind to choose by: only the caller can be open under a modal viewer.
        Restore(row.strip);
        Restore(row.environmentStrip);
    }
}
