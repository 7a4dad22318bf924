#pragma once
// The catalogue's rows checked once at start-up, before any glass is read: glasses with a value
// they need that cannot be read are hidden from every query of the open catalogue, so that they
// are left out of every selection and its counts; values that cannot be read in optional columns
// count as missing. What was found goes into one start-up message, with the glasses whose
// formula code is unknown (collected while the load derives their values).
#include <cstdint>
#include <set>
#include <string>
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

// Checks every row of the record set (a set over the whole of GlassData) by the glass row rules
// and notes the faults in Catalogue().startupReport. Returns the GlassIDs of the glasses that
// cannot be read; `hideByType` is set when one of them has no readable GlassID. A catalogue that
// lacks a required column raises 3265 naming the columns.
std::vector<std::int32_t> ScreenCatalogueRows(const Recordset& recordset, bool& hideByType);

// Hides the glasses from every later query of the database: a temporary view of the same name
// stands in front of GlassData for this connection only (the file is not changed). With
// `hideByType`, rows whose GlassID is not a 32-bit whole number are hidden as well.
void HideGlasses(Database& db, const std::vector<std::int32_t>& glassIds, bool hideByType);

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
