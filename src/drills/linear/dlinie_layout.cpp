// The stored layout of the straight-line window, in stored order: the first
// control lies in front, so the five help panels come before the plot they
// cover.

#include "drills/linear/dlinie.h"

#include "exercise/colors.h"
#include "exercise/help_panel.h"

namespace nbx {

namespace {

const FontSpec kPlain{};
const FontSpec kBold{.bold = true};
const FontSpec kBold975{.size = 9.75f, .bold = true};
const FontSpec kPlain12{.size = 12};

// A label on a white help panel. It paints no background of its own, so the
// underlines and fraction bars that cross it and the neighbours it overlaps by
// a few twips stay visible.
LabelSpec panelText(QString name, float left, float top, float width, float height, QString caption,
                    FontSpec font = kPlain) {
    return LabelSpec{.name = std::move(name),
                     .left = left,
                     .top = top,
                     .width = width,
                     .height = height,
                     .caption = std::move(caption),
                     .font = font,
                     .backColor = BoxWhite(),
                     .transparent = true};
}

// A label of the worked solution that sizes itself to the numbers written into it.
LabelSpec panelNumbers(QString name, float left, float top, bool visible = true) {
    return LabelSpec{.name = std::move(name),
                     .left = left,
                     .top = top,
                     .height = 255,
                     .backColor = BoxWhite(),
                     .autoSize = true,
                     .transparent = true,
                     .visible = visible};
}

// A heading's underline, or a stored fraction bar.
LineShapeSpec rule(QString name, float x1, float x2, float y) {
    return LineShapeSpec{.name = std::move(name), .x1 = x1, .y1 = y, .x2 = x2, .y2 = y};
}

// A label on the window itself.
LabelSpec windowText(QString name, float left, float top, float width, float height,
                     QString caption, FontSpec font = kPlain) {
    return LabelSpec{.name = std::move(name),
                     .left = left,
                     .top = top,
                     .width = width,
                     .height = height,
                     .caption = std::move(caption),
                     .font = font};
}

// An axis number inside the plot: on white, sized to its text, placed when
// the plot is drawn.
LabelSpec axisNumber(QString name, float left, float top, QString caption, Alignment alignment) {
    return LabelSpec{.name = std::move(name),
                     .left = left,
                     .top = top,
                     .caption = std::move(caption),
                     .backColor = BoxWhite(),
                     .alignment = alignment,
                     .autoSize = true};
}

// Every help panel covers the plot from the same place.
PictureBoxSpec panelOverPlot(QString name) {
    return HelpPanel(std::move(name), 480, 120, 4695, 4455);
}

constexpr ColumnPlace kColumn{.left = 6480, .top = 2760};
constexpr auto kNarrow = PanelButtonWidth::Narrow;

} // namespace

void dlinie::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    Controls& c = *ui;

    // Kind 1: two points.
    c.Picture2 = l.add(panelOverPlot("Picture2"));
    PictureBox* p = c.Picture2;
    c.Label13 = l.add(panelText("Label13", 360, 120, 1455, 255, kGeneralHeading), p);
    c.Line3 = l.add(rule("Line3", 360, 1440, 360), p);
    c.Label14 = l.add(panelText("Label14", 2640, 120, 1335, 255, kCurrentHeading), p);
    c.Line4 = l.add(rule("Line4", 2640, 3600, 360), p);
    c.Label15 =
        l.add(panelText("Label15", 840, 480, 3015, 255, "Find først hældningskoefficienten a"), p);
    c.Label16 = l.add(panelText("Label16", 360, 960, 375, 255, "a ="), p);
    c.Label17 = l.add(panelText("Label17", 720, 840, 495, 255, "y1 - y2"), p);
    c.Line1 = l.add(rule("Line1", 720, 1200, 1050), p);
    c.Label18 = l.add(panelText("Label18", 720, 1080, 495, 255, "x1 - x2"), p);
    c.Command5 = l.add(
        PanelButton("Command5", kShowCaption, 1800, 840, kNarrow, [this] { Command5_Click(); }), p);
    c.Picture3 = l.add(SolutionBox("Picture3", 2520, 840, 2055, 975), p);
    c.Label19 = l.add(panelText("Label19", 120, 120, 375, 255, "a = "), c.Picture3);
    c.Label20 = l.add(panelNumbers("Label20", 480, 0), c.Picture3);
    c.Label21 = l.add(panelNumbers("Label21", 480, 240), c.Picture3);
    c.Line2 = l.add(rule("Line2", 480, 975, 210), c.Picture3);
    c.Label28 = l.add(panelText("Label28", 240, 600, 1695, 255, {}), c.Picture3);
    c.Label22 = l.add(panelText("Label22", 1560, 1920, 1215, 255, "Find derefter b"), p);
    c.Label23 = l.add(panelText("Label23", 480, 2280, 3735, 615,
                                "Her beytter vi, at alle punkter på linien skal 'passe' ind i "
                                "liniens ligning. Det gælder også punktet (x1,y1). Derfor får "
                                "vi at: "),
                      p);
    c.Label24 = l.add(panelText("Label24", 240, 3120, 1335, 255, "y1 = a*x1 + b   =>"), p);
    c.Label25 = l.add(panelText("Label25", 240, 3480, 1095, 255, "b = y1 - a*x1"), p);
    c.Command6 = l.add(
        PanelButton("Command6", kShowCaption, 1800, 3120, kNarrow, [this] { Command6_Click(); }),
        p);
    LabelSpec label26 = panelText("Label26", 2400, 3120, 2175, 255, {});
    label26.visible = false;
    c.Label26 = l.add(label26, p);
    LabelSpec label27 = panelText("Label27", 2400, 3480, 2295, 255, {});
    label27.visible = false;
    c.Label27 = l.add(label27, p);
    c.Command7 = l.add(
        PanelButton("Command7", kCloseCaption, 1800, 3840, kNarrow, [this] { Command7_Click(); }),
        p);

