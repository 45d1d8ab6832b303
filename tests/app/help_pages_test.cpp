/*
 * Tests check the first help page, Form1, whose usage text keeps long runs of blanks and whose
 * bold button-name labels sit over those blanks. The first test pins the text's length and two of
 * its blank runs. The second shows the window and wraps the text label into lines. For each button
 * it finds the lead phrase, measures in twips where the gap after it begins and ends, and checks
 * that the name label lies inside that gap on the same line.
 */
#include "app/form1.h"
#include "app/windows.h"
#include "platform/screen.h"
#include "support/ui_test.h"

namespace nbx {
namespace {

using HelpPages = test::UiTest;

TEST_F(HelpPages, UsageTextKeepsItsRunsOfBlanks) {
    const QString text = Form1::UsageText();
    // The exact length and blank counts matter because the next test finds each gap by the blanks
    // that follow a lead phrase.
    EXPECT_EQ(text.size(), 827);
    EXPECT_TRUE(text.contains("klikke på" + QString(26, ' ') + "." + QString(92, ' ') + "Når"));
    EXPECT_TRUE(text.contains("klik på" + QString(16, ' ') + ". Hjælpefunktionen"));
}

// Each sentence of the usage text names its button in bold: the name lies on
// the sentence's line, after its last word and before the text that follows
// the gap.
TEST_F(HelpPages, ButtonNamesFillTheGapsOfTheUsageText) {
    struct Gap {
        const char* name;
        Label* Form1::Controls::*label;
        const char* lead;
        const char* caption;
    };
    const Gap gaps[] = {
        {"NyOpgave", &Form1::Controls::Label8, "ved at klikke på", "\"Ny opgave\""},
        {"OK", &Form1::Controls::Label6, "klikkes på", "\"OK\""},
        {"GivSvaret", &Form1::Controls::Label7, "svar ved at klikke på", "\"Giv svaret\""},
        {"Hjaelp", &Form1::Controls::Label11, "klik på", "\"Hjælp\""},
    };
    auto& page = TheWindow<Form1>(WindowId::Form1);
    page.Show();
    const Label& text = *page.ui->Label9;
    const TextMeasure measure(text.Font());
    const double tpp = TwipsPerPixel();
    const QStringList lines = text.wrappedLines();

    for (const Gap& gap : gaps) {
        SCOPED_TRACE(gap.name);
        const Label& name = *(page.ui.get()->*gap.label);
        EXPECT_EQ(name.Caption(), gap.caption);
        EXPECT_TRUE(name.Font().bold);
        // Two appended blanks make the match require the start of a gap; a lead followed by a
        // single space in running text does not match.
        const QString lead = QString::fromUtf8(gap.lead) + "  ";
        int line = -1;
        for (int i = 0; i < lines.size() && line < 0; ++i)
            if (lines[i].contains(lead))
                line = i;
        ASSERT_GE(line, 0);
        const QString& l = lines[line];
        // The result points at the first of the two appended blanks. For example, lead "klik på  "
        // at index 10 with size 9 gives 10 + 9 − 2 = 17, just after "på".
        const qsizetype gapFrom = l.indexOf(lead) + lead.size() - 2;
        qsizetype gapTo = gapFrom;
        while (gapTo < l.size() && l[gapTo] == ' ')
            ++gapTo;
        // Measured widths are in pixels and are multiplied by twips per pixel before the label's
        // Left is added, so they compare with control positions.
        const double from = text.Left() + measure.width(l.left(gapFrom)) * tpp;
        const double to = text.Left() + measure.width(l.left(gapTo)) * tpp;
        EXPECT_GT(name.Left(), from);
        EXPECT_LE(name.Left() + name.Width(), to);
        // The name must sit on the lead's wrapped line: text Top plus line index times line
        // height, within one twip.
        EXPECT_NEAR(name.Top(), text.Top() + line * measure.lineHeight() * tpp, 1.0);
    }
}

} // namespace
} // namespace nbx
