/*
 * Drives the Gtm window through the WindowTest fixture. Each test poses an exercise from scripted
 * draws, types into the nine boxes Text1 to Text9 and clicks buttons. It then checks box colours,
 * the verdict label, focus, help panels and the curves added to Picture1's display list. Command2
 * judges the typed boxes, Command3 appears after a wrong verdict and writes the given answer, and
 * the help panels lay out worked captions whose positions are checked. The fixture's fixed field
 * holds the display list length after each pose, so coloursDrawn sees only what later clicks draw.
 */
#include "drills/differentiation/gtm.h"

#include "drills/differentiation/scripted_draws.h"
#include "drills/exercise_properties.h"
#include "exercise/colors.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"
#include "support/ui_test.h"
#include "support/window_test.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace nbx {
namespace {

using test::Click;
using test::FireTimer;
using test::ScriptedRandom;

// redrawnC feeds the extra c that a first exercise with a zero a reads.
std::vector<float> pass(double a, int b, int c, int mode, std::optional<int> redrawnC = {}) {
    return test::CostPass{a, b, c, mode, redrawnC}.values();
}

class GtmTest : public test::WindowTest<Gtm> {
protected:
    // Every test starts from an open window with an AVC-given exercise posed.
    void SetUp() override {
        WindowTest::SetUp();
        open(pass(2.5, -3, 5, 0));
    }

    void pose(const std::vector<float>& values) {
        WindowTest::pose(values);
        // Taken after posing, so the posed exercise's own ink is excluded from coloursDrawn.
        fixed = w.ui->Picture1->displayList().size();
    }

    [[nodiscard]] std::vector<TextBox*> boxes() const {
        const auto& c = *w.ui;
        return {c.Text1, c.Text2, c.Text3, c.Text4, c.Text5, c.Text6, c.Text7, c.Text8, c.Text9};
    }
    [[nodiscard]] const Label& verdict() const { return *w.Column().verdict.one(); }

    // Retypes only as many boxes as texts are given, starting from Text1; the rest keep their
    // text.
    void type(const std::vector<QString>& texts) {
        const std::vector<TextBox*> all = boxes();
        for (std::size_t i = 0; i < texts.size(); ++i)
            test::Retype(*all[i], texts[i]);
    }

    // The colours drawn since the exercise was posed, each once, in order.
    [[nodiscard]] std::vector<QColor> coloursDrawn() const {
        // Only runs of one colour collapse, so a curve of many segments counts once, but a colour
        // drawn again after another is listed again.
        std::vector<QColor> colours;
        const auto& items = w.ui->Picture1->displayList();
        for (std::size_t i = fixed; i < items.size(); ++i)
            if (colours.empty() || colours.back() != items[i].color)
                colours.push_back(items[i].color);
        return colours;
    }

    [[nodiscard]] std::vector<bool> redBoxes() const {
        std::vector<bool> red;
        for (const TextBox* box : boxes())
            red.push_back(box->BackColor() == MarkRed());
        return red;
    }

