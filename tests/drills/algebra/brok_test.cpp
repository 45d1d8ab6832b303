/*
 * Checks the fraction drill window Brok by working its controls as a student would: type into the
 * numerator and denominator boxes, click the buttons, then read back captions, colours,
 * visibility, focus and layout. The fixture's SetUp opens the window on one scripted attempt, and
 * each test swaps in its own exercise through pose. The helpers display and secondRow rebuild,
 * from the visible labels, the reduced result beside the answer and the second row of the worked
 * solution. A registration at the end also runs the shared exercise-window properties on Brok,
 * with a hook that types a nonzero denominator before each attempt.
 */
#include "drills/algebra/brok.h"

#include "drills/algebra/brok_draws.h"
#include "drills/exercise_properties.h"
#include "exercise/colors.h"
#include "platform/numbers.h"
#include "support/qstring_print.h"
#include "support/scripted_random.h"
#include "support/ui_test.h"
#include "support/window_test.h"

#include <vector>

namespace nbx {
namespace {

using test::Attempt;
using test::Click;
using test::FireTimer;
using test::ScriptedRandom;
using test::Type;
using Op = FractionOperator;

// Fixture for the fraction window. Its draws are a, b, c, d and an operator and mean a/b op c/d;
// the Plus help row "(-3)*(-5) + 2*4 / 4*(-5)" for -3/4 + 2/-5 bears this order out.
class BrokTest : public test::WindowTest<Brok> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The window opens on 1/2 + 1/3, whose sum 5/6 several tests below take as the right
        // answer.
        open(Attempt({1, 2, 1, 3, Op::Plus}));
    }

    // "&Ny opgave" with these draws.
    void pose(const FractionDraw& draw) { WindowTest::pose(Attempt(draw)); }

    // What stands beside the answer: "" when nothing, else "= whole" or
    // "= numerator/denominator".
    [[nodiscard]] QString display() const {
        const auto& c = *w.ui;
        // Built piece by piece from visibility, so a hidden label adds nothing. A reduced 10/30
        // therefore reads "= 1/3", and a whole 2 reads "= 2".
        QString seen;
        if (c.Label10->Visible())
            seen += "=";
        if (c.Label12->Visible())
            seen += " " + c.Label12->Caption();
        if (c.Line4->Visible())
            seen += " " + c.Label9->Caption() + "/" + c.Label11->Caption();
        return seen;
    }

    // Row 2 of the worked solution as the student reads it.
    [[nodiscard]] QString secondRow() const {
        const ControlArray<Label>& k = w.ui->brokk;
        // The first row is always read. It holds "=" (k[8]) followed by the unreduced fraction
        // k[9]/k[10].
        QString row = k[8]->Caption() + " " + k[9]->Caption() + "/" + k[10]->Caption();
        // k[11] is the second "=", and it appears only when a reduced step follows. Label23 holds
        // the result when it reduces to a whole number.
        if (k[11]->Visible())
            row += " " + k[11]->Caption();
        if (k[12]->Visible())
            row += " " + k[12]->Caption() + "/" + k[13]->Caption();
        if (w.ui->Label23->Visible())
            row += " " + w.ui->Label23->Caption();
        // A side check on every call: the bar under the reduced fraction shows exactly when its
        // numerator label does.
        EXPECT_EQ(k[12]->Visible(), w.ui->Line12->Visible());
        return row;
    }
};

// Centred labels keep the text's centre; the wider one decides the width.
TEST_F(BrokTest, FractionsStandOverOneWidthAtTheirStoredLefts) {
    struct Case {
        const char* name;
        FractionDraw draw;
        bool numeratorWider;
    };
    // In "-10" over "3" the numerator is the wider text, so the denominator is widened to match
    // it. With equal widths the numerator is the one widened, so a tie makes the numerator stop
    // auto-sizing.
    for (const Case& c : {Case{"MinusTenOverThree", {-10, 3, 3, -10, Op::Times}, true},
                          Case{"EqualWidths", {3, 4, 3, 4, Op::Times}, false}}) {
        SCOPED_TRACE(c.name);
        pose(c.draw);
        const auto& u = *w.ui;
        EXPECT_EQ(u.Label1->Caption(), NumText(c.draw.a));
        EXPECT_EQ(u.Label2->Caption(), NumText(c.draw.b));
        EXPECT_EQ(u.Label3->Caption(), "*");
        for (const auto& [num, den, line, left] :
             {std::tuple{u.Label1, u.Label2, u.Line1, 600.f},
              std::tuple{u.Label4, u.Label5, u.Line2, 2160.f}}) {
            EXPECT_EQ(num->Left(), left);
            EXPECT_EQ(den->Left(), left);
            EXPECT_EQ(num->Width(), den->Width());
            EXPECT_EQ(line->X1(), left);
            EXPECT_EQ(line->X2(), left + num->Width());
        }
        EXPECT_EQ(u.Label1->AutoSize(), c.numeratorWider) << "the widened one stops sizing";
        // The wider label keeps auto-sizing; only the widened partner has AutoSize turned off.
        EXPECT_EQ(u.Label2->AutoSize(), !c.numeratorWider);
        // "3" over "-10", or over "4": the numerator is the one widened.
        EXPECT_FALSE(u.Label4->AutoSize());
    }
}

