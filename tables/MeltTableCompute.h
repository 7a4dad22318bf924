#pragma once
// The melt predictor window's data and rules, without a window: the melt being edited, the 40
// wavelengths of the table and their predictions, the commit rules of the six input boxes and the
// texts the window shows. The state lives for the whole run (TablesState), so a window opened
// again starts from the wavelengths last in use.
#include <array>
#include <string>

#include "catalogue/GlassRecord.h"
#include "catalogue/OneBased.h"
#include "tables/MeltModel.h"

namespace orv {

struct MeltWindowState {
    MeltData melt;
    OneBased<float, 40> waves;            // nm, filled at every opening
    MeltResults results;                  // a row not Predicted reads "---" in Melt and Diff
    bool changesMade = false;             // the shared enabled state of the two "Clear changes" buttons
};

// The 40 wavelengths: fixed values with the F, d and C lines of the line table.
void InitMeltWavelengths(MeltWindowState& s);
// The melt made equal to the catalogue glass at the wavelengths in use. Equal indices at the two
// wavelengths leave MeltV unchanged and show a message that names the glass: no melt can be
// derived for it.
void MeltFromCatalogue(MeltWindowState& s, const GlassRecord& glass);
// The Short and Long analysis wavelengths, then MeltFromCatalogue.
void MeltDefaultWaves(MeltWindowState& s, const GlassRecord& glass);
// Zero wavelengths start at Short and Long; then MeltFromCatalogue.
void InitMeltFromGlass(MeltWindowState& s, const GlassRecord& glass);
// Chooses "n, V": the default wavelengths and the catalogue melt.
void SelectNVDefinition(MeltWindowState& s, const GlassRecord& glass);

// Fills the results for the glass. A glass with equal indices at the two melt wavelengths has no
// melt: every row is marked and one message names the glass, as in MeltFromCatalogue. Otherwise a
// failing melt line at one wavelength marks that row only and reports one fault for the whole
// table. Each warning of the evaluators is shown once.
void ComputeMeltResults(MeltWindowState& s, const GlassRecord& glass);
// The grid's 20 lines (TAB between cells, CR LF after each): results r and r + 20 with the
// spacer between; wavelengths below indexWvMin are bracketed on the left and blank on the right.
std::string MeltGridText(const MeltWindowState& s, float indexWvMin);

// The six box texts: Wave(1), Wave(2), Index(1), Index(2), MeltN, MeltV.
std::array<std::string, 6> MeltInputTexts(const MeltData& melt);

// What a commit leads to: nothing (the typed value equals the stored one), or showing the stored
// values again and recomputing the table.
enum class MeltCommit { Unchanged, Refresh };

// Each takes the box's text after IsValidNumber's cleaning. A value outside its limits stores
// nothing; storing one sets changesMade. MeltN and MeltV derive the indices unless the glass has
// equal indices at the Short and Long wavelengths, which one message tells as MeltFromCatalogue
// does.
MeltCommit CommitMeltIndex(MeltWindowState& s, int i, const std::string& text);
MeltCommit CommitMeltN(MeltWindowState& s, const GlassRecord& glass, const std::string& text);
MeltCommit CommitMeltV(MeltWindowState& s, const GlassRecord& glass, const std::string& text);
// Whether the text in wavelength box i reads as the stored Wave(i) (then nothing is committed).
bool MeltWavelengthUnchanged(const MeltWindowState& s, int i, const std::string& text);
// i names the box typed in; wave1 and wave2 are the texts of both boxes after cleaning. A box
// holding no number stores nothing.
MeltCommit CommitMeltWavelength(MeltWindowState& s, int i, const std::string& wave1, const std::string& wave2);

}  // namespace orv
