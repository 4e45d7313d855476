/*
 * Builds the database dialogs' message texts from a kind word such as "Chemical" and shows most of
 * them through MsgBox. Each box is titled with the kind plus " Database". Helpers give the kind as
 * written, lower-cased inside a sentence, or with an article, and append the database's own reason
 * as a separate paragraph. WhatWasDone and NoRecordNamed only build text for a caller to pass on;
 * WhatWasDone's text can, for example, be the done argument of ReportRecordNotLoaded.
 */
#include "database_ops/db_messages.h"

#include <string>

#include "database_ops/input_link.h"
#include "platform/widgets/msgbox.h"

namespace {
// A copy is needed because std::string_view cannot be joined to strings with + as std::string can.
std::string Kind(std::string_view kind) { return std::string(kind); }
// "chemical" inside a sentence; the database keeps its capital.
std::string Lower(std::string_view kind)
{
    // "Chemical" becomes "chemical"; QString lowers letters beyond ASCII too.
    return QString::fromUtf8(kind.data(), qsizetype(kind.size())).toLower().toStdString();
}
std::string Title(std::string_view kind) { return Kind(kind) + " Database"; }
// "an Environment", "a Chemical".
std::string WithArticle(std::string_view kind)
{
    // Only the first letter decides: "Environment" gives "an Environment", and an empty kind gives
    // "a ".
    const bool vowel = !kind.empty() && std::string_view("AEIOUaeiou").find(kind.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + Kind(kind);
}
// The database's own words, a paragraph of their own.
std::string Reason(const QString& reason)
{
    // An empty reason adds nothing, so no blank lines trail the message; otherwise two \r\n pairs
    // set it apart.
    return reason.isEmpty() ? std::string() : "\r\n\r\n" + reason.toStdString();
}

std::string NamesShown(NamesListed list)
{
    switch (list) {
    case NamesListed::None: return "The list of names is empty.";
    case NamesListed::AsReadBefore: return "The list shows the names as they were read before.";
    case NamesListed::AsReadNow: return "The list shows the names the database holds now.";
    }
    // Reached only for a value outside the three listed, which gives no sentence.
    return {};
}
}  // namespace

void ReportDatabaseNotOpened(std::string_view kind, const QString& path, const QString& reason, NamesListed list)
{
    // The path stands on a line of its own, followed by what the name list now shows.
    MsgBox("The " + Kind(kind) + " Database could not be opened:\r\n" + path.toStdString() + "\r\n" +
               NamesShown(list) + Reason(reason),
           vbOKOnly + vbExclamation, Title(kind));
}

void ReportDatabaseNotRead(std::string_view kind, const QString& reason)
{
    MsgBox("The " + Kind(kind) + " Database could not be read, so the operation was stopped.\r\n" +
               "Nothing was changed." + Reason(reason),
           vbOKOnly + vbExclamation, Title(kind));
}

void ReportRecordNotRead(std::string_view kind, const QString& name, const QString& reason)
{
    MsgBox("The stored " + Lower(kind) + " \"" + name.toStdString() + "\" could not be read from the " + Kind(kind) +
               " Database, which may be damaged.\r\nIts boxes are left empty." + Reason(reason),
           vbOKOnly + vbExclamation, Title(kind));
}

void ReportRecordNotLoaded(std::string_view kind, const QString& name, const QString& reason, NamesListed list,
                           const std::string& done)
{
    // An empty name means the table itself could not be read, so there is no record to name.
    const std::string what = name.isEmpty() ? "The " + Kind(kind) + " Database could not be read, so no " +
                                                  Lower(kind) + " is shown and the boxes are left empty."
                                            : "The " + Lower(kind) + " \"" + name.toStdString() +
                                                  "\" could not be read from the " + Kind(kind) +
                                                  " Database, so its boxes are left empty.";
    // What the operation already did comes first, on its own line, so that the user does not
    // repeat it.
    MsgBox((done.empty() ? std::string() : done + "\r\n") + what + "\r\n" + NamesShown(list) + Reason(reason),
           vbOKOnly + vbExclamation, Title(kind));
}

std::string WhatWasDone(std::string_view kind, const DbOpOutcome& outcome)
{
    const std::string record = "The " + Lower(kind) + " \"" + outcome.name.toStdString() + "\"";
    switch (outcome.done) {
    case DbOpDone::Added: return record + " was added to the " + Title(kind) + ".";
    // The record text already carries the new name, so this case only adds "under this new name".
    case DbOpDone::Renamed: return record + " was added to the " + Title(kind) + " under this new name.";
    case DbOpDone::Changed: return "The changes to the " + Lower(kind) + " \"" + outcome.name.toStdString() +
                                   "\" were stored in the " + Title(kind) + ".";
    case DbOpDone::DeletedFromDatabase: return record + " was deleted from the " + Title(kind) + ".";
    case DbOpDone::DeletedFromSimulation:
        return record + " was removed from the simulation only; the " + Title(kind) + " was not changed.";
    }
    // As in NamesShown, a value outside the listed cases gives an empty text.
    return {};
}

QString NoRecordNamed(std::string_view kind, const QString& name)
{
    // The two-argument arg fills %1 and %2 in one pass, so a name that contains "%1" is not filled
    // in again.
    return QStringLiteral("The database holds no %1 named \"%2\": another program may have deleted or renamed it.")
        .arg(QString::fromStdString(Lower(kind)), name);
}

void ReportDatabaseNotChanged(std::string_view kind, const QString& reason)
{
    MsgBox("The " + Kind(kind) + " Database could not be changed.\r\n" +
               "Nothing was changed, and your entries are kept." + Reason(reason),
           vbOKOnly + vbExclamation, Title(kind));
}

void ReportFieldsMissing(std::string_view kind, const QString& reason)
{
    MsgBox("The " + Kind(kind) + " Database lacks a field that this " + Lower(kind) +
               " needs: the " + Lower(kind) + " can be neither compared with the stored one nor stored, so the "
               "operation was stopped.\r\nNothing was changed, and your entries are kept. To save or delete this " +
               Lower(kind) + ", use a database file whose table has the field, or add the field to this one." +
               Reason(reason),
           vbOKOnly + vbExclamation, Title(kind));
}

void ReportReferenceNotCompared(const QString& name, const QString& reason)
{
    // The title is fixed, since only the Environment Database holds reference environments.
    MsgBox("The reference environment \"" + name.toStdString() +
               "\" could not be read from the Environment Database, so your entries could not be compared with "
               "it, and the environment was not accepted.\r\nThe window stays open with your entries: try OK again, "
               "or give the environment another name." +
               Reason(reason),
           vbOKOnly + vbExclamation, "Environment Database");
}

void ReportDuplicateName(std::string_view kind)
{
    // The title names the kind: "Duplicate Chemical Name".
    MsgBox("This " + Kind(kind) + " Name is already in use.\r\nPlease enter a different name.", vbExclamation,
           "Duplicate " + Kind(kind) + " Name");
}

void ReportChangesInReplacedFile(std::string_view kind, const QString& path)
{
    // With the article this reads "an Environment Database file" or "a Chemical Database file".
    MsgBox("Your changes went into " + WithArticle(kind) +
               " Database file that another program has since replaced or removed:\r\n" + path.toStdString() +
               "\r\nThey are not in the current file. Your entries are kept.",
           vbOKOnly + vbExclamation, Title(kind));
}
