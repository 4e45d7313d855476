#include "platform/database/data_control.h"

#include "platform/files/file_access.h"
#include "platform/database/record_names.h"
#include "platform/database/sqlite_system_reason.h"

#include <QAtomicInt>
#include <algorithm>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <sqlite3.h>

namespace {

// Another program holding the file's lock makes us wait this long, as Qt's
// own SQLite driver does by default, and then fail rather than hang the
// window: a lock of a few seconds only delays the user.
constexpr int kBusyTimeoutMs = 5000;

QString Quoted(const QString& identifier)
{
    QString inner = identifier;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString Sentence(const QString& words)
{
    const QString trimmed = words.trimmed();
    const bool ended = trimmed.endsWith(QLatin1Char('.')) || trimmed.endsWith(QLatin1Char('!'))
        || trimmed.endsWith(QLatin1Char('?'));
    return ended ? trimmed : trimmed + QLatin1Char('.');
}

// Qt runs SQLite's reason and its own words together ("database disk image
// is malformed Unable to fetch row"); apart, each reads as a sentence, and
// SQLite's reason stays word for word, so that it can be looked up.
QString Reason(const QSqlError& error)
{
    QStringList sentences;
    if (!error.driverText().trimmed().isEmpty()) {
        sentences.append(Sentence(error.driverText()));
    }
    if (!error.databaseText().trimmed().isEmpty()) {
        sentences.append(QStringLiteral("SQLite reports: ") + Sentence(error.databaseText()));
    }
    return sentences.join(QLatin1Char(' '));
}


// Why a path names no file that could hold a database; empty when it does.
QString NotADatabaseFile(const QString& path)
{
    const PathTarget target = TargetOf(path);
    switch (target.kind) {
    case PathTarget::File:
        return {};
    case PathTarget::Missing:
        break;
    case PathTarget::Folder:
        return QStringLiteral("The database path \"%1\" is a folder, not a database file.").arg(path);
    case PathTarget::OtherKind:
        return QStringLiteral("The database path \"%1\" names no ordinary file, so it cannot be a database file.")
            .arg(path);
    case PathTarget::Unreachable:
        return QStringLiteral("The database file \"%1\" cannot be reached. The system reports: %2.")
            .arg(path, target.systemReason);
    }
    return QStringLiteral("The database file \"%1\" does not exist.").arg(path);
}

// A statement that cannot be prepared is never run: its error is SQLite's own
// reason (a file that is not a database, damaged or locked).
bool Run(QSqlQuery& query, const QString& statement, const std::vector<QVariant>& values = {})
{
    if (!query.prepare(statement)) {
        return false;
    }
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    return query.exec();
}

// Numbers come back as doubles whatever storage class SQLite chose.
QVariant StoredValue(const QSqlQuery& query, int column)
{
    if (query.isNull(column)) {
        return QVariant();
    }
    QVariant value = query.value(column);
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return QVariant(value.toDouble());
    default:
        return value;
    }
}

}  // namespace

