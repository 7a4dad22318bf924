// The calculator window over a running main window: opening and closing from the Tables menu, the
// wavelength and thickness rules, each result text, the notice, the popup and the pointer.
#include <QGroupBox>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "views/registry/ViewNotification.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "services/ui/ErrorCodes.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/PopupMenus.h"
#include "tables/TablesMenuWindows.h"
#include "services/core/ShellPort.h"
#include "shell/mainwindow/MainShellPort.h"
#include "tables/TableCalculator.h"
#include "tables/TablesState.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "tests/support/ShellPortDouble.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

// GlassIDs of the calculator's catalogue.
constexpr int kNBK7 = 3;          // CC "33/29": short-wave limit 290 nm; formula valid to 2325 nm
constexpr int kOnePoint = 4;      // one absorption value
constexpr int kTwoPoints = 5;     // absorption at 400 and 700 nm only
constexpr int kFlat = 6;          // "Cau", n = 1.5 at every wavelength
constexpr int kCauchy = 7;        // "Cau", n² = 2.25 + 0.01 λ⁻²
constexpr int kExtended = 8;      // "Scx", BK7's power series
constexpr int kPole = 9;          // "Sel" with a resonance at λ² = 0.25 µm² (500 nm)

// Nulls every absorption column first, so only the given points remain. For example, {{400,
// 0.005}} leaves T400 as the only value. Returns the changed copy.
CatalogueRow WithCurve(CatalogueRow row, std::vector<std::pair<int, double>> points) {
    for (int nm : AbsorptionWavelengths()) row.SetNull("T" + std::to_string(nm));
    for (const auto& [nm, k] : points) row.Set("T" + std::to_string(nm), k);
    return row;
}

// Writes the formula code to PolyType and c[0], c[1], … to C1, C2, … in order. Columns past
// c.size() keep the values the fixture gave them.
CatalogueRow WithFormula(CatalogueRow row, const std::string& code, std::vector<double> c) {
    row.Set("PolyType", code);
    for (std::size_t k = 0; k < c.size(); ++k) row.Set("C" + std::to_string(k + 1), c[k]);
    return row;
}

// Glasses 1 and 2 are the standard fixtures. Every other glass takes its GlassID from the
// constants above, which the tests pass to GoTo.
CatalogueContent CalculatorCatalogue() {
    using fixtures::CompleteGlass;
    CatalogueContent content;
    auto& g = content.glasses;
    g.push_back(fixtures::SchottK7(1));
    g.push_back(fixtures::SchottF2(2));
    g.push_back(CompleteGlass(kNBK7, "N-BK7", "SCHOTT"));
    g.push_back(WithCurve(CompleteGlass(kOnePoint, "ONE POINT", "QUILLMARSH"), {{400, 0.005}}));
    g.push_back(WithCurve(CompleteGlass(kTwoPoints, "TWO POINTS", "QUILLMARSH"), {{400, 0.01}, {700, 0.0005}}));
    g.push_back(WithFormula(CompleteGlass(kFlat, "FLAT", "QUILLMARSH"), "Cau", {2.25, 0.0, 0.0}));
    g.push_back(WithFormula(CompleteGlass(kCauchy, "CAUCHY", "QUILLMARSH"), "Cau", {2.25, 0.01, 0.0}));
    g.push_back(WithFormula(CompleteGlass(kExtended, "BK7 SERIES", "SCHOTT"), "Scx",
                            {0.0, 4.9240991e-7, -7.6472538e-6, 2.0816965e-4, 1.0592509e-2, 2.2718929, -1.0108077e-2,
                             0.0, 0.0, 0.0}));
    g.push_back(WithFormula(CompleteGlass(kPole, "POLE", "QUILLMARSH"), "Sel", {1.0, 0.2, 1.0, 0.25, 0.02, 100.0}));
    return content;
}

// N-BK7 by its published Sellmeier coefficients, and its derivative by central differences.
double NBK7Index(double nm) {
    // Converts nm to µm². For example, 500 nm gives 0.25 µm², the value the Sellmeier terms
    // expect.
    const double l2 = nm * nm * 1e-6;
    const double b[3] = {1.03961212, 0.231792344, 1.01046945};
    const double c[3] = {0.00600069867, 0.0200179144, 103.560653};
    double n2 = 1.0;
    for (int i = 0; i < 3; ++i) n2 += b[i] * l2 / (l2 - c[i]);
    return std::sqrt(n2);
}
// Each step is 0.01 nm on either side, so the span is 0.02 nm, which is 0.00002 µm. That makes the
// slope per µm.
double NBK7Slope(double nm) { return (NBK7Index(nm + 0.01) - NBK7Index(nm - 0.01)) / 0.00002; }  // per µm

