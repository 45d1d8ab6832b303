// The stored layout of the interpolation window, in stored order: the first control lies in
// front, so the help panel comes before the plot it covers, and each cover label before the
// current solution it hides.

#include "drills/linear/lininter.h"

#include "exercise/colors.h"
#include "exercise/formula.h"
#include "exercise/layout_specs.h"

namespace nbx {

namespace {

const FontSpec kSymbol975{.size = 9.75f, .symbol = true};

// A text on the panel that takes the width of its caption.
LabelSpec panelCaption(QString name, float left, float top, QString caption = {},
                       FontSpec font = kPlainFont) {
    LabelSpec spec = PanelTextSpec(std::move(name), left, top, 0, 0, std::move(caption), font);
    spec.autoSize = true;
    return spec;
}

// A bold text of the window, sized to its caption or wrapped in its stored width.
LabelSpec windowCaption(QString name, float left, float top, QString caption = {},
                        bool visible = true, float width = 0, float height = 0,
                        FontSpec font = kBoldFont) {
    LabelSpec spec =
        TextLabelSpec(std::move(name), left, top, width, height, std::move(caption), font);
    spec.autoSize = width == 0;
    spec.visible = visible;
    return spec;
}

// A bold text inside the plot: axis numbers and names, and the point letters, which let the
// drawing show around their glyphs.
LabelSpec plotCaption(QString name, float left, float top, QString caption, bool visible = true) {
    LabelSpec spec = AxisNumberSpec(std::move(name), left, top, std::move(caption));
    spec.font = kBoldFont;
    spec.transparent = true;
    spec.visible = visible;
    return spec;
}

constexpr ColumnPlace kColumn{.left = 6720, .top = 3240};
constexpr auto kWide = PanelButtonWidth::Wide;

} // namespace

void Lininter::BuildWindow(Layout& l) {
    Controls& c = NewControls();

    // The help panel: the method for both kinds, the Q kind in the left column and the P kind
    // in the right one, each with its current solution under a cover.
    c.Picture2 = l.add(HelpPanelSpec("Picture2", 120, 0, 6135, 6135));
    c.Picture3 = l.add(PictureBoxSpec{.name = "Picture3",
                                      .width = 6255,
                                      .height = 6615,
                                      .border = false,
                                      .backColor = BoxWhite()},
                       c.Picture2);
    PictureBox* p = c.Picture3;
    l.add(panelCaption("Label30", 2160, 240, kGeneralHeading), p);
    l.add(RuleSpec("Line5", 2160, 3240, 480), p);
    l.add(PanelTextSpec("Label72", 240, 600, 5175, 855,
                        "Princippet for lineær interpolation og ekstrapolation er det samme. Vi "
                        "vil finde den rette linie, som går gennem de to givne punkter A og B. "
                        "Derpå indsætter vi det opgivne Q eller P, og finder derpå det manglende "
                        "koordinat, så det fremkomne punkt ligger på linien."),
          p);
    l.add(panelCaption("Label31", 2160, 4080, kCurrentHeading), p);
    l.add(RuleSpec("Line6", 2160, 3160, 4320), p);
    c.Command13 = l.add(PanelButtonSpec("Command13", kCloseCaption, 5280, 5640, kWide,
                                        [this] { Command13_Click(); }),
                        p);

    l.add(PanelTextSpec("Label73", 240, 1560, 2775, 375,
                        "Interpolation og ekstrapolation hvor Q-koordinat kendes.", kBoldFont),
          p);
    l.add(PanelTextSpec("Label75", 240, 1920, 2295, 855,
                        "Kendes to punkter A og B, findes ændringen i P-værdien i forhold til "
                        "ændringen i Q-værdien ved at gå fra A til B."),
          p);
    l.add(panelCaption("Label76", 240, 2760, "Pb - Pa"), p);
    l.add(panelCaption("Label77", 240, 3000, "Qb - Qa"), p);
    l.add(RuleSpec("Line1", 240, 840, 2990), p);
    l.add(panelCaption("Label78", 840, 2880, "="), p);
    l.add(panelCaption("Label79", 960, 2880, glyph::AlphaSymbol, kSymbol975), p);
    l.add(PanelTextSpec("Label80", 240, 3360, 2445, 375,
                        "Givet et nyt punkts Q-værdi kan punktets P-værdi nu findes."),
          p);
    l.add(panelCaption("Label81", 240, 3840, "P = Pa - ( Qa - Q )" + glyph::MultiplyDot), p);
    l.add(panelCaption("Label82", 1560, 3840, glyph::AlphaSymbol, kSymbol975), p);
    c.Command11 = l.add(
        PanelButtonSpec("Command11", kShowCaption, 480, 4440, kWide, [this] { Command11_Click(); }),
        p);
    c.Label99 = l.add(CoverLabelSpec("Label99", 120, 4920, 2535, 855), p);
    c.Label91 = l.add(PanelNumbersSpec("Label91", 240, 4920), p);
    c.Label92 = l.add(PanelNumbersSpec("Label92", 240, 5160), p);
    l.add(RuleSpec("Line3", 240, 840, 5160), p);
    c.Label93 = l.add(PanelNumbersSpec("Label93", 960, 5040), p);
    c.Label94 = l.add(PanelNumbersSpec("Label94", 240, 5520), p);

    l.add(PanelTextSpec("Label74", 3000, 1560, 2775, 375,
                        "Interpolation og ekstrapolation hvor P-koordinat kendes.", kBoldFont),
          p);
    l.add(PanelTextSpec("Label83", 3000, 1920, 2295, 855,
                        "Kendes to punkter A og B, findes ændringen i Q-værdien i forhold til "
                        "ændringen i P-værdien ved at gå fra A til B."),
          p);
    l.add(panelCaption("Label84", 3000, 2760, "Qb - Qa"), p);
    l.add(panelCaption("Label85", 3000, 3000, "Pb - Pa"), p);
    l.add(RuleSpec("Line2", 3000, 3600, 2990), p);
    l.add(panelCaption("Label86", 3600, 2880, "="), p);
    l.add(panelCaption("Label87", 3720, 2880, glyph::OmegaSymbol, kSymbol975), p);
    l.add(PanelTextSpec("Label88", 3000, 3360, 2415, 375,
                        "Givet et nyt punkts P-værdi kan punktets Q-værdi nu findes."),
          p);
    l.add(panelCaption("Label89", 3000, 3840, "Q = Qa - ( Pa - P )" + glyph::MultiplyDot), p);
    l.add(panelCaption("Label90", 4320, 3840, glyph::OmegaSymbol, kSymbol975), p);
    c.Command12 = l.add(PanelButtonSpec("Command12", kShowCaption, 3240, 4440, kWide,
                                        [this] { Command12_Click(); }),
                        p);
    c.Label100 = l.add(CoverLabelSpec("Label100", 3000, 4920, 2415, 855), p);
    c.Label95 = l.add(PanelNumbersSpec("Label95", 3000, 4920), p);
    c.Label96 = l.add(PanelNumbersSpec("Label96", 3000, 5160), p);
    l.add(RuleSpec("Line4", 3000, 3600, 5160), p);
    c.Label97 = l.add(PanelNumbersSpec("Label97", 3720, 5040), p);
    c.Label98 = l.add(PanelNumbersSpec("Label98", 3000, 5520), p);

    // The plot, whose frame "&Ny opgave" sets, with the point letters, axis numbers and names.
    c.Picture1 = l.add(PictureBoxSpec{.name = "Picture1",
                                      .left = 360,
                                      .top = 120,
                                      .width = 5295,
                                      .height = 5505,
                                      .backColor = BoxWhite()});
    PictureBox* plot = c.Picture1;
    c.Label26 = l.add(plotCaption("Label26", 0, 0, "A", false), plot);
    c.Label27 = l.add(plotCaption("Label27", 0, 0, "B", false), plot);
    l.add(plotCaption("Label22", 1440, 4200, "0"), plot);
    l.add(plotCaption("Label20", 2760, 4200, "5"), plot);
    l.add(plotCaption("Label21", 3960, 4200, "10"), plot);
    l.add(plotCaption("Label23", 1440, 2760, "5"), plot);
    l.add(plotCaption("Label24", 1320, 1560, "10"), plot);
    l.add(plotCaption("Label25", 1320, 242, "15"), plot);
    l.add(plotCaption("Label28", 1800, 0, "P"), plot);
    l.add(plotCaption("Label29", 5040, 3840, "Q"), plot);

    // The statement and the answer row, stored hidden until the first exercise.
    l.add(TextLabelSpec("Label32", 6480, 0, 2775, 255, "Givet følgende to punkter:", kBold975Font));
    c.Label3 = l.add(windowCaption("Label3", 6480, 360, {}, false, 2295, 375));
    c.Label9 = l.add(windowCaption("Label9", 6480, 720, {}, false, 2415, 375));
    l.add(windowCaption("Label33", 6480, 1200, "Givet:"));
    c.Label13 = l.add(windowCaption("Label13", 6720, 1440, {}, false));
    c.Label14 = l.add(windowCaption("Label14", 7080, 1440, "=", false));
    c.Label15 = l.add(windowCaption("Label15", 7320, 1440, {}, false));
    l.add(windowCaption("Label34", 6480, 1800, "Bestem:"));
    c.Label16 = l.add(windowCaption("Label16", 6720, 2040, {}, false));
    c.Label17 = l.add(windowCaption("Label17", 7080, 2040, "=", false));
    TextBoxSpec box = AnswerBoxSpec("Text1", 7320, 2040, 735, 360);
    box.font = kBold975Font;
    box.visible = false;
    c.Text1 = l.add(box);
    l.add(windowCaption("Label35", 6480, 2640,
                        "Så det nye punkt (P;Q) ligger på linien gennem A og B.", true, 3015, 495));

    AddButtonColumn(l,
                    {.place = kColumn,
                     .newExercise = {"Command3", [this] { Command3_Click(); }, &c.Command3},
                     .help = {"Command10", [this] { Command10_Click(); }, &c.Command10},
                     .ok = {"Command1", [this] { Command1_Click(); }, &c.Command1},
                     .give = {"Command2", [this] { Command2_Click(); }, &c.Command2},
                     .verdict = VerdictDesign::Two("Label19", "Label18", StoredColor(0x000000FF)),
                     .okStoredHidden = true});
    // Enter in the one box goes to "&OK" while it is visible, else nowhere.
    UseAnswerBoxes(AnswerChain{.boxes = {c.Text1}, .ok = c.Command1});
    // One panel for both kinds; "&Luk" covers both columns again and moves no focus.
    WindowPanels panels(HelpPanelRules{.closeUndoesReveals = true});
    panels.addForAll({.panel = c.Picture2, .covers = {c.Label99, c.Label100}});
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