DataControl::DataControl()
{
    static QAtomicInt counter;
    connectionName_ = QStringLiteral("kesmo_data_control_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

DataControl::~DataControl()
{
    if (inTransaction_) {
        ExecSimple(QStringLiteral("ROLLBACK"));
    }
    Close();
}

void DataControl::SetDatabaseName(const QString& path) { databaseName_ = path; }

void DataControl::SetRecordSource(const QString& table) { recordSource_ = table; }

bool DataControl::Fail(const QString& message) const
{
    lastError_ = message;
    return false;
}

void DataControl::Close()
{
    if (QSqlDatabase::contains(connectionName_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connectionName_);
    }
    openedFile_.clear();
    tableVersion_ = -1;
    inTransaction_ = false;
}

bool DataControl::Open()
{
    if (!openedFile_.isEmpty() && openedFile_ == databaseName_) {
        // Another program may have removed the file or renamed another one
        // over it (a backup restore, a sync tool): the connection would go on
        // with the old, deleted file. A file opened read-only is opened anew
        // once it may be written, so that SQLite can undo a change left
        // interrupted in it.
        const bool reopenWritable = readOnly_ && !inTransaction_ && MayWriteFile(databaseName_);
        if (IdentityOf(databaseName_) == openedIdentity_ && !reopenWritable) {
            return true;
        }
        if (inTransaction_) {
            return Fail(QStringLiteral("The database file \"%1\" was replaced or removed by another program.")
                            .arg(databaseName_));
        }
    }
    if (inTransaction_) {
        return Fail(QStringLiteral("The database file cannot change during a transaction."));
    }
    Close();
    if (databaseName_.isEmpty()) {
        return Fail(QStringLiteral("No database file is set."));
    }
    const QString notAFile = NotADatabaseFile(databaseName_);
    if (!notAFile.isEmpty()) {
        return Fail(notAFile);
    }
    const QFileInfo info(databaseName_);

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    if (!db.isValid()) {
        QSqlDatabase::removeDatabase(connectionName_);
        return Fail(QStringLiteral("The SQLite driver is not available."));
    }
    // mode=rw: SQLite opens an existing file and never creates one, even if
    // the file went away after the check above. A file this user may not
    // write is opened read-only.
    const bool readOnly = !MayWriteFile(info.absoluteFilePath());
    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    url.setQuery(readOnly ? QStringLiteral("mode=ro") : QStringLiteral("mode=rw"));
    db.setDatabaseName(url.toString(QUrl::FullyEncoded));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open()) {
        const QString reason = Reason(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
        return Fail(QStringLiteral("The database file \"%1\" cannot be opened. %2").arg(databaseName_, reason));
    }
    const std::optional<FileIdentity> identity = IdentityOf(databaseName_);
    if (!identity) {
        Close();
        return Fail(QStringLiteral("The database file \"%1\" does not exist.").arg(databaseName_));
    }
    openedFile_ = databaseName_;
    openedIdentity_ = *identity;
    readOnly_ = readOnly;
    return true;
}

// Writes go by the rowids and fields read before: never into another file
// that has since taken the path.
bool DataControl::RowsAreOfOpenFile()
{
    if (rowsFrom_ != openedIdentity_) {
        return Fail(QStringLiteral("The database file \"%1\" was replaced by another file since its records were "
                                   "read; they must be read again.")
                        .arg(databaseName_));
    }
    return true;
}

// Whether the file may be written is asked anew before every write: its owner
// may change that while the program runs. A connection opened read-only is
// opened again for writing once the file may be written.
bool DataControl::OpenForWriting()
{
    if (!Open()) {
        return false;
    }
    if (!MayWriteFile(databaseName_)) {
        return Fail(QStringLiteral("The database file \"%1\" is read-only.").arg(databaseName_));
    }
    // SQLite keeps a journal beside the file while it changes it, so that a
    // change cut short can be undone; without it, nothing is changed.
    const QString folder = FolderHolding(databaseName_);
    if (!MayWriteFolder(folder)) {
        return Fail(QStringLiteral("The folder \"%1\" that holds the database file cannot be written, and SQLite "
                                   "must write its journal there to change the file. Allow writing in that folder, "
                                   "or move the database file to a folder that may be written.")
                        .arg(folder));
    }
    if (readOnly_) {
        Close();
        return Open();
    }
    return true;
}

// Inside a transaction the file was judged writable when it began.
bool DataControl::ReadyToWrite()
{
    return (inTransaction_ ? Open() : OpenForWriting()) && RowsAreOfOpenFile();
}

bool DataControl::ExecSimple(const QString& statement)
{
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    if (!query.exec(statement)) {
        return Fail(QueryError(query));
    }
    return true;
}

QString DataControl::QuotedTable() const { return Quoted(tableName_); }

QString DataControl::QueryError(const QSqlQuery& query) const
{
    return Reason(query.lastError()) +
           SystemReasonOfIoError(QSqlDatabase::database(connectionName_, false), query.lastError());
}

// A change interrupted in the file (a crash, a power cut) must be undone before
// the file can be read, and undoing it writes the file: a file this user may
// not write cannot be read until he may.
QString DataControl::ReadFailure(const QString& what, const QSqlQuery& query) const
{
    if (query.lastError().nativeErrorCode() == QString::number(SQLITE_READONLY_ROLLBACK)) {
        return QStringLiteral("The database file \"%1\" holds a change that was interrupted (by a crash or a power "
                              "cut, say), and that change must be undone before the file can be read. Undoing it "
                              "writes the file, which may not be written now: it will be undone once the file may "
                              "be written. %2")
            .arg(databaseName_, QueryError(query));
    }
    return what + QLatin1Char(' ') + QueryError(query);
}

bool DataControl::LoadColumns(const QString& table)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!Run(query, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
             {table})) {
        return Fail(ReadFailure(QStringLiteral("The tables of the database cannot be read."), query));
    }
    if (!query.next()) {
        return Fail(QStringLiteral("The database has no table \"%1\".").arg(table));
    }
    const QString realName = query.value(0).toString();
    query.finish();

    QSqlQuery columns(db);
    columns.setForwardOnly(true);
    if (!Run(columns, QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {realName})) {
        return Fail(ReadFailure(QStringLiteral("The fields of table \"%1\" cannot be read.").arg(table), columns));
    }
    QStringList names;
    while (columns.next()) {
        names.append(columns.value(0).toString());
    }
    if (names.isEmpty()) {
        return Fail(QStringLiteral("The table \"%1\" has no fields.").arg(table));
    }
    tableName_ = realName;
    fieldNames_ = names;
    foldedFieldNames_.clear();
    for (const QString& name : names) {
        foldedFieldNames_.push_back(name.toCaseFolded());
    }
    return true;
}