    // Display list length below which items are ignored; tests move it before a second check.
    std::size_t fixed = 0;
};

// --- A new exercise --------------------------------------------------------------------

struct PoseRow {
    const char* name;
    std::vector<float> draws;
    std::vector<QString> texts; // the nine boxes
};

class GtmPosing : public GtmTest, public testing::WithParamInterface<PoseRow> {};

TEST_P(GtmPosing, FillsTheGivenBoxesAndDrawsTheGivenCurveInInk) {
    pose(GetParam().draws);
    const std::vector<TextBox*> all = boxes();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Only the given function's three boxes are filled, with a point as the decimal separator,
        // and all nine stay white.
        EXPECT_EQ(all[i]->Text(), GetParam().texts[i]) << i;
        EXPECT_EQ(all[i]->BackColor(), QColor(Qt::white)) << i;
    }
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_TRUE(w.ui->Command2->Visible());
    EXPECT_FALSE(w.ui->Command3->Visible());
    EXPECT_FALSE(verdict().Visible());
    // Every item on the picture is black right after posing.
    const auto& items = w.ui->Picture1->displayList();
    ASSERT_FALSE(items.empty());
    for (const DrawItem& item : items)
        EXPECT_EQ(item.color, QColor(Qt::black));
    // A new exercise's given AVC or MC ends with the segment to about 11.1.
    EXPECT_NEAR(items.back().x2, GetParam().name == std::string("total_given") ? 15.1 : 11.1, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GtmPosing,
    testing::Values(
        PoseRow{"average_given", pass(4.5, -9, 9, 0), {"4.5", "-9", "9", "", "", "", "", "", ""}},
        PoseRow{"total_given", pass(0, 0, 1, 1), {"", "", "", "0", "0", "1", "", "", ""}},
        PoseRow{"marginal_given", pass(2.5, -3, 5, 2), {"", "", "", "", "", "", "2.5", "-3", "5"}}),
    test::RowName<PoseRow>);

// Unloading and showing again lets the start timer pose the visit's first exercise. Its script has
// a zero a and a falling MC −3q + 7, using the redrawn c of 7, so TVC b = −3 / 2 = −1.5.
TEST_F(GtmTest, FirstExerciseOfAVisitMayHaveAFallingMcAndDrawsToFifteen) {
    w.Unload();
    test::Settle();
    w.Show();
    ScriptedRandom script(pass(0, -3, 9, 2, 7));
    FireTimer(*w.StartTimer());
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(w.ui->Text7->Text(), "0");
    EXPECT_EQ(w.ui->Text8->Text(), "-3");
    EXPECT_EQ(w.ui->Text9->Text(), "7");
    EXPECT_EQ(w.Exercise().tvc.b.value, -1.5);
    EXPECT_NEAR(w.ui->Picture1->displayList().back().x2, 15.1, 1e-5);
    // The timer is off once it has fired.
    EXPECT_FALSE(w.StartTimer()->Enabled());
}

// --- Judging and giving ----------------------------------------------------------------

TEST_F(GtmTest, OnlyTheTvcRowWrongTurnsItsBoxesAndCurveRed) {
    pose(pass(2.5, -3, 5, 0)); // AVC 2,5 -3 5; TVC 2,5 -3 5; MC 7,5 -6 5
    type({"2.5", "-3", "5", "2.5", "3", "5", "7.5", "-6", "5"});
    Click(*w.ui->Command2);
    EXPECT_EQ(redBoxes(),
              (std::vector<bool>{false, false, false, false, true, false, false, false, false}));
    // Three curves follow the check. The middle one is MarkRed here and PlotBlue once its row is
    // right, so a wrong row draws its curve in red.
    EXPECT_EQ(coloursDrawn(), (std::vector<QColor>{KeyGreen(), MarkRed(), Orange()}));
    EXPECT_EQ(verdict().Caption(), "FORKERT");
    EXPECT_EQ(verdict().BackColor(), MarkRed());
    EXPECT_TRUE(w.ui->Command3->Visible());
    EXPECT_TRUE(w.ui->Command2->Visible());
    EXPECT_TRUE(w.ui->Text1->HasFocus());

    // Corrected: every box white again, three more curves in their colours.
    fixed = w.ui->Picture1->displayList().size();
    test::Retype(*w.ui->Text5, "-3");
    Click(*w.ui->Command2);
    EXPECT_EQ(redBoxes(), std::vector<bool>(9, false));
    EXPECT_EQ(coloursDrawn(), (std::vector<QColor>{KeyGreen(), PlotBlue(), Orange()}));
    EXPECT_EQ(verdict().Caption(), "RIGTIGT");
    EXPECT_EQ(verdict().BackColor(), DarkGreen());
    EXPECT_FALSE(w.ui->Command2->Visible());
    EXPECT_FALSE(w.ui->Command3->Visible());
    // A right verdict hides both Command2 and Command3 and moves focus to Command1.
    EXPECT_TRUE(w.ui->Command1->HasFocus());
}

TEST_F(GtmTest, RoundedThirdsAreExactAndAreGivenWithTheComma) {
    pose(pass(2.5, -3, 5, 2)); // TVC 0,83 -1,5 5
    // Typing 0,833 where the key is 0.83 turns Text4 red.
    test::Type(*w.ui->Text4, "0,833");
    Click(*w.ui->Command2);
    EXPECT_EQ(w.ui->Text4->BackColor(), MarkRed());
    Click(*w.ui->Command3);
    std::vector<QString> given;
    for (const TextBox* box : boxes())
        given.push_back(box->Text());
    // Command3 writes every key with the comma and clears the red marks, the verdict and both
    // buttons.
    EXPECT_EQ(given,
              (std::vector<QString>{"0,83", "-1,5", "5", "0,83", "-1,5", "5", "2,5", "-3", "5"}));
    EXPECT_EQ(redBoxes(), std::vector<bool>(9, false));
    EXPECT_FALSE(verdict().Visible());
    EXPECT_FALSE(w.ui->Command2->Visible());
    EXPECT_FALSE(w.ui->Command3->Visible());
    EXPECT_TRUE(w.ui->Command1->HasFocus());
}

TEST_F(GtmTest, GivingDrawsTheKeyCurvesAvcMcTvc) {
    pose(pass(1.5, -4, 7, 1));
    Click(*w.ui->Command2); // wrong: the MC and AVC boxes are empty
    // Reset after the check, so only the curves that Command3 adds are compared.
    fixed = w.ui->Picture1->displayList().size();
    Click(*w.ui->Command3);
    EXPECT_EQ(coloursDrawn(), (std::vector<QColor>{KeyGreen(), Orange(), PlotBlue()}));
}

TEST_F(GtmTest, ATypedMcThatNeverComesUnderItsLimitDrawsNoMcCurve) {
    pose(pass(2.5, -3, 5, 0));
    // The typed MC is the constant 200, which the typed MC pen never draws, so only two colours
    // follow and none is red.
    type({"2.5", "-3", "5", "2.5", "-3", "5", "0", "0", "200"});
    Click(*w.ui->Command2);
    EXPECT_EQ(verdict().Caption(), "FORKERT");
    EXPECT_EQ(redBoxes(),
              (std::vector<bool>{false, false, false, false, false, false, true, true, true}));
    EXPECT_EQ(coloursDrawn(), (std::vector<QColor>{KeyGreen(), PlotBlue()}));
}

TEST_F(GtmTest, NumbersBeyondTheRangesAreWrongAndDrawnNowhere) {
    pose(pass(2.5, -3, 5, 0));
    // 1e400 lies beyond the double range; both affected rows are judged wrong, yet no MarkRed item
    // is added.
    type({"1e400", "-3", "5", "1e300", "-3", "5", "7.5", "-6", "5"});
    Click(*w.ui->Command2);
    EXPECT_EQ(redBoxes(),
              (std::vector<bool>{true, false, false, true, false, false, false, false, false}));
    for (std::size_t i = fixed; i < w.ui->Picture1->displayList().size(); ++i)
        EXPECT_NE(w.ui->Picture1->displayList()[i].color, MarkRed()) << "no red curve drawn";
}

TEST_F(GtmTest, EnterRunsThroughAllNineBoxesThenToOkWhileItIsShown) {
    pose(pass(2.5, -3, 5, 0));
    const std::vector<TextBox*> all = boxes();
    // Enter in each box moves focus to the next one.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        test::Type(*all[i], "\r");
        EXPECT_TRUE(all[i + 1]->HasFocus()) << i;
    }
    test::Type(*w.ui->Text9, "\r");
    // From Text9, Enter goes to Command2 while it is visible.
    EXPECT_TRUE(w.ui->Command2->HasFocus());
    Click(*w.ui->Command2);
    Click(*w.ui->Command3);
    // After giving, Command2 is hidden, so Enter in Text9 leaves focus where it is.
    w.ui->Text9->SetFocus();
    test::Type(*w.ui->Text9, "\r");
    EXPECT_TRUE(w.ui->Text9->HasFocus());
}