// The absorption coefficient the complete fixture glass has at a listed wavelength.
double FixtureAbsorption(int nm) {
    // Two branches split at 400 nm. Below it the value falls from 0.4 at 290 nm. For example, at
    // 300 nm it is 0.4·e^-0.5 ≈ 0.243 per mm.
    return nm < 400 ? 0.4 * std::exp(-(nm - 290) / 20.0) : 0.0001 + 0.04 * std::exp((nm - 2500) / 350.0);
}

// What the calculator shows for the reflection loss and the total transmittance, computed here.
std::string Percent(double value) { return Format(value, "0.0", UserNumberLocale()) + "%"; }
// With r = ((n-1)/(n+1))², this returns (1-r)/(1+r), which equals 2n/(n²+1). At n = 1.5168, r ≈
// 0.0422 and the factor is ≈ 0.919, a loss of 8.1%.
double SurfaceFactor(double n) { return (1.0 - ((n - 1) / (n + 1)) * ((n - 1) / (n + 1))) / (1.0 + ((n - 1) / (n + 1)) * ((n - 1) / (n + 1))); }

class CalculatorTest : public MainWindowTest {
protected:
    // The catalogue is installed before Start. The message boxes are cleared after moving to
    // N-BK7, so each test sees only what its own steps raise.
    void SetUp() override {
        MainWindowTest::SetUp();
        InstallCatalogue(CalculatorCatalogue());
        ASSERT_TRUE(Start());
        InstallMainShellPort();
        GoTo(kNBK7);
        boxes->Clear();
    }
    // Undoes SetUp in reverse order: the shell port is removed and the table state reset before
    // the base fixture tears the window down.
    void TearDown() override {
        InstallShellPort(nullptr);
        ResetTables();
        MainWindowTest::TearDown();
    }

    void GoTo(int glassId) { GoToGlassId(std::to_string(glassId)); }

    // Sends the Tables menu command and returns the open calculator. Returns null if no such
    // window is open or it is of another type.
    TableCalculator* Open() {
        TableMenuCommand(tableitem::Calculator);
        return qobject_cast<TableCalculator*>(OpenSingleWindow("TableCalculator"));
    }

    // Return is the key that makes the box apply its rules. Setting the text alone doesn't.
    static void Type(TextBox* box, const QString& text) {
        box->SetText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Six captions in a fixed order: the index, its two derivatives, the reflection loss, the
    // internal transmittance and the total transmittance.
    static std::vector<std::string> Results(const TableCalculator& c) {
        std::vector<std::string> out;
        for (Label* l :
             {TestAccess::Parts(c).lblIndex[0], TestAccess::Parts(c).lblIndex[1], TestAccess::Parts(c).lblIndex[2],
              TestAccess::Parts(c).lblRefLoss, TestAccess::Parts(c).lblIntTrans, TestAccess::Parts(c).lblTotTrans})
            out.push_back(l->Caption().toStdString());
        return out;
    }

    // The text of each box shown since the last Clear, in order.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const BoxRequest& r : boxes->Shown()) out.push_back(r.text.toStdString());
        return out;
    }
};