QString DataControl::ColumnList() const
{
    QStringList quoted;
    for (const QString& name : fieldNames_) {
        quoted.append(Quoted(name));
    }
    return quoted.join(QStringLiteral(", "));
}

// Only the names are read here: they are what a scan for a name and a name
// list need. The other fields of a record are read when first asked for.
bool DataControl::ReadTable()
{
    rows_.clear();
    rowsFrom_.reset();
    tableVersion_ = -1;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(Quoted(fieldNames_[0]), QuotedTable()))) {
        return Fail(ReadFailure(QStringLiteral("The table \"%1\" cannot be read.").arg(tableName_), query));
    }
    std::vector<Row> rows;
    while (query.next()) {
        Row row;
        row.rowId = query.value(0).toLongLong();
        row.name = StoredValue(query, 1);
        rows.push_back(std::move(row));
    }
    if (query.lastError().isValid()) {
        return Fail(ReadFailure(QStringLiteral("The table \"%1\" cannot be read.").arg(tableName_), query));
    }
    rows_ = std::move(rows);
    rowsFrom_ = openedIdentity_;
    qint64 version = 0;
    if (ReadDataVersion(version)) {
        tableVersion_ = version;
        versionSource_ = recordSource_;
    }
    return true;
}

bool DataControl::ReadRecord() const
{
    if (!HasCurrentRecord()) {
        return Fail(QStringLiteral("There is no current record."));
    }
    Row& row = rows_[size_t(position_)];
    if (!row.values.empty()) {
        return true;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.setForwardOnly(true);
    if (!Run(query, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(ColumnList(), QuotedTable()), {row.rowId})) {
        return Fail(ReadFailure(QStringLiteral("The record \"%1\" cannot be read.").arg(row.name.toString()), query));
    }
    if (!query.next()) {
        if (query.lastError().isValid()) {
            return Fail(
                ReadFailure(QStringLiteral("The record \"%1\" cannot be read.").arg(row.name.toString()), query));
        }
        return Fail(QStringLiteral("The record \"%1\" is no longer in the table.").arg(row.name.toString()));
    }
    std::vector<QVariant> values;
    values.reserve(size_t(FieldCount()));
    for (int i = 0; i < FieldCount(); ++i) {
        values.push_back(StoredValue(query, i));
    }
    row.values = std::move(values);
    return true;
}

bool DataControl::Refresh()
{
    CancelUpdate();
    position_ = 0;
    bool unreadable = false;
    if (Open() && TableUnchanged(unreadable)) {
        return true;
    }
    rows_.clear();
    rowsFrom_.reset();
    tableVersion_ = -1;
    // A file that another program holds is waited for once, not once for
    // every query.
    if (unreadable || openedFile_.isEmpty() || !LoadColumns(recordSource_)) {
        fieldNames_.clear();
        foldedFieldNames_.clear();
        return false;
    }
    return ReadTable();
}

bool DataControl::ReadDataVersion(qint64& version, QString* failure) const
{
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next()) {
        if (failure != nullptr) {
            *failure = ReadFailure(QStringLiteral("The table \"%1\" cannot be read.").arg(tableName_), query);
        }
        return false;
    }
    version = query.value(0).toLongLong();
    return true;
}

