/*
 * Turns SQLite's status codes and raw handles into Failure values and owning pointers. A
 * connection from open() is passed to prepare() and execute(); a StatementUse then borrows a
 * prepared statement, binds its parameters, steps it and reads columns of the current row. It
 * holds only the raw pointer, so the Statement has to outlive it.
 */
#include "Platform/Sqlite.h"

#include "Platform/StrictUtf8.h"

namespace Sqlite {

bool Failure::isCorruption() const
{
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff is 11, SQLITE_CORRUPT.
    const int primary = status & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Failure failureOf(sqlite3 *database, int status)
{
    // SQLite's message describes the connection's latest call, so this has to run before another
    // call on it.
    return {status,
            database ? QString::fromUtf8(sqlite3_errmsg(database))
                     : QString::fromUtf8(sqlite3_errstr(status))};
}

void DatabaseCloser::operator()(sqlite3 *database) const
{
    // Unlike sqlite3_close(), this accepts statements not yet finalized and frees the connection
    // after the last of them, so either owner may go first.
    sqlite3_close_v2(database);
}

void StatementFinalizer::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

std::variant<Database, Failure> open(const QString &path)
{
    sqlite3 *handle = nullptr;
    const int status = sqlite3_open_v2(
            path.toUtf8().constData(), &handle,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A failed open usually still yields a handle; owning it before the check closes it on that
    // path too, after its message is read.
    Database database(handle);
    if (status != SQLITE_OK)
        return failureOf(database.get(), status);
    return database;
}

std::optional<Failure> execute(sqlite3 *database, const char *sql)
{
    if (const int status = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
        status != SQLITE_OK) {
        return failureOf(database, status);
    }
    return std::nullopt;
}

std::variant<Statement, Failure> prepare(sqlite3 *database, const char *sql)
{
    sqlite3_stmt *prepared = nullptr;
    // The null tail pointer means that only the first statement in the text is compiled.
    const int status
            = sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    Statement statement(prepared);
    if (status != SQLITE_OK)
        return failureOf(database, status);
    return statement;
}

StatementUse::StatementUse(const Statement &statement)
    : m_statement(statement.get())
{ }

StatementUse::~StatementUse()
{
    // A reset keeps the bindings, so they are cleared separately; otherwise a parameter left
    // unbound next time would still hold the old value.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

void StatementUse::bind(int index, const QByteArray &text) const
{
    sqlite3_bind_text(m_statement, index, text.constData(), int(text.size()), SQLITE_STATIC);
}

void StatementUse::bind(int index, QLatin1StringView text) const
{
    // The bytes go in unconverted and SQLite reads them as UTF-8, so the text has to be ASCII.
    sqlite3_bind_text(m_statement, index, text.data(), int(text.size()), SQLITE_STATIC);
}

void StatementUse::bind(int index, const QString &text) const
{
    const QByteArray utf8 = text.toUtf8();
    // The local UTF-8 buffer dies on return, so SQLite must take its own copy.
    sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void StatementUse::bind(int index, const std::optional<QString> &text) const
{
    if (text)
        bind(index, *text);
    else
        bindNull(index);
}

void StatementUse::bind(int index, qint64 value) const
{
    sqlite3_bind_int64(m_statement, index, value);
}

void StatementUse::bindBlob(int index, const QByteArray &bytes) const
{
    sqlite3_bind_blob(m_statement, index, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
}

void StatementUse::bindNull(int index) const
{
    sqlite3_bind_null(m_statement, index);
}

int StatementUse::step() const
{
    return sqlite3_step(m_statement);
}

bool StatementUse::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

QByteArray StatementUse::bytes(int column) const
{
    return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                      sqlite3_column_bytes(m_statement, column));
}

QString StatementUse::text(int column) const
{
    // Fetching the text may convert the value, so its length is asked for afterwards: the integer
    // 42 becomes "42", two bytes.
    const auto *utf8 = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(utf8, sqlite3_column_bytes(m_statement, column));
}

std::optional<QString> StatementUse::optionalText(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

std::optional<QString> StatementUse::exactText(int column) const
{
    // Checked before the text is fetched, as that would turn a number into text.
    if (sqlite3_column_type(m_statement, column) != SQLITE_TEXT)
        return std::nullopt;
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return strictUtf8(QByteArrayView(bytes, sqlite3_column_bytes(m_statement, column)));
}

qint64 StatementUse::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

WriteTransaction::WriteTransaction(sqlite3 *database)
    : m_database(database)
    , m_beginFailure(execute(database, "BEGIN IMMEDIATE"))
{ }

WriteTransaction::~WriteTransaction()
{
    // After a failed BEGIN there is nothing of ours to undo, and a rollback could end a
    // transaction begun elsewhere on the connection.
    if (!m_beginFailure && !m_committed)
        execute(m_database, "ROLLBACK");
}

std::optional<Failure> WriteTransaction::commit()
{
    auto failure = execute(m_database, "COMMIT");
    // A COMMIT that fails as busy leaves the transaction open: it can be tried again, or the
    // destructor rolls it back.
    m_committed = !failure;
    return failure;
}

} // namespace Sqlite
