// The window base and the layout operations windows build on: the one list
// of answer boxes, the one-shot start timer, help panels by kind, option
// answers, the stored tab order, control arrays across containers and twip
// places inside a container with a stored user frame.

#include "exercise/colors.h"
#include "exercise/exercise_window.h"
#include "exercise/layout_specs.h"
#include "exercise/option_answer.h"
#include "support/ui_test.h"

namespace nbx {
namespace {

// Kinds start at 1, so First, Second and Third have the values 1, 2 and 3.
enum class Kind { First = 1, Second, Third };

struct SampleControls {
    PictureBox *Picture1, *Picture2, *Frame1, *Cover;
    Label* Solution;
    ControlArray<Label> Label5;
    LineShape* Line1;
    OptionButton *Option1, *Option2;
    TextBox *Text1, *Text2, *Text3;
    CommandButton *Command1, *Command2, *Command3, *Command4, *Vis;
    Label *Label18, *Label19;
};

// A small exercise window: two help panels, three answer boxes with a stored
// tab order that differs from the stored order, an array over two
// containers and a panel with a stored frame of 100 twips per unit.
class Sample final : public ExerciseWindow<SampleControls, Kind> {
public:
    Sample() : ExerciseWindow(QStringLiteral("Sample"), FormSpec{.caption = "Sample"}) {}
    // Counts runs of the Command1 handler; the start-timer test reads it.
    int newExercises = 0;
    // These forward to the panel set given to UseHelpPanels and to the base's answer-box helpers,
    // so the tests can drive them.
    void Open(Kind kind) { panels_.Open(kind); }
    void Close(Kind kind) { panels_.Close(kind); }
    void CloseAll() { panels_.CloseAll(); }
    void ResetAll() { panels_.ResetAll(); }
    void Clear() { ClearAnswerBoxes(); }
    void Mark(const Judgement& j) { MarkWrongBoxes(j); }

private:
    // Controls given a container as their last argument are placed in it. Vis, Solution and Cover
    // sit in Picture1 as that panel's first-show button, revealed label and cover.
    void BuildWindow(Layout& l) override {
        Controls& c = NewControls();
        c.Picture1 = l.add(HelpPanelSpec("Picture1", 0, 0, 3000, 3000));
        c.Vis = l.add(PanelButtonSpec(
                          "Vis", kShowCaption, 100, 100, PanelButtonWidth::Narrow, [] {},
                          PanelButtonFont::Large),
                      c.Picture1);
        c.Solution = l.add(PanelNumbersSpec("Solution", 100, 600, false), c.Picture1);
        c.Cover = l.add(CoverBoxSpec("Cover", 100, 900, 500, 300), c.Picture1);
        c.Picture2 = l.add(HelpPanelSpec("Picture2", 0, 0, 3000, 3000));
        // Frame1 stores 100 twips per unit across and 200 down, so twip places added into it read
        // back divided: 300 twips left is 3 units, and 400 twips top is 2.
        c.Frame1 = l.add(PictureBoxSpec{.name = "Frame1",
                                        .left = 3000,
                                        .top = 0,
                                        .width = 2000,
                                        .height = 2000,
                                        .border = false,
                                        .twipsPerUnitX = 100,
                                        .twipsPerUnitY = 200});
        // Label5 index 0 is given in Frame1's units and index 1 in twips through addInTwips. Index
        // 2 lands on the window in its twips, so one array spans both containers.
        l.add(c.Label5, LabelSpec{.name = "Label5", .index = 0, .left = 500, .top = 400}, c.Frame1);
        l.addInTwips(c.Label5,
                     LabelSpec{.name = "Label5", .index = 1, .left = 300, .top = 400, .width = 200},
                     *c.Frame1);
        l.add(c.Label5, LabelSpec{.name = "Label5", .index = 2, .left = 6000, .top = 100});
        // Line1 also goes in by twips, so its 500 and 400 read back as X2 5 and Y1 2.
        c.Line1 = l.addInTwips(RuleSpec("Line1", 100, 500, 400), *c.Frame1);
        c.Option1 = l.add(OptionButtonSpec{
            .name = "Option1", .left = 6000, .top = 600, .width = 1000, .height = 255});
        c.Option2 = l.add(OptionButtonSpec{
            .name = "Option2", .left = 6000, .top = 900, .width = 1000, .height = 255});
        // The last argument is the tab index: Text2 has 0, Text3 1 and Text1 2, unlike the order
        // the boxes are added.
        c.Text1 = l.add(AnswerBoxSpec("Text1", 0, 3200, 700, 285, 2));
        c.Text2 = l.add(AnswerBoxSpec("Text2", 800, 3200, 700, 285, 0));
        c.Text3 = l.add(AnswerBoxSpec("Text3", 1600, 3200, 700, 285, 1));
        // Command1's handler increments newExercises, and newExerciseShownOnLoad makes the button
        // visible once the window loads.
        AddButtonColumn(
            l, {.place = {.left = 7000, .top = 0},
                .newExercise = {"Command1", [this] { ++newExercises; }, &c.Command1},
                .help = {"Command4", [] {}, &c.Command4},
                .ok = {"Command2", [] {}, &c.Command2},
                .give = {"Command3", [] {}, &c.Command3},
                .verdict = VerdictDesign::Two("Label19", "Label18", StoredColor(0x000000C0),
                                              &c.Label19, &c.Label18),
                .newExerciseShownOnLoad = true});
        // Enter follows this list order (Text2, Text3, Text1), and Judgement flags map to it too.
        // A cleared box gets a single space as its blank.
        UseAnswerBoxes({.boxes = {c.Text2, c.Text3, c.Text1}, .ok = c.Command2},
                       QStringLiteral(" "));
        // With these rules, opening a panel focuses its first-show button. Closing it hides
        // revealed controls, shows covers again and focuses Text2.
        WindowPanels panels(HelpPanelRules{
            .focusFirstShowOnOpen = true, .closeUndoesReveals = true, .focusOnClose = c.Text2});
        // One panel serves First and Third, so opening one kind and closing the other both act on
        // the same Picture1.
        panels.add({Kind::First, Kind::Third}, {.panel = c.Picture1,
                                                .revealed = {c.Solution},
                                                .covers = {c.Cover},
                                                .firstShow = c.Vis});
        panels.add({Kind::Second}, {.panel = c.Picture2});
        UseHelpPanels(std::move(panels));
    }
};

class ExerciseWindowTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        w.Show();
    }
    Sample w;
};

