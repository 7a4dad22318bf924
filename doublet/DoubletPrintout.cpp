#include "doublet/DoubletPrintout.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "catalogue/CatalogueState.h"
#include "catalogue/Dispersion.h"
#include "catalogue/DoubletPower.h"
#include "catalogue/Reporting.h"
#include "catalogue/SpectralLines.h"
#include "catalogue/Transmission.h"
#include "doublet/DoubletFocal.h"
#include "doublet/PairEngine.h"
#include "platform/db/DataControl.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Strings.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Printer.h"
#include "printing/PrintingService.h"
#include "services/info/MakerDetails.h"
#include "views/plot/PlotScales.h"

namespace orv {

namespace {

constexpr ColourValue kBlack = 0x000000;
constexpr ColourValue kGrey = 0x808080;
// Twips between a frame's top and the first text in it, and between the last text and its bottom.
constexpr int kBoxPadding = 100;
// The curve is sampled 16 times per 100 nm.
constexpr double kSampleStep = 100.0 / 16.0;
// A grid or sample loop of a scale that makes no sense stops here rather than run for ever.
constexpr int kMaxSteps = 100000;

QString Q(const std::string& text) { return QString::fromStdString(text); }

bool IsPrinterFailure(const RuntimeError& e) { return e.Number() == PrinterErrorNumber; }

// One step of a routine that reports its own failures: a failure shows a warning, the routine's tag
// followed by the error's description, and the routine goes on with its next step. A failing
// printer is not caught here: it ends the page.
void Step(const char* tag, const std::function<void()>& body) {
    try {
        body();
    } catch (const RuntimeError& e) {
        if (IsPrinterFailure(e)) throw;
        MsgBox(QString::fromStdString(tag + e.Description()), mb::Exclamation);
    } catch (const std::exception& e) {
        MsgBox(QString::fromStdString(std::string(tag) + e.what()), mb::Exclamation);
    }
}

// One step of the plot: a failure leaves the step out without a word.
void QuietStep(const std::function<void()>& body) {
    try {
        body();
    } catch (const RuntimeError& e) {
        if (IsPrinterFailure(e)) throw;
    } catch (const std::exception&) {
    }
}

// The number of whole steps from `from` that stay at or below `to`: the loop runs for i = 0 to the
// count, at from + i * step. -1 (no pass) when the step is not positive or `to` lies below `from`.
int StepCount(double from, double to, double step) {
    if (!(step > 0.0) || !(to >= from)) return -1;
    const double n = std::floor((to - from) / step + 1e-9);
    return n > kMaxSteps ? kMaxSteps : static_cast<int>(n);
}

std::string TextOf(const FieldValue& v) { return v.IsNull() ? std::string() : v.ToText(); }

// The texts of one glass column.
struct ColumnTexts {
    std::string name, code, source, schottName, nd, vd, ne, ve;
};

std::string CodeText(long long code) { return Str(code) + " "; }

// Glass A: the main window's current row.
ColumnTexts CurrentRowTexts() {
    const Recordset& row = SelectionControl().GetRecordset();
    const NumberLocale& loc = UserNumberLocale();
    auto number = [&](const char* field, const char* pattern) {
        const FieldValue& v = row.Field(field);
        return v.IsNull() ? std::string() : Format(v.ToDouble(), pattern, loc);
    };
    ColumnTexts t;
    t.name = TextOf(row.Field("GlassName"));
    const FieldValue& code = row.Field("GlassCode");
    t.code = code.IsNull() ? std::string() : CodeText(code.ToInteger());
    t.source = TextOf(row.Field("Source"));
    t.schottName = TextOf(row.Field("SchottName"));
    t.nd = number("nd", "#.#####");
    t.vd = number("Vd", "#.##");
    t.ne = number("ne", "#.#####");
    t.ve = number("Ve", "#.##");
    return t;
}

// Glass B: the second glass.
ColumnTexts OtherGlassTexts() {
    const GlassRecord& g = TheCatalogueState().otherGlass;
    const NumberLocale& loc = UserNumberLocale();
    // A value the glass lacks prints blank, as glass A's missing fields do.
    auto optional = [&loc](float v, const char* pattern) { return HasValue(v) ? Format(v, pattern, loc) : std::string(); };
    return {g.GlassName, HasValue(g.GlassCode) ? CodeText(g.GlassCode) : std::string(), g.Source, g.SchottName,
            Format(g.nd, "#.#####", loc), Format(g.Vd, "#.##", loc), optional(g.ne, "#.#####"), optional(g.Ve, "#.##")};
}

// Makers are stored in capitals, so the maker test ignores case.
bool IsSchott(const std::string& source) { return UCase(source) == "SCHOTT"; }

// Puts the printer back as the sheet found it: the font, the foreground, the scale unit, and a
// document the sheet started but could not end is discarded.
class PrinterStateGuard {
public:
    explicit PrinterStateGuard(Printer& p)
        : m_p(p),
          m_fontSize(p.FontSize()),
          m_bold(p.FontBold()),
          m_fore(p.ForeColor()),
          m_scaleMode(p.ScaleMode()),
          m_wasOpen(p.DocumentOpen()) {}
    ~PrinterStateGuard() {
        if (!m_wasOpen && m_p.DocumentOpen()) m_p.KillDoc();
        if (m_p.ScaleMode() != m_scaleMode) m_p.SetScaleMode(m_scaleMode);
        m_p.SetFontSize(m_fontSize);
        m_p.SetFontBold(m_bold);
        m_p.SetForeColor(m_fore);
        SetMousePointer(pointer::Default);
    }
    PrinterStateGuard(const PrinterStateGuard&) = delete;
    PrinterStateGuard& operator=(const PrinterStateGuard&) = delete;

private:
    Printer& m_p;
    double m_fontSize;
    bool m_bold;
    ColourValue m_fore;
    int m_scaleMode;
    bool m_wasOpen;
};

class DoubletSheet {
public:
    explicit DoubletSheet(Printer& p) : m_p(p) {}

