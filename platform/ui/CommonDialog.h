#pragma once
// The common dialogs (open, save, colour, font, printer set-up) as one control: the caller sets
// the properties, calls a Show action and reads the choice back from the same properties.
// With cancelError set, Cancel makes the Show action raise RuntimeError 32755.
//
// When the window layer's dialog hook is set (tests), it answers instead of a real dialog.
#include <QString>
#include <cstdint>

class QPrinter;
class QWidget;

namespace orv {

enum class CommonDialogKind { Open, Save, Colour, Font, PrinterSetup };

namespace cdl {
// File dialog flags.
inline constexpr int OverwritePrompt = 2;
inline constexpr int HideReadOnly = 4;
inline constexpr int PathMustExist = 2048;
inline constexpr int FileMustExist = 4096;
// Colour dialog flags.
inline constexpr int RgbInit = 1;
inline constexpr int FullOpen = 2;
// Font dialog flags.
inline constexpr int ScreenFonts = 1;
inline constexpr int PrinterFonts = 2;
inline constexpr int ShowHelp = 4;
inline constexpr int Effects = 256;
}  // namespace cdl

class CommonDialog {
public:
    explicit CommonDialog(QWidget* parent = nullptr) : parent(parent) {}

    // Shared.
    QWidget* parent;
    QString dialogTitle;
    int flags = 0;
    bool cancelError = false;
    // File dialogs. filter is "description|pattern|description|pattern..." (patterns joined by
    // ";"); filterIndex counts from 1.
    QString fileName;
    QString fileTitle;
    QString filter;
    int filterIndex = 0;
    QString defaultExt;
    QString initDir;
    // Colour dialog (0x00BBGGRR).
    std::uint32_t color = 0;
    // Font dialog: the chosen size may have a fraction; the effects persist between shows.
    QString fontName;
    double fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    bool fontStrikethru = false;

    void ShowOpen();
    // The save dialog never demands that the file exist, whatever the flags say.
    void ShowSave();
    void ShowColor();
    void ShowFont();
    // The printer set-up dialog on the given printer (print-to-file is not offered).
    void ShowPrinter(QPrinter& printer);

private:
    void Finish(bool accepted);
};

// Splits a filter text into Qt name filters ("description (patterns)").
QStringList NameFiltersOf(const QString& filter);

}  // namespace orv