// Tab index 0 is Text2, so it takes the focus when the window is shown, and Tab walks to index 1
// (Text3) and then 2 (Text1).
TEST_F(ExerciseWindowTest, FirstFocusAndTabFollowTheStoredTabOrder) {
    EXPECT_TRUE(w.ui->Text2->HasFocus()) << "tab index 0 takes the focus on a visit";
    test::PressKey(w.ui->Text2->widget(), Qt::Key_Tab);
    EXPECT_TRUE(w.ui->Text3->HasFocus());
    test::PressKey(w.ui->Text3->widget(), Qt::Key_Tab);
    EXPECT_TRUE(w.ui->Text1->HasFocus());
}

// The typed comma is stored as a point, and Enter steps to the next box in the UseAnswerBoxes
// list. The flags false, true, true map in that list order, so only Text2 stays white.
TEST_F(ExerciseWindowTest, AnswerBoxesShareTheKeyRuleAndTheBlank) {
    w.ui->Text2->SetFocus();
    test::Type(*w.ui->Text2, "1,5\r");
    EXPECT_EQ(w.ui->Text2->Text(), "1.5");
    EXPECT_TRUE(w.ui->Text3->HasFocus()) << "Enter follows the window's order of boxes";
    w.Mark(Judgement{{false, true, true}});
    EXPECT_EQ(w.ui->Text2->BackColor(), BoxWhite());
    EXPECT_EQ(w.ui->Text3->BackColor(), MarkRed());
    EXPECT_EQ(w.ui->Text1->BackColor(), MarkRed());
    w.Clear();
    for (TextBox* box : w.AnswerBoxes()) {
        EXPECT_EQ(box->Text(), " ");
        EXPECT_EQ(box->BackColor(), BoxWhite());
    }
}

