// What the database dialogs and input windows say when the property database
// fails them. Every failure says what failed and what became of the changes.
#pragma once

#include <QString>
#include <string>
#include <string_view>

// What the name list of an input window shows when the table or a record
// could not be read.
enum class NamesListed { None, AsReadBefore, AsReadNow };

// The file or its table could not be opened when a window filled its list.
void ReportDatabaseNotOpened(std::string_view kind, const QString& path, const QString& reason, NamesListed list);
// A search could not read the table: the operation stops, nothing changed.
void ReportDatabaseNotRead(std::string_view kind, const QString& reason);
// The names read, but one record could not: the file is damaged there.
void ReportRecordNotRead(std::string_view kind, const QString& name, const QString& reason);

// A record picked from the list, or to be shown again after a database
// operation, could not be read: the window shows the name (if any) with
// every box empty.
// `done`, when not empty, says first what the operation before the reading
// did to the database, so that it is not done twice.
void ReportRecordNotLoaded(std::string_view kind, const QString& name, const QString& reason, NamesListed list,
                           const std::string& done = {});
// What an operation of the database dialogs did that a reload must not hide:
// "The chemical "Benzene" was deleted from the Chemical Database."
struct DbOpOutcome;
std::string WhatWasDone(std::string_view kind, const DbOpOutcome& outcome);
// The reason to give when the table, read just now, holds no record of the
// name.
QString NoRecordNamed(std::string_view kind, const QString& name);
// A write failed and was rolled back: the table and the entries are as before.
void ReportDatabaseNotChanged(std::string_view kind, const QString& reason);
// The table lacks a field the record needs (the reason names it): the record
// can be neither compared with the stored one nor stored.
void ReportFieldsMissing(std::string_view kind, const QString& reason);
// OK of a reference environment whose stored record could not be read: the
// entries could not be compared with it, so the environment was not taken.
void ReportReferenceNotCompared(const QString& name, const QString& reason);
// Another record already has the name (ignoring case and surrounding blanks).
void ReportDuplicateName(std::string_view kind);
// The write was committed, but into a file that another program replaced or
// removed meanwhile: the file at `path` now does not hold it.
void ReportChangesInReplacedFile(std::string_view kind, const QString& path);
