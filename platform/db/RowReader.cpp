// Reading a statement's rows into a row store. On a large read the engine's stepping and the
// storing of cells in their compact form both take long, so once a read proves large the stepping
// moves to a second thread: it copies each row's cells as they come (a number or the bytes of a
// text) into batches, which the caller's thread puts into the store, in order. The connection is
// used by one thread at a time: the caller's until the reading thread starts, then that thread's
// until it ends. A small read stays on one thread.
#include <condition_variable>
#include <deque>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/db/DbInternal.h"

namespace orv::dbdetail {

namespace {

// Rows per batch: large enough that handing a batch over costs nothing next to filling it.
constexpr std::size_t kBatchRows = 256;

// One row's cells as the engine gave them.
struct RawCell {
    int type;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_NULL, or text (blobs read as their bytes)
    union {
        std::int64_t integer;
        double real;
        struct {
            std::uint32_t offset, size;
        } text;
    };
};

struct Batch {
    std::vector<RawCell> cells;  // rows x columns
    std::string texts;
    std::vector<std::int64_t> rowids;  // table record sets only
    std::size_t rows = 0;
    void Clear() {
        rows = 0;
        texts.clear();
        rowids.clear();
    }
};

// Copies the current row's cells into the batch.
void CopyRow(sqlite3_stmt* stmt, int firstColumn, std::size_t ncol, Batch& batch, bool& blobsRead) {
    RawCell* cells = batch.cells.data() + batch.rows * ncol;
    for (std::size_t i = 0; i < ncol; ++i) {
        sqlite3_value* cell = sqlite3_column_value(stmt, firstColumn + static_cast<int>(i));
        RawCell& raw = cells[i];
        raw.type = sqlite3_value_type(cell);
        switch (raw.type) {
            case SQLITE_INTEGER: raw.integer = sqlite3_value_int64(cell); break;
            case SQLITE_FLOAT: raw.real = sqlite3_value_double(cell); break;
            case SQLITE_NULL: break;
            case SQLITE_BLOB: blobsRead = true; [[fallthrough]];
            default: {
                const char* p = static_cast<const char*>(sqlite3_value_blob(cell));
                const int n = sqlite3_value_bytes(cell);
                raw.text.offset = static_cast<std::uint32_t>(batch.texts.size());
                raw.text.size = static_cast<std::uint32_t>(n);
                if (p != nullptr && n > 0) batch.texts.append(p, static_cast<std::size_t>(n));
                break;
            }
        }
    }
    ++batch.rows;
}

void StoreBatch(RowStore& store, const Batch& batch, std::size_t ncol) {
    const RawCell* cell = batch.cells.data();
    for (std::size_t row = 0; row < batch.rows; ++row) {
        const std::size_t r = store.rowCount;
        for (std::size_t c = 0; c < ncol; ++c, ++cell) {
            switch (cell->type) {
                case SQLITE_INTEGER: store.PutInteger(r, c, cell->integer); break;
                case SQLITE_FLOAT: store.PutDouble(r, c, cell->real); break;
                case SQLITE_NULL: store.PutNull(r, c); break;
                default:
                    store.PutText(r, c, std::string_view(batch.texts.data() + cell->text.offset, cell->text.size));
                    break;
            }
        }
        ++store.rowCount;
    }
    store.rowids.insert(store.rowids.end(), batch.rowids.begin(), batch.rowids.end());
}

// The reading thread: it steps the statement and fills batches, which the caller's thread takes
// in order and stores. The store is only ever touched by the caller's thread, so its memory comes
// from that thread's heap as with a read on one thread. Up to three batches are in use: one being
// filled, two full and waiting.
class BatchReader {
public:
    BatchReader(sqlite3_stmt* stmt, int firstColumn, std::size_t ncol, bool readRowids)
        : m_stmt(stmt), m_firstColumn(firstColumn), m_ncol(ncol), m_readRowids(readRowids) {
        for (int i = 0; i < 3; ++i) {
            m_free.emplace_back();
            m_free.back().cells.resize(kBatchRows * ncol);
        }
        m_thread = std::thread([this] { Run(); });
    }
    ~BatchReader() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable()) m_thread.join();
    }
    BatchReader(const BatchReader&) = delete;
    BatchReader& operator=(const BatchReader&) = delete;