// SQLite counts the commits of every other connection to the file; our own
// writes re-read the table anyway. So an unchanged count means the names in
// memory are still those of the file, and a Refresh need not read them again.
bool DataControl::TableUnchanged(bool& unreadable) const
{
    if (tableVersion_ < 0 || fieldNames_.isEmpty() || versionSource_ != recordSource_) {
        return false;
    }
    qint64 version = 0;
    QString failure;
    unreadable = !ReadDataVersion(version, &failure);
    if (unreadable) {
        return Fail(failure);
    }
    return version == tableVersion_;
}

bool DataControl::RereadAt(qint64 rowId, int fallbackPosition)
{
    if (!ReadTable()) {
        position_ = 0;
        return false;
    }
    for (int i = 0; i < RecordCount(); ++i) {
        if (rows_[size_t(i)].rowId == rowId) {
            position_ = i;
            return true;
        }
    }
    position_ = std::clamp(fallbackPosition, 0, RecordCount());
    return true;
}

// The write itself succeeded: a failure to read the table again must not
// read as "nothing was written".
bool DataControl::RereadAfterWrite(qint64 rowId, int fallbackPosition, const QString& done)
{
    if (RereadAt(rowId, fallbackPosition)) {
        return true;
    }
    return Fail(done + QStringLiteral(", but the table could not be read again. ") + lastError_);
}

bool DataControl::MoveFirst()
{
    CancelUpdate();
    position_ = 0;
    return true;
}

bool DataControl::MoveLast()
{
    CancelUpdate();
    position_ = RecordCount() == 0 ? 0 : RecordCount() - 1;
    return true;
}

bool DataControl::MoveNext()
{
    CancelUpdate();
    if (Eof()) {
        return Fail(QStringLiteral("The cursor is already past the last record."));
    }
    ++position_;
    return true;
}

bool DataControl::MovePrevious()
{
    CancelUpdate();
    if (position_ < 0) {
        return Fail(QStringLiteral("The cursor is already before the first record."));
    }
    --position_;
    return true;
}

bool DataControl::MoveTo(int position)
{
    CancelUpdate();
    if (position < 0 || position >= RecordCount()) {
        return Fail(QStringLiteral("There is no record at position %1.").arg(position));
    }
    position_ = position;
    return true;
}

bool DataControl::FindName(const QString& name, NameMatch match)
{
    CancelUpdate();
    const auto exactly = [&](const Row& row) { return row.name.isValid() && row.name.toString() == name; };
    const QString folded = FoldedName(name);
    const auto ignoringCase = [&](Row& row) {
        if (!row.name.isValid()) {
            return false;
        }
        if (row.foldedName.isNull()) {
            row.foldedName = FoldedName(row.name.toString());
        }
        return row.foldedName == folded;
    };
    const auto moveToFirst = [&](auto matches) {
        for (position_ = 0; position_ < RecordCount(); ++position_) {
            if (matches(rows_[size_t(position_)])) {
                return true;
            }
        }
        return false;
    };
    switch (match) {
    case NameMatch::Exact:
        return moveToFirst(exactly);
    case NameMatch::IgnoringCase:
        return moveToFirst(ignoringCase);
    case NameMatch::ExactElseIgnoringCase:
        return moveToFirst(exactly) || moveToFirst(ignoringCase);
    }
    return false;
}

int DataControl::FieldIndex(const QString& name) const
{
    const QString folded = name.toCaseFolded();
    for (size_t i = 0; i < foldedFieldNames_.size(); ++i) {
        if (foldedFieldNames_[i] == folded) {
            return int(i);
        }
    }
    return -1;
}

