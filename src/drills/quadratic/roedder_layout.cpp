// The stored layout of the roots window. The help panel comes first, so it
// lies in front of the plot and the option frame; inside it the three covers
// come first, so they hide everything they lie over, fraction bars and root
// signs included.

#include "drills/quadratic/roedder.h"

#include "exercise/colors.h"
#include "exercise/help_panel.h"
#include "exercise/layout_specs.h"

namespace nbx {

namespace {

constexpr ColumnPlace kColumn{.left = 6600, .top = 3240};
constexpr auto kNarrow = PanelButtonWidth::Narrow;

// A panel text that sizes itself to its caption.
LabelSpec autoText(QString name, float left, float top, QString caption = {}, bool visible = true) {
    LabelSpec spec = PanelNumbersSpec(std::move(name), left, top, visible);
    spec.caption = std::move(caption);
    return spec;
}

// A panel text of a stored width.
LabelSpec fixedText(QString name, float left, float top, float width, QString caption = {},
                    bool visible = true, Alignment alignment = Alignment::Left) {
    LabelSpec spec = PanelTextSpec(std::move(name), left, top, width, 255, std::move(caption));
    spec.visible = visible;
    spec.alignment = alignment;
    return spec;
}

LineShapeSpec stroke(QString name, float x1, float y1, float x2, float y2, bool visible = true) {
    return LineShapeSpec{
        .name = std::move(name), .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .visible = visible};
}

// An axis number inside the plot: opaque white, so it hides what is drawn
// under it; the fives are 135 twips wide, the tens 255.
LabelSpec axisNumber(QString name, float left, float top, QString caption) {
    const float width = caption.endsWith(u'5') ? 135 : 255;
    LabelSpec spec = TextLabelSpec(std::move(name), left, top, width, 255, std::move(caption));
    spec.backColor = BoxWhite();
    return spec;
}

LabelSpec hidden(LabelSpec spec) {
    spec.visible = false;
    return spec;
}

// Element `index` of a label array.
LabelSpec element(LabelSpec spec, int index) {
    spec.index = index;
    return spec;
}

} // namespace

void Rødder::BuildWindow(Layout& l) {
    Controls& c = NewControls();

    // The help panel.
    c.Picture2 = l.add(HelpPanelSpec("Picture2", 120, 0, 5175, 4815));
    PictureBox* p = c.Picture2;
    c.Label90 = l.add(CoverLabelSpec("Label90", 2760, 960, 2055, 495), p);
    c.Label89 = l.add(CoverLabelSpec("Label89", 2760, 1680, 2175, 495), p);
    c.Label88 = l.add(CoverLabelSpec("Label88", 2640, 2400, 2535, 2295), p);
    c.Command5 = l.add(
        PanelButtonSpec("Command5", kShowCaption, 2040, 960, kNarrow, [this] { Command5_Click(); }),
        p);
    c.Command4 = l.add(PanelButtonSpec("Command4", kShowCaption, 2040, 1800, kNarrow,
                                       [this] { Command4_Click(); }),
                       p);
    c.Command7 = l.add(PanelButtonSpec("Command7", kShowCaption, 2040, 2400, kNarrow,
                                       [this] { Command7_Click(); }),
                       p);
    c.Command3 = l.add(PanelButtonSpec("Command3", kCloseCaption, 2040, 4320, kNarrow,
                                       [this] { Command3_Click(); }),
                       p);

    // General part.
    l.add(PanelTextSpec("Label86", 120, 80, 1695, 255, kGeneralHeading), p);
    l.add(RuleSpec("Line19", 120, 1200, 280), p);
    c.Label26 = l.add(autoText("Label26", 120, 480), p);
    LabelSpec label28 = PanelTextSpec(
        "Label28", 120, 720, 2055, 1575,
        QStringLiteral("Find først antallet af rødder") + QString(94, u' ') +
            QStringLiteral("A) Hvis d > 0 er der to rødder B) Hvis d = 0 er der én dobbelt rod") +
            QString(29, u' ') + QStringLiteral("C) Hvis d < 0 er der ingen rødder"));
    label28.wordWrap = true;
    l.add(label28, p);
    c.Label6 = l.add(autoText("Label6", 120, 1080), p);
    l.add(autoText("Label30", 120, 2400, "A)  "), p);
    l.add(autoText("Label31", 480, 2520, "Rod 1="), p);
    l.add(autoText("Label32", 1040, 2400, "- b+"), p);
    l.add(autoText("Label33", 1440, 2400, "d"), p);
    l.add(stroke("Line1", 1320, 2520, 1400, 2640), p);
    l.add(stroke("Line2", 1395, 2660, 1435, 2400), p);
    l.add(stroke("Line3", 1440, 2400, 1680, 2400), p);
    l.add(RuleSpec("Line4", 1080, 1680, 2640), p);
    c.Label34 = l.add(fixedText("Label34", 1080, 2655, 615, {}, true, Alignment::Center), p);
    l.add(autoText("Label35", 480, 3120, "Rod 2="), p);
    l.add(autoText("Label36", 1040, 3000, "- b -"), p);
    l.add(autoText("Label37", 1440, 3000, "d"), p);
    l.add(stroke("Line5", 1320, 3120, 1400, 3240), p);
    l.add(stroke("Line6", 1395, 3240, 1435, 3000), p);
    l.add(stroke("Line7", 1440, 3000, 1680, 3000), p);
    l.add(RuleSpec("Line8", 1080, 1680, 3240), p);
    c.Label38 = l.add(fixedText("Label38", 1080, 3255, 615, {}, true, Alignment::Center), p);
    l.add(autoText("Label39", 120, 3600, "B)"), p);
    l.add(autoText("Label40", 480, 3720, "Rod ="), p);
    l.add(autoText("Label41", 1095, 3600, "- b"), p);
    l.add(RuleSpec("Line9", 960, 1440, 3840), p);
    c.Label42 = l.add(fixedText("Label42", 960, 3840, 495, {}, true, Alignment::Center), p);
    l.add(autoText("Label43", 120, 4200, "C)"), p);
    l.add(autoText("Label44", 480, 4320, "Ingen rødder"), p);

    // Current part: the polynomial and the discriminant line, then the rows
    // of the three cases, stored hidden or empty.
    l.add(PanelTextSpec("Label87", 3000, 75, 1575, 255, kCurrentHeading), p);
    l.add(RuleSpec("Line20", 3000, 4000, 280), p);
    l.add(c.Label5, element(autoText("Label5", 2760, 480, "P =", false), 1), p);
    c.Label92 = l.add(autoText("Label92", 3000, 480), p);
    c.Label45 = l.add(autoText("Label45", 2760, 1080, "d="), p);
    auto& two = c.rowsOf[static_cast<std::size_t>(RootCount::Two)];
    auto& one = c.rowsOf[static_cast<std::size_t>(RootCount::Double)];
    auto& none = c.rowsOf[static_cast<std::size_t>(RootCount::None)];
    two.push_back(l.add(autoText("Label54", 2880, 1800, "d > 0, der er to rødder", false), p));
    one.push_back(l.add(autoText("Label55", 2880, 1800, "d = 0, der er en dobbelt rod", false), p));
    none.push_back(l.add(autoText("Label56", 2880, 1800, "d < 0, der er ingen rødder", false), p));
    two.push_back(l.add(autoText("Label57", 2640, 2400, "A)", false), p));
    two.push_back(l.add(autoText("Label58", 3000, 2520, "Rod 1=", false), p));
    two.push_back(l.add(autoText("Label59", 3600, 2400, "-", false), p));
    c.Label60 = l.add(fixedText("Label60", 3720, 2400, 255), p);
    two.push_back(l.add(autoText("Label61", 3960, 2400, "+", false), p));
    c.Label62 = l.add(fixedText("Label62", 4200, 2400, 255), p);
    two.push_back(l.add(stroke("Line10", 4060, 2520, 4140, 2640, false), p));
    two.push_back(l.add(stroke("Line11", 4180, 2400, 4140, 2640, false), p));
    two.push_back(l.add(stroke("Line12", 4200, 2400, 4440, 2400, false), p));
    two.push_back(l.add(stroke("Line13", 3600, 2640, 4440, 2640, false), p));
    c.Label64 = l.add(fixedText("Label64", 3600, 2640, 855, {}, true, Alignment::Center), p);
    two.push_back(l.add(autoText("Label72", 4440, 2520, "=", false), p));
    c.Label74 = l.add(fixedText("Label74", 4560, 2520, 495), p);
    two.push_back(l.add(autoText("Label65", 3000, 3120, "Rod 2=", false), p));
    two.push_back(l.add(autoText("Label66", 3600, 3000, "-", false), p));
    c.Label67 = l.add(fixedText("Label67", 3720, 3000, 255), p);
    two.push_back(l.add(autoText("Label68", 3960, 3000, "-", false), p));
    c.Label69 = l.add(fixedText("Label69", 4200, 3000, 255), p);
    two.push_back(l.add(stroke("Line14", 4080, 3120, 4160, 3240, false), p));
    two.push_back(l.add(stroke("Line15", 4180, 3000, 4140, 3240, false), p));
    two.push_back(l.add(stroke("Line16", 4200, 3000, 4440, 3000, false), p));
    two.push_back(l.add(stroke("Line17", 3600, 3240, 4440, 3240, false), p));
    c.Label71 = l.add(fixedText("Label71", 3600, 3240, 855, {}, true, Alignment::Center), p);
    two.push_back(l.add(autoText("Label73", 4440, 3120, "=", false), p));
    c.Label75 = l.add(fixedText("Label75", 4560, 3120, 495), p);
    one.push_back(l.add(autoText("Label76", 2640, 3600, "B)", false), p));
    one.push_back(l.add(autoText("Label77", 3000, 3720, "Rod=", false), p));
    c.Label78 = l.add(fixedText("Label78", 3600, 3600, 495, {}, true, Alignment::Center), p);
    one.push_back(l.add(stroke("Line18", 3600, 3840, 4080, 3840, false), p));
    c.Label80 = l.add(fixedText("Label80", 3600, 3840, 495, {}, true, Alignment::Center), p);
    one.push_back(l.add(autoText("Label83", 4200, 3720, "=", false), p));
    c.Label84 = l.add(fixedText("Label84", 4320, 3720, 375), p);
    none.push_back(l.add(autoText("Label81", 2640, 4200, "C)", false), p));
    none.push_back(l.add(autoText("Label82", 3120, 4320, "Ingen rødder", false), p));

    // The plot with its axis letters and numbers.
    c.Picture1 = l.add(PictureBoxSpec{.name = "Picture1",
                                      .left = 360,
                                      .top = 240,
                                      .width = 4000,
                                      .height = 4000,
                                      .backColor = BoxWhite()});
    PictureBox* plot = c.Picture1;
    l.add(axisNumber("Label23", 490, 2040, "-10"), plot);
    l.add(axisNumber("Label15", 1210, 2040, "-5"), plot);
    l.add(axisNumber("Label8", 2530, 2040, "5"), plot);
    l.add(axisNumber("Label10", 3240, 2040, "10"), plot);
    l.add(axisNumber("Label12", 1680, 600, "10"), plot);
    l.add(axisNumber("Label11", 1800, 1210, "5"), plot);
    l.add(axisNumber("Label13", 1800, 2530, "-5"), plot);
    l.add(axisNumber("Label14", 1680, 3230, "-10"), plot);
    l.add(TextLabelSpec("Label24", 2160, 0, 135, 255, "P", kBoldFont));
    l.add(TextLabelSpec("Label25", 4440, 2160, 135, 255, "Q", kBoldFont));

    // The statement, the polynomial and the root rows.
    c.Label22 = l.add(hidden(TextLabelSpec("Label22", 5520, 720, 4335, 255,
                                           "Bestem rødderne i følgende andengradspolynomium:")));
    l.add(c.Label5, element(hidden(TextLabelSpec("Label5", 5520, 1080, 495, 255, "P =")), 0));
    LabelSpec label91 = TextLabelSpec("Label91", 6000, 1080, 0, 255, {});
    label91.autoSize = true;
    c.Label91 = l.add(label91);
    l.add(c.Label3, element(hidden(TextLabelSpec("Label3", 5760, 1920, 735, 255, "Rod 1")), 0));
    TextBoxSpec text8 = AnswerBoxSpec("Text8", 6600, 1800, 1455, 375, 4);
    text8.font = kBold975Font;
    text8.visible = false;
    c.Text8 = l.add(text8);
    l.add(c.Label4, element(hidden(TextLabelSpec("Label4", 5760, 2640, 735, 255, "Rod 2")), 0));
    l.add(c.Label1, element(hidden(TextLabelSpec("Label1", 5760, 2640, 735, 255, "Rod")), 0));
    TextBoxSpec text9 = AnswerBoxSpec("Text9", 6600, 2520, 1455, 375, 5);
    text9.font = kBold975Font;
    text9.visible = false;
    c.Text9 = l.add(text9);

    // The button column; "RIGTIGT" is element 0 of the array Label2.
    CommandButtonSpec command6 = ColumnButtonSpec(
        kColumn, ColumnRole::NewExercise, "Command6", [this] { Command6_Click(); }, false);
    command6.tabIndex = 0;
    c.Command6 = l.add(command6);
    CommandButtonSpec command1 =
        ColumnButtonSpec(kColumn, ColumnRole::Help, "Command1", [this] { Command1_Click(); });
    command1.tabIndex = 1;
    c.Command1 = l.add(command1);
    CommandButtonSpec command2 = ColumnButtonSpec(
        kColumn, ColumnRole::Judge, "Command2", [this] { Command2_Click(); }, false);
    command2.tabIndex = 2;
    c.Command2 = l.add(command2);
    LabelSpec right = VerdictLabelSpec(kColumn, "Label2", kRightText, RGB(0, 128, 0));
    right.index = 0;
    Label* rightLabel = l.add(right);
    Label* wrongLabel = l.add(VerdictLabelSpec(kColumn, "Label9", kWrongText, RGB(255, 0, 0)));
    CommandButtonSpec command10 =
        ColumnButtonSpec(kColumn, ColumnRole::Give, "Command10", [this] { Command10_Click(); });
    command10.tabIndex = 3;
    c.Command10 = l.add(command10);

    // The number-of-roots choice below the plot.
    c.Frame1 = l.add(FrameSpec{.name = "Frame1",
                               .left = 1320,
                               .top = 4800,
                               .width = 1815,
                               .height = 1335,
                               .caption = "Rødderne",
                               .visible = false});
    const auto option = [&](QString name, float top, float width, float height, QString caption,
                            std::function<void()> onClick) {
        return l.add(OptionButtonSpec{.name = std::move(name),
                                      .left = 360,
                                      .top = top,
                                      .width = width,
                                      .height = height,
                                      .caption = std::move(caption),
                                      .visible = false,
                                      .onClick = std::move(onClick)},
                     c.Frame1);
    };
    c.Option1 = option("Option1", 240, 1095, 195, "&To rødder", [this] { Option1_Click(); });
    c.Option2 = option("Option2", 600, 1215, 255, "&Dobbelt rod", [this] { Option2_Click(); });
    c.Option3 = option("Option3", 960, 1215, 255, "&Ingen rødder", [this] { Option3_Click(); });
    c.rootCount = OptionAnswer({c.Option1, c.Option2, c.Option3});
    c.Timer1 = AddStartTimer(l, "Timer1", [this] { Timer1_Timer(); });

    UseColumn(ButtonColumn{.newExercise = c.Command6,
                           .help = c.Command1,
                           .ok = c.Command2,
                           .verdict = VerdictSlot::TwoLabels(*rightLabel, *wrongLabel),
                           .give = c.Command10});
    UseAnswerBoxes(AnswerChain{.boxes = {c.Text8, c.Text9}, .ok = c.Command2});
    // The covers stay as "Vis" left them until the next exercise.
    HelpPanelSet panels(HelpPanelRules{.focusFirstShowOnOpen = true});
    panels.addForAll({.panel = c.Picture2,
                      .covers = {c.Label88, c.Label89, c.Label90},
                      .firstShow = c.Command5});
    UseHelpPanels(std::move(panels));
}

} // namespace nbx
