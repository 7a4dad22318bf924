/*
 * Shared parts of the glass plot windows. BuildGlassPlotArea creates the frame, the white plot,
 * two hidden cross markers, three hidden tag shapes and four limit panels at designed twips
 * positions. StyleGlassPlot and the title helpers style them and add axis titles;
 * LayOutGlassPlotArea and PlaceHorizontalTitleAndPanBar refit them to a new inner size.
 * ChooseSecondGlassOnPlot makes a glass the doublet's second glass, asking for a power if none is
 * set. GlassPlotMouse keeps press, band and hover state between Press, Move and ReleaseZooms,
 * drawing the zoom band in XOR so a second draw erases the first.
 */
#include "views/widgets/GlassPlotParts.h"

#include <algorithm>
#include <cmath>

#include <QFrame>
#include <QTimer>

#include "catalogue/CatalogueState.h"
#include "catalogue/DoubletPower.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/Transmission.h"
#include "platform/db/DataControl.h"
#include "platform/draw/MousePointer.h"
#include "views/plot/PlotPicking.h"
#include "views/registry/ViewNotification.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextFit.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/IniFile.h"
#include "services/core/ShellPort.h"
#include "views/widgets/GraphParts.h"
#include "views/widgets/TwipsBox.h"
#include "views/widgets/WindowStyle.h"