    // The next full batch, in order; false once the read has ended and every batch was taken.
    bool Take(Batch& out) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (out.cells.size() == kBatchRows * m_ncol) {  // give the last one back to be filled again
            out.Clear();
            m_free.push_back(std::move(out));
            m_changed.notify_all();
        }
        m_changed.wait(lock, [&] { return !m_full.empty() || m_ended; });
        if (m_full.empty()) return false;
        out = std::move(m_full.front());
        m_full.pop_front();
        m_changed.notify_all();
        return true;
    }
    // After Take gave false: the engine's last result, what the reading raised, and whether a blob
    // was met.
    int Result() const { return m_rc; }
    std::exception_ptr Failure() const { return m_failure; }
    bool BlobsRead() const { return m_blobsRead; }

private:
    void Run() {
        int rc = SQLITE_DONE;
        std::exception_ptr failure;
        try {
            for (bool more = true; more;) {
                Batch batch;
                {
                    std::unique_lock<std::mutex> lock(m_mutex);
                    m_changed.wait(lock, [&] { return !m_free.empty() || m_stop; });
                    if (m_stop) break;
                    batch = std::move(m_free.front());
                    m_free.pop_front();
                }
                while (batch.rows < kBatchRows) {
                    rc = sqlite3_step(m_stmt);
                    if (rc != SQLITE_ROW) {
                        more = false;
                        break;
                    }
                    CopyRow(m_stmt, m_firstColumn, m_ncol, batch, m_blobsRead);
                    if (m_readRowids) batch.rowids.push_back(sqlite3_column_int64(m_stmt, 0));
                }
                std::lock_guard<std::mutex> lock(m_mutex);
                m_full.push_back(std::move(batch));
                m_changed.notify_all();
            }
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_rc = rc;
        m_failure = failure;
        m_ended = true;
        m_changed.notify_all();
    }

    sqlite3_stmt* m_stmt;
    int m_firstColumn;
    std::size_t m_ncol;
    bool m_readRowids;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Batch> m_free;
    std::deque<Batch> m_full;
    bool m_stop = false;
    bool m_ended = false;
    int m_rc = SQLITE_DONE;
    std::exception_ptr m_failure;
    bool m_blobsRead = false;  // written by the reading thread only, read after it ended
    std::thread m_thread;
};

}  // namespace

std::shared_ptr<RowStore> ReadRows(Connection& conn, sqlite3_stmt* stmt, int skipColumns) {
    auto store = std::make_shared<RowStore>();
    auto fields = std::make_shared<dbdetail::FieldSet>();
    const int total = sqlite3_column_count(stmt);
    const int ncol = total - skipColumns;
    for (int i = 0; i < ncol; ++i) {
        const char* name = sqlite3_column_name(stmt, skipColumns + i);
        fields->Add(name ? name : "");
    }
    store->fields = fields;
    const auto columns = static_cast<std::size_t>(ncol);
    store->SetColumnCount(columns);
    conn.functionError = 0;
    auto raise = [&](int rc) {
        if (conn.functionError != 0) throw DbError(conn.functionError, conn.functionMessage);
        RaiseEngineError(conn, rc, "The rows cannot be read");
    };

    // The first batch is read here; a read that fills it goes on on a reading thread.
    Batch batch;
    batch.cells.resize(kBatchRows * columns);
    bool blobsRead = false;
    int rc = SQLITE_ROW;
    while (batch.rows < kBatchRows && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        CopyRow(stmt, skipColumns, columns, batch, blobsRead);
        if (skipColumns > 0) batch.rowids.push_back(sqlite3_column_int64(stmt, 0));
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) raise(rc);
    StoreBatch(*store, batch, columns);
    if (rc == SQLITE_ROW) {
        BatchReader reader(stmt, skipColumns, columns, skipColumns > 0);
        while (reader.Take(batch)) StoreBatch(*store, batch, columns);
        if (reader.Failure()) std::rethrow_exception(reader.Failure());
        if (reader.Result() != SQLITE_DONE) raise(reader.Result());
        blobsRead = blobsRead || reader.BlobsRead();
    }
    store->blobsRead = blobsRead;
    store->liveCount = store->rowCount;
    store->Shrink();
    store->rowids.shrink_to_fit();
    return store;
}

}  // namespace orv::dbdetail