    void Print() {
        const char* tag = "DubPrintData ";
        const int base = Printing().PrintColumnBase();
        m_cB = base + 9;
        m_cA = base + 50;
        double kA = 0.0, kB = 0.0;
        int y = 0;
        // The layout is in twips from the printable area's top-left corner.
        Step(tag, [&] { m_p.SetScaleMode(scalemode::Twips); });
        Step(tag, [&] { m_p.SetFontSize(2 * Printing().PrintFontSize()); });
        Step(tag, [&] { Header(Printing().PrintHeaderTop() + 500); });
        Step(tag, [&] {
            m_p.PrintNewLine();
            y = static_cast<int>(std::lround(m_p.CurrentY() + 200));
        });
        Step(tag, [&] { ElementPowers(kA, kB); });
        Step(tag, [&] { m_p.SetFontSize(Printing().PrintFontSize()); });
        Step(tag, [&] { Column(y, m_cB, kB, OtherGlassTexts); });
        Step(tag, [&] { Column(y, m_cA, kA, CurrentRowTexts); });
        Step(tag, [&] {
            y = static_cast<int>(std::lround(m_p.CurrentY() + 200));
            Plot(y, m_cB);
        });
        Step(tag, [&] {
            y = static_cast<int>(std::lround(m_p.CurrentY() + 200));
            Footer(y);
        });
        Step(tag, [&] { m_p.EndDoc(); });
    }

private:
    // The Abbe numbers of glass A (the current row's formula) and glass B at the analysis
    // wavelengths.
    static std::pair<double, double> AbbeNumbers() {
        const CatalogueState& c = TheCatalogueState();
        const AnalysisWavelengths& lines = c.analysis;
        AnalysisIndices a, b;
        a.longWave = RefractiveIndexFromRow(lines.Long);
        a.mid = RefractiveIndexFromRow(lines.Mid);
        a.shortWave = RefractiveIndexFromRow(lines.Short);
        b.longWave = RefractiveIndex(lines.Long, c.otherGlass);
        b.mid = RefractiveIndex(lines.Mid, c.otherGlass);
        b.shortWave = RefractiveIndex(lines.Short, c.otherGlass);
        return {PairAbbeNumber(a), PairAbbeNumber(b)};
    }
    static bool EqualAbbeNumbers() {
        const auto [vA, vB] = AbbeNumbers();
        return vA == vB;
    }

