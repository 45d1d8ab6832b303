/*
 * Tests the level-2 vertical-addition window, where two functions, each made of two line pieces
 * meeting at a kink, are added over the intervals that their kinks and ends cut out. The fixture
 * opens the window on a scripted random sequence. Most tests then pose a fixed KinkedPair with
 * w.Pose, type answers through answer() and check the visible boxes, focus, captions, box colours
 * and the plots' display lists. A parameterised table ties the number of answer boxes shown to the
 * interval layout. The other tests cover judging, giving the answer, the help steps and
 * out-of-range input, and the window is registered for the shared property checks.
 */
#include "drills/vertical_addition/laddi2.h"

#include "drills/exercise_properties.h"
#include "drills/vertical_addition/interval_keys.h"
#include "drills/vertical_addition/rows_window_test.h"
#include "drills/vertical_addition/sign_over.h"
#include "exercise/colors.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <algorithm>

namespace nbx {
namespace {

using test::Click;
using test::FireTimer;
using test::ScriptedRandom;
using test::Type;

// Builds a KinkedFunction from its kink and the pieces before and after it. Each piece is written
// {slope, constant}, so {4, -27} is 4Q - 27.
KinkedFunction F(float kink, LinePiece first, LinePiece second) {
    return {kink, first, second};
}

// Four intervals ending at 13 (the worked example of the help step).
const KinkedPair kFourEnded{F(3, {-1, 9}, {-2, 12}), F(5, {0, 5}, {-1, 13})};
// Three intervals, the last open; function 1's second piece is 4Q - 27.
const KinkedPair kThreeOpen{F(7, {1, 4}, {4, -27}), F(6, {0, 5}, {0, 2})};
// Both functions go straight through their kinks: one open interval.
const KinkedPair kOneOpen{F(3, {1, 2}, {1, 2}), F(5, {0, 3}, {0, 3})};
// Two intervals: equal kinks, neither function ends.
const KinkedPair kTwoOpen{F(4, {0, 5}, {1, -2}), F(4, {1, 1}, {0, 3})};
// Three intervals ending at 7: 4 and 6 inside.
const KinkedPair kThreeEnded{F(4, {-1, 8}, {-2, 14}), F(4, {0, 5}, {-4, 24})};

// Kinks 3 and 4, then -1Q + 9 | -1Q + 6 and 0Q + 5 | 2Q - 7.
const std::vector<float> kFirstDraws{0.1f, 0.3f, 0.5f, 0.3f, 0.9f, 0.2f, 0.3f,
                                     0.1f, 0.6f, 0.1f, 0.1f, 0.5f, 0.5f, 0.1f};

// After the shared SetUp, open(kFirstDraws) poses the exercise drawn from the scripted values, so
// every test starts from it unless it calls w.Pose.
class Laddi2Test : public test::RowsWindowTest<Laddi2> {
protected:
    void SetUp() override {
        RowsWindowTest::SetUp();
        open(kFirstDraws);
    }

    // Boxes are numbered from 1 as on the form, so box(1) is AnswerBoxes()[0].
    TextBox& box(int number) { return *w.AnswerBoxes()[static_cast<std::size_t>(number - 1)]; }

    // Returns the 1-based numbers of the visible boxes in box order, for example {4, 5, 6} for a
    // single open interval.
    [[nodiscard]] std::vector<int> visibleBoxes() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < w.AnswerBoxes().size(); ++i)
            if (w.AnswerBoxes()[i]->Visible())
                shown.push_back(static_cast<int>(i) + 1);
        return shown;
    }
};

