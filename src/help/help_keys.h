// The help keys: which viewer a key opens, the title it shows, the document
// it loads and the caller's title strip that gets its colour back on Close.
#pragma once

#include <span>
#include <string>
#include <string_view>

enum class HelpViewer { Large, Small, Database };  // frmHelp3, frmHelp2, frmHelpMain

// A window's title strip, by the window's and the label's names; empty when
// nothing is restored.
struct TitleStrip {
    std::string_view form;
    std::string_view label;
    bool empty() const { return form.empty(); }
};

struct HelpKey {
    std::string_view key;  // compared exactly, with case
    HelpViewer viewer;
    std::string_view title;
    // Under the program folder. The database viewer's documents and strips
    // come in two: for a "Chemical" record and for an "Environment" record.
    std::string_view document;
    TitleStrip strip;
    std::string_view environmentDocument = {};
    TitleStrip environmentStrip = {};
};

inline constexpr std::string_view ChemicalKind = "Chemical";
inline constexpr std::string_view EnvironmentKind = "Environment";

std::span<const HelpKey> HelpKeys();

// The row of that key among the viewer's rows, or nullptr.
const HelpKey* FindHelpKey(std::string_view key, HelpViewer viewer);

// The document of the row for the record kind (only the database viewer looks at it).
std::string_view HelpDocument(const HelpKey& row, std::string_view recordKind);

// Gives the caller's strip its colour back: the database viewer restores the
// strip of the record kind's window; with a kind that is neither, each
// candidate that is open. A window that is not open is left alone, never created.
void RestoreHelpCaller(const HelpKey& row, std::string_view recordKind);