    // K_B from the two Abbe numbers, K_A the rest of K, in double precision: within the power's
    // range they are finite. Both 0 for glasses of equal Abbe numbers.
    static void ElementPowers(double& kA, double& kB) {
        const CatalogueState& c = TheCatalogueState();
        const auto [vA, vB] = AbbeNumbers();
        // Glasses of one Abbe number make no doublet: both powers print as 0.
        const orv::ElementPowers split =
            SplitDoubletPower(vA, vB, c.doubletPower, c.doubletV).value_or(orv::ElementPowers{});
        kB = split.kB;
        kA = split.kA;
    }

    void Header(int top) {
        const char* tag = "DubPrintHeader ";
        QString text;
        Step(tag, [&] {
            text = Q(DoubletHeaderText(TextOf(SelectionControl().GetRecordset().Field("GlassName")),
                                       TheCatalogueState().otherGlass.GlassName, TheCatalogueState().doubletPower,
                                       TheCatalogueState().doubletV));
        });
        Step(tag, [&] {
            m_p.SetFontBold(true);
            m_p.SetCurrentY(top);
            m_p.SetCurrentX(m_p.ScaleWidth() / 2 - m_p.TextWidth(text) / 2);
            m_p.Print(text);
        });
        Step(tag, [&] { m_p.SetFontBold(false); });
    }

    // A framed column of one glass's values, its frame from y down to the padding below the last line.
    void Column(int y, int c, double power, ColumnTexts (*read)()) {
        const char* tag = "DubPrintGlassA ";
        ColumnTexts t;
        double frameLeft = 0, frameRight = 0;
        Step(tag, [&] {
            m_p.SetCurrentX(0);
            m_p.SetCurrentY(y + kBoxPadding);
            frameLeft = m_p.PrintColumnX(c - 2);
            frameRight = m_p.PrintColumnX(c + 36);
        });
        Step(tag, [&] { t = read(); });
        const auto line = [&](const std::string& left, int second, const std::string& right) {
            ColumnLine(c, Q(left), second, Q(right), frameRight - kBoxPadding);
        };
        Step(tag, [&] { line(t.name, c + 24, t.code); });
        Step(tag, [&] {
            if (!IsSchott(t.source) && !t.schottName.empty())
                line(t.source, c + 25, "[" + t.schottName + "]");
            else
                line(t.source, c + 25, std::string());
        });
        Step(tag, [&] { m_p.PrintNewLine(); });
        Step(tag, [&] { line("nd = " + t.nd, c + 25, "Vd = " + t.vd); });
        Step(tag, [&] { line("ne = " + t.ne, c + 25, "Ve = " + t.ve); });
        Step(tag, [&] { m_p.PrintNewLine(); });
        Step(tag, [&] { line("Component power ", c + 25, DoubletPowerText(power)); });
        Step(tag, [&] { m_p.Line(frameLeft, y, frameRight, m_p.CurrentY() + kBoxPadding, kBlack, Box::Outline); });
    }