bool DataControl::HasFields(const QStringList& names) const
{
    QStringList missing;
    for (const QString& name : names) {
        if (!HasField(name)) {
            missing.append(QLatin1Char('"') + name + QLatin1Char('"'));
        }
    }
    if (missing.isEmpty()) {
        return true;
    }
    return Fail(QStringLiteral("The table has no field%1 %2.")
                    .arg(missing.size() == 1 ? QString() : QStringLiteral("s"), missing.join(QStringLiteral(", "))));
}

QVariant DataControl::Field(int index) const
{
    if (index < 0 || index >= FieldCount()) {
        Fail(QStringLiteral("The table has no field %1.").arg(index));
        return QVariant();
    }
    if (mode_ != EditMode::None) {
        return buffer_.values[size_t(index)];
    }
    if (!HasCurrentRecord()) {
        Fail(QStringLiteral("There is no current record."));
        return QVariant();
    }
    const Row& row = rows_[size_t(position_)];
    if (index == 0 && row.values.empty()) {
        return row.name;
    }
    if (!ReadRecord()) {
        return QVariant();
    }
    return row.values[size_t(index)];
}

QVariant DataControl::Field(const QString& name) const
{
    const int index = FieldIndex(name);
    if (index < 0) {
        Fail(QStringLiteral("The table has no field \"%1\".").arg(name));
        return QVariant();
    }
    return Field(index);
}

bool DataControl::AddNew()
{
    if (FieldCount() == 0) {
        return Fail(QStringLiteral("No table is bound."));
    }
    buffer_ = Row();
    buffer_.values.assign(size_t(FieldCount()), QVariant());
    touched_.assign(size_t(FieldCount()), false);
    mode_ = EditMode::Add;
    return true;
}

bool DataControl::Edit()
{
    if (!HasCurrentRecord()) {
        return Fail(QStringLiteral("There is no current record to change."));
    }
    if (!ReadRecord()) {
        return false;
    }
    buffer_ = rows_[size_t(position_)];
    touched_.assign(size_t(FieldCount()), false);
    mode_ = EditMode::Edit;
    return true;
}

bool DataControl::SetField(int index, const QVariant& value)
{
    if (mode_ == EditMode::None) {
        return Fail(QStringLiteral("No record is being added or changed."));
    }
    if (index < 0 || index >= FieldCount()) {
        return Fail(QStringLiteral("The table has no field %1.").arg(index));
    }
    buffer_.values[size_t(index)] = value;
    touched_[size_t(index)] = true;
    return true;
}

bool DataControl::SetField(const QString& name, const QVariant& value)
{
    const int index = FieldIndex(name);
    if (index < 0) {
        return Fail(QStringLiteral("The table has no field \"%1\".").arg(name));
    }
    return SetField(index, value);
}

void DataControl::CancelUpdate()
{
    mode_ = EditMode::None;
    buffer_ = Row();
    touched_.clear();
}

bool DataControl::Update()
{
    if (mode_ == EditMode::None) {
        return Fail(QStringLiteral("No record is being added or changed."));
    }
    if (!ReadyToWrite()) {
        return false;
    }
    QStringList names;
    std::vector<QVariant> values;
    for (int i = 0; i < FieldCount(); ++i) {
        if (touched_[size_t(i)]) {
            names.append(Quoted(fieldNames_[i]));
            values.push_back(buffer_.values[size_t(i)]);
        }
    }

    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    qint64 rowId = buffer_.rowId;
    if (mode_ == EditMode::Add) {
        QString statement = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuotedTable());
        if (!names.isEmpty()) {
            QStringList marks;
            for (qsizetype i = 0; i < names.size(); ++i) {
                marks.append(QStringLiteral("?"));
            }
            statement = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(QuotedTable(), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        }
        if (!Run(query, statement, values)) {
            return Fail(QStringLiteral("The new record could not be stored. %1").arg(QueryError(query)));
        }
        rowId = query.lastInsertId().toLongLong();
    } else {
        QStringList assignments;
        for (const QString& name : names) {
            assignments.append(name + QStringLiteral(" = ?"));
        }
        // Nothing changed: still make sure the record exists.
        const QString statement = assignments.isEmpty()
            ? QStringLiteral("UPDATE %1 SET rowid = rowid WHERE rowid = ?").arg(QuotedTable())
            : QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(QuotedTable(), assignments.join(QStringLiteral(", ")));
        values.push_back(rowId);
        if (!Run(query, statement, values)) {
            return Fail(QStringLiteral("The record could not be changed. %1").arg(QueryError(query)));
        }
        if (query.numRowsAffected() != 1) {
            return Fail(QStringLiteral("The record could not be changed: it is no longer in the table."));
        }
    }
    const int previous = position_;
    CancelUpdate();
    return RereadAfterWrite(rowId, previous, QStringLiteral("The record was stored"));
}

