#pragma once

#include "exercise/answer_box.h"
#include "exercise/frame.h"
#include "exercise/judging.h"
#include "platform/form.h"

#include <memory>

namespace nbx {

// One straight-line exercise Y = aX + b: the kind, every drawn datum (all are
// drawn whatever the kind) and the keys rounded to hundredths.
struct StraightLineExercise {
    double exerciseKind = 0; // 1 two points, 2 slope and point, 3 slope and Y crossing,
                             // 4 slope and X crossing, 5 both crossings
    float pointX1 = 0, pointY1 = 0;
    float pointX2 = 0, pointY2 = 0;
    float givenSlope = 0;
    float yIntercept = 0;
    float xIntercept = 0;
    double answerSlope = 0;
    double answerIntercept = 0;
};

// Randomizes the generator from the clock, draws the kind once and then the seven data until
// the points differ and the X crossing is not 0 (and, unless the slope may be
// 0, the slope is not 0), and computes the keys. Only the first exercise of a
// visit lets the slope be 0.
enum class SlopeZero { Allowed, Redrawn };
[[nodiscard]] StraightLineExercise MakeStraightLineExercise(SlopeZero slopeZero);

// The statement and the two given lines.
struct StraightLineStatement {
    QString label1, label3, label4;
};
[[nodiscard]] StraightLineStatement StatementOf(const StraightLineExercise& exercise);

// Both boxes exact, in double precision: [slope box, intercept box].
[[nodiscard]] Judgement JudgeStraightLine(double typedSlope, double typedIntercept,
                                          const StraightLineExercise& exercise);

// The texts "&Giv svaret" writes: the slope, and the intercept with a "+" in
// front when it is not negative.
struct StraightLineAnswer {
    QString slope, intercept;
};
[[nodiscard]] StraightLineAnswer GivenAnswerOf(const StraightLineExercise& exercise);

// The straight-line window: the student types a and b of Y = aX + b.
class dlinie final : public Form {
public:
    dlinie();
    ~dlinie() override;

    struct Controls {
        // Help panel of kind 1, two points.
        PictureBox* Picture2;
        Label* Label13;
        LineShape* Line3;
        Label* Label14;
        LineShape* Line4;
        Label* Label15;
        Label* Label16;
        Label* Label17;
        LineShape* Line1;
        Label* Label18;
        CommandButton* Command5;
        PictureBox* Picture3;
        Label* Label19;
        Label* Label20;
        Label* Label21;
        LineShape* Line2;
        Label* Label28;
        Label* Label22;
        Label* Label23;
        Label* Label24;
        Label* Label25;
        CommandButton* Command6;
        Label* Label26;
        Label* Label27;
        CommandButton* Command7;
        // Help panel of kind 2, slope and a point.
        PictureBox* Picture4;
        Label* Label29;
        LineShape* Line5;
        Label* Label30;
        LineShape* Line6;
        Label* Label31;
        Label* Label32;
        Label* Label33;
        CommandButton* Command8;
        Label* Label34;
        Label* Label35;
        CommandButton* Command9;
        // Help panel of kind 3, slope and the Y crossing.
        PictureBox* Picture5;
        Label* Label36;
        CommandButton* Command10;
        // Help panel of kind 4, slope and the X crossing.
        PictureBox* Picture6;
        Label* Label37;
        LineShape* Line7;
        Label* Label38;
        LineShape* Line8;
        Label* Label39;
        Label* Label40;
        Label* Label41;
        Label* Label42;
        Label* Label43;
        CommandButton* Command11;
        PictureBox* Picture7;
        Label* Label44;
        Label* Label45;
        Label* Label46;
        Label* Label47;
        CommandButton* Command12;
        // Help panel of kind 5, both crossings.
        PictureBox* Picture8;
        Label* Label48;
        LineShape* Line9;
        Label* Label49;
        LineShape* Line10;
        Label* Label50;
        Label* Label51;
        Label* Label52;
        Label* Label53;
        Label* Label55;
        Label* Label54;
        LineShape* Line11;
        Label* Label56;
        Label* Label57;
        Label* Label58;
        Label* Label59;
        LineShape* Line12;
        Label* Label60;
        Label* Label61;
        CommandButton* Command13;
        PictureBox* Picture9;
        Label* Label62;
        Label* Label63;
        LineShape* Line13;
        Label* Label64;
        Label* Label65;
        CommandButton* Command14;
        // The exercise.
        Label* Label1;
        Label* Label3;
        Label* Label4;
        PictureBox* Picture1;
        Label* Label6;
        Label* Label7;
        Label* Label8;
        Label* Label9;
        Label* Label11;
        Label* Label12;
        Label* Label5;
        Label* Label10;
        TextBox* Text1;
        Label* Label2;
        TextBox* Text2;
        // The button column.
        CommandButton* Command1; // "&Ny opgave"
        CommandButton* Command4; // "&Hjælp"
        CommandButton* Command2; // "&OK"
        Label* Labelf;           // verdict
        CommandButton* Command3; // "&Giv svaret"
        Timer* Timer1;

        // Built from the controls above.
        ButtonColumn column;
        AnswerChain answerChain;
    };
    std::unique_ptr<Controls> ui;

    void Command1_Click();  // "&Ny opgave"
    void Command2_Click();  // "&OK"
    void Command3_Click();  // "&Giv svaret"
    void Command4_Click();  // "&Hjælp"
    void Command5_Click();  // "Vis": the slope of kind 1
    void Command6_Click();  // "Vis": b of kind 1
    void Command7_Click();  // "&Luk" kind 1
    void Command8_Click();  // "Vis" kind 2
    void Command9_Click();  // "&Luk" kind 2
    void Command10_Click(); // "&Luk" kind 3
    void Command11_Click(); // "Vis" kind 4
    void Command12_Click(); // "&Luk" kind 4
    void Command13_Click(); // "Vis" kind 5
    void Command14_Click(); // "&Luk" kind 5
    void Text1_KeyPress(int& keyAscii);
    void Text2_KeyPress(int& keyAscii);
    void Timer1_Timer();

    [[nodiscard]] const StraightLineExercise& Exercise() const { return exercise_; }

protected:
    void BuildControls(Layout& layout) override;
    void ReleaseControls() override;

private:
    // The steps "&Ny opgave" and the start timer share.
    void drawFixedParts();
    void poseExercise(SlopeZero slopeZero);

    StraightLineExercise exercise_;
};

} // namespace nbx
