// Reading a statement's rows into a row store. The engine's stepping and the storing of cells in
// their compact form take about the same time on a large read, so once a read proves large the
// storing moves to a second thread: the reading thread copies each row's cells as they come (a
// number or the bytes of a text) into a batch, the storing thread puts finished batches into the
// store, in order. A small read stays on one thread.
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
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
    std::size_t rows = 0;
    void Clear() {
        rows = 0;
        texts.clear();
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
}

// The storing thread and the batches it shares with the reading thread: one being filled, one
// handed over and waiting, one being stored.
class BatchStorer {
public:
    BatchStorer(RowStore& store, std::size_t ncol) : m_store(store), m_ncol(ncol) {
        m_waiting.cells.resize(kBatchRows * ncol);
        m_thread = std::thread([this] { Run(); });
    }
    // On the way out of a failed read: the thread ends, and what it raised gives way to the
    // read's own error.
    ~BatchStorer() {
        try {
            Finish();
        } catch (...) {
        }
    }
    BatchStorer(const BatchStorer&) = delete;
    BatchStorer& operator=(const BatchStorer&) = delete;

    // Hands a full batch over and gives back one to fill (waiting while both are in use);
    // raises what the storing raised.
    void Hand(Batch& full) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_idle.wait(lock, [&] { return !m_pending || m_failure; });
            if (!m_failure) {
                std::swap(m_waiting, full);
                m_pending = true;
                m_work.notify_one();
                full.Clear();
                return;
            }
        }
        Finish();
    }
    // Waits until every batch handed over is stored; raises what the storing raised.
    void Finish() {
        if (!m_thread.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_work.notify_one();
        m_thread.join();
        if (m_failure) std::rethrow_exception(std::exchange(m_failure, nullptr));
    }

private:
    void Run() {
        Batch working;
        working.cells.resize(kBatchRows * m_ncol);
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_work.wait(lock, [&] { return m_pending || m_done; });
                if (!m_pending) return;
                std::swap(working, m_waiting);
                m_pending = false;
            }
            m_idle.notify_one();
            try {
                StoreBatch(m_store, working, m_ncol);
            } catch (...) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_failure = std::current_exception();
                m_idle.notify_one();
                return;
            }
        }
    }

    RowStore& m_store;
    std::size_t m_ncol;
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_idle;
    Batch m_waiting;
    bool m_pending = false;
    bool m_done = false;
    std::exception_ptr m_failure;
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

    Batch batch;
    batch.cells.resize(kBatchRows * columns);
    std::optional<BatchStorer> storer;  // started by the first full batch
    bool blobsRead = false;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            storer.reset();  // its thread ends before the error leaves
            if (conn.functionError != 0) throw DbError(conn.functionError, conn.functionMessage);
            RaiseEngineError(conn, rc, "The rows cannot be read");
        }
        CopyRow(stmt, skipColumns, columns, batch, blobsRead);
        if (skipColumns > 0) store->rowids.push_back(sqlite3_column_int64(stmt, 0));
        if (batch.rows == kBatchRows) {
            if (!storer) storer.emplace(*store, columns);
            storer->Hand(batch);
        }
    }
    if (storer) storer->Finish();
    StoreBatch(*store, batch, columns);
    store->blobsRead = blobsRead;
    store->liveCount = store->rowCount;
    store->Shrink();
    store->rowids.shrink_to_fit();
    return store;
}

}  // namespace orv::dbdetail