// --- Help ------------------------------------------------------------------------------

struct HelpRow {
    const char* name;
    std::vector<float> draws;
    const char* redBox;
    std::vector<const char*> redArrows;
    QString text0Start, text1Start;
    const char* panel;
};

// Each row gives the posed exercise, the diagram label and arrows expected red, the start of both
// help texts, and the one panel expected visible.
class GtmHelpDiagram : public GtmTest, public testing::WithParamInterface<HelpRow> {};

TEST_P(GtmHelpDiagram, MarksTheRouteAndCloseRestoresTheDiagram) {
    const HelpRow& row = GetParam();
    pose(row.draws);
    w.ui->Text3->SetFocus();
    Click(*w.ui->Hjælp);
    EXPECT_TRUE(w.ui->Text3->HasFocus()) << "help moves no focus";
    EXPECT_TRUE(w.ui->Picturehlp->Visible());
    // Only the given function's label turns red: Label27 for AVC, Label26 for TVC, Label25 for MC.
    for (const char* box : {"Label25", "Label26", "Label27"})
        EXPECT_EQ(w.Find<Label>(QString::fromLatin1(box))->ForeColor(),
                  std::string(box) == row.redBox ? MarkRed() : QColor(Qt::black))
            << box;
    const std::map<std::string, ControlArray<LineShape>*> arrows{{"Line1", &w.ui->Line1},
                                                                 {"Line2", &w.ui->Line2},
                                                                 {"Line3", &w.ui->Line3},
                                                                 {"Line4", &w.ui->Line4}};
    for (const auto& [name, arrow] : arrows) {
        const bool red =
            std::find(row.redArrows.begin(), row.redArrows.end(), name) != row.redArrows.end();
        // An arrow is a control array of lines, and each line in it takes the arrow's colour.
        for (const auto& [index, line] : arrow->items())
            EXPECT_EQ(line->BorderColor(), red ? MarkRed() : QColor(Qt::black))
                << name << "(" << index << ")";
    }
    EXPECT_TRUE(w.ui->Labelhlp[0]->Caption().startsWith(row.text0Start));
    EXPECT_TRUE(w.ui->Labelhlp[1]->Caption().startsWith(row.text1Start));
    // Exactly one of the three mode panels is visible, the one for the given function.
    for (const char* panel : {"PictureHlpGen", "Picture3", "Picture6"})
        EXPECT_EQ(w.Find<PictureBox>(QString::fromLatin1(panel))->Visible(),
                  std::string(panel) == row.panel)
            << panel;

    // "&Ny opgave" closes whatever is open and turns the diagram black.
    pose(pass(1.5, -4, 7, 1));
    EXPECT_FALSE(w.ui->Picturehlp->Visible());
    for (const char* box : {"Label25", "Label26", "Label27"})
        EXPECT_EQ(w.Find<Label>(QString::fromLatin1(box))->ForeColor(), QColor(Qt::black)) << box;
    for (const auto& [name, arrow] : arrows)
        for (const auto& [index, line] : arrow->items())
            EXPECT_EQ(line->BorderColor(), QColor(Qt::black)) << name;
}

