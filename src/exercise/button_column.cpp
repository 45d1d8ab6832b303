/*
 * Lays out the column a window is built on and tracks what it shows. Each role has a fixed slot:
 * the slot index times 600 twips below the column's top gives a control's Top, and each control is
 * 495 high. "&Hjælp" and "&OK" swap slots with the window's order. VerdictSlot holds either one
 * label, recoloured and recaptioned when judging, or a stored "RIGTIGT"/"FORKERT" pair of which
 * one is shown. ButtonColumn::Enter sets the buttons and the verdict for a state, and Seen reads
 * the state back from what is visible.
 */
#include "exercise/button_column.h"

#include "exercise/colors.h"
#include "platform/color.h"

namespace nbx {

namespace {
// The step from one slot's Top to the next; 600 less the 495 height leaves a 105-twip gap between
// controls.
constexpr float kSlotPitch = 600;
constexpr float kSlotHeight = 495;

// For example, with place.top = 120 and OkBeforeHelp, "&Hjælp" takes slot 2, so ColumnTop gives
// 120 + 2 × 600 = 1320.
int slotOf(ColumnOrder order, ColumnRole role) {
    switch (role) {
    case ColumnRole::NewExercise:
        return 0;
    case ColumnRole::Help:
        return order == ColumnOrder::HelpBeforeOk ? 1 : 2;
    case ColumnRole::Judge:
        return order == ColumnOrder::HelpBeforeOk ? 2 : 1;
    case ColumnRole::Result:
        return 3;
    case ColumnRole::Give:
        return 4;
    }
    // Reached only by a value outside the listed roles, which then shares the first slot.
    return 0;
}

FontSpec columnFont(float size) {
    return FontSpec{.name = kSansSerif, .size = size, .bold = true};
}
} // namespace

QString ColumnCaption(ColumnRole role) {
    switch (role) {
    case ColumnRole::NewExercise:
        return QStringLiteral("&Ny opgave");
    case ColumnRole::Help:
        return QStringLiteral("&Hjælp");
    case ColumnRole::Judge:
        return QStringLiteral("&OK");
    case ColumnRole::Give:
        return QStringLiteral("&Giv svaret");
    // The result slot holds labels, not a button, so its caption is empty.
    case ColumnRole::Result:
        break;
    }
    return {};
}

float ColumnTop(const ColumnPlace& place, ColumnRole role) {
    return place.top + kSlotPitch * static_cast<float>(slotOf(place.order, role));
}

namespace {
// Grey is the stored &H00C0C0C0; AllDefault, and "&Hjælp" under GreyButHelp, get the platform's
// button face.
QColor columnFace(ColumnFaces faces, ColumnRole role) {
    const bool grey = faces == ColumnFaces::AllGrey ||
                      (faces == ColumnFaces::GreyButHelp && role != ColumnRole::Help);
    return grey ? StoredColor(0x00C0C0C0) : ButtonFace();
}
} // namespace

// An interval of 1 makes the timer fire almost at once after the window is created.
TimerSpec StartTimerSpec(QString name, std::function<void()> onTick) {
    return TimerSpec{.name = std::move(name), .interval = 1, .onTimer = std::move(onTick)};
}

CommandButtonSpec ColumnButtonSpec(const ColumnPlace& place, ColumnRole role, QString name,
                                   std::function<void()> onClick, bool visible) {
    // "&Giv svaret" is hidden whatever `visible` says; Enter shows it only after a wrong
    // judgement.
    return CommandButtonSpec{
        .name = std::move(name),
        .left = place.left,
        .top = ColumnTop(place, role),
        .width = place.width,
        .height = kSlotHeight,
        .caption = ColumnCaption(role),
        .font = columnFont(9.75f),
        .backColor = columnFace(place.faces, role),
        .visible = role == ColumnRole::Give ? false : visible,
        .onClick = std::move(onClick),
    };
}

LabelSpec VerdictLabelSpec(const ColumnPlace& place, QString name, QString caption,
                           QColor backColor) {
    return LabelSpec{
        .name = std::move(name),
        .left = place.left,
        .top = ColumnTop(place, ColumnRole::Result),
        .width = place.width,
        .height = kSlotHeight,
        .caption = std::move(caption),
        .font = columnFont(13.5f),
        .backColor = backColor,
        .alignment = Alignment::Center,
        .visible = false,
    };
}

VerdictSlot AddVerdictLabels(Layout& layout, const ColumnPlace& place, QString rightName,
                             QString wrongName, QColor wrongStored, int rightIndex) {
    // "RIGTIGT" is added before "FORKERT" so that it lies in front when both are visible.
    LabelSpec rightSpec =
        VerdictLabelSpec(place, std::move(rightName), kRightText, StoredColor(0x00008000));
    rightSpec.index = rightIndex;
    Label* right = layout.add(rightSpec);
    Label* wrong =
        layout.add(VerdictLabelSpec(place, std::move(wrongName), kWrongText, wrongStored));
    return VerdictSlot::TwoLabels(*right, *wrong);
}

VerdictSlot AddVerdictLabel(Layout& layout, const ColumnPlace& place, QString name,
                            QString storedCaption) {
    return VerdictSlot::OneLabel(
        *layout.add(VerdictLabelSpec(place, std::move(name), std::move(storedCaption))));
}

// Only one_ is set, which tells Show, Seen and Hide to treat the slot as a single label.
VerdictSlot VerdictSlot::OneLabel(Label& label) {
    VerdictSlot slot;
    slot.one_ = &label;
    return slot;
}

VerdictSlot VerdictSlot::TwoLabels(Label& right, Label& wrong) {
    VerdictSlot slot;
    slot.right_ = &right;
    slot.wrong_ = &wrong;
    return slot;
}

// A slot with neither form set, as a default-constructed one, shows nothing.
void VerdictSlot::Show(Verdict verdict) {
    if (one_) {
        const bool right = verdict == Verdict::Right;
        one_->setBackColor(right ? DarkGreen() : MarkRed());
        one_->setCaption(right ? kRightText : kWrongText);
        one_->setVisible(true);
    } else if (right_ && wrong_) {
        (verdict == Verdict::Right ? right_ : wrong_)->setVisible(true);
    }
}

void VerdictSlot::Hide() {
    for (Label* label : {one_, right_, wrong_})
        if (label)
            label->setVisible(false);
}

// The one-label form is read back through its caption, which Show sets to kRightText or
// kWrongText. In the pair, "RIGTIGT" is checked first because a "FORKERT" left visible lies behind
// it.
std::optional<Verdict> VerdictSlot::Seen() const {
    if (one_) {
        if (!one_->Visible())
            return std::nullopt;
        return one_->Caption() == kRightText ? Verdict::Right : Verdict::Wrong;
    }
    if (right_ && right_->Visible())
        return Verdict::Right;
    if (wrong_ && wrong_->Visible())
        return Verdict::Wrong;
    return std::nullopt;
}

// Does nothing for a one-label slot, whose colour Show sets anyway.
void VerdictSlot::PaintWrongMarkRed() {
    if (wrong_)
        wrong_->setBackColor(MarkRed());
}

VerdictDesign VerdictDesign::One(QString name, QString storedCaption, Label** into) {
    return VerdictDesign{
        .name = std::move(name), .storedCaption = std::move(storedCaption), .into = into};
}

VerdictDesign VerdictDesign::Two(QString right, QString wrong, QColor wrongStored,
                                 Label** rightInto, Label** wrongInto) {
    return VerdictDesign{.two = true,
                         .right = std::move(right),
                         .wrong = std::move(wrong),
                         .wrongStored = wrongStored,
                         .rightInto = rightInto,
                         .wrongInto = wrongInto};
}

// Wrong leaves "&OK" as it was, so the student can judge again.
void ButtonColumn::Enter(FrameState state) {
    switch (state) {
    case FrameState::Posed:
        ok->setVisible(true);
        give->setVisible(false);
        verdict.Hide();
        break;
    case FrameState::Wrong:
        verdict.Show(Verdict::Wrong);
        give->setVisible(true);
        break;
    case FrameState::Right:
        verdict.Show(Verdict::Right);
        ok->setVisible(false);
        give->setVisible(false);
        break;
    case FrameState::Given:
    case FrameState::AwaitingChoice:
        ok->setVisible(false);
        verdict.Hide();
        give->setVisible(false);
        break;
    }
}

// A column awaiting a choice hides "&OK" and the verdict just as a given answer does, so it reads
// as Given.
FrameState ButtonColumn::Seen() const {
    if (const auto shown = verdict.Seen())
        return *shown == Verdict::Right ? FrameState::Right : FrameState::Wrong;
    return ok->Visible() ? FrameState::Posed : FrameState::Given;
}

} // namespace nbx