    // One line of a glass column: the left text at print column c, the right one at its print
    // column, both kept inside the frame, whose inner edge is `inner`. A right text that would
    // reach past it ends at it instead; a line that still does not fit is printed smaller. The
    // next line starts one line of the column's size lower either way.
    void ColumnLine(int c, const QString& left, int second, const QString& right, double inner) {
        const double size = m_p.FontSize();
        const double top = m_p.CurrentY();
        const double lineHeight = m_p.TextHeight(QStringLiteral("0"));
        const double leftX = m_p.PrintColumnX(c);
        const double tabX = m_p.PrintColumnX(second);
        // Measured again at each smaller size: a font's widths do not scale exactly with it.
        ColumnLinePlace place;
        for (int attempt = 0; attempt < 4; ++attempt) {
            place = PlaceColumnLine(leftX, m_p.TextWidth(left), tabX, m_p.TextWidth(right), inner,
                                    m_p.TextWidth(QStringLiteral(" ")));
            if (place.scale >= 1.0) break;
            m_p.SetFontSize(m_p.FontSize() * place.scale * 0.98);
        }
        PrintAt(leftX, top, left);
        if (!right.isEmpty()) PrintAt(place.rightX, top, right);
        m_p.SetFontSize(size);
        m_p.SetCurrentX(0);
        m_p.SetCurrentY(top + lineHeight);
    }

    double X(double value) const { return (value - m_offsetX) / m_scaleX; }
    double Y(double nm) const { return (nm - m_offsetY) / m_scaleY; }

    void PrintAt(double x, double top, const QString& text) {
        m_p.SetCurrentX(x);
        m_p.SetCurrentY(top);
        m_p.Print(text);
    }