INSTANTIATE_TEST_SUITE_P(Modes, GtmHelpDiagram,
                         testing::Values(HelpRow{"average_given",
                                                 pass(2.5, -3, 5, 0),
                                                 "Label27",
                                                 {"Line4", "Line2"},
                                                 " Du kender her AVC",
                                                 " Når du skal fra TVC til MC",
                                                 "PictureHlpGen"},
                                         HelpRow{"total_given",
                                                 pass(1.5, -4, 7, 1),
                                                 "Label26",
                                                 {"Line2", "Line3"},
                                                 " Du kender her TVC",
                                                 " Når du skal fra TVC til MC",
                                                 "Picture3"},
                                         HelpRow{"marginal_given",
                                                 pass(1.5, -4, 5, 2),
                                                 "Label25",
                                                 {"Line3", "Line1"},
                                                 " Du kender MC",
                                                 " AVC-funktionen findes nu",
                                                 "Picture6"}),
                         test::RowName<HelpRow>);

// Where the worked rows put their first numbers, and that every element
// follows the one before it.
void ExpectFlow(std::initializer_list<const Label*> chain) {
    const Label* previous = nullptr;
    for (const Label* label : chain) {
        // The first label only anchors the chain; each later one must start at its predecessor's
        // right edge.
        if (previous) {
            EXPECT_EQ(label->Left(), previous->Left() + previous->Width())
                << label->Name().toStdString() << "(" << label->Index() << ")";
        }
        previous = label;
    }
}