TEST_F(BrokTest, RightWrongAndGivenAsTheStudentSeesThem) {
    struct Case {
        const char* name;
        FractionDraw draw;
        QString n, m;
        FrameState state;
        QString display;
    };
    for (const Case& c : {
             // 5/3 * 1/5 is 5/15. Typing 1/3 is already lowest, so nothing shows beside it, while
             // 10/30 is also right and shows "= 1/3".
             Case{"LowestTyped", {5, 3, 1, 5, Op::Times}, "1", "3", FrameState::Right, ""},
             Case{"ExpandedTyped", {5, 3, 1, 5, Op::Times}, "10", "30", FrameState::Right, "= 1/3"},
             Case{"SignAsDrawn", {3, -4, 1, 1, Op::Times}, "6", "-8", FrameState::Right, "= -3/4"},
             Case{"SignOnNumerator", {3, -4, 1, 1, Op::Times}, "-3", "4", FrameState::Right, ""},
             Case{"Whole", {8, 4, 1, 1, Op::Times}, "2", "1", FrameState::Right, "= 2"},
             Case{"MinusOne", {-5, 5, 1, 1, Op::Times}, "-1", "1", FrameState::Right, "= -1"},
             Case{"DecimalWithComma",
                  {1, 2, 1, 1, Op::Times},
                  "0,5",
                  "1",
                  FrameState::Right,
                  "= 1/2"},
             Case{"Wrong", {1, 2, 1, 3, Op::Plus}, "5", "7", FrameState::Wrong, ""},
             Case{"EmptyNumerator", {1, 2, 1, 3, Op::Plus}, "", "7", FrameState::Wrong, ""},
         }) {
        SCOPED_TRACE(c.name);
        pose(c.draw);
        Type(*w.ui->Text1, c.n);
        Type(*w.ui->Text2, c.m);
        Click(*w.ui->Command2);
        EXPECT_EQ(w.Column().Seen(), c.state);
        EXPECT_EQ(display(), c.display);
        // Both boxes share one colour: red after a wrong answer, white otherwise.
        const QColor box = c.state == FrameState::Wrong ? MarkRed() : BoxWhite();
        EXPECT_EQ(w.ui->Text1->BackColor(), box);
        EXPECT_EQ(w.ui->Text2->BackColor(), box) << "both boxes turn red together";
        if (c.state == FrameState::Wrong) {
            EXPECT_EQ(w.Column().verdict.one()->Caption(), "FORKERT");
            EXPECT_TRUE(w.ui->Text1->HasFocus());
            EXPECT_TRUE(w.ui->Command2->Visible()) << "the student may judge again";
        } else {
            EXPECT_EQ(w.Column().verdict.one()->Caption(), "RIGTIGT");
            EXPECT_EQ(w.Column().verdict.one()->BackColor(), DarkGreen());
            EXPECT_TRUE(w.ui->Command1->HasFocus());
        }
    }
    // None of the cases above, the empty numerator included, may raise a message box.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(BrokTest, GivenAnswerIsTheUnreducedResult) {
    struct Case {
        const char* name;
        FractionDraw draw;
        QString n, m, display;
    };
    for (const Case& c :
         {Case{"NegativeDenominator", {7, -4, 1, 5, Op::Times}, "7", "-20", "= -7/20"},
          Case{"AlreadyLowest", {-3, 4, 1, 1, Op::Times}, "-3", "4", ""},
          Case{"EqualDenominators", {3, 4, 5, 4, Op::Plus}, "8", "4", "= 2"}}) {
        SCOPED_TRACE(c.name);
        pose(c.draw);
        // A wrong attempt comes first, so the given answer must overwrite the typed 99 and 7.
        answer("99", "7");
        Click(*w.ui->Command3);
        EXPECT_EQ(w.ui->Text1->Text(), c.n);
        EXPECT_EQ(w.ui->Text2->Text(), c.m);
        EXPECT_EQ(display(), c.display);
        EXPECT_EQ(w.Column().Seen(), FrameState::Given);
        EXPECT_EQ(w.ui->Text1->BackColor(), BoxWhite());
        EXPECT_TRUE(w.ui->Command1->HasFocus());
    }
}

