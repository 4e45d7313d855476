// A cursor over one table of the property database (an SQLite file), in the
// manner of a form's data control: bind it to a file and a table, Refresh,
// walk the records in table order (rowid order), read fields by position or
// by name, and add, change or delete records.
//
// Refresh reads the names of all records (field 0) in table order, so that
// walking the table and scanning it for a name never touch the file; a
// record's other fields are read, all at once, when first asked for. Writes
// go to the file at once and then re-read the names.
//
// Every operation that opens the file (Refresh, the writes, BeginTrans)
// first checks that its path still names the file the connection is open on:
// another file renamed over it is opened anew, a removed one is reported, and
// records read from the old file are never written into the new one. A
// commit checks it again once done. Whether the file, and the folder that
// holds it (SQLite writes its journal there), may be written is asked at the
// start of every write, not once when it is opened.
//
// Nothing is ever thrown: every operation that can fail returns false and
// leaves its reason in LastError(). Table and field names are only ever
// those the file itself reports; values always travel as bound parameters.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "platform/files/file_access.h"

class QSqlQuery;

class DataControl {
public:
    DataControl();
    ~DataControl();
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    // --- Binding -----------------------------------------------------------
    // The database file and the table; both take effect at the next Refresh.
    void SetDatabaseName(const QString& path);
    QString DatabaseName() const { return databaseName_; }
    void SetRecordSource(const QString& table);
    QString RecordSource() const { return recordSource_; }

    // Opens the file if needed (a missing file is an error and is never
    // created; a path that names a folder or cannot be followed says so), and
    // opens a file it had opened read-only anew once that file may be
    // written. Then reads the table anew and puts the cursor on its first record
    // (or at the end when the table is empty). Cancels a pending AddNew/Edit.
    // When nobody has written to the file since the last read, the records in
    // memory are kept (they are the file's). On failure the cursor holds no
    // records.
    bool Refresh();

    // --- Cursor -----------------------------------------------------------
    // Every move drops a pending AddNew/Edit. (Eof/Bof: EOF is a C macro.)
    int RecordCount() const { return int(rows_.size()); }
    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();      // may step past the last record (Eof)
    bool MovePrevious();  // may step before the first record (Bof)
    bool Eof() const { return position_ >= RecordCount(); }
    bool Bof() const { return position_ < 0 || RecordCount() == 0; }
    // 0-based index of the current record in table order; -1 or RecordCount()
    // when off either end.
    int Position() const { return position_; }
    bool MoveTo(int position);
    bool HasCurrentRecord() const { return position_ >= 0 && position_ < RecordCount(); }

    // Moves to the first record in table order whose name (field 0) matches
    // `name`, or past the last record (Eof) when none does; true when found.
    // Letter case is ignored by full case folding (see record_names.h);
    // blanks always count. ExactElseIgnoringCase prefers an exact match
    // anywhere in the table to an earlier one that differs in case.
    enum class NameMatch { Exact, IgnoringCase, ExactElseIgnoringCase };
    bool FindName(const QString& name, NameMatch match);

    // --- Fields -----------------------------------------------------------
    // Columns of the bound table in their table order; field 0 is the name.
    int FieldCount() const { return int(fieldNames_.size()); }
    QStringList FieldNames() const { return fieldNames_; }
    // Index of a field, its name compared ignoring case; -1 when there is none.
    int FieldIndex(const QString& name) const;
    bool HasField(const QString& name) const { return FieldIndex(name) >= 0; }
    // True when the table has every field named; else LastError names each
    // one it lacks ("The table has no field ...").
    bool HasFields(const QStringList& names) const;

    // The value of a field of the current record (or of the edit buffer while
    // editing): a double for a number, a QString for text, and an invalid
    // QVariant (isValid() false) when the field holds no value, the field does
    // not exist, there is no current record or the record cannot be read (the
    // last three also set LastError()).
    QVariant Field(int index) const;
    QVariant Field(const QString& name) const;
    // Reads every field of the current record now (Field does it when first
    // asked). False when the record cannot be read or is no longer in the
    // table: a caller that shows a record whole can stop there.
    bool ReadRecord() const;

