#pragma once
// Errors of the database layer: numbered like the run-time errors, so the error box shows them
// the same way ("Error: " number, description).
#include <string>

#include "platform/runtime/RuntimeError.h"

namespace orv {

namespace dberr {
inline constexpr int ObjectNotSet = err::ObjectNotSet;  // no database or record set to work on
inline constexpr int InvalidPattern = 93;        // a LIKE pattern with an unclosed "["
inline constexpr int InvalidUseOfNull = 94;      // a Null read as a number or text
inline constexpr int EngineError = 3000;         // any other failure of the database engine
inline constexpr int UpdateWithoutEdit = 3020;   // SetField/Update with no AddNew or Edit
inline constexpr int NoCurrentRecord = 3021;     // no current row (empty set, BOF, EOF)
inline constexpr int DuplicateValue = 3022;      // a row would duplicate a unique value
inline constexpr int FileNotFound = 3024;        // the database file does not exist
inline constexpr int ReadOnly = 3027;            // writing through a read-only database or record set
inline constexpr int WrongPassword = 3031;       // wrong password, or not a catalogue file
inline constexpr int NoTransaction = 3034;       // commit or rollback with no transaction
inline constexpr int FileInUse = 3045;           // the file is held by another connection or program
inline constexpr int Damaged = 3049;            // a page of the file does not read back as written
inline constexpr int QueryError = 3075;          // a query the engine rejects or cannot evaluate
inline constexpr int TableNotFound = 3078;       // a table name the database does not hold
inline constexpr int QueryRefused = 3112;        // a query reaching beyond what it may read
inline constexpr int ExtraStatement = 3142;      // more than one statement in a query text
inline constexpr int InvalidBookmark = 3159;     // a bookmark of another record set
inline constexpr int RecordDeleted = 3167;       // the current row has been deleted
inline constexpr int NotSupported = 3251;        // an operation this kind of record set lacks
inline constexpr int ItemNotFound = 3265;        // a field name or index the record set lacks
inline constexpr int NullNotAllowed = 3314;      // Null in a column that requires a value
inline constexpr int DataTypeConversion = 3421;  // a value the column's type refuses
}  // namespace dberr

class DbError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

}  // namespace orv