TEST_F(BrokTest, ZeroDenominatorAsksAgainAndChangesNothingElse) {
    pose({1, 2, 1, 3, Op::Plus});
    // Starts from a Wrong state, which shows that the zero check leaves that state untouched.
    answer("1", "2");
    ASSERT_EQ(w.Column().Seen(), FrameState::Wrong);
    // Each of these reads as a zero denominator: "0", empty, a non-number, and 1e-400, which
    // underflows to zero as a double.
    for (const QString& denominator : {QString("0"), QString(), QString("x"), QString("1e-400")}) {
        SCOPED_TRACE(denominator.toStdString());
        messages.clear();
        answer("5", denominator);
        ASSERT_EQ(messages, QStringList{"Du må ikke dividere med nul"});
        EXPECT_TRUE(w.ui->Text2->HasFocus());
        EXPECT_EQ(w.Column().Seen(), FrameState::Wrong) << "FORKERT and Giv svaret stay";
        // The boxes that the earlier wrong attempt turned red are expected white again after the
        // message.
        EXPECT_EQ(w.ui->Text1->BackColor(), BoxWhite());
        EXPECT_EQ(w.ui->Text2->BackColor(), BoxWhite());
    }
}

TEST_F(BrokTest, HelpPerOperatorAndWorkedSolution) {
    struct Case {
        const char* name;
        FractionDraw draw;
        QString label15, label21, row1, row2;
    };
    for (const Case& c : {
             // -3/4 + 2/-5 gives 15 + 8 = 23 over -20, and the reduced step moves the sign to make
             // -23/20.
             Case{"Plus",
                  {-3, 4, 2, -5, Op::Plus},
                  "Her skal du lægge to brøker sammen",
                  "a*d + c*b",
                  "(-3)*(-5) + 2*4 / 4*(-5)",
                  "= 23/-20 = -23/20"},
             Case{"Minus",
                  {1, 2, 2, 3, Op::Minus},
                  "I denne opgave skal du trække én brøk fra en anden",
                  "a*d - c*b",
                  "1*3 - 2*2 / 2*3",
                  "= -1/6"},
             Case{"Times",
                  {2, 3, 3, 2, Op::Times},
                  "Her skal du gange to brøker",
                  "a*c",
                  "2*3 / 3*2",
                  "= 6/6 = 1"},
             Case{"Divide",
                  {1, 2, -3, 5, Op::Divide},
                  "I denne opgave skal du dividere én brøk med en anden",
                  "a*d",
                  "1*5 / 2*(-3)",
                  "= 5/-6 = -5/6"},
         }) {
        SCOPED_TRACE(c.name);
        pose(c.draw);
        const auto& u = *w.ui;
        Click(*u.Command4);
        // Help opens the operator panel Picture1 but not the worked solution, and puts the focus
        // on "Vis" (Command5).
        EXPECT_TRUE(u.Picture1->IsShowing());
        EXPECT_FALSE(u.Picture2->IsShowing());
        EXPECT_TRUE(u.Command5->HasFocus());
        EXPECT_EQ(u.Label15->Caption(), c.label15);
        EXPECT_EQ(u.Label17->Caption(), OperatorSymbol(c.draw.op));
        EXPECT_EQ(u.Label21->Caption(), c.label21);
        // Label22 is made as wide as the formula label, and the bar Line7 ends at the formula's
        // right edge.
        EXPECT_EQ(u.Label22->Width(), u.Label21->Width());
        EXPECT_EQ(u.Line7->X2(), u.Label21->Left() + u.Label21->Width());

        Click(*u.Command5);
        EXPECT_TRUE(u.Command5->HasFocus()) << "Vis moves no focus";
        EXPECT_TRUE(u.Picture2->IsShowing());
        const ControlArray<Label>& k = u.brokk;
        EXPECT_EQ(k[6]->Caption() + " / " + k[7]->Caption(), c.row1);
        EXPECT_EQ(k[6]->Width(), k[7]->Width());
        // The first-row bar starts at 1080 twips and is as wide as its shared numerator and
        // denominator width.
        EXPECT_EQ(u.Line10->X2(), 1080 + k[6]->Width());
        EXPECT_EQ(secondRow(), c.row2);

        // "&Hjælp" again keeps the worked solution; "&Luk" hides both.
        Click(*u.Command4);
        EXPECT_TRUE(u.Picture2->IsShowing());
        Click(*u.Command6);
        EXPECT_FALSE(u.Picture1->Visible());
        EXPECT_FALSE(u.Picture2->Visible());
    }
}

