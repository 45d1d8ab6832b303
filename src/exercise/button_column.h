#pragma once

// The frame every exercise window is built on: the button column with its
// result slot, the verdict label(s) and the states the column shows.

#include "exercise/judging.h"
#include "platform/buttons.h"
#include "platform/color.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/timer.h"

#include <functional>
#include <optional>

namespace nbx {

inline const QString kRightText = QStringLiteral("RIGTIGT");
inline const QString kWrongText = QStringLiteral("FORKERT");

// The roles in the column, each fixed by its caption.
enum class ColumnRole { NewExercise, Help, Judge, Result, Give };

// From the top: "&Ny opgave", "&Hjælp", "&OK", result, "&Giv svaret"; two
// windows put "&OK" before "&Hjælp".
enum class ColumnOrder { HelpBeforeOk, OkBeforeHelp };

// The button faces a window stores: &H00C0C0C0& on all but "&Hjælp"; on all
// five in one window; on none in another.
enum class ColumnFaces { GreyButHelp, AllGrey, AllDefault };

// Where a window's column stands: the Left of all five, the Top of the first;
// the others follow 600 twips apart.
struct ColumnPlace {
    float left = 0, top = 0;
    float width = 1455;
    ColumnOrder order = ColumnOrder::HelpBeforeOk;
    ColumnFaces faces = ColumnFaces::GreyButHelp;
};

[[nodiscard]] QString ColumnCaption(ColumnRole role);
[[nodiscard]] float ColumnTop(const ColumnPlace& place, ColumnRole role);

// A column button as stored: its role's caption, place and size, bold 9.75 pt,
// the window's face. "&Giv svaret" is stored hidden; whether "&OK" is, the
// window says.
[[nodiscard]] CommandButtonSpec ColumnButtonSpec(const ColumnPlace& place, ColumnRole role,
                                                 QString name, std::function<void()> onClick,
                                                 bool visible = true);

// The start timer every exercise window holds: 1 ms, enabled as the window is
// created, so it makes the first exercise once per visit.
[[nodiscard]] TimerSpec StartTimerSpec(QString name, std::function<void()> onTick);

// A verdict label in the result slot: bold 13.5 pt, centred, stored hidden.
[[nodiscard]] LabelSpec VerdictLabelSpec(const ColumnPlace& place, QString name,
                                         QString caption = {}, QColor backColor = ButtonFace());

// The result slot: one label whose caption and colour are set when judging,
// or two stored labels ("RIGTIGT" stored before "FORKERT", so in front of it)
// of which one is shown.
class VerdictSlot {
public:
    VerdictSlot() = default;
    static VerdictSlot OneLabel(Label& label);
    static VerdictSlot TwoLabels(Label& right, Label& wrong);

    // One label: "RIGTIGT" on DarkGreen or "FORKERT" on MarkRed, made visible.
    // Two labels: the label of the verdict is made visible (a "FORKERT" left
    // visible lies behind "RIGTIGT").
    void Show(Verdict verdict);
    void Hide();
    // What the student sees in the slot.
    [[nodiscard]] std::optional<Verdict> Seen() const;

    // "FORKERT" of a two-label slot repainted MarkRed, as the start timers of
    // the windows whose stored red is darker do.
    void PaintWrongMarkRed();

    [[nodiscard]] Label* one() const { return one_; }
    [[nodiscard]] Label* right() const { return right_; }
    [[nodiscard]] Label* wrong() const { return wrong_; }

private:
    Label* one_ = nullptr;
    Label* right_ = nullptr;
    Label* wrong_ = nullptr;
};

// The result slot's labels, added in stored order. Two labels: "RIGTIGT" on
// green first (so it lies in front), then "FORKERT" in its stored red. One
// label: its stored caption, set when judging. A "RIGTIGT" stored as an
// element of a control array keeps its index.
[[nodiscard]] VerdictSlot AddVerdictLabels(Layout& layout, const ColumnPlace& place,
                                           QString rightName, QString wrongName, QColor wrongStored,
                                           int rightIndex = -1);
[[nodiscard]] VerdictSlot AddVerdictLabel(Layout& layout, const ColumnPlace& place, QString name,
                                          QString storedCaption = {});

// The column of a window as stored, for AddButtonColumn (exercise_window.h).
struct ColumnButtonDesign {
    QString name;
    std::function<void()> onClick;
    CommandButton** into = nullptr; // the window's field for it, if its code touches it
    int tabIndex = -1;              // where the window stores its place in the tab order
};
struct VerdictDesign {
    // One label, its caption set when judging.
    static VerdictDesign One(QString name, QString storedCaption = {}, Label** into = nullptr);
    // "RIGTIGT" and "FORKERT", FORKERT in its stored colour.
    static VerdictDesign Two(QString right, QString wrong, QColor wrongStored,
                             Label** rightInto = nullptr, Label** wrongInto = nullptr);
    bool two = false;
    QString name, storedCaption; // one label
    QString right, wrong;        // two labels
    int rightIndex = -1;         // "RIGTIGT" as an element of a label array
    QColor wrongStored;
    Label** into = nullptr;
    Label** rightInto = nullptr;
    Label** wrongInto = nullptr;
};
struct ColumnDesign {
    ColumnPlace place;
    ColumnButtonDesign newExercise, help, ok, give;
    VerdictDesign verdict;
    // Stored hidden, "&Ny opgave" is shown as the window loads.
    bool newExerciseShownOnLoad = false;
    // "&OK" stored hidden (shown by "&Ny opgave" or the student's choice).
    bool okStoredHidden = false;
    QString startTimer = QStringLiteral("Timer1");
    // The start timer's handler; by default the first exercise is "&Ny opgave".
    std::function<void()> onStart;
};

// What the column shows, after "&Ny opgave", a wrong or right "&OK", or
// "&Giv svaret". In the windows where the student first chooses among option
// buttons, "&Ny opgave" leaves the column awaiting that choice ("&OK" hidden,
// as after a given answer) and the choice poses the exercise.
enum class FrameState { AwaitingChoice, Posed, Wrong, Right, Given };

struct ButtonColumn {
    CommandButton* newExercise = nullptr;
    CommandButton* help = nullptr;
    CommandButton* ok = nullptr;
    VerdictSlot verdict;
    CommandButton* give = nullptr;

    // Sets "&OK", the verdict and "&Giv svaret" as the state shows them:
    // posed: OK shown, verdict and give hidden; wrong: "FORKERT", give shown,
    // OK left shown; right: "RIGTIGT", OK and give hidden; given and awaiting
    // a choice: OK, verdict and give hidden.
    void Enter(FrameState state);
    // The state as the student reads it from the column (awaiting a choice
    // reads as given: the column shows the same).
    [[nodiscard]] FrameState Seen() const;
};

} // namespace nbx
