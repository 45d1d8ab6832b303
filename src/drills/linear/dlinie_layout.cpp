// The stored layout of the straight-line window, in stored order: the first
// control lies in front, so the five help panels come before the plot they
// cover.

#include "drills/linear/dlinie.h"

#include "exercise/colors.h"
#include "exercise/help_panel.h"
#include "exercise/layout_specs.h"

namespace nbx {

namespace {

// Every help panel covers the plot from the same place.
PictureBoxSpec panelOverPlot(QString name) {
    // All five panels get the same four numbers, so they lie exactly on one another over the plot;
    // Command4_Click opens the one for the current kind, and being added before Picture1 puts it
    // in front of the plot.
    return HelpPanelSpec(std::move(name), 480, 120, 4695, 4455);
}

constexpr ColumnPlace kColumn{.left = 6480, .top = 2760};
constexpr auto kNarrow = PanelButtonWidth::Narrow;

} // namespace

// Adds the controls front to back in stored order and keeps in c only those the handlers use; the
// rest are added without keeping their pointers. The second argument of l.add is the container the
// control goes into: a panel, a solution box inside a panel, or the plot.
void dlinie::BuildWindow(Layout& l) {
    Controls& c = NewControls();

    // Kind 1: two points.
    c.Picture2 = l.add(panelOverPlot("Picture2"));
    // p is the current kind's panel and is reassigned at the start of each kind, so every control
    // added with p between two reassignments goes into that kind's panel.
    PictureBox* p = c.Picture2;
    l.add(PanelTextSpec("Label13", 360, 120, 1455, 255, kGeneralHeading), p);
    l.add(RuleSpec("Line3", 360, 1440, 360), p);
    l.add(PanelTextSpec("Label14", 2640, 120, 1335, 255, kCurrentHeading), p);
    l.add(RuleSpec("Line4", 2640, 3600, 360), p);
    l.add(PanelTextSpec("Label15", 840, 480, 3015, 255, "Find først hældningskoefficienten a"), p);
    l.add(PanelTextSpec("Label16", 360, 960, 375, 255, "a ="), p);
    l.add(PanelTextSpec("Label17", 720, 840, 495, 255, "y1 - y2"), p);
    l.add(RuleSpec("Line1", 720, 1200, 1050), p);
    l.add(PanelTextSpec("Label18", 720, 1080, 495, 255, "x1 - x2"), p);
    // Each panel button captures this and calls its handler, which is how the "Vis" and "&Luk"
    // buttons reach dlinie's methods; all of them use the narrow width.
    c.Command5 = l.add(
        PanelButtonSpec("Command5", kShowCaption, 1800, 840, kNarrow, [this] { Command5_Click(); }),
        p);
    // The kind-1 slope solution box: Command5_Click makes it visible, fills Label20 over Label21
    // with Line2 between them as the fraction, and Label28 with the result.
    c.Picture3 = l.add(SolutionBoxSpec("Picture3", 2520, 840, 2055, 975), p);
    l.add(PanelTextSpec("Label19", 120, 120, 375, 255, "a = "), c.Picture3);
    c.Label20 = l.add(PanelNumbersSpec("Label20", 480, 0), c.Picture3);
    c.Label21 = l.add(PanelNumbersSpec("Label21", 480, 240), c.Picture3);
    c.Line2 = l.add(RuleSpec("Line2", 480, 975, 210), c.Picture3);
    // Captions given as {} stay empty until a "Vis" handler fills them.
    c.Label28 = l.add(PanelTextSpec("Label28", 240, 600, 1695, 255, {}), c.Picture3);
    l.add(PanelTextSpec("Label22", 1560, 1920, 1215, 255, "Find derefter b"), p);
    l.add(PanelTextSpec("Label23", 480, 2280, 3735, 615,
                        "Her beytter vi, at alle punkter på linien skal 'passe' ind i "
                        "liniens ligning. Det gælder også punktet (x1,y1). Derfor får "
                        "vi at: "),
          p);
    l.add(PanelTextSpec("Label24", 240, 3120, 1335, 255, "y1 = a*x1 + b   =>"), p);
    l.add(PanelTextSpec("Label25", 240, 3480, 1095, 255, "b = y1 - a*x1"), p);
    c.Command6 = l.add(PanelButtonSpec("Command6", kShowCaption, 1800, 3120, kNarrow,
                                       [this] { Command6_Click(); }),
                       p);
    // Label26 and Label27 are stored hidden by turning visible off on their specs; Command6_Click
    // shows and fills them, and closing kind 1's panel hides them again through its revealed list.
    LabelSpec label26 = PanelTextSpec("Label26", 2400, 3120, 2175, 255, {});
    label26.visible = false;
    c.Label26 = l.add(label26, p);
    LabelSpec label27 = PanelTextSpec("Label27", 2400, 3480, 2295, 255, {});
    label27.visible = false;
    c.Label27 = l.add(label27, p);
    // Each "&Luk" button closes only its own kind's panel; Command1_Click calls all five of their
    // handlers to close whichever is open.
    c.Command7 = l.add(PanelButtonSpec("Command7", kCloseCaption, 1800, 3840, kNarrow,
                                       [this] { Command7_Click(); }),
                       p);

    // Kind 2: the slope and a point.
    c.Picture4 = l.add(panelOverPlot("Picture4"));
    p = c.Picture4;
    l.add(PanelTextSpec("Label29", 360, 840, 1335, 255, kGeneralHeading), p);
    l.add(RuleSpec("Line5", 360, 1440, 1080), p);
    l.add(PanelTextSpec("Label30", 2640, 840, 1095, 255, kCurrentHeading), p);
    l.add(RuleSpec("Line6", 2640, 3720, 1080), p);
    l.add(PanelTextSpec("Label31", 240, 1440, 4095, 495,
                        "Du kender hældningskoefficienten a. Bestem b ved at indsætte det "
                        "kendte punkt i den rette linies ligning."),
          p);
    l.add(PanelTextSpec("Label32", 240, 2400, 1455, 255, "y1 = a*x1 + b  =>"), p);
    l.add(PanelTextSpec("Label33", 240, 2760, 1455, 255, "b = y1 - a*x1"), p);
    c.Command8 = l.add(PanelButtonSpec("Command8", kShowCaption, 1920, 2520, kNarrow,
                                       [this] { Command8_Click(); }),
                       p);
    // Command8_Click shows and fills these two labels; they are in kind 2's revealed list, so
    // closing the panel hides them again.
    c.Label34 = l.add(PanelNumbersSpec("Label34", 2640, 2400, false), p);
    c.Label35 = l.add(PanelNumbersSpec("Label35", 2640, 2760, false), p);
    c.Command9 = l.add(PanelButtonSpec("Command9", kCloseCaption, 1920, 3240, kNarrow,
                                       [this] { Command9_Click(); }),
                       p);

    // Kind 3: the slope and the crossing with the Y axis; nothing to work out.
    c.Picture5 = l.add(panelOverPlot("Picture5"));
    p = c.Picture5;
    // Kind 3 has only text and a close button, since a and b are the given slope and Y crossing as
    // they stand; its entry has no revealed controls.
    l.add(PanelTextSpec("Label36", 120, 1320, 4455, 975,
                        "Denne komplicerede opgave går ud på at finde ud af at a = "
                        "hældningskoefficienten og b = skæringen med y-aksen.",
                        kPlain12Font),
          p);
    c.Command10 = l.add(PanelButtonSpec("Command10", kCloseCaption, 2040, 3240, kNarrow,
                                        [this] { Command10_Click(); }),
                        p);

    // Kind 4: the slope and the crossing with the X axis.
    c.Picture6 = l.add(panelOverPlot("Picture6"));
    p = c.Picture6;
    l.add(PanelTextSpec("Label37", 480, 240, 1215, 255, kGeneralHeading), p);
    l.add(RuleSpec("Line7", 480, 1560, 480), p);
    l.add(PanelTextSpec("Label38", 2760, 240, 1095, 255, kCurrentHeading), p);
    l.add(RuleSpec("Line8", 2760, 3720, 480), p);
    // One long caption, broken into lines by word wrap, which is turned on in the spec after it is
    // built.
    LabelSpec label39 = PanelTextSpec(
        "Label39", 480, 600, 3855, 975,
        "Du kender hældningskoefficienten a og skæringen med x - aksen,  X.                     "
        "                                       Når du kender skæringen med x-aksen kender du "
        "også et punkt, nemlig (X, 0), da y-værdien til liniens og x-aksens skæringspunkt er 0.");
    label39.wordWrap = true;
    l.add(label39, p);
    l.add(PanelTextSpec("Label40", 480, 1680, 3855, 615,
                        "Nu kender du altså hældningskoefficienten og et punkt. Derfor kan "
                        "du sætte de kendte værdier ind i liniens ligning, og løse den "
                        "mht. b."),
          p);
    l.add(PanelTextSpec("Label41", 720, 2520, 1215, 255, "Y = a*X + b    => "), p);
    l.add(PanelTextSpec("Label42", 720, 2880, 1215, 255, "0 = a*X + b    =>"), p);
    l.add(PanelTextSpec("Label43", 720, 3240, 1215, 255, "b = -a*X"), p);
    c.Command11 = l.add(PanelButtonSpec("Command11", kShowCaption, 2160, 2760, kNarrow,
                                        [this] { Command11_Click(); }),
                        p);
    // Command11_Click shows this box and fills its four labels top to bottom: the line through the
    // crossing, Y = 0 there, b solved, the result.
    c.Picture7 = l.add(SolutionBoxSpec("Picture7", 2760, 2400, 1575, 1695), p);
    c.Label44 = l.add(PanelNumbersSpec("Label44", 0, 120), c.Picture7);
    c.Label45 = l.add(PanelNumbersSpec("Label45", 0, 480), c.Picture7);
    c.Label46 = l.add(PanelNumbersSpec("Label46", 0, 840), c.Picture7);
    c.Label47 = l.add(PanelNumbersSpec("Label47", 120, 1200), c.Picture7);
    c.Command12 = l.add(PanelButtonSpec("Command12", kCloseCaption, 2160, 3840, kNarrow,
                                        [this] { Command12_Click(); }),
                        p);

    // Kind 5: both crossings.
    c.Picture8 = l.add(panelOverPlot("Picture8"));
    p = c.Picture8;
    l.add(PanelTextSpec("Label48", 600, 240, 1215, 255, kGeneralHeading), p);
    l.add(RuleSpec("Line9", 600, 1680, 480), p);
    l.add(PanelTextSpec("Label49", 2880, 240, 1095, 255, kCurrentHeading), p);
    l.add(RuleSpec("Line10", 2880, 3840, 480), p);
    l.add(PanelTextSpec("Label50", 480, 600, 3375, 375,
                        "b svarer til skæringen med y - aksen og er dermed allerede kendt."),
          p);
    l.add(PanelTextSpec("Label51", 360, 1080, 4095, 855,
                        "Vi kender udover b også to punkter, nemlig liniens "
                        "skæringspunkter med x -  og y - aksen. 1.-koordinatet til "
                        "skæringspunktet med y - aksen og 2. - koordinatet til "
                        "skæringspunktet med x - aksen er begge 0.   "),
          p);
    l.add(PanelTextSpec("Label52", 360, 1920, 3975, 495,
                        "Koordinatsættene til de to kendte punkter bliver dermed      I  "
                        "(0, y1), hvor y1 er skæringen med y - aksen    og      "),
          p);
    l.add(PanelTextSpec("Label53", 360, 2400, 3975, 255,
                        "   II  (x2, 0), hvor x2 er skæringen til x-aksen. "),
          p);
    l.add(PanelTextSpec("Label55", 360, 2880, 375, 255, "a ="), p);
    l.add(PanelTextSpec("Label54", 720, 2760, 495, 255, "y1 - y2"), p);
    l.add(RuleSpec("Line11", 720, 1200, 2970), p);
    l.add(PanelTextSpec("Label56", 720, 3000, 495, 255, "x1 - x2"), p);
    l.add(PanelTextSpec("Label57", 1440, 2880, 255, 255, "=>"), p);
    l.add(PanelTextSpec("Label58", 360, 3480, 375, 255, "a ="), p);
    l.add(PanelTextSpec("Label59", 720, 3360, 495, 255, "y1 - 0"), p);
    l.add(RuleSpec("Line12", 720, 1200, 3570), p);
    l.add(PanelTextSpec("Label60", 720, 3600, 495, 255, "0 - x2"), p);
    l.add(PanelTextSpec("Label61", 480, 3960, 1095, 255, "= -(y1/x2)"), p);
    c.Command13 = l.add(PanelButtonSpec("Command13", kShowCaption, 2040, 2760, kNarrow,
                                        [this] { Command13_Click(); }),
                        p);
    // Command13_Click shows this box and fills Label63 over Label64 with Line13 between them as
    // the fraction, then Label65 with the result.
    c.Picture9 = l.add(SolutionBoxSpec("Picture9", 2760, 2760, 2055, 1575), p);
    l.add(PanelTextSpec("Label62", 120, 720, 375, 255, "a ="), c.Picture9);
    c.Label63 = l.add(PanelTextSpec("Label63", 480, 600, 615, 255, {}), c.Picture9);
    l.add(RuleSpec("Line13", 480, 840, 810), c.Picture9);
    c.Label64 = l.add(PanelTextSpec("Label64", 480, 840, 615, 255, {}), c.Picture9);
    c.Label65 = l.add(PanelTextSpec("Label65", 240, 1200, 1455, 255, {}), c.Picture9);
    c.Command14 = l.add(PanelButtonSpec("Command14", kCloseCaption, 2040, 3720, kNarrow,
                                        [this] { Command14_Click(); }),
                        p);

    // The exercise: statement, plot and the answer row "Y = [a] X + [b]".
    LabelSpec label1 = TextLabelSpec("Label1", 5400, 120, 3735, 1215, {}, kBold975Font);
    label1.wordWrap = true;
    c.Label1 = l.add(label1);
    c.Label3 = l.add(TextLabelSpec("Label3", 5400, 1440, 3735, 495, {}, kBold975Font));
    c.Label4 = l.add(TextLabelSpec("Label4", 5400, 2040, 3735, 495, {}, kBold975Font));
    // The plot is added after all five panels so they lie in front of it; drawFixedParts draws
    // into it again after each clear.
    c.Picture1 = l.add(PictureBoxSpec{.name = "Picture1",
                                      .left = 480,
                                      .top = 360,
                                      .width = 4000,
                                      .height = 4000,
                                      .backColor = BoxWhite()});
    // Stored where the drawn frame puts them.
    c.Label6 = l.add(AxisNumberSpec("Label6", 2896, 2009, "5", Alignment::Right), c.Picture1);
    c.Label7 = l.add(AxisNumberSpec("Label7", 1773, 2857, "-5", Alignment::Right), c.Picture1);
    c.Label8 = l.add(AxisNumberSpec("Label8", 946, 2009, "-5", Alignment::Center), c.Picture1);
    c.Label9 = l.add(AxisNumberSpec("Label9", 1813, 926, "5", Alignment::Right), c.Picture1);
    l.add(TextLabelSpec("Label11", 2400, 120, 135, 255, "Y", kBoldFont));
    l.add(TextLabelSpec("Label12", 4560, 2280, 255, 255, "X", kBoldFont));
    l.add(TextLabelSpec("Label5", 840, 4800, 2655, 255, "Liniens ligning er:", kBold975Font));
    l.add(TextLabelSpec("Label10", 960, 5160, 375, 255, "Y ="));
    // Text1 takes the slope a and Text2 the intercept b; the fixed labels around them make the row
    // read Y = a X + b.
    c.Text1 = l.add(AnswerBoxSpec("Text1", 1440, 5160, 735, 285));
    l.add(TextLabelSpec("Label2", 2280, 5160, 375, 255, "X +"));
    c.Text2 = l.add(AnswerBoxSpec("Text2", 2760, 5160, 735, 285));

    // Connects the four column buttons to their handlers and stores them into c through the given
    // pointers; onStart runs Timer1_Timer, the only code that sets the plot's frame, and "&OK" is
    // stored hidden.
    AddButtonColumn(l, {.place = kColumn,
                        .newExercise = {"Command1", [this] { Command1_Click(); }, &c.Command1},
                        .help = {"Command4", [this] { Command4_Click(); }, &c.Command4},
                        .ok = {"Command2", [this] { Command2_Click(); }, &c.Command2},
                        .give = {"Command3", [this] { Command3_Click(); }, &c.Command3},
                        .verdict = VerdictDesign::One("Labelf"),
                        .okStoredHidden = true,
                        .onStart = [this] { Timer1_Timer(); }});
    // Text1 is listed before Text2, the order in which Command2_Click treats typed[0] as the slope
    // and typed[1] as the intercept.
    UseAnswerBoxes(AnswerChain{.boxes = {c.Text1, c.Text2}, .ok = c.Command2});
    // "&Luk" hides the panel and puts its current solution out of sight
    // again; neither "&Hjælp" nor "&Luk" moves the focus.
    WindowPanels panels(HelpPanelRules{.closeUndoesReveals = true});
    using K = StraightLineKind;
    // Each of the five kinds gets exactly one entry, so Command4_Click finds a panel for any
    // exercise; a control a "Vis" handler shows must be in its kind's revealed list, or "&Luk" and
    // "&Ny opgave" leave it visible into the next exercise.
    panels.add({K::TwoPoints},
               {.panel = c.Picture2, .revealed = {c.Picture3, c.Label26, c.Label27}});
    panels.add({K::SlopeAndPoint}, {.panel = c.Picture4, .revealed = {c.Label34, c.Label35}});
    // Nothing is revealed in kind 3, so its entry has only the panel.
    panels.add({K::SlopeAndYCrossing}, {.panel = c.Picture5});
    panels.add({K::SlopeAndXCrossing}, {.panel = c.Picture6, .revealed = {c.Picture7}});
    panels.add({K::BothCrossings}, {.panel = c.Picture8, .revealed = {c.Picture9}});
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