// Guards that a whole result from an earlier Vis does not carry over. After 6/6 = 1, the next
// exercise 1/3 + 1/3 gives 6/9 = 2/3, and Label23 must be hidden again.
TEST_F(BrokTest, SecondVisShowsTheFractionStepAgainAfterAWholeOne) {
    pose({2, 3, 3, 2, Op::Times});
    Click(*w.ui->Command4);
    Click(*w.ui->Command5);
    EXPECT_EQ(secondRow(), "= 6/6 = 1");
    pose({1, 3, 1, 3, Op::Plus});
    EXPECT_FALSE(w.ui->Picture1->Visible()) << "a new exercise closes the panel";
    Click(*w.ui->Command4);
    // Reopening help after a new exercise shows the panel without the old solution until Vis is
    // pressed.
    EXPECT_FALSE(w.ui->Picture2->IsShowing());
    Click(*w.ui->Command5);
    EXPECT_EQ(secondRow(), "= 6/9 = 2/3");
    EXPECT_FALSE(w.ui->Label23->Visible());
}

// One line each, where the stored width would break "-161" into "-16" over
// "1".
void ExpectWhole(const Label& label, float storedLeft, float storedWidth) {
    // Checks that a number too wide for its stored width stays on one line. A centred label may
    // grow only around its stored centre; any other label keeps its stored left.
    SCOPED_TRACE(label.Caption().toStdString());
    EXPECT_EQ(label.wrappedLines().size(), 1);
    EXPECT_GE(label.Width(), storedWidth);
    if (label.alignment() == Alignment::Center)
        EXPECT_FLOAT_EQ(label.Left() + label.Width() / 2, storedLeft + storedWidth / 2);
    else
        EXPECT_EQ(label.Left(), storedLeft);
}

TEST_F(BrokTest, FourCharacterNumbersShowWhole) {
    // -10/9 + 9/-8 gives (-10)(-8) + 9*9 = 80 + 81 = 161 over 9*(-8) = -72. The typed -322/144
    // therefore reduces to -161/72, four characters in each numerator.
    pose({-10, 9, 9, -8, Op::Plus}); // 161 over -72
    answer("-322", "144");
    ASSERT_EQ(display(), "= -161/72");
    ExpectWhole(*w.ui->Label9, 5160, 615);
    Click(*w.ui->Command4);
    Click(*w.ui->Command5);
    EXPECT_EQ(secondRow(), "= 161/-72 = -161/72");
    ExpectWhole(*w.ui->brokk[12], 1680, 255);
    ExpectWhole(*w.ui->brokk[10], 1080, 255);

    // -10/9 + -9/8 gives -80 - 81 = -161 over 72. No reduced step follows, so the four-character
    // numerator sits in brokk[9].
    pose({-10, 9, -9, 8, Op::Plus}); // -161 over 72, already lowest
    Click(*w.ui->Command4);
    Click(*w.ui->Command5);
    EXPECT_EQ(secondRow(), "= -161/72");
    ExpectWhole(*w.ui->brokk[9], 1080, 255);
}

// "&OK" is stored visible, so everything can be pressed before the start
// timer has made the first exercise (0 over 0): nothing may hang or show a
// result.
TEST_F(BrokTest, ButtonsBeforeTheFirstExercise) {
    // A window shown without firing its start timer holds the 0-over-0 exercise.
    Brok fresh;
    fresh.Show();
    EXPECT_TRUE(fresh.ui->Command1->HasFocus()) << "the lowest tab index";
    test::Retype(*fresh.ui->Text1, "1");
    test::Retype(*fresh.ui->Text2, "1");
    Click(*fresh.ui->Command2);
    // 1 over 1 against 0/0 is judged Wrong rather than hanging or raising a message.
    EXPECT_EQ(fresh.Column().Seen(), FrameState::Wrong);
    Click(*fresh.ui->Command3);
    EXPECT_EQ(fresh.ui->Text1->Text(), "0");
    EXPECT_EQ(fresh.ui->Text2->Text(), "0");
    EXPECT_FALSE(fresh.ui->Label10->Visible());
    EXPECT_FALSE(fresh.ui->Label12->Visible());
    Click(*fresh.ui->Command4);
    // Help before any exercise leaves the operator text empty.
    EXPECT_EQ(fresh.ui->Label15->Caption(), "") << "no placeholder shows";
    Click(*fresh.ui->Command5);
    EXPECT_FALSE(fresh.ui->brokk[11]->Visible());
    EXPECT_FALSE(fresh.ui->Label23->Visible());
}