bool DataControl::Delete()
{
    CancelUpdate();
    if (!HasCurrentRecord()) {
        return Fail(QStringLiteral("There is no current record to delete."));
    }
    if (!ReadyToWrite()) {
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    if (!Run(query, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuotedTable()),
             {rows_[size_t(position_)].rowId})) {
        return Fail(QStringLiteral("The record could not be deleted. %1").arg(QueryError(query)));
    }
    if (query.numRowsAffected() != 1) {
        return Fail(QStringLiteral("The record could not be deleted: it is no longer in the table."));
    }
    const int previous = position_;
    return RereadAfterWrite(-1, previous, QStringLiteral("The record was deleted"));
}

bool DataControl::BeginTrans()
{
    if (inTransaction_) {
        return Fail(QStringLiteral("A transaction is already open."));
    }
    if (!OpenForWriting()) {
        return false;
    }
    // IMMEDIATE: take the write lock now, not at the first write, so that
    // nobody changes the table between our search and our write.
    if (!ExecSimple(QStringLiteral("BEGIN IMMEDIATE"))) {
        return Fail(QStringLiteral("The database cannot be locked for writing. %1").arg(lastError_));
    }
    inTransaction_ = true;
    return true;
}

bool DataControl::CommitTrans()
{
    committedToReplacedFile_ = false;
    if (!inTransaction_) {
        return Fail(QStringLiteral("No transaction is open."));
    }
    // The writes went to the file that was open; should another have taken
    // its path meanwhile, they would be lost with the old one.
    if (IdentityOf(databaseName_) != openedIdentity_) {
        return Fail(QStringLiteral("The changes could not be saved: the database file \"%1\" was replaced or removed "
                                   "by another program.")
                        .arg(databaseName_));
    }
    // A failed COMMIT leaves the transaction open: the caller rolls back.
    if (!ExecSimple(QStringLiteral("COMMIT"))) {
        return Fail(QStringLiteral("The changes could not be saved. %1").arg(lastError_));
    }
    inTransaction_ = false;
    // COMMIT may have waited for another program's read lock, and the file
    // may have been replaced during that wait: the changes are then in the
    // old file only. Nothing of that file is kept for a later read or write.
    if (IdentityOf(databaseName_) != openedIdentity_) {
        committedToReplacedFile_ = true;
        Close();
        rows_.clear();
        rowsFrom_.reset();
        position_ = 0;
        return Fail(QStringLiteral("The database file \"%1\" was replaced or removed by another program while the "
                                   "changes were being saved: they went into the file that was there and are not in "
                                   "the file there now.")
                        .arg(databaseName_));
    }
    return true;
}

bool DataControl::Rollback()
{
    CancelUpdate();
    if (!inTransaction_) {
        return Fail(QStringLiteral("No transaction is open."));
    }
    // SQLite may already have rolled back on its own (after a failed
    // COMMIT, say); the table is then as it was, which is what we want.
    const bool rolledBack = ExecSimple(QStringLiteral("ROLLBACK"))
        || lastError_.contains(QLatin1String("no transaction is active"));
    inTransaction_ = false;
    if (!rolledBack) {
        return Fail(QStringLiteral("The changes could not be undone. %1").arg(lastError_));
    }
    if (FieldCount() == 0) {
        return true;
    }
    const qint64 rowId = HasCurrentRecord() ? rows_[size_t(position_)].rowId : -1;
    return RereadAt(rowId, position_);
}
