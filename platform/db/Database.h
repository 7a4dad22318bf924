#pragma once
// An open, password-protected database file (SQLCipher).
//
// Open with exclusive = true takes the file's lock at once and keeps it until Close: a
// read-write open holds it alone, so any other connection, in this process or another, is
// refused; a read-only open holds a shared lock, which refuses every read-write open but lets
// other read-only opens read. The password only ever goes to the engine's key call.
//
// A change that cannot reach the file for a cause outside it raises 3027 and writes nothing:
// the file's folder refuses the journal that a change makes beside the file (the message names
// the folder and says it cannot be written), or the file was moved aside, replaced or removed
// since the open (the message says the file was moved or replaced; every change is checked before
// it writes anything and Close leaves the journal at the path as it is, so nothing beside the file
// now at the path is written; every commit is checked too and such a commit rolled back, so the
// file moved aside is not changed either).
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"
#include "platform/db/FileLayout.h"
#include "platform/db/Recordset.h"

namespace orv {

namespace dbdetail {
struct Connection;
}

class Database {
public:
    Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Opens an existing file. A read-only open of a file whose journal a program left behind
    // when it was ended first rolls that unfinished change back. Errors, each naming the file
    // and never the password:
    // 3024 the file does not exist; 3027 a read-write open of a file that cannot be written;
    // 3031 wrong password or not a catalogue file (or a damaged first page); 3045 the file is held
    // by another connection or program; 3049 a damaged page (also raised by any later read that
    // meets one); 3000 any other failure. A file of any layout of FileLayout.h opens.
    static Database Open(const std::string& path, bool exclusive, bool readOnly,
                         const std::string& password);
    // Creates a new empty file encrypted with the password in the given layout (FileLayout.h)
    // and opens it exclusively for writing; error 3000 when the file already exists.
    static Database Create(const std::string& path, const std::string& password,
                           const FileLayout& layout = kCurrentFileLayout);

    bool IsOpen() const;
    void Close();
    // The file's path as given to Open.
    const std::string& Name() const;
    bool IsReadOnly() const;
    bool IsExclusive() const;

    // A record set over `source`: a table name (Table or Dynaset) or a SELECT text in the
    // Jet dialect (Dynaset only), run through the query bridge: exactly one statement that may
    // read only the tables the caller names in `readableTables` (none when it names none; a
    // table name is opened whatever the list holds). Errors: 3078 unknown table, 3075 a
    // query the engine rejects, 3112 a query reaching beyond what it may read, 3142 a second
    // statement, 3251 a Table record set asked for a SELECT text.
    Recordset OpenRecordset(const std::string& source, RecordsetType type = RecordsetType::Dynaset,
                            const std::vector<std::string>& readableTables = {}) const;
    // A dynaset over a SELECT text with bound parameters ("?" in the text, in order), under the
    // same checks as a SELECT text above; the engine puts the rows in the statement's order.
    // Values taken from data or from the user go in here, never into the text.
    Recordset OpenRecordset(const std::string& select, const std::vector<FieldValue>& parameters,
                            const std::vector<std::string>& readableTables) const;

    // The same dynaset as OpenRecordset(select, Dynaset, readableTables), its rows taken from
    // `held` where that gives the very same rows: when held is a dynaset opened on the whole
    // table (OpenRecordset(table, Dynaset)) on this database with no row written through it
    // since, and the statement is SELECT [ALL] * FROM that table [WHERE ...] [ORDER BY its
    // columns]. Then only the rowids of the rows the WHERE picks are fetched, held's rows of those
    // rowids are copied in the table's order, and the ORDER BY puts them in order as the engine
    // would, rows of equal keys in the table's order. Otherwise, or with no held rows, the
    // statement is run whole. The errors are those of OpenRecordset.
    Recordset SelectFromHeld(const Recordset& held, const std::string& select,
                             const std::vector<std::string>& readableTables) const;

    // Runs the program's own SQL, unchecked: one or more statements. Never pass text the user
    // typed or a file supplied. Open record sets do not see the changes.
    void Execute(const std::string& sql);
    // Runs one statement with bound parameters ("?" in the text, in order).
    void Execute(const std::string& sql, const std::vector<FieldValue>& parameters);

    // One transaction at a time. Rollback also undoes, in the rows held by open table record
    // sets, what they added, edited or deleted since BeginTrans; after a failure that made the
    // engine end the transaction itself (a full disk) it restores those rows without error.
    // Commit or Rollback without a transaction raises 3034.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    bool InTransaction() const;

private:
    friend class PreparedStatement;
    explicit Database(std::shared_ptr<dbdetail::Connection> conn);
    dbdetail::Connection& Conn() const;

    std::shared_ptr<dbdetail::Connection> m_conn;
};

}  // namespace orv