TEST_F(CalculatorTest, OpensFromTheTablesMenuAtTheDLineAndClosesAgain) {
    TableCalculator* calc = Open();
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->Caption(), "Calculator");
    EXPECT_TRUE(window->Menu(MainMenu::Tables).Checked(tableitem::Calculator));
    EXPECT_TRUE(TestAccess::Parts(window->Tools()).grpTable(tableitem::Calculator)->Value());
    // Freshly opened, the calculator starts at 587.5618 nm and 25 mm.
    EXPECT_EQ(TestAccess::Parts(*calc).txtWave->Text(), "587.5618");
    EXPECT_EQ(TestAccess::Parts(*calc).txtThick->Text(), "25");
    EXPECT_EQ(TestAccess::Parts(*calc).frm1->title(), "Results: ");

    const std::vector<std::string> r = Results(*calc);
    EXPECT_EQ(r[0], "1.5168");
    // The derivatives have no zero before the point.
    ASSERT_EQ(r[1].substr(0, 2), "-.");
    // Dropping the '-' and prepending "-0" lets stod read a caption like "-.0123" as -0.0123.
    EXPECT_NEAR(std::stod("-0" + r[1].substr(1)), NBK7Slope(587.5618), 2e-5);
    EXPECT_EQ(r[2].substr(0, 1), ".");
    EXPECT_EQ(r[3], Percent((1.0 - SurfaceFactor(1.5168)) * 100.0));
    EXPECT_EQ(r[3], "8.1%");

    // At a wavelength of the absorption data the internal transmittance is exp(-k d) itself.
    Type(TestAccess::Parts(*calc).txtWave, "500");
    // Percent internal transmittance for 25 mm at 500 nm, from the fixture's absorption value
    // there.
    const double ti = 100.0 * std::exp(-25.0 * FixtureAbsorption(500));
    EXPECT_EQ(TestAccess::Parts(*calc).lblIntTrans->Caption().toStdString(), Percent(ti));
    EXPECT_EQ(TestAccess::Parts(*calc).lblTotTrans->Caption().toStdString(),
              Percent(ti * SurfaceFactor(NBK7Index(500))));
    EXPECT_TRUE(boxes->Shown().empty());

    // Closing from the menu unticks the item, releases the button and keeps the window's place.
    TableMenuCommand(tableitem::Calculator);
    QApplication::processEvents();
    EXPECT_FALSE(window->Menu(MainMenu::Tables).Checked(tableitem::Calculator));
    EXPECT_FALSE(TestAccess::Parts(window->Tools()).grpTable(tableitem::Calculator)->Value());
    EXPECT_EQ(OpenSingleWindow("TableCalculator"), nullptr);
    EXPECT_NE(ReadFile(home / "Orvel.INI").find("CalculatorNew="), std::string::npos);
    // Opened again, it starts from the d line and 25 mm.
    calc = Open();
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(TestAccess::Parts(*calc).txtWave->Text(), "587.5618");
}

