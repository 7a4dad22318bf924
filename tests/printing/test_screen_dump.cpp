// Screen dumps printed to PDF files and read back, and a dump without a window.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Printer.h"
#include "printing/ScreenDump.h"
#include "tests/platform/ui/PdfProbe.h"

using namespace orv;
using namespace orv::test;

namespace {

class ScreenDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetThePrinter();
        ThePrinter().SetPdfFolder(folder.path());
        window.setWindowTitle("Dispersion graph");
        window.resize(320, 200);
    }
    void TearDown() override { ResetThePrinter(); }

    QString PrintedText() {
        const QStringList files = QDir(folder.path()).entryList({"*.pdf"});
        EXPECT_EQ(files.size(), 1);
        if (files.size() != 1) return {};
        const QString file = folder.path() + "/" + files[0];
        EXPECT_EQ(PdfPageCount(file), 1);
        return PdfText(file);
    }

    QTemporaryDir folder;
    QWidget window;
    const ScreenDumpHeader header{"Prodname", "Makername", {"First plot line", "Second plot line"}};
};

TEST_F(ScreenDumpTest, AViewWindowStandsUnderAHeaderNamingItAndWhatItShows) {
    ScreenDumpToPrinter(&window, 0, header);
    const QString text = PrintedText();
    for (const QString& part : {QString("Prodname"), QString("DISPERSION GRAPH"), QString("by Makername"),
                                QDate::currentDate().toString("dd-MM-yyyy"), QString("First plot line"),
                                QString("Second plot line")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
}

TEST_F(ScreenDumpTest, AMainWindowIsPrintedWithoutTheHeader) {
    ScreenDumpToPrinter(&window, 1, header);
    EXPECT_TRUE(PrintedText().trimmed().isEmpty());
}

TEST(ScreenDump, WithoutAWindowNothingIsDoneAndError91IsRaised) {
    ResetThePrinter();
    for (auto dump : {+[] { ScreenDumpToPrinter(nullptr, 0); }, +[] { ScreenDumpToClipboard(nullptr); }}) {
        try {
            dump();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), 91);
            EXPECT_EQ(e.Description(), "Object variable or With block variable not set");
        }
    }
    EXPECT_FALSE(ThePrinter().DocumentOpen());
}

}  // namespace
