/*
 * Handles the printer side of the custom printout: it reads the paper's geometry into the
 * settings, decides at each print whether the settings need loading or the geometry needs
 * rereading, and prints the page as a single document. RunCustomPrintout saves the printer's font
 * and orientation, draws in landscape, and restores them whether printing succeeds or fails,
 * showing the failure only after the restore.
 */
#include "customplot/CustomPrintRun.h"

#include <exception>

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/MessageBox.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/Printer.h"
#include "views/style/GlassNameFont.h"

namespace orv {

void ReadPrinterGeometry(PrintoutSettings& s, Printer& p) {
    // Stored trimmed, since PreparePrintoutSettings compares it against the trimmed device name to
    // detect a change of printer.
    s.Printer = p.DeviceName().trimmed().toStdString();
    // Measured in landscape; the orientation the user chose stays for the other printouts.
    const int chosen = p.Orientation();
    p.SetOrientation(orientation::Landscape);
    p.SetPrintQuality(-4);
    const double fx = p.TwipsPerPixelX(), fy = p.TwipsPerPixelY();
    const PrinterCaps c = p.Caps();
    // The printer's caps are in device pixels and are multiplied by twips per pixel; the bottom
    // strip is the physical height minus the printable height minus the top offset, and the right
    // strip is worked out the same way.
    s.PaperHeight = RoundTwips(fy * c.physicalHeight);
    s.PaperWidth = RoundTwips(fx * c.physicalWidth);
    s.NoPrintBottom = RoundTwips(fy * (c.physicalHeight - c.vertRes - c.physicalOffsetY));
    s.NoPrintTop = RoundTwips(fy * c.physicalOffsetY);
    s.NoPrintLeft = RoundTwips(fx * c.physicalOffsetX);
    s.NoPrintRight = RoundTwips(fx * (c.physicalWidth - c.horzRes - c.physicalOffsetX));
    p.SetOrientation(chosen);
}

void PreparePrintoutSettings(PrintoutSettings& s, Printer& p, const std::string& iniPath) {
    if (s.Printer.empty()) {
        DefaultPrintoutSettings(s);
        LoadPrintoutSettings(s, iniPath);
        ReadPrinterGeometry(s, p);
        // The defaults are applied again when the loaded settings or the device still leave the
        // printer or the axes font unnamed.
        if (s.Printer.empty() || s.FontAxes.Name.empty()) DefaultPrintoutSettings(s);
    } else if (s.Printer != p.DeviceName().trimmed().toStdString()) {
        ReadPrinterGeometry(s, p);
    }
}

bool RunCustomPrintout(Printer& p, const CustomPrintJob& job) {
    SetMousePointer(pointer::Hourglass);
    FontSpec font;
    GetPictureFont(p, font);
    const int chosen = p.Orientation();
    QString failure;
    try {
        p.SetOrientation(orientation::Landscape);
        p.SetScaleMode(scalemode::Twips);
        DrawCustomPrintPage(p, job);
        p.EndDoc();
    } catch (const RuntimeError& e) {
        failure = QString::fromStdString(e.Description());
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    // The document is discarded only after a failure; on success EndDoc has already closed it.
    if (!failure.isEmpty()) p.KillDoc();
    p.SetOrientation(chosen);
    SetPictureFont(p, font);
    p.SetForeColor(0);
    p.SetDrawWidth(1);
    p.SetFillStyle(fillstyle::Transparent);
    p.SetScaleMode(scalemode::Twips);
    SetMousePointer(pointer::Default);
    if (!failure.isEmpty()) {
        MsgBox(QStringLiteral("The custom plot could not be printed: ") + failure, mb::Exclamation | mb::OKOnly);
        return false;
    }
    return true;
}

}  // namespace orv