namespace orv {

namespace {

constexpr ColourValue kBlack = 0x000000;
constexpr ColourValue kMagenta = 0xFF00FF;  // RGB(255, 0, 255)
// Side of each cross marker and tag shape, in twips.
constexpr double kMarkerTwips = 135;
// The plot's designed left (twips in the frame).
constexpr double kPlotLeft = 900;
// The least inner size of a glass plot (twips): the vertical title between the zoom buttons and
// the lower limit panel, and the pan bar and the horizontal title between the lower limit panels.
constexpr double kLeastWidth = 3900, kLeastHeight = 2700;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void BuildGlassPlotArea(Form& window, int tagShape, const GlassPlotArea& a) {
    // The least size is given in twips and converted to pixels for Qt.
    window.setMinimumSize(TwipsToPixelsX(kLeastWidth), TwipsToPixelsY(kLeastHeight));
    window.setMouseTracking(true);

    a.frame = new QFrame(&window);
    a.frame->setFrameShape(QFrame::NoFrame);
    a.frame->setMouseTracking(true);
    // The window receives the frame's events through its own event filter.
    a.frame->installEventFilter(&window);
    // The top of -60 twips puts the frame's first 60 twips above the window's client area.
    PlaceControl(a.frame, 0, -60, 5595, 4395);

    a.plot = new PictureBox(a.frame);
    a.plot->SetBackColor(0xFFFFFF);
    a.plot->setMouseTracking(true);
    PlaceControl(a.plot, kPlotLeft, 180, 4575, 3675);

    auto cross = [&a] {
        auto* p = new PictureBox(a.plot);
        p->SetBorderStyle(0);
        PlaceControl(p, 0, 0, kMarkerTwips, kMarkerTwips);
        // Markers and tags ignore the mouse, so clicks and hover pass through to the plot beneath
        // them.
        p->setAttribute(Qt::WA_TransparentForMouseEvents);
        p->hide();
        return p;
    };
    a.pointer = cross();
    a.bookMark = cross();
    const ColourValue tagColours[3] = {0xFF0000, 0x00FF00, 0xFF00FF};
    for (int i = 0; i < 3; ++i) {
        ShapeMarker* tag = new ShapeMarker(a.plot);
        tag->SetShapeKind(tagShape);
        tag->SetFillStyle(fillstyle::Solid);
        tag->SetFillColor(tagColours[i]);
        tag->SetBorderColor(tagColours[i]);
        tag->setAttribute(Qt::WA_TransparentForMouseEvents);
        PlaceControl(tag, 0, 0, kMarkerTwips, kMarkerTwips);
        tag->hide();
        a.tags[i] = tag;
    }

    auto panel = [&a](double l, double t, double w, double h) {
        auto* p = new Panel3D(a.frame);
        p->SetBevelOuter(Panel3D::Bevel::Inset);
        PlaceControl(p, l, t, w, h);
        return p;
    };
    // Index 1 is the upper Y panel (top left) and the left X panel under the plot's left edge.
    // Index 0 is the lower Y panel and the right X panel.
    a.limitsY[1] = panel(60, 180, 795, 375);
    a.limitsY[0] = panel(60, 3540, 795, 375);
    a.limitsX[1] = panel(kPlotLeft, 3960, 735, 315);
    a.limitsX[0] = panel(4740, 3960, 735, 315);
}

void StyleGlassPlot(QWidget* window, QFrame* frame, PictureBox* plot, Label* const titles[2], Panel3D* const limitsY[2],
                    Panel3D* const limitsX[2], PictureBox& yTitle) {
    StyledPlotParts parts;
    parts.window = window;
    parts.frame = frame;
    parts.plot = plot;
    parts.labelA = titles[0];
    parts.labelB = titles[1];
    // Handed over as X panels 0 and 1, then Y panels 0 and 1.
    parts.panels = {limitsX[0], limitsX[1], limitsY[0], limitsY[1]};
    ApplyStyleToPlotForm(parts, yTitle);
}

PictureBox* NewVerticalTitle(QWidget* frame, const TwipsRect& place) {
    auto* title = new PictureBox(frame);
    title->SetBorderStyle(0);
    title->SetFontName(QStringLiteral("MS Sans Serif"));
    title->SetFontSize(9.75);
    PlaceControl(title, place.left, place.top, place.width, place.height);
    return title;
}

void BuildAxisTitles(QWidget* frame, Label* (&titles)[2], const TwipsRect& horizontal, const TwipsRect& hidden) {
    titles[1] = new Label(frame);
    titles[1]->setAlignment(Qt::AlignCenter);
    titles[1]->setTextFormat(Qt::PlainText);
    PlaceControl(titles[1], horizontal.left, horizontal.top, horizontal.width, horizontal.height);
    // titles[0] is created hidden at the given rect; only titles[1] shows as a horizontal label.
    titles[0] = new Label(frame);
    PlaceControl(titles[0], hidden.left, hidden.top, hidden.width, hidden.height);
    titles[0]->hide();
}

bool LayOutGlassPlotArea(QFrame* frame, PictureBox* plot, Panel3D* const limitsY[2], Panel3D* const limitsX[2],
                         QWidget* resize, double innerWidth, double innerHeight, double twipsPerPixelY) {
    // Refuses the layout, moving nothing, when the inner size cannot hold two Y panels' height or
    // two X panels' width. With a 375-twip Y panel and an inner height of 700, 750 > 700 gives
    // false.
    if (2 * BoxOf(limitsY[0]).height > innerHeight || 2 * BoxOf(limitsX[0]).width > innerWidth) return false;
    TwipsBox f = BoxOf(frame);
    // The frame is 3 pixels taller than the inner height, counted in twips.
    f.height = innerHeight + 3 * twipsPerPixelY;
    f.width = innerWidth;
    PutBox(frame, f);
    // The plot at its designed left, or right of it as far as the limit panels grown for their
    // numbers need.
    const double leastLeft = PixelsToTwipsX(FitLimitPanels(limitsY, limitsX));
    TwipsBox p = BoxOf(plot);
    p.left = std::max(kPlotLeft, leastLeft);
    // With a 5595-twip frame and a 795-twip Y panel, the plot is 5595 - 985.8 = 4609.2 twips wide.
    // Its height leaves room for two X panel heights.
    p.width = f.width - 1.24 * BoxOf(limitsY[0]).width;
    p.height = f.height - 2 * BoxOf(limitsX[0]).height;
    PutBox(plot, p);
    // The positions below follow the plot box as actually applied, not as requested.
    p = BoxOf(plot);
    TwipsBox y0 = BoxOf(limitsY[0]);
    // The lower Y panel's bottom lines up with the plot's bottom; the upper panel keeps its place.
    y0.top = p.Bottom() - y0.height;
    PutBox(limitsY[0], y0);
    // The X panels sit a fifth of their height below the plot: 63 twips for a 315-twip panel.
    const double xPanelTop = p.Bottom() + 0.2 * BoxOf(limitsX[0]).height;
    for (int i = 0; i < 2; ++i) {
        TwipsBox r = BoxOf(limitsX[i]);
        r.top = xPanelTop;
        PutBox(limitsX[i], r);
    }
    TwipsBox x1 = BoxOf(limitsX[1]);
    x1.left = p.left;  // under the plot's left edge
    PutBox(limitsX[1], x1);
    TwipsBox x0 = BoxOf(limitsX[0]);
    x0.left = p.Right() - x0.width;
    PutBox(limitsX[0], x0);
    TwipsBox rs = BoxOf(resize);
    // The resize control's top aligns with the X panels.
    rs.top = BoxOf(limitsX[0]).top;
    PutBox(resize, rs);
    return true;
}

bool PlaceHorizontalTitleAndPanBar(Label* title, QWidget* panBar, Panel3D* const limitsX[2], bool zoomed,
                                   double twipsPerPixelX, double twipsPerPixelY) {
    const TwipsBox x0 = BoxOf(limitsX[0]);
    const TwipsBox x1 = BoxOf(limitsX[1]);
    // The gap is the free span between the left X panel's right edge and the right X panel's left
    // edge. Both the title and the pan bar are fitted into it.
    const double gap = x0.left - x1.Right();
    const double margin = 3 * twipsPerPixelX;
    TwipsBox bar = BoxOf(panBar);
    bar.top = x0.top + 2 * twipsPerPixelY;
    bar.left = x1.Right() + margin;
    TwipsBox t = BoxOf(title);
    t.top = x1.top;
    if (!zoomed) {
        t.left = x1.Right();
        t.width = gap;
        bar.width = gap - 2 * margin;
    } else {
        // Zoomed, the bar keeps at least three bar heights, or the whole gap if that is less. The
        // title gets its text width plus 6 pixels, centred, but never left of the bar's least end.
        // With 15 twips per pixel, a 3000-twip gap, a 240-twip bar and 1200 needed: leastBar 720,
        // title 1200 wide at 900 into the gap, bar 810.
        const double leastBar = std::min(3 * bar.height, gap - 2 * margin);
        const double needed = PixelsToTwipsX(NeededTextWidth(title, title->Caption())) + 6 * twipsPerPixelX;
        t.width = std::max(0.0, std::min(needed, gap - leastBar - 2 * margin));
        t.left = std::max(x1.Right() + (gap - t.width) / 2, bar.left + leastBar + margin);
        bar.width = t.left - margin - bar.left;
    }
    PutBox(title, t);
    // The title is placed even when the bar is not. A negative bar width returns false and leaves
    // the bar where it was.
    if (bar.width < 0) return false;
    PutBox(panBar, bar);
    return true;
}

void ChooseSecondGlassOnPlot(std::int32_t glassId, const std::string& plot, bool hourglassFirst,
                             const std::function<void()>& placeMarkers) {
    CatalogueState& c = TheCatalogueState();
    ShellPort& shell = TheShellPort();
    struct Pointer {
        ~Pointer() { SetMousePointer(pointer::Default); }
    } restore;
    if (hourglassFirst) SetMousePointer(pointer::Hourglass);
    // Works on a clone of the selection recordset, so moving to the glass leaves the selection's
    // own position alone.
    Recordset copy = SelectionControl().GetRecordset().Clone();
    // An empty selection or a glass not found returns with nothing changed.
    if (copy.RecordCount() == 0) return;
    copy.MoveFirst();
    if (!MoveToGlass(copy, glassId)) return;
    ReadGlassRecord(copy, c.otherGlass, false);
    UpdateOtherGlassUvLimit();
    // Asks only while no doublet power is set, and repeats until a nonzero power is accepted or
    // the doublet is given up.
    while (c.doubletPower == 0.0f) {
        const QString text = InputBox(QStringLiteral("Enter power (K) for doublet"), ApplicationTitle(), QString());
        // The doublet power's rule, as in the power box and the designer; the answer is asked
        // again with the cause of a refusal.
        const DoubletEntry answer = ReadDoubletText(text.toStdString());
        if (answer.kind == DoubletEntry::NoNumber) {
            MsgBox(QStringLiteral("The doublet power must be a number."), mb::OKOnly + mb::Exclamation);
            continue;
        }
        if (answer.kind == DoubletEntry::OutOfRange) {
            MsgBox(QString::fromStdString(DoubletPowerRangeMessage()), mb::OKOnly + mb::Exclamation);
            continue;
        }
        // An empty answer (Cancel too) or 0 gives the doublet up.
        if (answer.kind == DoubletEntry::Blank || answer.value == 0.0f) {
            // No doublet: the second glass goes, and every view that showed one hears of it.
            c.doubletV = 0.0f;
            ClearGlassRecord(c.otherGlass);
            shell.ShowHideOtherGlassLog();
            placeMarkers();
            Notify(ViewEvent::SecondGlassChanged, plot);
            shell.UpdateDoubletPanel();
            return;
        }
        // A nonzero power ends the loop. The combo is refilled first, under the hourglass.
        c.doubletPower = answer.value;
        SetMousePointer(pointer::Hourglass);
        shell.FillOtherGlassCombo(SelectionControl().GetRecordset());
    }
    // Reached only with a doublet power set: logs the second glass, moves the markers and tells
    // the views.
    shell.ShowHideOtherGlassLog();
    shell.LogOtherGlass();
    placeMarkers();
    shell.OfferDoubletGraph();
    Notify(ViewEvent::SecondGlassChanged, plot);
    shell.UpdateDoubletPanel();
    shell.SelectOtherGlassInCombo();
}

// tip and name are taken by value, so the Extrapolated suffix stays local.
void ShowHoverTip(PictureBox& plot, bool glass, std::string tip, std::string name, bool extrapolated) {
    ShellPort& shell = TheShellPort();
    if (glass) {
        if (extrapolated) {
            tip += " [Extrapolated]";
            name += " [Extrapolated]";
        }
        shell.SetCurrentGlassCaption(name);
    } else {
        shell.SetCurrentGlassCaption("");
    }
    // Catalogue text shown as plain text, never as markup.
    const bool show = glass && GlassTipsOption() == -1;
    plot.SetToolTipText(show ? QStringLiteral("<p style='white-space:pre'>") + Q(tip).toHtmlEscaped() + QStringLiteral("</p>")
                             : QString());
}

// --- The mouse ---------------------------------------------------------------------------------

void GlassPlotMouse::DrawBand(PictureBox& plot) const {
    // In XOR mode, drawing the same rectangle twice restores the pixels beneath it. Each band is
    // therefore drawn once to show and once to erase.
    plot.Line(m_anchorX, m_anchorY, m_cornerX, m_cornerY, kMagenta, Box::Outline);
}

void GlassPlotMouse::Press(PictureBox& plot, int button, double x, double y) {
    Guarded("MouseDown", [&] {
        m_dragged = false;
        m_pressButton = button;
        if (button == mouse::Left) {
            m_bandActive = true;
            plot.SetAutoRedraw(false);
            plot.SetDrawMode(drawmode::XorPen);
            plot.SetDrawStyle(drawstyle::Dot);
            plot.SetDrawWidth(2);
            m_anchorX = static_cast<float>(x);
            m_anchorY = static_cast<float>(y);
            // The first corner is offset by 0.1% from the anchor, so the first band is a tiny box
            // rather than a point.
            m_cornerX = 1.001f * m_anchorX;
            m_cornerY = 1.001f * m_anchorY;
            DrawBand(plot);
        } else if (button == mouse::Right) {
            // A right press records the anchor only, for the drag test in ReleaseZooms.
            m_anchorX = static_cast<float>(x);
            m_anchorY = static_cast<float>(y);
        }
    });
}

void GlassPlotMouse::Move(PictureBox& plot, int button, double x, double y, ReadoutFormats formats,
                          const std::string& nameY, const std::string& nameX, QTimer& hoverTimer,
                          const std::function<void()>& resize) {
    const bool ran = Guarded(
        "MouseMove",
        [&] {
            const NumberLocale& loc = UserNumberLocale();
            ShellPort& shell = TheShellPort();
            // The readout updates on every move, y value first, in the user's number style.
            shell.ShowReadout(Format(static_cast<float>(y), formats.y, loc), Format(static_cast<float>(x), formats.x, loc));
            shell.ShowReadoutNames(nameY, nameX);
            if (button == mouse::Left) {
                // A left drag with no active band returns here, before the hover position is
                // touched.
                if (!m_bandActive) return;
                DrawBand(plot);
                m_cornerX = static_cast<float>(x);
                m_cornerY = static_cast<float>(y);
                DrawBand(plot);
            }
            const float hx = static_cast<float>(x);
            const float hy = static_cast<float>(y);
            // Only a changed position restarts the hover timer, so the hover handling waits for
            // the mouse to rest.
            if (hx == m_hoverX && hy == m_hoverY) return;
            m_hoverX = hx;
            m_hoverY = hy;
            hoverTimer.start();
        },
        GuardKind::Drop);
    // Guarded returns false on a failure. The message and reset are skipped while an error is
    // already pending.
    if (!ran && !IsErrorPending()) {
        // A failure while the mouse moves: the graph goes back to its default view.
        MsgBox(QStringLiteral("An error has occurred: graph will resize"), mb::OKOnly + mb::Exclamation);
        resize();
    }
}

bool GlassPlotMouse::ReleaseZooms(PictureBox& plot, int button, float x, float y, float leastX, float leastY,
                                  BandIsClickTest isClick) {
    if (button == mouse::Left) {
        if (!m_bandActive) return false;
        m_bandActive = false;
        // Erases the last band, then puts the pen back to plain solid black.
        DrawBand(plot);
        plot.SetDrawMode(drawmode::CopyPen);
        plot.SetDrawStyle(drawstyle::Solid);
        plot.SetDrawWidth(1);
        plot.SetForeColor(kBlack);
        m_clickX = x;
        m_clickY = y;
        // When isClick treats the band as a click, no zoom happens, and m_dragged stays false from
        // Press. A true result means the caller zooms to the band.
        if (isClick(m_anchorX, m_anchorY, x, y, leastX, leastY)) return false;
        m_dragged = true;
        return true;
    }
    if (button == mouse::Right) {
        // A right drag beyond the least distance on either axis counts as dragged, but never
        // zooms.
        if (std::fabs(m_anchorX - x) > leastX || std::fabs(m_anchorY - y) > leastY) m_dragged = true;
        m_clickX = x;
        m_clickY = y;
    }
    return false;
}

}  // namespace orv
