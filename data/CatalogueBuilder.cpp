// Writing catalogue files through the SQLCipher C API.
#include "data/CatalogueBuilder.h"
#include "catalogue/schema/CatalogueSchema.h"

#include <sqlite3.h>

#include <memory>
#include <system_error>

namespace orv {

// Naming a column again, in any case, replaces its earlier value in place. Cells therefore keep
// the order of their first mention, and each column appears at most once.
CatalogueRow& CatalogueRow::Set(std::string_view column, CatalogueValue value) {
    for (auto& cell : m_cells) {
        if (SameName(cell.first, column)) {
            cell.second = std::move(value);
            return *this;
        }
    }
    m_cells.emplace_back(std::string(column), std::move(value));
    return *this;
}

const CatalogueValue* CatalogueRow::Find(std::string_view column) const {
    for (const auto& cell : m_cells) {
        if (SameName(cell.first, column))
            return &cell.second;
    }
    return nullptr;
}

namespace {

// These deleters close or finalize the handles on every exit path, including the exceptions thrown
// by Fail.
struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using StmtHandle = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

class Writer {
public:
    explicit Writer(std::filesystem::path file) : m_file(std::move(file)) {}

    void Open(const std::string& password, const FileLayout& layout) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(m_file.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // The handle is taken even when opening fails, since SQLite may still return one that must
        // be closed and whose error text Fail reports.
        m_db.reset(raw);
        if (rc != SQLITE_OK)
            Fail("cannot create");
        if (sqlite3_key(m_db.get(), password.data(), static_cast<int>(password.size())) != SQLITE_OK)
            Fail("cannot set the key of");
        if (sqlite3_exec(m_db.get(), layout.Pragmas().c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            Fail("cannot set the layout of");
    }

    void Exec(const std::string& sql) {
        if (sqlite3_exec(m_db.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            Fail("cannot write");
    }

    void InsertRows(const CatalogueTable& table, const std::vector<CatalogueRow>& rows) {
        if (rows.empty())
            return;
        // The statement has one parameter per table column, in table order. A row's cells are
        // bound by column position, so their order within the row does not matter.
        std::string sql = "INSERT INTO \"" + std::string(table.name) + "\" VALUES (";
        for (std::size_t i = 0; i < table.columns.size(); ++i)
            sql += i == 0 ? "?" : ", ?";
        sql += ")";
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(m_db.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
            Fail("cannot write");
        StmtHandle stmt(raw);
        std::size_t rowNumber = 0;
        for (const CatalogueRow& row : rows) {
            ++rowNumber;
            sqlite3_reset(stmt.get());
            // Clearing the bindings leaves each column the row does not name as Null, instead of
            // the previous row's value.
            sqlite3_clear_bindings(stmt.get());
            for (const auto& [name, value] : row.Cells()) {
                const int position = ColumnPosition(table, name);
                if (position < 0)
                    throw CatalogueBuildError("row " + std::to_string(rowNumber) + " of " + std::string(table.name) +
                                              " names the unknown column \"" + name + "\" (" + m_file.string() + ")");
                // SQLite numbers parameters from 1, while column positions start at 0.
                Bind(stmt.get(), position + 1, value);
            }
            if (sqlite3_step(stmt.get()) != SQLITE_DONE)
                Fail("row " + std::to_string(rowNumber) + " of " + std::string(table.name) + " cannot be stored in");
        }
    }

    void Close() {
        if (sqlite3_close(m_db.get()) != SQLITE_OK)
            Fail("cannot close");
        // After a successful close the handle is released, so DbCloser does not close it again.
        // After a failed close it stays owned and is closed on destruction.
        m_db.release();
    }

private:
    // Integers, numbers and texts bind by their own type, and the monostate binds as Null.
    // SQLITE_TRANSIENT makes SQLite copy the text before the call returns.
    static void Bind(sqlite3_stmt* stmt, int index, const CatalogueValue& value) {
        if (const auto* i = std::get_if<long long>(&value))
            sqlite3_bind_int64(stmt, index, *i);
        else if (const auto* d = std::get_if<double>(&value))
            sqlite3_bind_double(stmt, index, *d);
        else if (const auto* s = std::get_if<std::string>(&value))
            sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(stmt, index);
    }

    [[noreturn]] void Fail(const std::string& what) {
        // The message carries the file name and SQLite's error text, never the password.
        std::string message = what + " the catalogue file " + m_file.string();
        if (m_db)
            message += std::string(": ") + sqlite3_errmsg(m_db.get());
        throw CatalogueBuildError(message);
    }

    std::filesystem::path m_file;
    DbHandle m_db;
};

void RemoveIfPresent(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace

void BuildCatalogue(const std::filesystem::path& path, const std::string& password, const CatalogueContent& content,
                    const FileLayout& layout) {
    if (password.empty())
        throw CatalogueBuildError("no password given for the catalogue file " + path.string());
    // Written beside the target under another name and moved into place when complete, so a
    // failed build never leaves a half-written catalogue behind.
    std::filesystem::path partial = path;
    partial += ".part";
    // A part file left over from an earlier run is removed first, so it is not opened and reused
    // under the new key.
    RemoveIfPresent(partial);
    try {
        // The writer lives inside the try block, so on failure its handle is closed during
        // unwinding before the part file is removed.
        Writer writer(partial);
        writer.Open(password, layout);
        // The schema and all rows go into one transaction, which is committed only after the last
        // row.
        writer.Exec("BEGIN");
        writer.Exec(CatalogueSchemaSql());
        writer.InsertRows(GlassDataTable(), content.glasses);
        writer.InsertRows(XGlassTable(), content.obsolete);
        writer.InsertRows(GlassPairTable(), content.pairs);
        writer.Exec("COMMIT");
        writer.Close();
    } catch (...) {
        RemoveIfPresent(partial);
        throw;
    }
    std::error_code ec;
    // std::filesystem::rename replaces an existing file at the target.
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        RemoveIfPresent(partial);
        throw CatalogueBuildError("cannot move the new catalogue into place at " + path.string() + ": " + ec.message());
    }
}

void BuildCatalogue(const std::filesystem::path& path, const std::string& password,
                    const std::vector<CatalogueRow>& glasses) {
    // Copies the rows into a content whose XGlass and GlassPair tables are empty, and writes it in
    // the current layout.
    CatalogueContent content;
    content.glasses = glasses;
    BuildCatalogue(path, password, content);
}

}  // namespace orv
