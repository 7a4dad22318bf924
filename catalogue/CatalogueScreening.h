#pragma once
// The catalogue's rows checked once at start-up, before any glass is read: glasses with a value
// they need that cannot be read are hidden from every query of the open catalogue, so that they
// are left out of every selection and its counts; values that cannot be read in optional columns
// read as missing (Null) in every query, so that no reader shows them. What was found goes into
// one start-up message, with the glasses whose formula code is unknown (collected while the load
// derives their values).
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "catalogue/schema/GlassRowRules.h"

namespace orv {

class Database;
class Recordset;

// A glass of the catalogue with at least one value that cannot be read.
struct UnreadableGlass {
    std::string name;   // empty when the name itself cannot be read
    std::string maker;
    std::string id;     // the GlassID as stored, for a glass without a name
    std::vector<ColumnFault> faults;
    bool leftOut = false;  // a required value: the glass is hidden
};

// What start-up tells the user about the catalogue, in one message.
struct StartupReport {
    std::vector<std::string> missingColumns;  // optional columns the catalogue lacks
    std::vector<UnreadableGlass> glasses;     // in the table's order
    std::vector<std::string> unknownFormulas; // "name, maker" of glasses with an unknown formula code
    // While collecting (CollectStartupMessages), formula messages about a glass land here, one
    // per glass, instead of in a message box each.
    bool collecting = false;
    std::set<std::string> collectedKeys;
};

// What the screening found that the catalogue's queries must not show.
struct CatalogueScreen {
    std::vector<std::int32_t> hidden;  // GlassIDs of the glasses that cannot be read
    bool hideByType = false;           // one of them has no readable GlassID
    // Optional columns holding values that cannot be read, each with the GlassIDs of those rows,
    // in the order the check met them.
    std::vector<std::pair<std::string, std::vector<std::int32_t>>> unreadable;

    bool Empty() const { return hidden.empty() && !hideByType && unreadable.empty(); }
};

// Checks every row of the record set (a set over the whole of GlassData) by the glass row rules
// and notes the faults in TheCatalogueState().startupReport. A catalogue that lacks a required column
// raises 3265 naming the columns.
CatalogueScreen ScreenCatalogueRows(const Recordset& recordset);

// Applies the screen to every later query of the database: a temporary view of the same name
// stands in front of GlassData for this connection only (the file is not changed). It leaves out
// the hidden glasses (with hideByType, also rows whose GlassID is not a 32-bit whole number) and
// gives Null for the values that cannot be read. `table` is a record set over the whole of
// GlassData, for the columns in their order. Nothing is done for an empty screen.
void ApplyCatalogueScreen(Database& db, const Recordset& table, const CatalogueScreen& screen);

// Opens the collection of formula messages for the start-up message; closes it when it ends.
class CollectStartupMessages {
public:
    CollectStartupMessages();
    ~CollectStartupMessages();
    CollectStartupMessages(const CollectStartupMessages&) = delete;
    CollectStartupMessages& operator=(const CollectStartupMessages&) = delete;
};

// The start-up message, "" when there is nothing to tell.
std::string StartupReportText(const StartupReport& report);

}  // namespace orv