    // --- Editing ----------------------------------------------------------
    enum class EditMode { None, Edit, Add };
    EditMode Mode() const { return mode_; }

    // Starts a new record: every field without a value.
    bool AddNew();
    // Starts changing the current record.
    bool Edit();
    // Sets a field of the record being added or changed. An invalid QVariant
    // stores no value (NULL).
    bool SetField(int index, const QVariant& value);
    bool SetField(const QString& name, const QVariant& value);
    // Stores the record: only the fields set since AddNew/Edit are written.
    // Then the table is read again and the cursor stands on that record.
    // A record removed by someone else in between is an error. On failure the
    // edit stays pending (CancelUpdate drops it); should only the re-read
    // fail, LastError says that the record was stored.
    bool Update();
    // Drops the pending AddNew/Edit; the table is not touched.
    void CancelUpdate();
    // Deletes the current record; the cursor moves to the record that
    // followed it (or to the end).
    bool Delete();

    // --- Transactions -----------------------------------------------------
    // BeginTrans takes the file's write lock at once, so that a search and the
    // writes that follow it see one state of the table; it fails on a file
    // locked by another program or marked read-only. A failed CommitTrans
    // leaves the transaction open (Rollback then), unless it committed into
    // a replaced file (below). Rollback also re-reads the table. Without
    // BeginTrans every Update/Delete is its own transaction.
    bool BeginTrans();
    bool CommitTrans();
    bool Rollback();
    bool InTransaction() const { return inTransaction_; }
    // After a failed CommitTrans: the commit went through, but into a file
    // that another program had meanwhile replaced or removed, so the changes
    // are not in the file at the path now. No transaction is left open and the
    // cursor holds no records; the next Refresh reads the current file.
    bool CommittedToReplacedFile() const { return committedToReplacedFile_; }

    QString LastError() const { return lastError_; }

private:
    struct Row {
        qint64 rowId = 0;
        QVariant name;                // field 0, read by Refresh
        QString foldedName;           // of name, made by the first FindName
        std::vector<QVariant> values; // every field; empty until first read
    };

    bool Open();
    void Close();
    bool OpenForWriting();
    bool RowsAreOfOpenFile();
    bool ReadyToWrite();
    bool Fail(const QString& message) const;
    bool ReadTable();
    // False, with SQLite's reason in `failure` when asked, when the file
    // cannot be asked.
    bool ReadDataVersion(qint64& version, QString* failure = nullptr) const;
    // False when the table may have changed; `unreadable` when the file
    // could not even be asked (LastError says why).
    bool TableUnchanged(bool& unreadable) const;
    QString ColumnList() const;
    bool LoadColumns(const QString& table);
    bool ExecSimple(const QString& statement);
    bool RereadAt(qint64 rowId, int fallbackPosition);
    bool RereadAfterWrite(qint64 rowId, int fallbackPosition, const QString& done);
    QString QuotedTable() const;
    QString ReadFailure(const QString& what, const QSqlQuery& query) const;
    // SQLite's reason, and for an input/output error the system's.
    QString QueryError(const QSqlQuery& query) const;

    QString connectionName_;
    QString databaseName_;
    QString recordSource_;
    QString openedFile_;     // the file the connection is open on
    FileIdentity openedIdentity_;            // and which file that path named then
    std::optional<FileIdentity> rowsFrom_;   // the file the names and fields were read from
    bool readOnly_ = false;  // the connection was opened read-only
    QString tableName_;      // the table's name as the file spells it
    QStringList fieldNames_;
    std::vector<QString> foldedFieldNames_;
    mutable std::vector<Row> rows_;
    qint64 tableVersion_ = -1;  // the file's change count when rows_ was read
    QString versionSource_;     // the record source rows_ was read for
    int position_ = 0;

    EditMode mode_ = EditMode::None;
    Row buffer_;
    std::vector<bool> touched_;

    bool inTransaction_ = false;
    bool committedToReplacedFile_ = false;
    mutable QString lastError_;
};