// By default the start timer makes the first exercise with the "&Ny opgave"
// handler, once per visit; a "&Ny opgave" stored hidden is shown as the window
// loads.
TEST_F(ExerciseWindowTest, StartTimerRunsNewExerciseOncePerVisit) {
    // The start timer fires the handler once and disables itself. Unloading and showing again
    // starts a fresh visit, whose firing counts a second exercise.
    EXPECT_TRUE(w.ui->Command1->Visible());
    EXPECT_EQ(w.StartTimer()->Name(), "Timer1");
    test::FireTimer(*w.StartTimer());
    EXPECT_EQ(w.newExercises, 1);
    EXPECT_FALSE(w.StartTimer()->Enabled());
    w.Unload();
    test::Settle();
    w.Show();
    EXPECT_TRUE(w.ui->Command1->Visible());
    test::FireTimer(*w.StartTimer());
    EXPECT_EQ(w.newExercises, 2);
}

// The column stands as stored: "&Ny opgave", "&Hjælp", "&OK", the verdict
// labels and "&Giv svaret", each in its slot, and the window's fields point at
// them.
TEST_F(ExerciseWindowTest, ButtonColumnIsAddedInStoredOrderIntoItsFields) {
    // Each field of the column points at its control, and the controls enumerate as new exercise,
    // help, OK, verdict, give. Help sits at top 600 and give at 2400, hidden.
    const ButtonColumn& column = w.Column();
    EXPECT_EQ(column.newExercise, w.ui->Command1);
    EXPECT_EQ(column.help, w.ui->Command4);
    EXPECT_EQ(column.ok, w.ui->Command2);
    EXPECT_EQ(column.give, w.ui->Command3);
    EXPECT_EQ(column.verdict.right(), w.ui->Label19);
    EXPECT_EQ(column.verdict.wrong(), w.ui->Label18);
    const auto& controls = w.EnumerateControls();
    const auto at = [&](const Control* c) {
        return std::find(controls.begin(), controls.end(), c) - controls.begin();
    };
    EXPECT_LT(at(column.newExercise), at(column.help));
    EXPECT_LT(at(column.help), at(column.ok));
    EXPECT_LT(at(column.ok), at(column.verdict.right()));
    EXPECT_LT(at(column.verdict.wrong()), at(column.give));
    EXPECT_EQ(column.help->Top(), 600);
    EXPECT_EQ(column.give->Top(), 2400);
    EXPECT_FALSE(column.give->Visible());
}

TEST_F(ExerciseWindowTest, VerdictLabelsStandInStoredOrderRightInFront) {
    const VerdictSlot& slot = w.Column().verdict;
    ASSERT_NE(slot.right(), nullptr);
    EXPECT_EQ(slot.right()->Caption(), "RIGTIGT");
    EXPECT_EQ(slot.wrong()->Caption(), "FORKERT");
    EXPECT_EQ(slot.wrong()->BackColor(), StoredColor(0x000000C0));
    const auto& controls = w.EnumerateControls();
    EXPECT_LT(std::find(controls.begin(), controls.end(), slot.right()),
              std::find(controls.begin(), controls.end(), slot.wrong()));
    // The slot holds the labels themselves, so repainting through a copy changes the label the
    // original slot names.
    VerdictSlot repainted = slot;
    repainted.PaintWrongMarkRed();
    EXPECT_EQ(slot.wrong()->BackColor(), MarkRed());
}