// Command4 shows the first worked step, Command5 the second, and Command6 closes the help.
// Positions are either fixed values or follow from the captions' widths, as ExpectFlow checks.
TEST_F(GtmTest, AverageGivenPanelWritesItsTwoStepsWithoutBrackets) {
    pose(pass(2.5, -3, 5, 0));
    Click(*w.ui->Hjælp);
    auto& c = *w.ui;
    EXPECT_FALSE(c.pv[0]->Visible());
    Click(*c.Command4);
    EXPECT_TRUE(c.pv[0]->IsShowing());
    EXPECT_TRUE(c.apq[1]->IsShowing());
    EXPECT_FALSE(c.Picture2->Visible()) << "the steps are independent";
    EXPECT_EQ(c.pv[3]->Caption(), "2,5");
    EXPECT_EQ(c.pv[5]->Caption(), "-3");
    EXPECT_EQ(c.pv[7]->Caption(), "+5");
    EXPECT_EQ(c.pv[3]->Left(), 3135);
    EXPECT_EQ(c.pv[0]->Left(), 2400) << "not part of the flow";
    ExpectFlow({c.pv[2], c.pv[3], c.pv[4], c.pv[5], c.pv[6], c.pv[7], c.pv[8]});
    // apv sits 120 units right of pv[4]'s left edge, outside the flow.
    EXPECT_EQ(c.apv->Left(), c.pv[4]->Left() + 120);
    EXPECT_EQ(c.aq[1]->Left(), 3015);
    EXPECT_EQ(c.apq[1]->Left(), c.aq[4]->Left() + 120);

    Click(*c.Command5);
    EXPECT_TRUE(c.Picture2->IsShowing());
    EXPECT_EQ(c.thc[1]->Caption(), "2,5");
    EXPECT_EQ(c.thc[4]->Caption(), "-3") << "no prefix after \"2 *\"";
    EXPECT_EQ(c.thc[6]->Caption(), "+5");
    EXPECT_EQ(c.abk[1]->Caption(), "7,5");
    EXPECT_EQ(c.abk[3]->Caption(), "-6");
    EXPECT_EQ(c.dtvc[1]->Left(), 495);
    EXPECT_EQ(c.thc[1]->Left(), 255);
    EXPECT_EQ(c.abk[1]->Left(), 255);
    EXPECT_EQ(c.dtvc[8]->Left(), c.dtvc[4]->Left() + 120);
    ExpectFlow({c.thc[0], c.thc[1], c.thc[2], c.thc[3], c.thc[4], c.thc[5], c.thc[6]});

    // A second press moves nothing.
    const float left = c.abk[5]->Left();
    Click(*c.Command5);
    EXPECT_EQ(c.abk[5]->Left(), left);

    Click(*c.Command6);
    EXPECT_FALSE(c.Picturehlp->Visible());
    EXPECT_FALSE(c.pv[0]->Visible());
    EXPECT_FALSE(c.apv->Visible());
    EXPECT_FALSE(c.Picture2->Visible());
    Click(*w.ui->Hjælp);
    EXPECT_FALSE(c.pv[3]->IsShowing()) << "a panel shown again starts with its general part";
}

// Command8 shows Picture5 alone, Command7 fills the Tv captions, and Command9 hides both pictures
// and the help.
TEST_F(GtmTest, TotalGivenPanelWritesItsTwoBoxes) {
    pose(pass(1.5, -4, 7, 1));
    Click(*w.ui->Hjælp);
    auto& c = *w.ui;
    Click(*c.Command8);
    EXPECT_TRUE(c.Picture5->IsShowing());
    EXPECT_FALSE(c.Picture4->Visible());
    EXPECT_EQ(c.plo[4]->Caption(), "-4");
    EXPECT_EQ(c.ino[1]->Caption(), "4,5");
    EXPECT_EQ(c.ino[3]->Caption(), "-8");
    EXPECT_EQ(c.ino[5]->Caption(), "+7");
    EXPECT_EQ(c.pkp[1]->Left(), 495);
    EXPECT_EQ(c.plo[1]->Left(), 255);
    EXPECT_EQ(c.ino[1]->Left(), 255);
    EXPECT_EQ(c.plo[7]->Left(), c.plo[2]->Left() + 120);
    Click(*c.Command7);
    EXPECT_EQ(c.Tv1->Caption(), "1,5");
    EXPECT_EQ(c.tv3->Caption(), "-4");
    EXPECT_EQ(c.tv5->Caption(), "+7");
    EXPECT_EQ(c.Tv1->Left(), 615);
    EXPECT_EQ(c.tv[1]->Left(), 615);
    // Labelavc heads the chain, so Tv1 starts right after it.
    ExpectFlow({c.Labelavc, c.Tv1, c.tv2, c.tv3, c.tv4, c.tv5, c.tv55, c.tv6});
    EXPECT_EQ(c.tvb->Left(), c.tv4->Left() + 120);
    EXPECT_EQ(c.atv->Left(), c.tv[2]->Left() + 120);
    Click(*c.Command9);
    EXPECT_FALSE(c.Picture4->Visible());
    EXPECT_FALSE(c.Picture5->Visible());
    EXPECT_FALSE(c.Picturehlp->Visible());
}