    // The focal length relative to Mid against wavelength; its outer frame starts 100 twips below y.
    // Glasses of equal Abbe numbers make no doublet: the plot then has neither the curve nor the
    // marks of the analysis wavelengths.
    void Plot(int y, int c) {
        const NumberLocale& loc = UserNumberLocale();
        double xL = 0, xR = 0, yT = 0, yB = 0, xLo = 0;
        ScaleSet block;
        QuietStep([&] {
            xL = m_p.PrintColumnX(c - 2);
            xR = m_p.PrintColumnX(c + 77);
            yT = y + 100;
            yB = 100 + 1.5 * (xR - xL);
            m_p.Line(xL, yT, xR, yB, kBlack, Box::Outline);
            xLo = xL;
        });
        QuietStep([&] {
            const QString title = QStringLiteral("Plot of normalised focal length v wavelength [nm]");
            PrintAt((xL + xR) / 2 - m_p.TextWidth(title) / 2, yT + m_p.TextHeight(title), title);
        });
        QuietStep([&] {
            xL += m_p.TextWidth(QStringLiteral("1100.0"));
            xR -= m_p.TextWidth(QStringLiteral("1100.0nm"));
            yT += 3 * m_p.TextHeight(QStringLiteral("1100"));
            yB -= 2 * m_p.TextHeight(QStringLiteral("1100"));
        });
        QuietStep([&] {
            const PlotScaleRec& rec = PlotScalesOf(plottype::DoubletFocal);
            block = rec.UserDefault ? rec.Sets[scaleset::User] : rec.Sets[scaleset::Factory];
            m_p.SetScaleMode(scalemode::Twips);
            m_scaleX = (double(block.Right) - block.Left) / (xR - xL);
            m_offsetX = block.Left - m_scaleX * xL;
            m_scaleY = (double(block.Top) - block.Bottom) / (yT - yB);
            m_offsetY = block.Top - m_scaleY * yT;
        });
        const double left = block.Left, right = block.Right, top = block.Top, bottom = block.Bottom;
        const double xg = block.GridX, yg = block.GridY;
        const double xm = xg / 5, ym = yg / 5;

        // Wavelength grid: a black line and label per step, four grey lines between.
        const int rows = StepCount(bottom, top + 1, yg);
        for (int i = 0; i <= rows; ++i) {
            const double w = bottom + i * yg;
            QuietStep([&] {
                m_p.SetForeColor(kBlack);
                m_p.Line(xL - m_p.TextWidth(QStringLiteral(".")) / 2, Y(w), xR, Y(w));
            });
            QuietStep([&] {
                PrintAt(xLo, Y(w) - m_p.TextHeight(QStringLiteral("11")) / 2, Q(Format(w, " #", loc)));
            });
            QuietStep([&] {
                m_p.SetForeColor(kGrey);
                for (int k = 1; k <= 5; ++k) {
                    const double m = w + k * ym;
                    if (Y(m) > yT) m_p.Line(xL, Y(m), xR, Y(m));
                }
            });
        }
        // Focal-length grid: a black line and label per step, four grey lines between.
        const int columns = StepCount(left, right * 1.000001, xg);
        for (int i = 0; i <= columns; ++i) {
            const double u = left + i * xg;
            QuietStep([&] {
                m_p.SetForeColor(kBlack);
                m_p.Line(X(u), yT, X(u), yB + 50);
            });
            QuietStep([&] {
                const QString label = Q(Format(u, "#.0##", loc));
                PrintAt(X(u) - m_p.TextWidth(label) / 2, yB + 100, label);
            });
            QuietStep([&] {
                m_p.SetForeColor(kGrey);
                for (int k = 1; k <= 5; ++k) {
                    const double m = u + k * xm;
                    if (X(m) < xR) m_p.Line(X(m), yT, X(m), yB);
                }
            });
        }
        QuietStep([&] { m_p.SetForeColor(kBlack); });

        bool doublet = false;
        QuietStep([&] { doublet = !EqualAbbeNumbers(); });
        if (doublet) QuietStep([&] { Curve(left, right, top, bottom); });

        // Extrapolation above the shorter reach of the two glasses' index data.
        QuietStep([&] {
            const float maxA = TheCatalogueState().currentGlass.IndexWvMax;
            const float maxB = TheCatalogueState().otherGlass.IndexWvMax;
            const float reach = maxA < maxB ? maxA : maxB;
            if (!(reach < top)) return;
            m_p.Line(xL, Y(reach), xR, Y(reach), kBlack);
            const QString note = Q("Extrapolated Data above " + Format(reach, "0.0", loc) + "nm");
            PrintAt((xL + xR) / 2 - m_p.TextWidth(note) / 2, Y(reach) - 1.2 * m_p.TextHeight(note), note);
        });

        // The analysis wavelengths, each marked from the right edge to the curve.
        const AnalysisWavelengths& lines = TheCatalogueState().analysis;
        std::vector<const SpectralLine*> marked;
        if (doublet) marked = {&lines.Mid, &lines.Long, &lines.Short};
        for (const SpectralLine* line : marked) {
            QuietStep([&] {
                m_p.Line(xR, Y(line->Wave), X(DoubletRelativeFocalLength(*line)), Y(line->Wave), kBlack);
            });
            QuietStep([&] {
                const QString name = Q(line->Name);
                PrintAt(xR + 1.3 * m_p.TextWidth(QStringLiteral("W")), Y(line->Wave) - m_p.TextHeight(name) / 2,
                        name);
            });
        }
        QuietStep([&] { m_p.Line(xL, yT, xR, yB, kBlack, Box::Outline); });
    }

    // The curve through samples every 6.25 nm, broken wherever JoinsSamples says so.
    void Curve(double left, double right, double top, double bottom) {
        const float limitA = GetCurrentRowUvLimit();
        const float limitB = GetOtherGlassUvLimit();
        const std::vector<PrintedFocalSample> samples = SamplePrintedFocalCurve(
            bottom, top, limitA, limitB, [](float nm) { return DoubletRelativeFocalLength(MakeProbeLine(nm)); });
        for (std::size_t i = 1; i < samples.size(); ++i) {
            const PrintedFocalSample& before = samples[i - 1];
            const PrintedFocalSample& at = samples[i];
            if (JoinsSamples(before, at, limitA, limitB, left, right))
                QuietStep([&] { m_p.Line(X(*before.ratio), Y(before.wave), X(*at.ratio), Y(at.wave)); });
        }
    }