// The inner block builds a second window only to check that its start timer uses up exactly the
// scripted draws with one re-seed. The block then closes, and the remaining checks look at the
// fixture window w.
TEST_F(Laddi2Test, StartTimerPosesUncoversThenColoursForkert) {
    {
        Laddi2 fresh;
        fresh.Show();
        ScriptedRandom first(kFirstDraws);
        FireTimer(*fresh.StartTimer());
        EXPECT_EQ(first.reseeds(), 1u) << "one re-seed per exercise";
        EXPECT_EQ(first.remaining(), 0u);
    }
    EXPECT_EQ(w.Column().verdict.wrong()->BackColor(), RGB(255, 0, 0)) << "not the stored dark red";
    EXPECT_FALSE(w.StartTimer()->Enabled());
    EXPECT_FALSE(w.ui->Label83->Visible());
    // Each caption leaves gaps that separate labels fill: Label2, Label3 and Label4 give the slope
    // -1, the constant 9 and the kink 3. Label47 holds the minus sign itself, and Label48 to
    // Label50 give 2Q - 7 past the kink 4.
    EXPECT_EQ(caption("Label1"), "P=    Q +      for  0<Q");
    EXPECT_EQ(caption("Label2"), "-1");
    EXPECT_EQ(caption("Label3"), "9");
    EXPECT_EQ(caption("Label4"), "3");
    EXPECT_EQ(caption("Label47"), "P=    Q -       for    <Q, P>0");
    EXPECT_EQ(caption("Label48"), "2");
    EXPECT_EQ(caption("Label49"), "7");
    EXPECT_EQ(caption("Label50"), "4");
    EXPECT_EQ(w.Column().Seen(), FrameState::Posed);
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    for (TextBox* b : w.AnswerBoxes())
        EXPECT_EQ(b->Text(), " ");
    // Two segments per function, not joined at the kink.
    EXPECT_EQ(w.ui->plots.Picture3->displayList().size(), 2u);
    EXPECT_EQ(w.ui->plots.Picture4->displayList().size(), 2u);
    // Nothing has been judged yet, so the answer plot is still empty.
    EXPECT_TRUE(w.ui->plots.Picture6->displayList().empty());
}

TEST_F(Laddi2Test, StoredCaptionsAndTheFirstStepBreakingAfterItsHeading) {
    EXPECT_EQ(w.Caption(), "Numbrix - Lodret addition - Niveau 2");
    EXPECT_EQ(caption("Label13"), " for         0<Q");
    EXPECT_EQ(caption("Label19"), " for");
    EXPECT_EQ(caption("Label38"),
              "Adder de ovenstående linier lodret og skriv de nye forskrifter i rubrikkerne "
              "nederst.");
    const QStringList lines = w.Find<Label>(u"Label81")->wrappedLines();
    ASSERT_GE(lines.size(), 2);
    // Finds the wrapped line that ends the heading. The line after it must start the next sentence
    // instead of carrying on the heading.
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.trimmed().endsWith(QStringLiteral("funktioner:"));
    });
    ASSERT_NE(heading, lines.end());
    EXPECT_TRUE(std::next(heading)->trimmed().startsWith(QStringLiteral("Find vha.")))
        << "the run of blanks ends the heading's line";
}

// One row of the table: the test name, the pair to pose, the expected visible boxes in order,
// whether Label61 shows, and the caption expected in Label37.
struct RowsRow {
    std::string name;
    KinkedPair pair;
    std::vector<int> boxes;
    bool lowerSign; // Label61
    QString label37;
};

class Laddi2Rows : public Laddi2Test, public testing::WithParamInterface<RowsRow> {};

TEST_P(Laddi2Rows, ShownByIntervalsAndUpperEndAndEnterNeverLandsInAHiddenBox) {
    const RowsRow& row = GetParam();
    w.Pose(row.pair);
    EXPECT_EQ(visibleBoxes(), row.boxes);
    EXPECT_EQ(w.ui->Label61->Visible(), row.lowerSign);
    EXPECT_EQ(w.ui->Label37->Caption(), row.label37);
    // Posing puts the focus on the first box in use, which for OneOpen is box 4 and not box 1.
    TextBox& first = box(row.boxes.front());
    EXPECT_TRUE(first.HasFocus());
    // Enter walks the shown boxes in order, then to "&OK".
    for (std::size_t i = 0; i + 1 < row.boxes.size(); ++i) {
        Type(box(row.boxes[i]), "\r");
        EXPECT_TRUE(box(row.boxes[i + 1]).HasFocus()) << "from Text" << row.boxes[i];
    }
    Type(box(row.boxes.back()), "\r");
    EXPECT_TRUE(w.ui->Command2->HasFocus());
    // "&Luk" of the panel goes back to the first row in use.
    Click(*w.ui->Command3);
    EXPECT_TRUE(w.ui->Vis1->HasFocus());
    Click(*w.ui->Luk);
    EXPECT_TRUE(first.HasFocus());
}

// The box count grows with the layout: one open interval shows 3 boxes, two show 6, three open
// show 10, three ended show 11 and four ended show 15. Only the four-interval pair sets Label37 to
// "<Q<".
INSTANTIATE_TEST_SUITE_P(
    Laddi2, Laddi2Rows,
    testing::Values(
        RowsRow{"OneOpen", kOneOpen, {4, 5, 6}, true, "<Q"},
        RowsRow{"TwoOpen", kTwoOpen, {1, 2, 3, 4, 5, 6}, false, "<Q"},
        RowsRow{"ThreeOpen", kThreeOpen, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false, "<Q"},
        RowsRow{"ThreeEnded", kThreeEnded, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false, "<Q"},
        RowsRow{"FourEnded",
                kFourEnded,
                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                false,
                "<Q<"}),
    test::RowName<RowsRow>);

