#pragma once
// The companion tool's work, without any window: the glass key, the glasses of the current and
// the older catalogue file, and the copy of chosen glasses from the older file into the current
// one in a single transaction. The window (frmTrellin) drives these and shows the messages.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orv {

class Database;
class Recordset;

inline constexpr const char* kNewDbFileName = "CalyxExA.mdb";  // the current catalogue file
inline constexpr const char* kOldDbFileName = "Calyx.mdb";     // the older catalogue file

// One glass of either file.
class CGlassInfo {
public:
    std::int32_t lID = 0;  // GlassID
    std::string szName;    // GlassName
    std::string szMaker;   // Source
    std::string szKey;     // BuildGlassKey(szName, szMaker)
};

// The glass key: the name trimmed and upper-cased, "_*K*_", then the maker trimmed and
// upper-cased with every "CHENGDU" in it read as "CDGM".
std::string BuildGlassKey(std::string_view name, std::string_view maker);

// Glasses keyed by their glass key, in the order they were added.
class GlassCollection {
public:
    // Adds the glass under its key; false (and nothing added) when the key is taken.
    bool Add(CGlassInfo glass);
    // The glass under the key, or nullptr.
    const CGlassInfo* Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    std::size_t Count() const { return m_items.size(); }
    const CGlassInfo& Item(std::size_t index) const { return m_items.at(index); }  // 0-based
    const std::vector<CGlassInfo>& Items() const { return m_items; }
    void Clear();

private:
    std::vector<CGlassInfo> m_items;
    std::unordered_map<std::string, std::size_t> m_byKey;
};

// A row of a file whose glass key an earlier row of the same file already has: only the
// earlier row counts (is listed, or marks the glass as present).
struct DuplicateGlass {
    bool inNewFile = false;  // the current file, else the older file
    CGlassInfo kept;
    CGlassInfo dropped;
};

// The tool's state for the run.
struct CopyToolState {
    GlassCollection NewGlasses;   // every glass of the current file
    GlassCollection UserGlasses;  // glasses of the older file missing from the current one
    std::string NewDbFolder;      // folders ending in "/"
    std::string OldDbFolder;
    bool CopyAllGlasses = false;
    // Test seam: sees the current file's connection as soon as a copy has opened it (to make
    // its writes fail as on a full disk).
    std::function<void(Database&)> onCurrentOpened;
};

CopyToolState& TheCopyToolState();
void ResetCopyTool();

// NewDbFolder = AppPath() with a trailing "/", OldDbFolder the same.
void InitDbFolders();
void SetOldDbFolder(const std::string& folder);  // a trailing "/" is added when missing
std::string GetOldDbFolder();
std::string GetNewDbFolder();
void SetCopyAllGlasses(bool copyAll);

// The file of that name in the folder. The folder's entries are compared without regard to case
// when no entry has the exact name, so a file "calyx.MDB" is the older file; with no match at
// all, the exact name (which the open then reports as missing).
std::string FileInFolder(const std::string& folder, const std::string& fileName);
std::string NewDbFile();  // FileInFolder(NewDbFolder, "CalyxExA.mdb")
std::string OldDbFile();  // FileInFolder(OldDbFolder, "Calyx.mdb")

// Empties the collection.
void ClearCollection(GlassCollection& collection);
// True when NewGlasses holds a glass under the glass's key.
bool IsInNewGlasses(const CGlassInfo& glass);

// The glass of the current row of GlassData: GlassID, GlassName and Source (a Null name or maker
// reads as "") and its key. A GlassID that is no whole number of 32 bits raises its error (13 a
// text, 94 Null, 6 out of range) with a description naming the glass by name and maker, the
// column and `database` (as "the old database "/f/Calyx.mdb"").
CGlassInfo GlassInfoFromRow(const Recordset& glassData, std::string_view database);

// Fills NewGlasses from the current file, then UserGlasses from the older file (the glasses the
// current file lacks by key, in the table's order). Each file is opened exclusively and
// read-only with the catalogue password and closed again. Returns the rows whose key an earlier
// row of the same file has. A file that cannot be opened or read raises its DbError or
// RuntimeError, and so does an older file that is the current file itself (a link to it); both
// collections are then empty.
std::vector<DuplicateGlass> ListUserGlasses();
void LoadNewGlasses(std::vector<DuplicateGlass>& duplicates);
void LoadUserGlasses(std::vector<DuplicateGlass>& duplicates);

// A failure of the copy: the run-time error's number and description.
struct CopyFailure {
    int number = 0;
    std::string description;
};

// Copies the older row with GlassID lID into the current table as a new row with GlassID newId:
// every other column of the current table takes the value of the older row's column of the same
// name (without regard to case); a column the older table lacks stays Null. The older table must
// have its index set to "IDIndex". Before the row is stored it is checked as OrvaneTD reads a
// glass (catalogue/schema/GlassRowRules.h). True when the row was stored; false with the failure otherwise,
// and nothing stored: no such older row, a value in a column the current table lacks (3265), a
// value OrvaneTD cannot read (94, 13 or 6, naming the glass and the column), a text in a column
// of numbers (3421, naming the glass, the column and the text), a value or identifier the current
// table refuses.
bool CopyGlassRow(std::int32_t lID, std::int32_t newId, Recordset& older, Recordset& current, CopyFailure& failure);

enum class CopyResult {
    Committed,   // every chosen glass was copied (none chosen: nothing changed)
    RolledBack,  // a glass failed: the whole copy was rolled back (message: CopyFailureMessage)
    NotOpened,   // a file could not be opened or read, or no identifiers are left for the chosen
                 // glasses: nothing was changed (message: DatabaseErrorMessage)
};

struct CopyOutcome {
    CopyResult result = CopyResult::Committed;
    std::vector<std::int32_t> newIds;  // identifiers given to the copied glasses, in list order
    CopyFailure failure;
};

// Copies the UserGlasses items whose entry is ticked (ticked[i] for item i; an item beyond the
// ticks counts as not ticked), or every item when CopyAllGlasses is set, in one transaction on
// the current file: the current file is opened exclusively for writing, the older one
// exclusively read-only. New identifiers are the highest GlassID of the current file plus 1,
// plus 2 and so on in list order; when the largest GlassID (2147483647) leaves too few of them
// the copy is refused before it begins (error 6, saying how many are left). Any failure rolls the whole copy back and is reported as the
// outcome's failure (the first cause, also when the engine has already ended the transaction);
// nothing is thrown.
CopyOutcome CopySelectedGlasses(const std::vector<bool>& ticked);

// "Error in archiving glass. Process rolled back.", CR LF twice, the number, a tab and the
// description.
std::string CopyFailureMessage(const CopyFailure& failure);
// The message for a file that cannot be opened or read: what could not be done, CR LF twice, the
// number, a tab and the description; a file held elsewhere adds that OrvaneTD must not run.
std::string DatabaseErrorMessage(const std::string& what, const CopyFailure& failure);
// The message naming the rows of a file that share a glass key with an earlier row; "" for none.
std::string DuplicateGlassesMessage(const std::vector<DuplicateGlass>& duplicates);

}  // namespace orv
