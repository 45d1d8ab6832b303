/*
 * Tests the shared exercise facilities. These are the answer-box key rule (a comma becomes a
 * point, and Enter moves along a chain of boxes to OK or a fallback), reading box texts as
 * numbers, judging with tolerances, the button column's places, faces and visibility for each
 * FrameState, and the help-panel specs. AnswerKeys wires the three boxes and the ok button of the
 * FacilitiesTest form into an AnswerChain. Column builds its own small Form whose BuildControls
 * lays out the column in a chosen order with either one or two verdict labels.
 */
#include "exercise/answer_box.h"
#include "exercise/button_column.h"
#include "exercise/colors.h"
#include "exercise/facilities_fixture.h"
#include "exercise/help_panel.h"

namespace nbx {
namespace {

using test::FacilitiesTest;

// --- The answer-box key rule -----------------------------------------------------------

class AnswerKeys : public FacilitiesTest {
protected:
    void SetUp() override {
        FacilitiesTest::SetUp();
        // The chain order is box1, box2, box3 and then ok, and Enter walks it in that order.
        chain.boxes = {form.ui->box1, form.ui->box2, form.ui->box3};
        chain.ok = form.ui->ok;
    }
    // Returns the key as AnswerBoxKeyPress left it: ',' comes back as '.', and Enter (13) comes
    // back as 0, swallowed.
    int press(TextBox& box, int key) {
        AnswerBoxKeyPress(key, chain, box);
        return key;
    }
    AnswerChain chain;
};

TEST_F(AnswerKeys, CommaBecomesPointAndOtherKeysPass) {
    EXPECT_EQ(press(*form.ui->box1, ','), '.');
    for (int key : {int('0'), int('9'), int('-'), int('.'), int('a'), int(' '), 8})
        EXPECT_EQ(press(*form.ui->box1, key), key);
}

TEST_F(AnswerKeys, EnterIsSwallowedAndMovesAlongTheChain) {
    struct Case {
        const char* name;
        TextBox* from;
        bool box2Visible, okVisible;
        bool toNewExercise; // the window sends the focus there while "&OK" is hidden
        QString focus;      // where the focus ends, "" for where it was
    };
    test::Bench::Controls& ui = *form.ui;
    const std::vector<Case> cases = {
        {"ToNextBox", ui.box1, true, true, false, "box2"},
        {"SkipsHiddenBox", ui.box1, false, true, false, "box3"},
        {"LastBoxToOk", ui.box3, true, true, false, "ok"},
        {"LastBoxOkHiddenStays", ui.box3, true, false, false, ""},
        {"LastBoxOkHiddenToNewExercise", ui.box3, true, false, true, "newExercise"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.box2->setVisible(c.box2Visible);
        ui.ok->setVisible(c.okVisible);
        // With whenOkHidden null and ok hidden, Enter from the last box leaves the focus where it
        // was.
        chain.whenOkHidden = c.toNewExercise ? ui.newExercise : nullptr;
        c.from->SetFocus();
        EXPECT_EQ(press(*c.from, 13), 0);
        const WidgetControl* active = form.ActiveControl();
        ASSERT_NE(active, nullptr);
        // An empty expected name means the focus stays on the box the press came from.
        EXPECT_EQ(active->Name(), c.focus.isEmpty() ? c.from->Name() : c.focus);
    }
}

TEST_F(AnswerKeys, InUseRuleFromAWindowField) {
    int boxesInUse = 1;
    // The predicate reads boxesInUse at every press. With 1, only box1 is in use and Enter goes to
    // ok; with 2, it goes to box2.
    chain.inUse = [&](const TextBox& box) {
        return &box == form.ui->box1 || (boxesInUse > 1 && &box == form.ui->box2);
    };
    form.ui->box1->SetFocus();
    press(*form.ui->box1, 13);
    EXPECT_EQ(form.ActiveControl(), form.ui->ok);
    boxesInUse = 2;
    form.ui->box1->SetFocus();
    press(*form.ui->box1, 13);
    EXPECT_EQ(form.ActiveControl(), form.ui->box2);
}

TEST_F(AnswerKeys, TypedCommaIsReadAsDecimalPoint) {
    // Routes typed keys through the rule, so "2,5\r" is stored as "2.5" and the Enter moves the
    // focus on to box2.
    form.onKey = [this](int& key, TextBox& box) { AnswerBoxKeyPress(key, chain, box); };
    form.ui->box1->SetFocus();
    test::Type(*form.ui->box1, "2,5\r");
    EXPECT_EQ(form.ActiveControl(), form.ui->box2);
    EXPECT_EQ(form.ui->box1->Text(), "2.5");
    EXPECT_EQ(ReadBox(*form.ui->box1), 2.5);
    MarkWrong(*form.ui->box1);
    EXPECT_EQ(form.ui->box1->BackColor(), MarkRed());
    WhitenBoxes({form.ui->box1});
    EXPECT_EQ(form.ui->box1->BackColor(), QColor(255, 255, 255));
}

// A box the program filled with the regional separator (or a paste) reads back as written.
TEST_F(AnswerKeys, ACommaWrittenIntoABoxIsTheDecimalSign) {
    struct Case {
        const char* text;
        double value;
    };
    // A comma already in the text is read as the decimal sign: "1,25E+2" gives 125, ",5" gives
    // 0.5, and "1,2,3" reads as 1.2.
    for (const Case& c : {Case{"0,62", 0.62}, Case{"-4,5", -4.5}, Case{"1,25E+2", 125.0},
                          Case{"3", 3.0}, Case{"1,2,3", 1.2}, Case{",5", 0.5}}) {
        SCOPED_TRACE(c.text);
        form.ui->box1->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(ReadBox(*form.ui->box1), c.value);
    }
}

// --- Judging -----------------------------------------------------------------------------

TEST(Judging, ToleranceKindsAtTheirBoundaries) {
    struct Case {
        const char* name;
        Tolerance tolerance;
        double typed, key;
        bool right;
    };
    for (const Case& c : {
             // Exact needs equal values, so 0.333 against 0.33 is wrong. HalfOpen rejects 0.005
             // below the key but accepts 0.005 above it, while Closed accepts both ends and
             // rejects 2.0051.
             Case{"ExactRounded", Tolerance::Exact, 0.33, 0.33, true},
             Case{"ExactMoreDecimals", Tolerance::Exact, 0.333, 0.33, false},
             Case{"HalfOpenLowerEndWrong", Tolerance::HalfOpen, 1.995, 2, false},
             Case{"HalfOpenUpperEndRight", Tolerance::HalfOpen, 2.005, 2, true},
             Case{"ClosedLowerEndRight", Tolerance::Closed, 1.995, 2, true},
             Case{"ClosedBeyond", Tolerance::Closed, 2.0051, 2, false},
         }) {
        EXPECT_EQ(IsRight(c.tolerance, c.typed, c.key), c.right) << c.name;
    }
    // A float key compares the typed double at single precision.
    EXPECT_TRUE(IsRight(Tolerance::Exact, 0.1, 0.1f));
    // The same key widened to double no longer equals the typed 0.1.
    EXPECT_FALSE(IsRight(Tolerance::Exact, 0.1, static_cast<double>(0.1f)));
}

TEST(Judging, OneWrongBoxMakesTheAnswerWrong) {
    // A Judgement holds one flag per box, with true meaning wrong, and any true flag makes the
    // verdict Wrong.
    EXPECT_EQ((Judgement{{false, false}}).verdict(), Verdict::Right);
    EXPECT_EQ((Judgement{{false, true}}).verdict(), Verdict::Wrong);
}

// --- Button column and verdict -----------------------------------------------------------

class Column : public test::UiTest {
protected:
    class Window final : public Form {
    public:
        Window(ColumnOrder order, bool oneLabel)
            : Form("Column", FormSpec{}), order_(order), oneLabel_(oneLabel) {}
        ButtonColumn column;
        Label* rightLabel = nullptr;
        Label* wrongLabel = nullptr;

    protected:
        void BuildControls(Layout& l) override {
            // The order given in place decides each control's top, not the order of the add calls.
            const ColumnPlace place{.left = 7800, .top = 360, .order = order_};
            column.newExercise =
                l.add(ColumnButtonSpec(place, ColumnRole::NewExercise, "Command1", {}));
            column.help = l.add(ColumnButtonSpec(place, ColumnRole::Help, "Command4", {}));
            column.ok = l.add(ColumnButtonSpec(place, ColumnRole::Judge, "Command2", {}, false));
            if (oneLabel_) {
                rightLabel = l.add(VerdictLabelSpec(place, "Label5", "Label5"));
                column.verdict = VerdictSlot::OneLabel(*rightLabel);
            } else {
                // Two labels use stored colours, while a single label starts with its own name as
                // its caption.
                rightLabel =
                    l.add(VerdictLabelSpec(place, "Label19", kRightText, StoredColor(0x8000)));
                wrongLabel =
                    l.add(VerdictLabelSpec(place, "Label18", kWrongText, StoredColor(0xFF)));
                column.verdict = VerdictSlot::TwoLabels(*rightLabel, *wrongLabel);
            }
            column.give = l.add(ColumnButtonSpec(place, ColumnRole::Give, "Command3", {}));
        }
        // Resets the column so it holds no pointers to the controls being released.
        void ReleaseControls() override { column = {}; }

    private:
        ColumnOrder order_;
        bool oneLabel_;
    };
};

TEST_F(Column, StoredPlacesCaptionsAndVisibility) {
    Window w(ColumnOrder::OkBeforeHelp, true);
    w.Show();
    // With OkBeforeHelp the slots step 600 twips down from 360: newExercise, ok, help, the verdict
    // and give.
    EXPECT_EQ(w.column.newExercise->Top(), 360);
    EXPECT_EQ(w.column.ok->Top(), 960);
    EXPECT_EQ(w.column.help->Top(), 1560);
    EXPECT_EQ(w.rightLabel->Top(), 2160);
    EXPECT_EQ(w.column.give->Top(), 2760);
    EXPECT_EQ(w.column.give->Caption(), "&Giv svaret");
    EXPECT_FALSE(w.column.give->Visible());
    EXPECT_FALSE(w.column.ok->Visible());
    EXPECT_FALSE(w.rightLabel->Visible());
    EXPECT_EQ(w.column.newExercise->BackColor(), StoredColor(0x00C0C0C0));
    EXPECT_EQ(w.column.help->BackColor(), ButtonFace());
    // Before any pose, Seen reports Given.
    EXPECT_EQ(w.column.Seen(), FrameState::Given) << "nothing posed yet";
}

TEST(ColumnFaces, EachWindowsStoredFaces) {
    const struct {
        ColumnFaces faces;
        QColor newExercise, help;
    } rows[] = {
        {ColumnFaces::GreyButHelp, StoredColor(0x00C0C0C0), ButtonFace()},
        {ColumnFaces::AllGrey, StoredColor(0x00C0C0C0), StoredColor(0x00C0C0C0)},
        {ColumnFaces::AllDefault, ButtonFace(), ButtonFace()},
    };
    for (const auto& row : rows) {
        const ColumnPlace place{.left = 0, .top = 0, .faces = row.faces};
        EXPECT_EQ(ColumnButtonSpec(place, ColumnRole::NewExercise, "Command1", {}).backColor,
                  row.newExercise);
        EXPECT_EQ(ColumnButtonSpec(place, ColumnRole::Help, "Command4", {}).backColor, row.help);
    }
}

TEST_F(Column, StatesShowWhatTheTableSays) {
    for (bool oneLabel : {true, false}) {
        SCOPED_TRACE(oneLabel ? "one label" : "two labels");
        Window w(ColumnOrder::HelpBeforeOk, oneLabel);
        w.Show();
        ButtonColumn& c = w.column;
        // Entering each state in turn checks that ok, give and the verdict show as the table says,
        // with either label layout.
        c.Enter(FrameState::Posed);
        EXPECT_EQ(c.Seen(), FrameState::Posed);
        EXPECT_TRUE(c.ok->Visible());
        EXPECT_FALSE(c.give->Visible());
        c.Enter(FrameState::Wrong);
        EXPECT_EQ(c.Seen(), FrameState::Wrong);
        EXPECT_TRUE(c.ok->Visible());
        EXPECT_TRUE(c.give->Visible());
        if (oneLabel) {
            EXPECT_EQ(w.rightLabel->Caption(), kWrongText);
            EXPECT_EQ(w.rightLabel->BackColor(), MarkRed());
        }
        // A second, right attempt: only "RIGTIGT" is seen.
        c.Enter(FrameState::Right);
        EXPECT_EQ(c.Seen(), FrameState::Right);
        EXPECT_FALSE(c.ok->Visible());
        EXPECT_FALSE(c.give->Visible());
        if (oneLabel) {
            EXPECT_EQ(w.rightLabel->Caption(), kRightText);
            EXPECT_EQ(w.rightLabel->BackColor(), DarkGreen());
        }
        // Awaiting the student's choice among options: nothing to judge yet.
        c.Enter(FrameState::Wrong);
        c.Enter(FrameState::AwaitingChoice);
        EXPECT_FALSE(c.ok->Visible());
        EXPECT_FALSE(c.give->Visible());
        // While the student is choosing, no verdict is shown at all.
        EXPECT_EQ(c.verdict.Seen(), std::nullopt);
        c.Enter(FrameState::Posed);
        c.Enter(FrameState::Wrong);
        c.Enter(FrameState::Given);
        EXPECT_EQ(c.Seen(), FrameState::Given);
        EXPECT_FALSE(c.ok->Visible());
        EXPECT_FALSE(c.give->Visible());
        EXPECT_TRUE(c.newExercise->Visible());
        EXPECT_TRUE(c.help->Visible());
        // The window is unloaded and settled so that the next iteration builds a fresh one.
        w.Unload();
        test::Settle();
    }
}

TEST(HelpPanels, StoredHiddenAndWhiteWithSmallButtons) {
    const PictureBoxSpec panel = HelpPanelSpec("Picture2", 480, 120, 4695, 4455);
    EXPECT_FALSE(panel.visible);
    EXPECT_EQ(panel.backColor, QColor(Qt::white));
    const PictureBoxSpec box = SolutionBoxSpec("Picture3", 2520, 840, 2055, 975);
    EXPECT_FALSE(box.visible);
    EXPECT_FALSE(box.border);
    const CommandButtonSpec vis =
        PanelButtonSpec("Command5", kShowCaption, 0, 0, PanelButtonWidth::Wide, {});
    // A Wide panel button is 615 by 375 twips with a bold font.
    EXPECT_EQ(vis.width, 615);
    EXPECT_EQ(vis.height, 375);
    EXPECT_TRUE(vis.font.bold);
}

} // namespace
} // namespace nbx
