#include "platform/draw/FontMap.h"

#include <QFontDatabase>
#include <QHash>

namespace orv {

namespace {

const QString kSans = QStringLiteral("Liberation Sans");
const QString kSerif = QStringLiteral("Liberation Serif");
const QString kMono = QStringLiteral("Liberation Mono");
const QString kWide = QStringLiteral("DejaVu Sans");

// Keys are trimmed lowercase names, so lookups must normalise the request the same way; the table
// is built once, on first use.
const QHash<QString, QString>& FontTable() {
    static const QHash<QString, QString> table = {
        {QStringLiteral("arial"), kSans},
        {QStringLiteral("helvetica"), kSans},
        {QStringLiteral("ms sans serif"), kSans},
        {QStringLiteral("microsoft sans serif"), kSans},
        {QStringLiteral("ms shell dlg"), kSans},
        {QStringLiteral("small fonts"), kSans},
        {QStringLiteral("system"), kSans},
        {QStringLiteral("tahoma"), kWide},
        {QStringLiteral("verdana"), kWide},
        {QStringLiteral("times new roman"), kSerif},
        {QStringLiteral("times"), kSerif},
        {QStringLiteral("ms serif"), kSerif},
        {QStringLiteral("courier new"), kMono},
        {QStringLiteral("courier"), kMono},
        {QStringLiteral("symbol"), kWide},
    };
    return table;
}

// Each family's hasFamily answer is kept for the rest of the process, so repeated font changes
// skip the font database.
bool Installed(const QString& family) {
    static QHash<QString, bool> cache;
    auto it = cache.constFind(family);
    if (it != cache.constEnd()) return *it;
    const bool has = QFontDatabase::hasFamily(family);
    cache.insert(family, has);
    return has;
}

}  // namespace

// For example, " Arial " becomes the key "arial" and then Liberation Sans. "Foo" stays "Foo"
// unless it is missing, and then becomes kSans, or kWide when kSans is missing too. An empty name
// always falls back.
QString InstalledFontFamily(const QString& requested) {
    const QString key = requested.trimmed().toLower();
    auto it = FontTable().constFind(key);
    QString family = it != FontTable().constEnd() ? *it : requested.trimmed();
    if (family.isEmpty() || !Installed(family)) family = Installed(kSans) ? kSans : kWide;
    return family;
}

bool IsSymbolFont(const QString& name) {
    return name.trimmed().compare(QLatin1String("symbol"), Qt::CaseInsensitive) == 0;
}

// Only ASCII a–z and A–Z are replaced and the length is unchanged, so "abc" becomes "αβχ" and
// digits pass through.
QString SymbolFontText(const QString& latinKeys) {
    // Greek letters at the Latin keys of the Symbol face.
    static const char16_t lower[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                       u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                       u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
    static const char16_t upper[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                       u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                       u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
    QString out = latinKeys;
    for (QChar& ch : out) {
        const char16_t u = ch.unicode();
        if (u >= u'a' && u <= u'z') ch = QChar(lower[u - u'a']);
        else if (u >= u'A' && u <= u'Z') ch = QChar(upper[u - u'A']);
    }
    return out;
}

QFont MakeFont(const QString& name, double sizePoints, bool bold, bool italic, bool underline,
               bool strikethrough) {
    QFont font(InstalledFontFamily(name));
    // A zero or negative size becomes 8.25 points, the same as Canvas's default size.
    font.setPointSizeF(sizePoints > 0 ? sizePoints : 8.25);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikethrough);
    return font;
}

// Each table name except "symbol" is mapped in Qt to the family InstalledFontFamily picks for it.
void InstallFontSubstitutions() {
    for (auto it = FontTable().constBegin(); it != FontTable().constEnd(); ++it) {
        if (it.key() == QLatin1String("symbol")) continue;
        QFont::insertSubstitution(it.key(), InstalledFontFamily(it.key()));
    }
}

}  // namespace orv
