#pragma once
// Program-wide state of the glass catalogue core, in one place so that a test can reset it.
#include <array>
#include <functional>
#include <set>
#include <string>
#include "catalogue/CatalogueScreening.h"
#include "catalogue/Dispersion.h"
#include "catalogue/GlassCache.h"
#include "catalogue/GlassRecord.h"
#include "catalogue/Reporting.h"
#include "catalogue/SpectralLines.h"
#include "catalogue/Transmission.h"
#include "catalogue/TransmissionSpline.h"

namespace orv {

class Database;
class DataControl;

struct CatalogueState {
    // Spectral lines: built by BuildLineTables; the analysis wavelengths are replaced by their
    // writers, each followed by UpdateStandardLineFlags.
    LineTable lineTable;
    NamedLineIndex namedLines;
    AnalysisWavelengths analysis;
    StandardLineFlags lineFlags;
    WaveGrid waveGrid;
    SpectralLine probeLine;

    // Glass records held for the whole run.
    GlassRecord currentGlass;
    GlassRecord otherGlass;  // the doublet partner; a negative GlassID means none
    std::array<GlassRecord, 2> referenceGlasses;  // [0] K7, [1] F2, both of maker SCHOTT
    std::array<GlassRecord, 3> taggedGlasses;     // an empty GlassName marks a free slot
    // The absorption curve of each tag slot, written when the slot is tagged and kept when it is
    // freed; and the record through which another window hands a glass to a tag slot.
    std::array<TransmissionCurve, 3> taggedTransmission;
    GlassRecord tagBuffer;

    // Transmission of the main window's current row and its spline, and the short-wave limits of
    // the current row and of the second glass.
    TransmissionCurve currentTransmission;
    SplineState currentSpline;
    float currentRowUvLimit = 0.0f;
    float otherGlassUvLimit = 0.0f;

    // The doublet designer's parameters, written by the designer and by the main window's power
    // entry: total power K (0 = no doublet) and target Abbe number of a pseudo-glass doublet
    // (0 = plain achromat).
    float doubletPower = 0.0f;
    float doubletV = 0.0f;

    // The open catalogue database and the main window's data control, whose record set is the
    // current selection and whose current row is the current glass. Installed by the shell (not
    // owned here).
    const Database* catalogueDb = nullptr;
    DataControl* data1 = nullptr;

    // The glasses of the current selection and their positions by GlassID.
    GlassCache glassCache;
    GlassIdMap glassIdIndex;
    std::int32_t highestGlassId = 0;   // the largest GlassID of the catalogue, found at start-up
    std::int32_t selectionSize = 0;    // glasses in the current selection
    std::int32_t catalogueCount = 0;   // rows of GlassData, counted at start-up
    std::string selectionSql;          // the record source of data1 for the current selection
    // Every glass of the catalogue as start-up read them (a clone sharing their rows): a new
    // selection takes its rows from here rather than reading them again.
    Recordset catalogueRows;
    bool doubletPairsValid = false;    // the doublet designer's pair list fits the current state
    bool comboRefilling = false;       // the program itself is changing a glass combo box
    int goToGlassIdDepth = 0;          // nesting counter of GoToGlassId

    // Reads the formula fields of the main window's current row. When it is not set, the current
    // row of data1's record set is read.
    std::function<RowFormula()> currentRow;

    // What start-up found in the catalogue, for its one message.
    StartupReport startupReport;

    // Where evaluation messages go, and the bookkeeping of ReportOncePerGlass.
    MessageSink messageSink;
    int reportScopeDepth = 0;
    std::set<std::string> reportedInScope;
};

// The one catalogue state of the program.
CatalogueState& TheCatalogueState();

// Puts the state back to its start values (empty tables, empty records, no sink).
void ResetCatalogue();

// Whether a doublet is set: a power K other than 0 and a second glass.
bool DoubletIsSet();

// The installed catalogue database and selection data control; run-time error 91 when the shell
// has not installed them.
const Database& CatalogueDatabase();
DataControl& SelectionControl();

}  // namespace orv
