#pragma once
// The font names the program uses, mapped to faces installed on Linux: Arial and the dialog faces
// to Liberation Sans (the metric twin of Arial), Times New Roman to Liberation Serif, Courier New to
// Liberation Mono, Verdana to DejaVu Sans. "Symbol" is the Greek face typed with Latin keys; its
// text is translated to Greek letters and drawn in a face that has them.
#include <QFont>
#include <QString>

namespace orv {

// The installed family that draws a font name of the program. A name the map does not know is kept
// when it is installed, else the sans-serif fallback is used.
QString InstalledFontFamily(const QString& requested);

// True for the face whose Latin keys stand for Greek letters ("Symbol", any case).
bool IsSymbolFont(const QString& name);

// The text as the Symbol face shows it: a -> alpha, l -> lambda, D -> Delta, ...; other
// characters are kept.
QString SymbolFontText(const QString& latinKeys);

// A font of the program's description, on an installed face.
QFont MakeFont(const QString& name, double sizePoints, bool bold = false, bool italic = false,
               bool underline = false, bool strikethrough = false);

// Registers the program's font names as substitutions, so widgets that ask for "MS Sans Serif"
// or "Arial" get the mapped faces too. Safe to call more than once.
void InstallFontSubstitutions();

}  // namespace orv
