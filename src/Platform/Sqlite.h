// The SQLite C API with ownership: connections and prepared statements that close themselves,
// scoped uses of a statement, failures that keep SQLite's message, and the private files a store
// lives in. Values always reach SQL through bound parameters, never through the SQL text.
#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <variant>

namespace Sqlite {

struct Failure
{
    int status;
    QString message;

    // The file is not a database, or a damaged one.
    bool isCorruption() const;
};

// The connection's message for the status, or SQLite's text of the status when there is no
// connection.
Failure failureOf(sqlite3 *database, int status);

struct DatabaseCloser
{
    void operator()(sqlite3 *database) const;
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementFinalizer
{
    void operator()(sqlite3_stmt *statement) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Opens the file read-write, creating it when missing, for one thread at a time; ":memory:" opens
// a database that lives only as long as the connection.
std::variant<Database, Failure> open(const QString &path);
// Runs fixed SQL: set-up, schema and transaction control.
std::optional<Failure> execute(sqlite3 *database, const char *sql);
// Prepares a statement that will be used many times.
std::variant<Statement, Failure> prepare(sqlite3 *database, const char *sql);

// One use of a prepared statement: it is reset when the use ends, so that it keeps no read
// transaction open and no pointer to bound data. Byte arrays and Latin-1 views are bound without a
// copy and must outlive the use; texts given as QString are copied.
class StatementUse
{
public:
    explicit StatementUse(const Statement &statement);
    ~StatementUse();
    StatementUse(const StatementUse &) = delete;
    StatementUse &operator=(const StatementUse &) = delete;

    // Parameters count from 1.
    void bind(int index, const QByteArray &text) const;
    void bind(int index, QLatin1StringView text) const;
    void bind(int index, const QString &text) const;
    // None binds NULL.
    void bind(int index, const std::optional<QString> &text) const;
    void bind(int index, qint64 value) const;
    void bindBlob(int index, const QByteArray &bytes) const;
    void bindNull(int index) const;

    // SQLITE_ROW, SQLITE_DONE or a failure status.
    int step() const;

    // Columns count from 0.
    bool isNull(int column) const;
    QByteArray bytes(int column) const;
    QString text(int column) const;
    // None for NULL.
    std::optional<QString> optionalText(int column) const;
    // None unless the column holds text that reads as itself, stored as text in UTF-8: a row
    // looked up again by what was read from it must be found.
    std::optional<QString> exactText(int column) const;
    qint64 integer(int column) const;

private:
    sqlite3_stmt *m_statement;
};

// A write transaction ("BEGIN IMMEDIATE") that rolls back unless committed.
class WriteTransaction
{
public:
    explicit WriteTransaction(sqlite3 *database);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    const std::optional<Failure> &beginFailure() const { return m_beginFailure; }
    std::optional<Failure> commit();

private:
    sqlite3 *m_database;
    std::optional<Failure> m_beginFailure;
    bool m_committed = false;
};

} // namespace Sqlite
