/*
 * Wraps one SQLite connection. The templates of the header end up in query(), which takes a
 * prepared statement from the cache, binds the parameters, steps through the rows and collects
 * them as records, while check() turns failing status codes into exceptions. Nothing here locks,
 * and the change count and last id belong to the connection, so its users must take turns.
 */
#include "server/core/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace corvane::server {
namespace {

/// How long to wait for another program that has the same world open.
constexpr int BUSY_MILLISECONDS = 2000;

// The value decides the SQLite type: nothing becomes NULL, text stays text, 3 is bound as an
// integer and 3.5 as a double.
int bindParameter(sqlite3_stmt* statement, int position, const Value& value) {
    if (value.isNothing())
        return sqlite3_bind_null(statement, position);
    if (value.isText()) {
        const std::string text = value.toText();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since `text` is gone before the statement
        // is stepped.
        return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    if (value.identity())
        throw std::logic_error("a list or record cannot be a parameter");
    const bool isWhole = static_cast<double>(value.toInt64()) == value.toNumber();
    return isWhole ? sqlite3_bind_int64(statement, position, value.toInt64())
                   : sqlite3_bind_double(statement, position, value.toNumber());
}

Value readColumn(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL)
        return nullptr;
    // Integers are read as doubles too, which hold whole numbers exactly up to 2^53.
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return sqlite3_column_double(statement, column);
    // Fetched before the size, because this call may convert the column, and the size has to be
    // that of the converted text.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

Value readRow(sqlite3_stmt* statement) {
    Value row = Value::record();
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        row.set(sqlite3_column_name(statement, column), readColumn(statement, column));
    return row;
}

} // namespace

Database::Database(const std::string& path) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(path.c_str(), &connection);
    // Owned before the status is checked, as SQLite usually gives a handle even when opening
    // fails. It must still be closed, and check() reads the error text from it.
    _connection.reset(connection);
    check(status);
    sqlite3_busy_timeout(connection, BUSY_MILLISECONDS);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Database::script(Sql sql) {
    check(sqlite3_exec(_connection.get(), sql.text, nullptr, nullptr, nullptr));
}

void Database::trustFile() {
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// The result is ignored: with no transaction open, ROLLBACK merely fails and there is nothing to
// undo.
void Database::rollBack() noexcept {
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

Value Database::firstColumn(const Value& row) {
    return row.size() > 0 ? row.items().front() : Value();
}

std::vector<Int> Database::firstColumns(const Value& rows) {
    std::vector<Int> column;
    for (const Value& row : rows.items())
        column.push_back(firstColumn(row).toInt64());
    return column;
}

Value Database::query(Sql sql, const Value::List& parameters) {
    // This handle resets the statement instead of finalizing it, as the cache goes on owning it.
    // However the method is left, the statement is ready for its next use.
    const Statement statement(prepared(sql), sqlite3_reset);
    // A reset keeps old bindings, so a parameter left out would silently take its value from an
    // earlier call.
    if (std::ssize(parameters) != sqlite3_bind_parameter_count(statement.get()))
        throw std::logic_error(std::string("wrong number of parameters for ") + sql.text);
    // SQLite numbers parameters from 1, hence the increment before use.
    for (int position = 0; const Value& parameter : parameters)
        check(bindParameter(statement.get(), ++position, parameter));
    Value rows = Value::list();
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW)
        rows.push(readRow(statement.get()));
    check(status);
    return rows;
}

Int Database::change(Sql sql, const Value::List& parameters) {
    query(sql, parameters);
    // SQLite counts the latest INSERT, UPDATE or DELETE; other statements, such as SAVEPOINT,
    // leave the former count standing.
    return sqlite3_changes64(_connection.get());
}

Id Database::lastInsertedId() const {
    return sqlite3_last_insert_rowid(_connection.get());
}

// The cache goes by the address of the SQL, not its characters. That works because an Sql is a
// compile-time constant, whose address stays good; equal texts at two addresses are just prepared
// twice.
sqlite3_stmt* Database::prepared(Sql sql) {
    if (const auto known = _statements.find(sql.text); known != _statements.end())
        return known->second.get();
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    check(sqlite3_prepare_v2(_connection.get(), sql.text, -1, &statement, &rest));
    Statement owned(statement, sqlite3_finalize);
    // SQLite prepares only the first statement and points `rest` behind it. Whatever followed
    // would never run, so only blanks and newlines may remain.
    if (std::string_view(rest).find_first_not_of(" \n") != std::string_view::npos)
        throw std::logic_error(std::string("more than one statement in ") + sql.text);
    return _statements.emplace(sql.text, std::move(owned)).first->second.get();
}

void Database::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(_connection.get()));
}

} // namespace corvane::server
