#pragma once
// Loading the catalogue for a run, without a window: the catalogue file opened alone and writable,
// every row screened once before any glass is read, the line tables built, the whole table read
// into the catalogue's program-wide state (counts, highest GlassID, reference glasses, current
// glass, glass cache, within-data flags) and the start-up settings read, every glass recomputed
// for them.
//
// The main window's load runs the steps one by one between its own (the views' tables, the tag
// panel, the glass combo box, the menus' check marks); a test or a benchmark runs Load.
#include <memory>
#include <string>

#include "platform/db/Recordset.h"
#include "services/core/IniFile.h"

namespace orv {

class DataControl;
class Database;

class CatalogueSession {
public:
    // Opens the catalogue file alone and writable, makes it the program's catalogue (TheShellState() and
    // TheCatalogueState() hold it) and starts an empty start-up report. Throws DbError when the file
    // cannot be opened.
    CatalogueSession(const std::string& path, const std::string& password);

    Database& Db() const { return *m_db; }

    // Binds data to the whole glass table and checks every row once before any glass is read:
    // values that cannot be read are noted for the start-up report; a glass that lacks a value it
    // needs is hidden from the catalogue's queries and data reads the table again without it.
    // Throws DbError when no glass of the catalogue can be read.
    void BindAndScreen(DataControl& data);
    // The line tables and the selection of the whole table.
    void BuildTables();
    // Counts the whole table and reads the highest GlassID, the reference glasses, the current
    // glass (the first row) and the glass cache from a second cursor over data's rows (no second
    // read of the table). The cursor stays, on its first row, for the readers that follow (Rows).
    void ReadGlasses(const DataControl& data);
    Recordset& Rows() { return m_rows; }
    // The five within-data flags of every glass of the selection cache.
    static void ResetValidityFlags();
    // No tool window is open yet; reads [Tips], [Wavelengths] and the plot options of the settings
    // file and recomputes every glass for the wavelengths read.
    StartupSettings ReadSettings();

    // Every step above in its order, for a program without a window.
    void Load(DataControl& data);

private:
    std::shared_ptr<Database> m_db;
    Recordset m_rows;
};

}  // namespace orv
