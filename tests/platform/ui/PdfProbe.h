#pragma once
// Reads printed PDF files back with poppler's command-line tools: text, page count, word boxes.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orv::test {

inline QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of the whole file, or of one page (1-based).
inline QString PdfText(const QString& file, int page = 0) {
    QStringList args{QStringLiteral("-layout")};
    if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << file << QStringLiteral("-");
    return RunTool(QStringLiteral("pdftotext"), args);
}

inline int PdfPageCount(const QString& file) {
    const QString info = RunTool(QStringLiteral("pdfinfo"), {file});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Page width and height in points.
inline std::pair<double, double> PdfPageSize(const QString& file) {
    const QString info = RunTool(QStringLiteral("pdfinfo"), {file});
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    return m.hasMatch() ? std::pair{m.captured(1).toDouble(), m.captured(2).toDouble()} : std::pair{0.0, 0.0};
}

struct WordBox {
    double xMin, yMin, xMax, yMax;  // points from the page's top-left corner
};

struct PdfWord {
    QString text;
    WordBox box;
};

// Every word of a page with its box, in the order of the page's text.
inline std::vector<PdfWord> PdfWords(const QString& file, int page = 1) {
    const QString html = RunTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                  QStringLiteral("-l"), QString::number(page), file, QStringLiteral("-")});
    const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), WordBox{m.captured(1).toDouble(), m.captured(2).toDouble(),
                                                m.captured(3).toDouble(), m.captured(4).toDouble()}});
    }
    return words;
}

// The box of the first occurrence of a word on a page.
inline std::optional<WordBox> PdfWordBox(const QString& file, const QString& word, int page = 1) {
    for (const PdfWord& w : PdfWords(file, page))
        if (w.text == word) return w.box;
    return std::nullopt;
}

}  // namespace orv::test
