// The stored layout of the function-conversion window, in stored order: the first control lies
// in front, so the help panel comes before all it covers and "RIGTIGT" before "FORKERT". The
// panel, the frame box and the plot have stored user frames; what stands in them is stored in
// twips and placed in their units.

#include "drills/linear/konvert.h"

#include "exercise/colors.h"
#include "exercise/formula.h"
#include "exercise/layout_specs.h"

namespace nbx {

namespace {

// A text on the panel that takes the width of its caption.
LabelSpec panelCaption(QString name, float left, float top, QString caption = {}) {
    LabelSpec spec = PanelTextSpec(std::move(name), left, top, 0, 0, std::move(caption));
    spec.autoSize = true;
    return spec;
}

// A label of a formula row, as stored: sized to its caption, or with a stored width.
LabelSpec rowLabel(QString name, int index, float left, float top, float width = 0,
                   float height = 0, Alignment alignment = Alignment::Left, QString caption = {}) {
    LabelSpec spec = PanelTextSpec(std::move(name), left, top, width, height, std::move(caption));
    spec.index = index;
    spec.autoSize = width == 0;
    spec.alignment = alignment;
    return spec;
}

// An axis number of the grey frame box or of the example plot, right-aligned up the side.
LabelSpec sideNumber(QString name, int index, float top, QString caption, float width) {
    LabelSpec spec = TextLabelSpec(std::move(name), 0, top, width, 195, std::move(caption));
    spec.index = index;
    spec.alignment = Alignment::Right;
    spec.transparent = true;
    return spec;
}

// An axis number along the bottom of the grey frame box.
LabelSpec bottomNumber(int index, float left, QString caption) {
    LabelSpec spec = TextLabelSpec("Label11", left, 4440, 0, 195, std::move(caption));
    spec.index = index;
    spec.autoSize = true;
    spec.transparent = true;
    return spec;
}

QString Blanks(int n) {
    return QString(n, QChar(u' '));
}

// Runs of blanks push the next sentence onto a new line in the label's width.
const QString kExampleText =
    "Funktionskonvertering vises lettest ud fra et eksempel. Antag, at en vare har "
    "afsætningsfunktionen P = -1Q + 10, og at hvert styk tager 2 timer at producere." +
    Blanks(72) +
    "Det maksimale antal styk der kan afsættes er 10 styk. Hertil skal bruges 10 · 2 = 20 "
    "timer. Dvs., at   P = 0 giver t = 20. Skæringen med førsteaksen er derfor den nuværende "
    "(10) ganget med konver- teringsfaktoren." +
    Blanks(136) +
    "Den højeste pris der kan opnås er 10 kr., og da der stadig skal bruges to timer pr. styk, "
    "er den højeste værdi af 1 time 5 kr. Dvs., at skæringen med andenaksen, og dermed "
    "konstantleddet i forskriften, er den nuværende divideret med konverteringsfaktoren.";

const QString kSlopeText = "  Da skæringen med førsteaksen er den nuværende ganget med "
                           "konverteringsfaktoren, og skæringen med andenaksen er den nuværende "
                           "divideret med konverteringsfaktoren, bliver hældningen den "
                           "nuværende divideret med kvadratet på konverteringsfaktoren.";

constexpr ColumnPlace kColumn{.left = 7680, .top = 2040, .faces = ColumnFaces::AllDefault};
constexpr auto kWide = PanelButtonWidth::Wide;

} // namespace

void Konvert::BuildWindow(Layout& l) {
    Controls& c = NewControls();

    // The help panel, over the plot and the answer row: 244.776 twips per unit across and
    // 243.741 down.
    PictureBoxSpec panel = HelpPanelSpec("Picture3", 120, 0, 7335, 6135);
    panel.twipsPerUnitX = 244.776;
    panel.twipsPerUnitY = 243.741;
    c.Picture3 = l.add(panel);
    PictureBox& p = *c.Picture3;
    l.addInTwips(panelCaption("Label14", 120, 120, kGeneralHeading), p);
    l.addInTwips(RuleSpec("Line1", 120, 1215, 360), p);
    l.addInTwips(panelCaption("Label36", 120, 480, "P = a Q + b"), p);
    l.addInTwips(panelCaption("Label37", 120, 720, "1 Q svarer til f K"), p);
    l.addInTwips(panelCaption("Label38", 120, 902, "Den konverterede funktion:"), p);
    l.addInTwips(panelCaption("Label26", 120, 1200, "P="), p);
    l.addInTwips(c.Label20, rowLabel("Label20", 0, 435, 1080, 0, 0, Alignment::Left, "a"), p);
    l.addInTwips(c.Label12,
                 rowLabel("Label12", 0, 360, 1320, 0, 0, Alignment::Left,
                          " f" + glyph::MultiplyDot + "f" + Blanks(9) + "f"),
                 p);
    l.addInTwips(panelCaption("Label35", 600, 1200, "K +"), p);
    l.addInTwips(panelCaption("Label22", 945, 1080, "b"), p);
    l.addInTwips(PanelTextSpec("Label5", 120, 1680, 7095, 1575, kExampleText), p);
    l.addInTwips(PanelTextSpec("Label6", 120, 3240, 7095, 615, kSlopeText), p);
    l.addInTwips(panelCaption("Label30", 240, 3960, "Kr."), p);
    // The example plot: 150.718 twips per unit across and 150 down.
    c.Picture4 = l.addInTwips(PictureBoxSpec{.name = "Picture4",
                                             .left = 240,
                                             .top = 4200,
                                             .width = 3182,
                                             .height = 1560,
                                             .border = false,
                                             .backColor = BoxWhite(),
                                             .twipsPerUnitX = 150.718,
                                             .twipsPerUnitY = 150},
                              p);
    l.addInTwips(panelCaption("Label33", 600, 360, "Afsætning i styk"), *c.Picture4);
    l.addInTwips(panelCaption("Label34", 1800, 960, "Afsætning i timer"), *c.Picture4);
    l.addInTwips(sideNumber("Label32", 0, 4095, "10", 225), p);
    l.addInTwips(sideNumber("Label32", 1, 4875, "5", 225), p);
    l.addInTwips(sideNumber("Label32", 2, 5640, "0", 225), p);
    LabelSpec across = PanelTextSpec("Label32", 195, 5760, 3300, 255,
                                     "0" + Blanks(14) + "5" + Blanks(14) + "10" + Blanks(13) +
                                         "15" + Blanks(13) + "20");
    across.index = 3;
    l.addInTwips(across, p);
    l.addInTwips(panelCaption("Label31", 3480, 5640, "Styk eller timer"), p);

    l.addInTwips(panelCaption("Label29", 3600, 120, kCurrentHeading), p);
    l.addInTwips(RuleSpec("Line2", 3600, 4590, 360), p);
    c.Label39 = l.addInTwips(rowLabel("Label39", -1, 3600, 480, 1455, 255), p);
    c.Label40 = l.addInTwips(rowLabel("Label40", -1, 3600, 720, 2175, 255), p);
    c.Label41 = l.addInTwips(panelCaption("Label41", 3600, 900, "Den konverterede funktion:"), p);
    l.addInTwips(c.Label12, rowLabel("Label12", 1, 3600, 1200), p);
    l.addInTwips(c.Label20, rowLabel("Label20", 1, 3960, 1080, 375, 195, Alignment::Center), p);
    l.addInTwips(c.Label16, rowLabel("Label16", 1, 4080, 1320), p);
    l.addInTwips(c.Label18, rowLabel("Label18", 1, 4320, 1200), p);
    l.addInTwips(c.Label28, rowLabel("Label28", 1, 4680, 1080, 0, 0, Alignment::Center), p);
    l.addInTwips(c.Label24, rowLabel("Label24", 1, 4680, 1320, 180, 195, Alignment::Center), p);
    c.Label42 = l.addInTwips(rowLabel("Label42", -1, 5040, 1200, 2175, 255), p);
    c.Vis = l.addInTwips(
        PanelButtonSpec("Vis", kShowCaption, 2520, 960, kWide, [this] { Vis_Click(); }), p);
    c.luk = l.addInTwips(
        PanelButtonSpec("luk", kCloseCaption, 6600, 5640, kWide, [this] { luk_Click(); }), p);

    // The grey frame box (278.867 twips per unit across, 284.262 down) with its axis numbers,
    // and the plot inside it (276 and 280), which draws y = 15 - P.
    c.Picture1 = l.add(PictureBoxSpec{.name = "Picture1",
                                      .left = 480,
                                      .top = 240,
                                      .width = 6615,
                                      .height = 4725,
                                      .border = false,
                                      .twipsPerUnitX = 278.867,
                                      .twipsPerUnitY = 284.262});
    PictureBox& frame = *c.Picture1;
    c.Picture2 = l.addInTwips(PictureBoxSpec{.name = "Picture2",
                                             .left = 285,
                                             .top = 57,
                                             .width = 5577,
                                             .height = 4264,
                                             .backColor = BoxWhite(),
                                             .twipsPerUnitX = 276,
                                             .twipsPerUnitY = 280},
                              frame);
    LabelSpec function = TextLabelSpec("Label4", 4316, 273, 1541, 273, {});
    function.backColor = BoxWhite();
    c.Label4 = l.addInTwips(function, *c.Picture2);
    const float acrossLefts[] = {251, 795, 1353, 1910, 2468, 2998, 3556, 4099, 4671, 5215, 5773};
    for (int i = 0; i <= 10; ++i)
        l.addInTwips(bottomNumber(i, acrossLefts[i], QString::number(2 * i)), frame);
    const char* upNames[] = {"Label27", "Label25", "Label23", "Label21",
                             "Label19", "Label17", "Label15", "Label13"};
    const float upTops[] = {4236, 3667, 3098, 2530, 1961, 1393, 812, 256};
    for (int i = 0; i < 8; ++i)
        l.addInTwips(sideNumber(upNames[i], -1, upTops[i], QString::number(2 * i) + " ", 240),
                     frame);
    l.addInTwips(TextLabelSpec("Label3", 5970, 4200, 645, 255, "Q eller K"), frame);
    l.add(TextLabelSpec("Label2", 720, 0, 135, 195, "P"));

    // The statement and the answer row "P= [a'] K + [b']".
    c.Label1 = l.add(TextLabelSpec("Label1", 240, 5160, 9375, 375, {}, kBold975Font));
    l.add(TextLabelSpec("Label7", 3000, 5640, 375, 255, "P=", kBoldFont));
    c.Text1 = l.add(AnswerBoxSpec("Text1", 3360, 5640, 735, 360));
    l.add(TextLabelSpec("Label8", 4200, 5640, 375, 255, "K +", kBoldFont));
    c.Text2 = l.add(AnswerBoxSpec("Text2", 4560, 5640, 735, 360));

    // The button column, all buttons in the default face; "FORKERT" stored in a darker red.
    AddButtonColumn(l, {.place = kColumn,
                        .newExercise = {"Command1", [this] { Command1_Click(); }, &c.Command1},
                        .help = {"Hjælp", [this] { Hjælp_Click(); }, &c.Hjælp},
                        .ok = {"Command2", [this] { Command2_Click(); }, &c.Command2},
                        .give = {"Command4", [this] { Command4_Click(); }, &c.Command4},
                        .verdict = VerdictDesign::Two("Label10", "Label9", StoredColor(0x000000C0)),
                        .onStart = [this] { Timer1_Timer(); }});
    // Enter from the last box goes to "&OK", or to "&Ny opgave" while "&OK" is hidden.
    UseAnswerBoxes(
        AnswerChain{.boxes = {c.Text1, c.Text2}, .ok = c.Command2, .whenOkHidden = c.Command1});
    // "&Hjælp" puts the focus on "Vis", "&Luk" in the first box; the current row stays
    // filled until the next exercise.
    WindowPanels panels(HelpPanelRules{.focusFirstShowOnOpen = true, .focusOnClose = c.Text1});
    panels.addForAll({.panel = c.Picture3, .revealed = {c.Label41}, .firstShow = c.Vis});
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
