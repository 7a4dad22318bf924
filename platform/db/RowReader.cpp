// Reading a statement's rows into a row store: each cell goes straight from the statement into the
// store's compact columns. (Stepping the statement on a second thread while this thread stored the
// cells was tried: the extra copy of every cell and the hand-over between threads cost more than
// the overlap gained.)
#include "platform/db/DbInternal.h"

namespace orv::dbdetail {

std::shared_ptr<RowStore> ReadRows(Connection& conn, sqlite3_stmt* stmt, int skipColumns, bool shrink) {
    auto store = std::make_shared<RowStore>();
    auto fields = std::make_shared<dbdetail::FieldSet>();
    int total = sqlite3_column_count(stmt);
    int ncol = total - skipColumns;
    for (int i = 0; i < ncol; ++i) {
        const char* name = sqlite3_column_name(stmt, skipColumns + i);
        fields->Add(name ? name : "");
    }
    store->fields = fields;
    store->SetColumnCount(static_cast<std::size_t>(ncol));
    conn.functionError = 0;
    for (;;) {
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            if (conn.functionError != 0) throw DbError(conn.functionError, conn.functionMessage);
            RaiseEngineError(conn, rc, "The rows cannot be read");
        }
        // Each cell goes straight from the statement into the store's compact columns.
        const std::size_t r = store->rowCount;
        // One call into the statement per cell: its value object answers the rest.
        for (int i = 0; i < ncol; ++i) {
            sqlite3_value* cell = sqlite3_column_value(stmt, skipColumns + i);
            const auto col = static_cast<std::size_t>(i);
            switch (sqlite3_value_type(cell)) {
                case SQLITE_INTEGER: store->PutInteger(r, col, sqlite3_value_int64(cell)); break;
                case SQLITE_FLOAT: store->PutDouble(r, col, sqlite3_value_double(cell)); break;
                case SQLITE_NULL: store->PutNull(r, col); break;
                case SQLITE_BLOB: store->blobsRead = true; [[fallthrough]];
                default: {  // text, and blobs read as their bytes
                    const char* p = static_cast<const char*>(sqlite3_value_blob(cell));
                    int n = sqlite3_value_bytes(cell);
                    store->PutText(r, col, std::string_view(p ? p : "", static_cast<std::size_t>(n)));
                    break;
                }
            }
        }
        if (skipColumns > 0) store->rowids.push_back(sqlite3_column_int64(stmt, 0));
        ++store->rowCount;
    }
    store->liveCount = store->rowCount;
    if (shrink) {
        store->Shrink();
        store->rowids.shrink_to_fit();
    }
    return store;
}

}  // namespace orv::dbdetail
