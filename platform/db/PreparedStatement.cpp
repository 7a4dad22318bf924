/*
 * Prepares one SQL statement on a database's connection and runs it with bound values. Run ignores
 * any rows; Query collects them into a Recordset. The constructor rejects text that holds a second
 * statement, or holds none. Run and Query both go through Bind, which resets the statement, checks
 * the parameter count and binds values from position 1, and both leave the statement reset when
 * they finish. Bind clears the connection's functionError, so Run can raise the error that a
 * registered function recorded during its own step.
 */
#include "platform/db/PreparedStatement.h"

#include <cctype>

#include "platform/db/Database.h"
#include "platform/db/DbInternal.h"

namespace orv {

// Keeps the engine's statement in a type the header does not need to know.
struct PreparedStatement::Handle {
    dbdetail::Statement stmt;
};

PreparedStatement::PreparedStatement(const Database& database, const std::string& sql)
    : m_conn(database.m_conn), m_stmt(std::make_unique<Handle>()), m_sql(sql) {
    dbdetail::Connection& conn = database.Conn();
    const char* tail = nullptr;
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(conn.Handle(), sql.c_str(), static_cast<int>(sql.size()), &raw, &tail);
    *m_stmt->stmt.out() = raw;
    if (rc != SQLITE_OK) dbdetail::RaiseEngineError(conn, rc, "The statement cannot be prepared");
    // Only blanks and semicolons may follow the first statement; any other character means a
    // second statement and raises dberr::ExtraStatement.
    for (const char* t = tail; t && *t; ++t)
        if (!std::isspace(static_cast<unsigned char>(*t)) && *t != ';')
            throw DbError(dberr::ExtraStatement, "Only one statement may be prepared.");
    // The engine gives no statement for a text of only blanks or comments, with SQLITE_OK.
    if (!raw) throw DbError(dberr::EngineError, "The statement text holds no statement.");
}

PreparedStatement::PreparedStatement(PreparedStatement&&) noexcept = default;
PreparedStatement& PreparedStatement::operator=(PreparedStatement&&) noexcept = default;
PreparedStatement::~PreparedStatement() = default;

void PreparedStatement::Bind(const std::vector<FieldValue>& parameters) {
    sqlite3_stmt* stmt = m_stmt->stmt.get();
    // Resetting first ends any earlier run, and clearing leaves no value from an earlier call
    // bound.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (sqlite3_bind_parameter_count(stmt) != static_cast<int>(parameters.size()))
        throw DbError(dberr::EngineError, "The statement's parameters do not match the values given.");
    for (std::size_t i = 0; i < parameters.size(); ++i)
        dbdetail::BindValue(*m_conn, stmt, static_cast<int>(i + 1), parameters[i]);
    // Cleared here, so a function error seen after this run comes from this run alone.
    m_conn->functionError = 0;
}

void PreparedStatement::Run(const std::vector<FieldValue>& parameters) {
    Bind(parameters);
    sqlite3_stmt* stmt = m_stmt->stmt.get();
    if (!sqlite3_stmt_readonly(stmt)) dbdetail::RefuseChangeToMovedFile(*m_conn);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    // Reset at once, so the statement holds no read or write lock of its own between runs.
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) {
        // A registered function's own error number and message take priority over the engine's
        // generic failure.
        if (m_conn->functionError != 0) throw DbError(m_conn->functionError, m_conn->functionMessage);
        dbdetail::RaiseEngineError(*m_conn, rc, "The statement failed");
    }
}

Recordset PreparedStatement::Query(const std::vector<FieldValue>& parameters) {
    Bind(parameters);
    // Resets the statement when Query returns or ReadRows throws, so no run is left open on it.
    struct ResetOnExit {
        sqlite3_stmt* stmt;
        ~ResetOnExit() { sqlite3_reset(stmt); }
    } reset{m_stmt->stmt.get()};
    return Recordset(dbdetail::ReadRows(*m_conn, m_stmt->stmt.get(), 0), RecordsetType::Dynaset, m_sql);
}

}  // namespace orv