// Solution is shown and Cover hidden by hand, as a reveal would do, so Close can be seen undoing
// both.
TEST_F(ExerciseWindowTest, HelpPanelsOpenByKindAndCloseByTheWindowsRules) {
    w.Open(Kind::Third);
    EXPECT_TRUE(w.ui->Picture1->IsShowing()) << "one panel serves kinds 1 and 3";
    EXPECT_TRUE(w.ui->Vis->HasFocus());
    w.ui->Solution->setVisible(true);
    w.ui->Cover->setVisible(false);
    w.Close(Kind::First);
    EXPECT_FALSE(w.ui->Picture1->Visible());
    EXPECT_FALSE(w.ui->Solution->Visible());
    EXPECT_TRUE(w.ui->Cover->Visible());
    EXPECT_TRUE(w.ui->Text2->HasFocus());

    // ResetAll hides every open panel and its revealed controls; here both panels are open.
    w.Open(Kind::Second);
    w.Open(Kind::First);
    w.ui->Solution->setVisible(true);
    w.ResetAll();
    EXPECT_FALSE(w.ui->Picture1->Visible());
    EXPECT_FALSE(w.ui->Picture2->Visible());
    EXPECT_FALSE(w.ui->Solution->Visible());
}

// Index 2 exists even though it sits outside Frame1, and Find reaches an element by name and
// index.
TEST_F(ExerciseWindowTest, ControlArraysSpanContainersAndTwipPlacesReadInUnits) {
    ASSERT_TRUE(w.ui->Label5.contains(2));
    EXPECT_EQ(w.ui->Label5[0]->Left(), 500) << "stored in the frame's units";
    EXPECT_EQ(w.ui->Label5[1]->Left(), 3) << "stored in twips, read in units";
    EXPECT_EQ(w.ui->Label5[1]->Top(), 2);
    EXPECT_EQ(w.ui->Label5[1]->Width(), 2);
    EXPECT_EQ(w.ui->Label5[1]->twipRect().left(), 300);
    EXPECT_EQ(w.ui->Label5[2]->Left(), 6000) << "the window's twips";
    EXPECT_EQ(w.ui->Line1->X2(), 5);
    EXPECT_EQ(w.ui->Line1->Y1(), 2);
    EXPECT_EQ(w.Find<Label>(u"Label5", 1), w.ui->Label5[1]);
}

// Chosen is empty until a button is clicked, and the enum follows the list order, so Option2 is
// Side::Right. Reset clears the choice and restores the face colour after MarkRight's dark green.
TEST_F(ExerciseWindowTest, OptionAnswerResetsWithoutHandlersAndMarksTheRightOne) {
    enum class Side { Left, Right };
    OptionAnswer<Side> answer({w.ui->Option1, w.ui->Option2});
    EXPECT_EQ(answer.Chosen(), std::nullopt);
    test::Click(*w.ui->Option2);
    EXPECT_EQ(answer.Chosen(), Side::Right);
    EXPECT_EQ(answer.at(Side::Right), w.ui->Option2);
    answer.MarkRight(Side::Right);
    EXPECT_EQ(w.ui->Option2->BackColor(), DarkGreen());
    answer.Reset();
    EXPECT_EQ(answer.Chosen(), std::nullopt);
    EXPECT_EQ(w.ui->Option2->BackColor(), ButtonFace());
}

// MsgBox adds its text to the fixture's messages instead of opening a dialog.
TEST_F(ExerciseWindowTest, MessageBoxIsRecordedNotShown) {
    MsgBox(QStringLiteral("Du må ikke dividere med nul"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(), "Du må ikke dividere med nul");
}

// PanelButtonFont::Large, set on Vis, gives a bold 9.75-point font.
TEST_F(ExerciseWindowTest, LargePanelButtonsAreNineAndThreeQuarterPoints) {
    EXPECT_EQ(w.ui->Vis->FontSize(), 9.75f);
    EXPECT_TRUE(w.ui->Vis->Font().bold);
}

} // namespace
} // namespace nbx