TEST_F(BrokTest, EnterAndTabFollowTheStoredOrder) {
    pose({1, 2, 1, 3, Op::Plus});
    // The comma is stored as ".", and Enter moves on to the next box without judging.
    Type(*w.ui->Text1, "5,\r");
    EXPECT_EQ(w.ui->Text1->Text(), "5.");
    EXPECT_TRUE(w.ui->Text2->HasFocus());
    Type(*w.ui->Text2, "6\r");
    EXPECT_TRUE(w.ui->Command2->HasFocus());
    EXPECT_EQ(w.Column().Seen(), FrameState::Posed) << "Enter never clicks";
    Click(*w.ui->Command2);
    // 5 over 6 is the right sum of 1/2 + 1/3, so "5." is read as 5.
    ASSERT_EQ(w.Column().Seen(), FrameState::Right);
    w.ui->Text2->SetFocus();
    Type(*w.ui->Text2, "\r");
    // Once OK is hidden after a right answer, Enter in the denominator box goes nowhere.
    EXPECT_TRUE(w.ui->Text2->HasFocus()) << "nothing happens while OK is hidden";

    pose({1, 2, 1, 3, Op::Plus});
    w.ui->Command1->SetFocus();
    // The cycle wraps around: Tab from Help (Command4) returns to New exercise (Command1).
    const std::vector<WidgetControl*> order{w.ui->Command1, w.ui->Text1,    w.ui->Text2,
                                            w.ui->Command2, w.ui->Command4, w.ui->Command1};
    for (std::size_t i = 1; i < order.size(); ++i) {
        test::PressKey(order[i - 1]->widget(), Qt::Key_Tab);
        EXPECT_TRUE(order[i]->HasFocus()) << order[i]->Name().toStdString();
    }
}

TEST_F(BrokTest, NewExerciseClearsAWrongOrGivenAnswer) {
    // A wrong attempt, then a given answer, then help with its solution open, so that the new
    // exercise has all of them to clear.
    pose({1, 2, 1, 3, Op::Plus});
    answer("1", "7");
    Click(*w.ui->Command3);
    Click(*w.ui->Command4);
    Click(*w.ui->Command5);
    pose({8, 4, 1, 1, Op::Times});
    EXPECT_EQ(w.ui->Text1->Text(), "");
    EXPECT_EQ(w.ui->Text2->Text(), "");
    EXPECT_EQ(display(), "");
    EXPECT_EQ(w.ui->Label9->Caption(), "");
    EXPECT_EQ(w.Column().Seen(), FrameState::Posed);
    EXPECT_FALSE(w.ui->Picture1->Visible());
    EXPECT_FALSE(w.ui->Picture2->Visible());
    EXPECT_TRUE(w.ui->Text1->HasFocus());
}

TEST_F(BrokTest, CaptionAndStoredTexts) {
    EXPECT_EQ(w.Caption(), "Numbrix - Brøker");
    EXPECT_EQ(caption("Label8"), "Løs opgaven");
    EXPECT_EQ(w.ui->Command1->Caption(), "&Ny opgave");
    // The column's stored tops step by 600 twips: Help, OK, verdict, Give.
    EXPECT_EQ(w.ui->Command4->Top(), 2160);
    EXPECT_EQ(w.ui->Command2->Top(), 2760);
    EXPECT_EQ(w.Column().verdict.one()->Top(), 3360);
    EXPECT_EQ(w.ui->Command3->Top(), 3960);
    EXPECT_EQ(w.Find<LineShape>(QStringLiteral("Line3"))->BorderWidth(), 2);
}

// The student's wrong attempt types a numerator over a denominator that is
// not 0 (a 0 would only bring the message).
NBX_PROPERTY_WINDOW(Brok, {.name = "Brok",
                           .make = [] { return std::make_unique<Brok>(); },
                           .beforeTyping =
                               [](ExerciseWindowBase& form) {
                                   // Index 1 is the denominator box. Typing 7 there keeps a
                                   // shared-property attempt from ending in the zero-denominator
                                   // message.
                                   test::Retype(*form.AnswerBoxes().at(1), QStringLiteral("7"));
                               }});

} // namespace
} // namespace nbx