// Each "≤" stands on the "<" it turns into one, as the caption is drawn here,
// not a few pixels beside it where the stored face's widths would put it;
// row 3's upper sign on the last "<" of "<Q<" once four rows show it.
TEST_F(Laddi2Test, UnderlinedSignsStandOnTheirCharacters) {
    // Posing the four-interval pair makes every sign and caption in the table show.
    w.Pose(kFourEnded);
    struct Case {
        const char *sign, *caption;
        int at;
    };
    // Each case pairs an underlined sign with its caption and the index of the '<' under it. The
    // ASSERT makes sure the index really hits a '<' before measuring, and the sign must stand
    // within half a pixel.
    for (const Case& c : {Case{"Label62", "Label1", 21}, Case{"Label63", "Label43", 21},
                          Case{"Label60", "Label13", 14}, Case{"Label61", "Label20", 0},
                          Case{"Label59", "Label37", 2}}) {
        SCOPED_TRACE(c.sign);
        const auto& sign = *w.Find<Label>(QString::fromLatin1(c.sign));
        const auto& caption = *w.Find<Label>(QString::fromLatin1(c.caption));
        ASSERT_EQ(caption.Caption().at(c.at), u'<');
        EXPECT_NEAR(test::SignOffCharacter(sign, caption, c.at), 0, 0.5);
    }
}

TEST_F(Laddi2Test, WrongBoxesEachByItsRuleThenRightWithKeyLinesToQ10) {
    // Key for kThreeEnded: on 0<Q<4 the sum is (-1+0)Q + (8+5) = -1Q + 13, and on 4<Q<6 it is
    // (-2-4)Q + (14+24) = -6Q + 38. Past 6 only -2Q + 14 remains, which ends at 7.
    w.Pose(kThreeEnded);
    // This attempt differs from the right one only in box 6, by 0.001, and that alone makes the
    // answer wrong with only box 6 red. Commas are read as decimal points.
    answer({"-1", "13", "4", "-6", "38", "4,006", "6", "-2", "14", "6", "7,005"});
    EXPECT_EQ(w.Column().Seen(), FrameState::Wrong);
    EXPECT_EQ(redBoxes(), (std::vector<int>{6}));
    EXPECT_TRUE(w.ui->Command4->Visible());
    EXPECT_TRUE(w.ui->Text1->HasFocus());
    EXPECT_TRUE(w.ui->plots.Picture6->displayList().empty());

    answer({"-1", "13", "4", "-6", "38", "4,005", "6", "-2", "14", "6", "7,005"});
    EXPECT_EQ(w.Column().Seen(), FrameState::Right);
    EXPECT_TRUE(redBoxes().empty());
    EXPECT_FALSE(w.ui->Command2->Visible());
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    // One key line is drawn per interval, three in all, with the last one in key green.
    const auto& lines = w.ui->plots.Picture6->displayList();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.back().color, KeyGreen());
    EXPECT_EQ(lines.back().x2, 10) << "the last key line runs on past the upper end";
}

TEST_F(Laddi2Test, GiveReadsTheTypedRowsFirstAndWritesOnlyTheRowsInUse) {
    // OneOpen uses boxes 4 to 6 only, so box 7 is hidden and answer() skips it.
    w.Pose(kOneOpen);
    box(7).setText("kept"); // hidden: not in use
    Click(*w.ui->Command3);
    // The typed row -1Q + 8 is wrong, since the key is (1+0)Q + (2+3) = 1Q + 5 for 0<Q.
    answer({"", "", "", "-1", "8", "", ""});
    ASSERT_EQ(w.Column().Seen(), FrameState::Wrong);
    // Giving the answer closes the help panel, fills only the boxes in use with the key, and
    // leaves box 7's text as it was.
    Click(*w.ui->Command4);
    EXPECT_FALSE(w.ui->Picture7->Visible());
    EXPECT_EQ(w.Column().Seen(), FrameState::Given);
    EXPECT_TRUE(w.ui->Command1->HasFocus());
    const auto& items = w.ui->plots.Picture6->displayList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].color, MarkRed());
    EXPECT_FLOAT_EQ(items[0].y1, 12) << "typed P = 8 at Q = 0";
    EXPECT_FLOAT_EQ(items[0].y2, 22);
    EXPECT_EQ(items[1].color, KeyGreen()) << "the key on top";
    EXPECT_EQ(box(4).Text(), "1");
    EXPECT_EQ(box(5).Text(), "5");
    EXPECT_EQ(box(6).Text(), "0");
    EXPECT_EQ(box(7).Text(), "kept");
    EXPECT_TRUE(redBoxes().empty());
}