    // Kind 2: the slope and a point.
    c.Picture4 = l.add(panelOverPlot("Picture4"));
    p = c.Picture4;
    c.Label29 = l.add(panelText("Label29", 360, 840, 1335, 255, kGeneralHeading), p);
    c.Line5 = l.add(rule("Line5", 360, 1440, 1080), p);
    c.Label30 = l.add(panelText("Label30", 2640, 840, 1095, 255, kCurrentHeading), p);
    c.Line6 = l.add(rule("Line6", 2640, 3720, 1080), p);
    c.Label31 = l.add(panelText("Label31", 240, 1440, 4095, 495,
                                "Du kender hældningskoefficienten a. Bestem b ved at indsætte det "
                                "kendte punkt i den rette linies ligning."),
                      p);
    c.Label32 = l.add(panelText("Label32", 240, 2400, 1455, 255, "y1 = a*x1 + b  =>"), p);
    c.Label33 = l.add(panelText("Label33", 240, 2760, 1455, 255, "b = y1 - a*x1"), p);
    c.Command8 = l.add(
        PanelButton("Command8", kShowCaption, 1920, 2520, kNarrow, [this] { Command8_Click(); }),
        p);
    c.Label34 = l.add(panelNumbers("Label34", 2640, 2400, false), p);
    c.Label35 = l.add(panelNumbers("Label35", 2640, 2760, false), p);
    c.Command9 = l.add(
        PanelButton("Command9", kCloseCaption, 1920, 3240, kNarrow, [this] { Command9_Click(); }),
        p);

    // Kind 3: the slope and the crossing with the Y axis; nothing to work out.
    c.Picture5 = l.add(panelOverPlot("Picture5"));
    p = c.Picture5;
    c.Label36 = l.add(panelText("Label36", 120, 1320, 4455, 975,
                                "Denne komplicerede opgave går ud på at finde ud af at a = "
                                "hældningskoefficienten og b = skæringen med y-aksen.",
                                kPlain12),
                      p);
    c.Command10 = l.add(
        PanelButton("Command10", kCloseCaption, 2040, 3240, kNarrow, [this] { Command10_Click(); }),
        p);

