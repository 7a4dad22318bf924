#pragma once
// The colour of every glass point on the glass maps and the custom plot: one current scheme for
// the program, colouring by availability status, by maker or on a ramp over one plot quantity,
// kept in "OVPlotColours.dat" in the program folder. Also the status letters and names and the
// makers' display names that other windows share.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/draw/ColourValue.h"

namespace orv {

struct GlassRecord;
class GlassCache;

// Scheme kinds: how glass points are coloured.
namespace scheme {
inline constexpr short ByStatus = 0;
inline constexpr short ByMaker = 1;
inline constexpr short ByParameter = 2;
}  // namespace scheme

// Colours by the value of one quantity: a ramp from Colours[0] at the lower limit to Colours[1]
// at the upper limit; Colours[2] below, Colours[3] above, Colours[4] for a glass without a value.
struct ParamColourRange {
    short Quantity = 0;     // PlotParam number, 0 to 20
    float LowerLimit = 0;
    float UpperLimit = 0;
    short Reserved = 0;     // kept and saved unchanged
    short TransField = 0;   // absorption column 1 to 12 for the transmittances
    float Thickness = 0;    // mm, for the transmittances
    short Relative = 0;     // -1: relative partial dispersions
    std::array<ColourValue, 5> Colours{};

    bool operator==(const ParamColourRange&) const = default;
};

struct PlotColourScheme {
    std::array<char, 20> Name{};  // kept and saved unchanged
    short Initialised = 0;        // -1 once the scheme holds values
    short Kind = scheme::ByStatus;
    std::array<ColourValue, 4> StatusColours{};  // 0 "R", 1 unused, 2 other, 3 "O"
    std::array<ColourValue, 10> MakerColours{};  // by maker index (MakerDisplayName)
    ParamColourRange Range;

    bool operator==(const PlotColourScheme&) const = default;
};

// The colour file's name in the program folder, and its one record's size in bytes.
inline constexpr const char* kPlotColourFile = "OVPlotColours.dat";
inline constexpr std::size_t kPlotColourRecordSize = 120;

// The record as the file holds it (little-endian, no padding), and back. Reading a short buffer
// takes the fields it holds completely; `complete` tells whether every field was there.
std::vector<std::uint8_t> EncodePlotColourScheme(const PlotColourScheme& s);
PlotColourScheme DecodePlotColourScheme(const std::vector<std::uint8_t>& bytes, const PlotColourScheme& fallback,
                                        bool& complete);

// The module's state, in one place so that a test can reset it. colourLog is the colour-code log
// of the history logs, which the shell installs; the loaded scheme and every scheme set go there.
struct PlotColoursState {
    PlotColourScheme current;
    std::function<void(const PlotColourScheme&)> colourLog;
};
PlotColoursState& ThePlotColoursState();
void ResetPlotColours();

// The defaults: maker, status and range colours, quantity 6 (PdC) from 0.28 to 0.31, kind by
// status. Name, status colour 1, the range's transmission field, thickness, relative flag and
// reserved field keep their values.
void DefaultPlotColours(PlotColourScheme& s);

// Reads the scheme from the program folder. No file: the defaults, nothing logged. Otherwise the
// record is read; a short or unreadable file, or a kind, quantity or transmission field out of
// range (or a limit or thickness that is not a number), takes the defaults for those fields with
// one warning. A transmission field of 0 becomes 6 and a thickness of 0 becomes 10 mm. The scheme
// read goes to the colour log.
void LoadPlotColours();
// Writes the current scheme: a temporary file renamed over the old one, so a failed write leaves
// the old file whole. A failure raises run-time error 75 naming the file.
void SavePlotColours();
// A copy of the current scheme (the defaults first while it holds none).
PlotColourScheme GetPlotColourScheme();
// Saves the given scheme, makes it current and logs it. When the save fails the current scheme
// and the file stay as they were, nothing is logged, and run-time error 75 is raised.
void SetPlotColourScheme(const PlotColourScheme& s);

// Colours of the glass at a cache position (1-based) under the current scheme; the overloads
// taking a record serve callers that read each glass once for many uses.
ColourValue GlassPlotColour(int cachePosition);
ColourValue StatusColour(int cachePosition);
ColourValue MakerColour(int cachePosition);
ColourValue ParamColour(int cachePosition);
ColourValue GlassPlotColour(const GlassRecord& glass);
// Every cached glass's colour under the current scheme, in cache order, read from only the values
// the scheme reads (the status, or the kind code and the maker; whole records by parameter).
void FillGlassPlotColours(const GlassCache& cache, std::vector<ColourValue>& colours);
ColourValue StatusColour(const GlassRecord& glass);
ColourValue MakerColour(const GlassRecord& glass);
ColourValue ParamColour(const GlassRecord& glass);

// The colour at fraction f (0 to 1) of the ramp from range.Colours[0] to range.Colours[1], each
// part rounded half to even.
ColourValue RampColour(float f, const ParamColourRange& range);
struct SplitRgb {
    short Red = 0;
    short Green = 0;
    short Blue = 0;
};
SplitRgb SplitColour(ColourValue colour);

// "Corning", "Hikari", "Hoya", "Ohara", "Quillmarsh", "Schott", "Sumita", "Generic",
// "User Defined", "CDGM" for maker indexes 0 to 9; "" otherwise.
std::string MakerDisplayName(short maker);
// Status letter and name: 0 "R" "Recommended", 2 "A" "Available?", 3 "O" "Obsolete"; "" otherwise.
std::string StatusCode(short status);
std::string StatusName(short status);

}  // namespace orv
