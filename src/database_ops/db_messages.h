// What the database dialogs and input windows say when the property database
// fails them. Every failure says what failed and what became of the changes.
#pragma once

#include <QString>
#include <string_view>

// The file or its table could not be opened when a window filled its list.
void ReportDatabaseNotOpened(std::string_view kind, const QString& path, const QString& reason);
// A search could not read the table: the operation stops, nothing changed.
void ReportDatabaseNotRead(std::string_view kind, const QString& reason);
// The names read, but one record could not: the file is damaged there.
void ReportRecordNotRead(std::string_view kind, const QString& name, const QString& reason);

// What the name list of an input window shows when a record could not be
// loaded into it.
enum class NamesListed { None, AsReadBefore, AsReadNow };
// A record picked from the list, or to be shown again after a database
// operation, could not be read: the window shows the name (if any) with
// every box empty.
void ReportRecordNotLoaded(std::string_view kind, const QString& name, const QString& reason, NamesListed list);
// The reason to give when the table, read just now, holds no record of the
// name.
QString NoRecordNamed(std::string_view kind, const QString& name);
// A write failed and was rolled back: the table and the entries are as before.
void ReportDatabaseNotChanged(std::string_view kind, const QString& reason);
// The table lacks a field the record needs (the reason names it): the record
// can be neither compared with the stored one nor stored.
void ReportFieldsMissing(std::string_view kind, const QString& reason);
// Another record already has the name (ignoring case and surrounding blanks).
void ReportDuplicateName(std::string_view kind);
// The write was committed, but into a file that another program replaced or
// removed meanwhile: the file at `path` now does not hold it.
void ReportChangesInReplacedFile(std::string_view kind, const QString& path);