    // Kind 4: the slope and the crossing with the X axis.
    c.Picture6 = l.add(panelOverPlot("Picture6"));
    p = c.Picture6;
    c.Label37 = l.add(panelText("Label37", 480, 240, 1215, 255, kGeneralHeading), p);
    c.Line7 = l.add(rule("Line7", 480, 1560, 480), p);
    c.Label38 = l.add(panelText("Label38", 2760, 240, 1095, 255, kCurrentHeading), p);
    c.Line8 = l.add(rule("Line8", 2760, 3720, 480), p);
    LabelSpec label39 = panelText(
        "Label39", 480, 600, 3855, 975,
        "Du kender hældningskoefficienten a og skæringen med x - aksen,  X.                     "
        "                                       Når du kender skæringen med x-aksen kender du "
        "også et punkt, nemlig (X, 0), da y-værdien til liniens og x-aksens skæringspunkt er 0.");
    label39.wordWrap = true;
    c.Label39 = l.add(label39, p);
    c.Label40 = l.add(panelText("Label40", 480, 1680, 3855, 615,
                                "Nu kender du altså hældningskoefficienten og et punkt. Derfor kan "
                                "du sætte de kendte værdier ind i liniens ligning, og løse den "
                                "mht. b."),
                      p);
    c.Label41 = l.add(panelText("Label41", 720, 2520, 1215, 255, "Y = a*X + b    => "), p);
    c.Label42 = l.add(panelText("Label42", 720, 2880, 1215, 255, "0 = a*X + b    =>"), p);
    c.Label43 = l.add(panelText("Label43", 720, 3240, 1215, 255, "b = -a*X"), p);
    c.Command11 = l.add(
        PanelButton("Command11", kShowCaption, 2160, 2760, kNarrow, [this] { Command11_Click(); }),
        p);
    c.Picture7 = l.add(SolutionBox("Picture7", 2760, 2400, 1575, 1695), p);
    c.Label44 = l.add(panelNumbers("Label44", 0, 120), c.Picture7);
    c.Label45 = l.add(panelNumbers("Label45", 0, 480), c.Picture7);
    c.Label46 = l.add(panelNumbers("Label46", 0, 840), c.Picture7);
    c.Label47 = l.add(panelNumbers("Label47", 120, 1200), c.Picture7);
    c.Command12 = l.add(
        PanelButton("Command12", kCloseCaption, 2160, 3840, kNarrow, [this] { Command12_Click(); }),
        p);

    // Kind 5: both crossings.
    c.Picture8 = l.add(panelOverPlot("Picture8"));
    p = c.Picture8;
    c.Label48 = l.add(panelText("Label48", 600, 240, 1215, 255, kGeneralHeading), p);
    c.Line9 = l.add(rule("Line9", 600, 1680, 480), p);
    c.Label49 = l.add(panelText("Label49", 2880, 240, 1095, 255, kCurrentHeading), p);
    c.Line10 = l.add(rule("Line10", 2880, 3840, 480), p);
    c.Label50 =
        l.add(panelText("Label50", 480, 600, 3375, 375,
                        "b svarer til skæringen med y - aksen og er dermed allerede kendt."),
              p);
    c.Label51 = l.add(panelText("Label51", 360, 1080, 4095, 855,
                                "Vi kender udover b også to punkter, nemlig liniens "
                                "skæringspunkter med x -  og y - aksen. 1.-koordinatet til "
                                "skæringspunktet med y - aksen og 2. - koordinatet til "
                                "skæringspunktet med x - aksen er begge 0.   "),
                      p);
    c.Label52 = l.add(panelText("Label52", 360, 1920, 3975, 495,
                                "Koordinatsættene til de to kendte punkter bliver dermed      I  "
                                "(0, y1), hvor y1 er skæringen med y - aksen    og      "),
                      p);
    c.Label53 = l.add(panelText("Label53", 360, 2400, 3975, 255,
                                "   II  (x2, 0), hvor x2 er skæringen til x-aksen. "),
                      p);
    c.Label55 = l.add(panelText("Label55", 360, 2880, 375, 255, "a ="), p);
    c.Label54 = l.add(panelText("Label54", 720, 2760, 495, 255, "y1 - y2"), p);
    c.Line11 = l.add(rule("Line11", 720, 1200, 2970), p);
    c.Label56 = l.add(panelText("Label56", 720, 3000, 495, 255, "x1 - x2"), p);
    c.Label57 = l.add(panelText("Label57", 1440, 2880, 255, 255, "=>"), p);
    c.Label58 = l.add(panelText("Label58", 360, 3480, 375, 255, "a ="), p);
    c.Label59 = l.add(panelText("Label59", 720, 3360, 495, 255, "y1 - 0"), p);
    c.Line12 = l.add(rule("Line12", 720, 1200, 3570), p);
    c.Label60 = l.add(panelText("Label60", 720, 3600, 495, 255, "0 - x2"), p);
    c.Label61 = l.add(panelText("Label61", 480, 3960, 1095, 255, "= -(y1/x2)"), p);
    c.Command13 = l.add(
        PanelButton("Command13", kShowCaption, 2040, 2760, kNarrow, [this] { Command13_Click(); }),
        p);
    c.Picture9 = l.add(SolutionBox("Picture9", 2760, 2760, 2055, 1575), p);
    c.Label62 = l.add(panelText("Label62", 120, 720, 375, 255, "a ="), c.Picture9);
    c.Label63 = l.add(panelText("Label63", 480, 600, 615, 255, {}), c.Picture9);
    c.Line13 = l.add(rule("Line13", 480, 840, 810), c.Picture9);
    c.Label64 = l.add(panelText("Label64", 480, 840, 615, 255, {}), c.Picture9);
    c.Label65 = l.add(panelText("Label65", 240, 1200, 1455, 255, {}), c.Picture9);
    c.Command14 = l.add(
        PanelButton("Command14", kCloseCaption, 2040, 3720, kNarrow, [this] { Command14_Click(); }),
        p);