TEST_F(CalculatorTest, WavelengthRules) {
    TableCalculator* calc = Open();
    ASSERT_NE(calc, nullptr);
    struct Case {
        const char* typed;
        const char* message;  // empty: accepted
        const char* boxAfter;
    };
    // Each rejected entry reverts the box to the last accepted value. For example, 289.9 after 290
    // leaves "290". Both 290 and 2500 themselves are accepted.
    const Case cases[] = {
        {"290", "", "290"},
        {"289.9", "Try again: Wavelength must be > 290", "290"},
        {"2500", "", "2500"},
        {"2500.1", "Try again: Wavelength must be <= 2500nm", "2500"},
        {"2400", "", "2400"},
        {"", "", "2400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes->Clear();
        Type(TestAccess::Parts(*calc).txtWave, c.typed);
        // An empty message string marks the case as accepted.
        if (*c.message) {
            ASSERT_EQ(boxes->Shown().size(), 1u);
            EXPECT_EQ(boxes->Shown()[0].text.toStdString(), c.message);
            EXPECT_EQ(mb::Icon(boxes->Shown()[0].style), mb::Information);
        } else {
            EXPECT_TRUE(boxes->Shown().empty());
        }
        // The empty entry's box text isn't checked. Only its silence is.
        if (*c.typed) {
            EXPECT_EQ(TestAccess::Parts(*calc).txtWave->Text().toStdString(), c.boxAfter);
        }
    }
    // Neither the refusals nor the empty entry changed the stored wavelength, so it is still the
    // last accepted 2400.
    EXPECT_FLOAT_EQ(TestAccess::Parts(*calc).Wave, 2400.0f);

    // 290 nm, the limit itself, is no extrapolation.
    Type(TestAccess::Parts(*calc).txtWave, "290");
    EXPECT_NE(TestAccess::Parts(*calc).lblIndex[0]->Caption(), "Extrapolating");
    // Above the formula's range (2325 nm) but inside the absorption data (to 2500 nm).
    Type(TestAccess::Parts(*calc).txtWave, "2400");
    // At 2400 nm the formula no longer applies, but the absorption data still does. So the index
    // reads "Extrapolating" and the derivatives show four spaces. The loss and the total are
    // blank, while the internal transmittance is still a percentage.
    const std::vector<std::string> r = Results(*calc);
    EXPECT_EQ(r[0], "Extrapolating");
    EXPECT_EQ(r[1], "    ");
    EXPECT_EQ(r[2], "    ");
    EXPECT_EQ(r[3], "");
    EXPECT_EQ(r[4].back(), '%');
    EXPECT_EQ(r[5], "");
}

TEST_F(CalculatorTest, ThicknessRulesInTheUsersNumberStyle) {
    TableCalculator* calc = Open();
    ASSERT_NE(calc, nullptr);
    Type(TestAccess::Parts(*calc).txtWave, "300");
    // Both zero and a negative value give the same message, and the box returns to the accepted
    // 25.
    for (const char* refused : {"0", "-3"}) {
        boxes->Clear();
        Type(TestAccess::Parts(*calc).txtThick, refused);
        ASSERT_EQ(Messages(), std::vector<std::string>{"Try again: Thickness must be > zero"}) << refused;
        EXPECT_EQ(TestAccess::Parts(*calc).txtThick->Text(), "25");
    }
    boxes->Clear();
    // "25mm" is taken as 25 without a message, and the box then shows just "25".
    Type(TestAccess::Parts(*calc).txtThick, "25mm");
    EXPECT_EQ(TestAccess::Parts(*calc).txtThick->Text(), "25");
    EXPECT_FLOAT_EQ(TestAccess::Parts(*calc).Thick, 25.0f);

    // With a comma as decimal separator, 2,5 mm is 2.5 mm: 54.5 % at 300 nm, not the 61.6 % of 2 mm.
    UserNumberLocale() = NumberLocale::Separator(",");
    Type(TestAccess::Parts(*calc).txtThick, "2,5");
    EXPECT_FLOAT_EQ(TestAccess::Parts(*calc).Thick, 2.5f);
    EXPECT_EQ(TestAccess::Parts(*calc).txtThick->Text(), "2,5");
    EXPECT_EQ(TestAccess::Parts(*calc).lblIntTrans->Caption().toStdString(),
              Percent(100.0 * std::exp(-2.5 * FixtureAbsorption(300))));
    EXPECT_EQ(TestAccess::Parts(*calc).lblIntTrans->Caption(), "54,5%");
    Type(TestAccess::Parts(*calc).txtThick, "0,5");
    EXPECT_FLOAT_EQ(TestAccess::Parts(*calc).Thick, 0.5f);
    EXPECT_TRUE(boxes->Shown().empty());
}

// Numbers beyond single precision are refused by each box's own rule, never as an overflow.
TEST_F(CalculatorTest, NumbersBeyondASingleAreRefusedWithTheBoxsOwnMessage) {
    TableCalculator* calc = Open();
    ASSERT_NE(calc, nullptr);
    Type(TestAccess::Parts(*calc).txtWave, "500");
    Type(TestAccess::Parts(*calc).txtThick, "10");
    const std::vector<std::string> results = Results(*calc);
    // The thickness's upper bound is written in E notation in the message.
    const std::string tooThick = "Try again: Thickness must be <= 3.402823E+38";
    struct Case {
        bool wave;  // else the thickness box
        const char* typed;
        std::string message;
    };
    // Huge wavelengths fall under the 2500 nm rule and huge negatives under the 290 rule. Negative
    // thicknesses meet the zero rule, while positive ones over the limit get tooThick.
    const Case cases[] = {
        {true, "1e308", "Try again: Wavelength must be <= 2500nm"},
        {true, "1e39", "Try again: Wavelength must be <= 2500nm"},
        {true, "-1e308", "Try again: Wavelength must be > 290"},
        {false, "1e308", tooThick},
        {false, "1E39", tooThick},
        {false, "-1e308", "Try again: Thickness must be > zero"},
        {false, "-1e39", "Try again: Thickness must be > zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wave ? "wavelength " : "thickness ") + c.typed);
        boxes->Clear();
        TextBox* box = c.wave ? TestAccess::Parts(*calc).txtWave : TestAccess::Parts(*calc).txtThick;
        Type(box, c.typed);
        ASSERT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(mb::Icon(boxes->Shown()[0].style), mb::Information);
        // After every refusal the box shows the last accepted value again.
        EXPECT_EQ(box->Text(), c.wave ? "500" : "10");
        // No error is left pending, so none of these inputs reached an overflow path.
        EXPECT_FALSE(IsErrorPending());
    }
    EXPECT_FLOAT_EQ(TestAccess::Parts(*calc).Wave, 500.0f);
    EXPECT_FLOAT_EQ(TestAccess::Parts(*calc).Thick, 10.0f);
    // The refusals leave every result caption as it was before the loop.
    EXPECT_EQ(Results(*calc), results);
    // The largest single is a thickness like any other.
    boxes->Clear();
    // 3e38 is below the limit in tooThick, so it is accepted silently.
    Type(TestAccess::Parts(*calc).txtThick, "3e38");
    EXPECT_TRUE(boxes->Shown().empty());
    EXPECT_FLOAT_EQ(TestAccess::Parts(*calc).Thick, 3e38f);
}

TEST_F(CalculatorTest, ResultTextsOfTheOtherGlasses) {
    TableCalculator* calc = Open();
    ASSERT_NE(calc, nullptr);
    // n = 1.5: T_s = 3 / 3.25.
    GoTo(kFlat);
    // n = 1.5 gives r = 0.04 and a factor of 0.96/1.04 ≈ 0.923, a 7.7% loss.
    EXPECT_EQ(TestAccess::Parts(*calc).lblIndex[0]->Caption(), "1.5");
    EXPECT_EQ(TestAccess::Parts(*calc).lblRefLoss->Caption(), "7.7%");

    // The derivatives of the Cauchy and extended formulas are computed: dn/dλ = -C2 λ⁻³ / n.
    GoTo(kCauchy);
    // The d-line wavelength in µm.
    const double lambda = 0.5875618;
    // The Cauchy index n ≈ 1.5096. With λ³ ≈ 0.2028, the expected slope is -0.01/(0.2028·1.5096) ≈
    // -0.0327 per µm.
    const double n = std::sqrt(2.25 + 0.01 / (lambda * lambda));
    EXPECT_NEAR(std::stod("-0" + TestAccess::Parts(*calc).lblIndex[1]->Caption().toStdString().substr(1)),
                -0.01 / (lambda * lambda * lambda * n), 2e-5);
    GoTo(kExtended);
    // Compared against the N-BK7 Sellmeier slope, with a tolerance ten times looser than in the
    // first test.
    EXPECT_NEAR(std::stod("-0" + TestAccess::Parts(*calc).lblIndex[1]->Caption().toStdString().substr(1)),
                NBK7Slope(587.5618), 2e-4);

    GoTo(kOnePoint);
    // With a single absorption value the frame title says so, and both transmittance captions stay
    // blank.
    EXPECT_EQ(TestAccess::Parts(*calc).frm1->title(), "Results: No transmission data");
    EXPECT_EQ(TestAccess::Parts(*calc).lblIntTrans->Caption(), "");
    EXPECT_EQ(TestAccess::Parts(*calc).lblTotTrans->Caption(), "");

    // Beyond the last absorption value.
    GoTo(kTwoPoints);
    EXPECT_EQ(TestAccess::Parts(*calc).frm1->title(), "Results: ");
    // 1000 nm lies past the last value at 700 nm. The internal transmittance then reads "
    // undefined " and the total "?", with no message.
    Type(TestAccess::Parts(*calc).txtWave, "1000");
    EXPECT_EQ(TestAccess::Parts(*calc).lblIntTrans->Caption(), "  undefined ");
    EXPECT_EQ(TestAccess::Parts(*calc).lblTotTrans->Caption(), "?");
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(CalculatorTest, AComputeErrorBlanksTheValuesSilently) {
    TableCalculator* calc = Open();
    ASSERT_NE(calc, nullptr);
    GoTo(kPole);
    // The reflection loss is captured at the d line for comparison after the failure.
    const QString loss = TestAccess::Parts(*calc).lblRefLoss->Caption();
    ASSERT_FALSE(loss.isEmpty());
    // λ² meets the resonance term at 500 nm.
    Type(TestAccess::Parts(*calc).txtWave, "500");
    const std::vector<std::string> r = Results(*calc);
    // At 500 nm λ² is 0.25, the glass's C4. The index, the derivatives and the transmittances go
    // blank, while the loss still matches the caption captured at the d line.
    EXPECT_EQ(r, (std::vector<std::string>{"", "", "", loss.toStdString(), "", ""}));
    EXPECT_EQ(TestAccess::Parts(*calc).frm1->title(), "Results: ");
    EXPECT_TRUE(boxes->Shown().empty());
    EXPECT_TRUE(PendingError().ErrorText.empty());
}

TEST_F(CalculatorTest, TheNoticeRecomputesEachTimeItIsSent) {
    TableCalculator* calc = Open();
    ASSERT_NE(calc, nullptr);
    // Twice over: a caption set by hand is replaced on each CurrentGlassReloaded notice, and the
    // notice counts as handled.
    for (int i = 0; i < 2; ++i) {
        TestAccess::Parts(*calc).lblIndex[0]->SetCaption("stale");
        Notify(ViewEvent::CurrentGlassReloaded);
        EXPECT_EQ(TestAccess::Parts(*calc).lblIndex[0]->Caption(), "1.5168") << i;
        EXPECT_EQ(calc->Unhandled(), ViewMessage::None);
    }
    // Another message does nothing.
    TestAccess::Parts(*calc).lblIndex[0]->SetCaption("stale");
    // ReScale leaves the caption alone and is reported back through Unhandled.
    calc->Post(ViewMessage::ReScale);
    EXPECT_EQ(TestAccess::Parts(*calc).lblIndex[0]->Caption(), "stale");
    EXPECT_EQ(calc->Unhandled(), ViewMessage::ReScale);
    // A move of the current glass sends it.
    GoTo(kFlat);
    EXPECT_EQ(TestAccess::Parts(*calc).lblIndex[0]->Caption(), "1.5");
}

TEST_F(CalculatorTest, PopupPointerAndWavelengthPicker) {
    TableCalculator* calc = Open();
    ASSERT_NE(calc, nullptr);
    std::vector<QWidget*> popups;
    ShellPortDouble port;
    // Records the widget each graph-popup request names.
    port.graphPopup = [&](QWidget* w) { popups.push_back(w); };
    for (QWidget* w : std::initializer_list<QWidget*>{
             TestAccess::Parts(*calc).lblIndex[1], TestAccess::Parts(*calc).lblTotTrans,
             TestAccess::Parts(*calc).txtWave, TestAccess::Parts(*calc).frm1, TestAccess::Parts(*calc).pnl[4]})
        QTest::mousePress(w, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mousePress(TestAccess::Parts(*calc).lblIndex[0], Qt::LeftButton, {}, QPoint(5, 5));
    // Each of the five right-button presses reports the calculator window itself. The left press
    // adds nothing.
    EXPECT_EQ(popups, std::vector<QWidget*>(5, calc));
    // The graph popup offers the two dump items alone for this window.
    PrepareGraphPopup(calc);
    // Items 0 and 2 are visible, and items 4, 6, 7, 8 and 10 are hidden.
    for (int i : {0, 2}) EXPECT_TRUE(window->Menu(MainMenu::GraphPopup).Visible(i)) << i;
    for (int i : {4, 6, 7, 8, 10}) EXPECT_FALSE(window->Menu(MainMenu::GraphPopup).Visible(i)) << i;

    TestAccess::Parts(window->Status()).pnlCurrGlass->SetCaption("N-BK7");
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), calc->mapToGlobal(QPointF(20, 20)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // A pointer move over the calculator clears the current-glass panel in the status bar.
    QApplication::sendEvent(calc, &move);
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrGlass->Caption(), "");

    // A pick goes through the wavelength rules; Cancel changes nothing.
    float answer = 486.1327f;
    bool picked = true;
    // Reports a pick of answer while picked is true. Otherwise it reports Cancel and leaves nm
    // untouched.
    port.pickWavelength = [&](float& nm) {
        if (picked) nm = answer;
        return picked;
    };
    TestAccess::Parts(*calc).comWavSel->click();
    EXPECT_EQ(TestAccess::Parts(*calc).txtWave->Text(), "486.1327");
    EXPECT_FLOAT_EQ(TestAccess::Parts(*calc).Wave, 486.1327f);
    // 250 nm is under the 290 rule, so the pick is refused with the usual message and the box
    // keeps 486.1327.
    answer = 250.0f;
    TestAccess::Parts(*calc).comWavSel->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Try again: Wavelength must be > 290"});
    EXPECT_EQ(TestAccess::Parts(*calc).txtWave->Text(), "486.1327");
    // With Cancel the box keeps the last accepted wavelength.
    picked = false;
    TestAccess::Parts(*calc).comWavSel->click();
    EXPECT_EQ(TestAccess::Parts(*calc).txtWave->Text(), "486.1327");
}

}  // namespace
}  // namespace orv::test
