#pragma once
// One statement of the program's own, prepared once on an open database and run many times with
// bound parameters ("?" in the text, in order): a run of inserts inside one transaction, or a
// lookup by a key taken from data. The text is never the user's or a file's: values reach the
// engine only as bound parameters. The statement keeps its connection alive while it lives; it
// must not outlive the use of the database it was prepared on.
#include <memory>
#include <string>
#include <vector>

#include "platform/db/FieldValue.h"
#include "platform/db/Recordset.h"

namespace orv {

class Database;

namespace dbdetail {
struct Connection;
}

class PreparedStatement {
public:
    // Prepares exactly one statement; error 3142 for a text of more statements, the engine's
    // error (3000, 3078 ...) for one it cannot prepare.
    PreparedStatement(const Database& database, const std::string& sql);
    PreparedStatement(PreparedStatement&&) noexcept;
    PreparedStatement& operator=(PreparedStatement&&) noexcept;
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;
    ~PreparedStatement();

    // Runs the statement with these values bound in order, ignoring any rows it gives. A count of
    // values other than the statement's parameters raises 3000; a refused row raises as
    // Recordset::Update does (3022 duplicate, 3314 Null, 3027 read-only ...).
    void Run(const std::vector<FieldValue>& parameters);
    // Runs a SELECT with these values and gives its rows as a read-only record set (a dynaset).
    Recordset Query(const std::vector<FieldValue>& parameters);

private:
    struct Handle;
    void Bind(const std::vector<FieldValue>& parameters);

    std::shared_ptr<dbdetail::Connection> m_conn;
    std::unique_ptr<Handle> m_stmt;
    std::string m_sql;
};

}  // namespace orv