TEST_F(Laddi2Test, HelpStepsMarkGuideListAndSum) {
    // kFourEnded ends where -2Q + 12 reaches 0 at 6 and -1Q + 13 reaches 0 at 13, so with the
    // kinks 3 and 5 there are four intervals.
    w.Pose(kFourEnded);
    Click(*w.ui->Command3);
    Click(*w.ui->Vis1);
    EXPECT_TRUE(w.ui->Vis2->HasFocus());
    EXPECT_EQ(w.ui->Label70->Caption(), "Definitonsintervallerne bliver:");
    EXPECT_EQ(w.ui->Label71->Caption(), "0<X<3 , 3<X<5 , 5<X<6 og 6<X<13");
    EXPECT_EQ(w.ui->Label72->Caption(), " ");
    const auto red = [](const DrawItem& i) { return i.color == MarkRed(); };
    const auto dotted = [](const DrawItem& i) { return i.style == DrawStyle::Dotted; };
    const auto& first = w.ui->plots.Picture3->displayList();
    EXPECT_EQ(std::count_if(first.begin(), first.end(), red), 4 * 6) << "start, kink twice, end";
    EXPECT_EQ(std::count_if(first.begin(), first.end(), dotted), 5) << "four bounds, upper end";
    EXPECT_FALSE(w.ui->Label77->Visible());

    Click(*w.ui->Vis2);
    EXPECT_TRUE(w.ui->Luk->HasFocus());
    EXPECT_TRUE(w.ui->Label77->Visible());
    // The last interval has no sum because the first function has already ended at 6. The help
    // text writes the intervals with X.
    const std::vector<QString> lines{
        "P = (-1 + 0)Q + (9 + 5) = -1Q + 14 for 0<X<3",
        "P = (-2 + 0)Q + (12 + 5) = -2Q + 17 for 3<X<5",
        "P = (-2 - 1)Q + (12 + 13) = -3Q + 25 for 5<X<6",
        "P = -1Q + 13 for 6<X<13",
    };
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(w.ui->lines[i]->Caption(), lines[i]);

    // Posing again hides the panel and blanks every sum line.
    w.Pose(kOneOpen);
    EXPECT_FALSE(w.ui->Picture7->Visible());
    EXPECT_FALSE(w.ui->Label77->Visible());
    for (Label* line : w.ui->lines)
        EXPECT_EQ(line->Caption(), " ");
    Click(*w.ui->Command3);
    Click(*w.ui->Vis2);
    EXPECT_EQ(w.ui->lines[0]->Caption(), "P = (1 + 0)Q + (2 + 3) = 1Q + 5 for 0<X");
    EXPECT_EQ(w.ui->lines[1]->Caption(), " ");
}

TEST_F(Laddi2Test, BeyondTheNumberRangeIsWrongAndNotDrawn) {
    w.Pose(kTwoOpen);
    // "1e999" overflows to infinity, so only box 3 turns red. Box 7 is hidden for this pair, and
    // its empty text is skipped.
    answer({"1", "6", "1e999", "1", "1", "4", ""});
    EXPECT_EQ(redBoxes(), (std::vector<int>{3}));
    Click(*w.ui->Command4);
    // Every item drawn after giving the answer must have finite end coordinates.
    for (const DrawItem& item : w.ui->plots.Picture6->displayList())
        EXPECT_TRUE(std::isfinite(item.x2) && std::isfinite(item.y2));
}

// Registers Laddi2 for the shared property checks. exactKeys maps the exercise key through
// Laddi2IntervalKey into the values to compare.
NBX_PROPERTY_WINDOW(Laddi2, {.name = "Laddi2",
                             .make = [] { return std::make_unique<Laddi2>(); },
                             .exactKeys =
                                 [](const ExerciseWindowBase& w) {
                                     return test::KeyValues(Laddi2IntervalKey(
                                         static_cast<const Laddi2&>(w).Exercise().key));
                                 }});

} // namespace
} // namespace nbx
