#pragma once

#include "platform/data/Value.h"
#include "server/core/Types.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace corvane::server {

/// SQL that was fixed when the program was compiled. Nothing else can be run, so input can only ever be a parameter.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// One SQLite connection. Parameters are anything that makes a Value, for the ? or ?1, ?2 of the statement; rows are
/// records keyed by column name, so `SELECT id, body AS message` is ready for a reply. Failures throw
/// std::runtime_error.
class Database {
public:
    explicit Database(const std::string& path);

    /// Gives the number of rows that were changed.
    Int run(Sql sql, const auto&... parameters) { return change(sql, {Value(parameters)...}); }
    /// Gives the new row's id.
    Id insert(Sql sql, const auto&... parameters) {
        run(sql, parameters...);
        return lastInsertedId();
    }

    /// A list of records.
    Value rows(Sql sql, const auto&... parameters) { return query(sql, {Value(parameters)...}); }
    /// The first row, or undefined.
    Value row(Sql sql, const auto&... parameters) { return rows(sql, parameters...).at(0); }
    bool exists(Sql sql, const auto&... parameters) { return row(sql, parameters...).isRecord(); }
    /// The first column of the first row, or undefined.
    Value value(Sql sql, const auto&... parameters) { return firstColumn(row(sql, parameters...)); }
    /// The same as a whole number; 0 if there is no row.
    Int integer(Sql sql, const auto&... parameters) { return value(sql, parameters...).toInt64(); }
    /// The first column of every row.
    std::vector<Int> integers(Sql sql, const auto&... parameters) { return firstColumns(rows(sql, parameters...)); }

    /// Runs several statements that take no parameters.
    void script(Sql sql);
    /// Until this is called, closing the connection does not fold the journal into the file.
    void trustFile();
    /// Ends the open transaction, if there is one, without keeping its changes.
    void rollBack() noexcept;

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    static Value firstColumn(const Value& row);
    static std::vector<Int> firstColumns(const Value& rows);

    Value query(Sql sql, const Value::List& parameters);
    Int change(Sql sql, const Value::List& parameters);
    Id lastInsertedId() const;
    sqlite3_stmt* prepared(Sql sql);
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::unordered_map<const char*, Statement> _statements;
};

} // namespace corvane::server