    // The footer line at the foot of the page, when the plot leaves room for it below y.
    void Footer(int y) {
        const char* tag = "PrintFooter ";
        const QString text = Q(std::string(kMakerName) + ": Orvane for Linux");
        bool fits = false;
        Step(tag, [&] { fits = !(m_p.ScaleHeight() - 1.5 * m_p.TextHeight(text) < y); });
        if (!fits) return;
        Step(tag, [&] {
            m_p.SetFontBold(true);
            PrintAt(m_p.ScaleWidth() / 2 - m_p.TextWidth(text) / 2, m_p.ScaleHeight() - 1.5 * m_p.TextHeight(text),
                    text);
        });
        Step(tag, [&] { m_p.SetFontBold(false); });
    }

    Printer& m_p;
    int m_cB = 0, m_cA = 0;
    double m_scaleX = 1, m_offsetX = 0, m_scaleY = 1, m_offsetY = 0;
};

}  // namespace

std::vector<PrintedFocalSample> SamplePrintedFocalCurve(double bottom, double top, float limitA, float limitB,
                                          const std::function<float(float nm)>& ratioAt) {
    std::vector<PrintedFocalSample> samples;
    const int last = StepCount(bottom, top + 1, kSampleStep);
    for (int i = 0; i <= last; ++i) {
        PrintedFocalSample s;
        s.wave = static_cast<float>(bottom + i * kSampleStep);
        if (limitA < s.wave && limitB < s.wave) {
            try {
                s.ratio = ratioAt(s.wave);
            } catch (const std::exception&) {
                s.ratio.reset();
            }
        } else {
            s.ratio = 1.0f;
        }
        samples.push_back(s);
    }
    return samples;
}

bool JoinsSamples(const PrintedFocalSample& before, const PrintedFocalSample& at, float limitA, float limitB, double left,
                  double right) {
    auto measured = [&](float nm) { return limitA < nm && limitB < nm; };
    auto inRange = [&](const std::optional<float>& r) { return r && *r >= left && *r <= right; };
    return measured(before.wave) && measured(at.wave) && inRange(before.ratio) && inRange(at.ratio);
}

ColumnLinePlace PlaceColumnLine(double leftX, double leftWidth, double rightTab, double rightWidth, double inner,
                                double gap) {
    ColumnLinePlace place{rightTab, 1.0};
    if (rightWidth <= 0.0) {
        if (leftWidth > 0.0 && leftX + leftWidth > inner) place.scale = (inner - leftX) / leftWidth;
        return place;
    }
    if (rightTab + rightWidth > inner) place.rightX = inner - rightWidth;
    if (place.rightX >= leftX + leftWidth + gap) return place;
    // Too long for the frame at this size: smaller, both texts and the gap between them alike.
    place.scale = (inner - leftX) / (leftWidth + gap + rightWidth);
    place.rightX = inner - rightWidth * place.scale;
    return place;
}

std::string DoubletHeaderText(const std::string& nameA, const std::string& nameB, float k, float v) {
    const NumberLocale& loc = UserNumberLocale();
    std::string text = "Doublet:  " + nameA + " & " + nameB + "   [K =" + CStr(k, loc) + "]";
    if (v != 0.0f) text += "   [V =" + CStr(v, loc) + "]";
    return text;
}

void PrintDoubletSheet() {
    Printer& p = ThePrinter();
    if (std::lround(p.Width()) > std::lround(p.Height())) {
        MsgBox(QString::fromUtf8(kDoubletPortraitMessage));
        return;
    }
    PrinterStateGuard guard(p);
    // An evaluation message (an unknown formula) is shown once per glass for the whole page.
    ReportOncePerGlass once;
    SetMousePointer(pointer::Hourglass);
    try {
        DoubletSheet(p).Print();
    } catch (const RuntimeError& e) {
        MsgBox(QString::fromStdString("DubPrintData " + e.Description()), mb::Exclamation);
    }
}

}  // namespace orv