    // The exercise: statement, plot and the answer row "Y = [a] X + [b]".
    LabelSpec label1 = windowText("Label1", 5400, 120, 3735, 1215, {}, kBold975);
    label1.wordWrap = true;
    c.Label1 = l.add(label1);
    c.Label3 = l.add(windowText("Label3", 5400, 1440, 3735, 495, {}, kBold975));
    c.Label4 = l.add(windowText("Label4", 5400, 2040, 3735, 495, {}, kBold975));
    c.Picture1 = l.add(PictureBoxSpec{.name = "Picture1",
                                      .left = 480,
                                      .top = 360,
                                      .width = 4000,
                                      .height = 4000,
                                      .backColor = BoxWhite()});
    // Stored where the drawn frame puts them.
    c.Label6 = l.add(axisNumber("Label6", 2896, 2009, "5", Alignment::Right), c.Picture1);
    c.Label7 = l.add(axisNumber("Label7", 1773, 2857, "-5", Alignment::Right), c.Picture1);
    c.Label8 = l.add(axisNumber("Label8", 946, 2009, "-5", Alignment::Center), c.Picture1);
    c.Label9 = l.add(axisNumber("Label9", 1813, 926, "5", Alignment::Right), c.Picture1);
    c.Label11 = l.add(windowText("Label11", 2400, 120, 135, 255, "Y", kBold));
    c.Label12 = l.add(windowText("Label12", 4560, 2280, 255, 255, "X", kBold));
    c.Label5 = l.add(windowText("Label5", 840, 4800, 2655, 255, "Liniens ligning er:", kBold975));
    c.Label10 = l.add(windowText("Label10", 960, 5160, 375, 255, "Y ="));
    c.Text1 = l.add(TextBoxSpec{.name = "Text1",
                                .left = 1440,
                                .top = 5160,
                                .width = 735,
                                .height = 285,
                                .onKeyPress = [this](int& key) { Text1_KeyPress(key); }});
    c.Label2 = l.add(windowText("Label2", 2280, 5160, 375, 255, "X +"));
    c.Text2 = l.add(TextBoxSpec{.name = "Text2",
                                .left = 2760,
                                .top = 5160,
                                .width = 735,
                                .height = 285,
                                .onKeyPress = [this](int& key) { Text2_KeyPress(key); }});

    // The button column.
    c.Command1 = l.add(
        ColumnButton(kColumn, ColumnRole::NewExercise, "Command1", [this] { Command1_Click(); }));
    c.Command4 =
        l.add(ColumnButton(kColumn, ColumnRole::Help, "Command4", [this] { Command4_Click(); }));
    c.Command2 = l.add(ColumnButton(
        kColumn, ColumnRole::Judge, "Command2", [this] { Command2_Click(); }, false));
    c.Labelf = l.add(VerdictLabel(kColumn, "Labelf"));
    c.Command3 =
        l.add(ColumnButton(kColumn, ColumnRole::Give, "Command3", [this] { Command3_Click(); }));
    c.Timer1 = l.add(StartTimer("Timer1", [this] { Timer1_Timer(); }));

    c.column = ButtonColumn{.newExercise = c.Command1,
                            .help = c.Command4,
                            .ok = c.Command2,
                            .verdict = VerdictSlot::OneLabel(*c.Labelf),
                            .give = c.Command3};
    c.answerChain = AnswerChain{.boxes = {c.Text1, c.Text2}, .ok = c.Command2};
}

} // namespace nbx