// Command10 writes the MC 1.5, −4, 5 and its integral, whose captions "* 1,5" and "* -4" sit by
// fraction lines. Line17 runs from amv[1] at 255 to amv[2] at 390, and Line18 is 135 wide from
// amv[5]. The TVC shows 0.5 = 1.5 / 3 and −2 = −4 / 2.
TEST_F(GtmTest, MarginalGivenPanelIntegratesWithStackedFractions) {
    pose(pass(1.5, -4, 5, 2));
    Click(*w.ui->Hjælp);
    auto& c = *w.ui;
    Click(*c.Command10);
    EXPECT_EQ(c.rbc[2]->Caption(), "1,5");
    EXPECT_EQ(c.rbc[4]->Caption(), "-4");
    EXPECT_EQ(c.rbc[6]->Caption(), "+5");
    EXPECT_EQ(c.amv[2]->Caption(), "* 1,5");
    EXPECT_EQ(c.amv[6]->Caption(), "* -4");
    EXPECT_EQ(c.amv[8]->Caption(), "+5");
    EXPECT_EQ(c.per[1]->Caption(), "0,5");
    EXPECT_EQ(c.per[3]->Caption(), "-2");
    EXPECT_EQ(c.rbc[1]->Left(), 495);
    EXPECT_EQ(c.rbc[9]->Left(), 595);
    EXPECT_EQ(c.rbc[2]->Left(), 695);
    // rbc[9] sits between rbc[1] and rbc[2] in the flow.
    ExpectFlow(
        {c.rbc[0], c.rbc[1], c.rbc[9], c.rbc[2], c.rbc[3], c.rbc[4], c.rbc[5], c.rbc[6], c.rbc[7]});
    EXPECT_EQ(c.amv[1]->Left(), 255);
    EXPECT_EQ(c.amv[2]->Left(), 390);
    EXPECT_EQ(c.amv[10]->Left(), c.amv[3]->Left() + 100);
    EXPECT_EQ(c.amv[11]->Left(), c.amv[7]->Left() + 100);
    EXPECT_EQ(c.rbc[8]->Left(), c.rbc[3]->Left() + 120);
    EXPECT_EQ(c.Line17->X1(), 255);
    EXPECT_EQ(c.Line17->X2(), 390);
    EXPECT_EQ(c.Line18->X1(), c.amv[5]->Left());
    EXPECT_EQ(c.Line18->X2(), c.amv[5]->Left() + 135);
    EXPECT_EQ(c.per[1]->Left(), 255);
    EXPECT_FALSE(c.Picture8->Visible());

    // Command11 shows the next step, with its pik and røv captions placed by the same offsets of
    // 100 and 120.
    Click(*c.Command11);
    EXPECT_EQ(c.pik[2]->Caption(), "0,5");
    EXPECT_EQ(c.pik[1]->Left(), 420);
    EXPECT_EQ(c.pik[2]->Left(), 480);
    EXPECT_EQ(c.pik[8]->Left(), c.pik[3]->Left() + 100);
    EXPECT_EQ(c.røv[1]->Left(), 615);
    EXPECT_EQ(c.røv[6]->Left(), c.røv[2]->Left() + 120);

    // Command12 hides the three MC panels and the help.
    Click(*c.Command12);
    EXPECT_FALSE(c.Picture6->Visible());
    EXPECT_FALSE(c.Picture7->Visible());
    EXPECT_FALSE(c.Picture8->Visible());
    EXPECT_FALSE(c.Picturehlp->Visible());
}

// The scripted pass is AVC-given, yet the help label keeps the MC text without its leading space.
// So firing the start timer rewrites no help caption, and it leaves Picturehlp and Picture7
// hidden.
TEST_F(GtmTest, TheStartTimerLeavesThePanelsAsStored) {
    pose(pass(1.5, -4, 5, 2));
    Click(*w.ui->Hjælp);
    Click(*w.ui->Command10);
    w.Unload();
    test::Settle();
    w.Show();
    ScriptedRandom script(pass(2.5, -3, 5, 0));
    FireTimer(*w.StartTimer());
    EXPECT_FALSE(w.ui->Picturehlp->Visible());
    EXPECT_FALSE(w.ui->Picture7->Visible());
    EXPECT_EQ(w.ui->Labelhlp[0]->Caption(),
              "Du kender MC-funktionen og skal, som det fremgår af diagrammet ovenfor, først finde "
              "TVC-funktionen og derefter AVC-funktionen. TVC-funktionen finder du ved at "
              "integrere MC-funktionen (se evt. integralregning).")
        << "the stored text, without its leading blank";
}

// Registers Gtm with the shared window property checks under the name "Gtm", each check getting a
// new window from make.
NBX_PROPERTY_WINDOW(Gtm, {.name = "Gtm", .make = [] { return std::make_unique<Gtm>(); }});

} // namespace
} // namespace nbx
