/*
 * Runs the cost-function window. A new exercise clears the answer area, writes the given
 * function's three coefficients into its row of boxes and draws that function on the plot. "&OK"
 * judges all nine boxes and redraws each typed row, red if any of its numbers is wrong. "&Giv
 * svaret" fills the boxes from the keys and draws the three key curves. "&Hjælp" colours the given
 * function's route through the cost diagram red and opens its panel; each "Vis" lays out one
 * formula row, and each "Luk" closes the panel and turns the diagram black. Every handler after
 * the first pass reads the exercise_ that showExercise stored.
 */
#include "drills/differentiation/gtm.h"

#include "exercise/colors.h"
#include "exercise/formula.h"

#include <initializer_list>

namespace nbx {

namespace {

// Exponents stand 120 twips right of their base; four in the MC-given panel
// 100.
constexpr float kExponentOffset = 120;
// Used only by the integral and fraction rows of the MC-given panel (amv and pik).
constexpr float kNarrowExponentOffset = 100;

// A row's three numbers, at the indices the row holds them.
void WriteNumbers(const ControlArray<Label>& row, std::array<int, 3> at, const RowCaptions& c) {
    // A row interleaves numbers with letters, operators and exponents, so the caller names the
    // three slots, e.g. {1, 3, 5} or {2, 6, 8}.
    row[at[0]]->setCaption(c.first);
    row[at[1]]->setCaption(c.second);
    row[at[2]]->setCaption(c.third);
}

// Each element of the row from `first` to `last` after the one before it.
void FlowRow(const ControlArray<Label>& row, int first, int last) {
    // Both ends are inclusive: FlowRow(row, 2, 8) lays out seven labels and leaves row[0], row[1]
    // and any later exponent labels where they stand.
    std::vector<Label*> chain;
    for (int i = first; i <= last; ++i)
        chain.push_back(row[i]);
    FlowLabels(chain, 0);
}

// Shows or hides every element of the array, whatever its index.
void ShowRow(const ControlArray<Label>& row, bool visible) {
    for (const auto& [index, label] : row.items())
        label->setVisible(visible);
}

} // namespace

Gtm::Gtm()
    : ExerciseWindow(QStringLiteral("Gtm"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Gennemsnit-total-marginal")}) {}

// Box i pairs with key i of CostExercise::Keys (AVC, TVC, MC rows, each a, b, c), and row kind·3
// is the first box of that row; JudgeCosts and GivenAnswerOf depend on this order.
std::array<TextBox*, 9> Gtm::boxes() const {
    return {ui->Text1, ui->Text2, ui->Text3, ui->Text4, ui->Text5,
            ui->Text6, ui->Text7, ui->Text8, ui->Text9};
}

// Joins each point to the next, so a polyline with fewer than two points draws nothing.
void Gtm::drawPen(const CostPolynomial& f, const PenCurve& pen, Ink colour) {
    const std::vector<PenPoint> points = PenPolyline(f, pen);
    for (std::size_t i = 1; i < points.size(); ++i)
        DrawSegmentD(*ui->Picture1, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y,
                     colour);
}

// --- A new exercise --------------------------------------------------------------------

// The answer area as every generator pass leaves it.
void Gtm::startPass() {
    // Called by both the first exercise and every later one, so both start with the focus in
    // Text1, the help container hidden and the column in the posed state.
    ui->Text1->SetFocus();
    ui->Picturehlp->setVisible(false);
    column_.Enter(FrameState::Posed);
    ClearAnswerBoxes();
}

// The given function's boxes, the keys and the given curve.
void Gtm::showExercise(const CostGeneration& generated, const PenCurve& givenQuadratic) {
    // The texts come from the raw draw, not from the rounded keys. For a mode whose value is 1,
    // first is 3 and the texts land in Text4..Text6.
    exercise_ = generated.exercise;
    const CostDraw& draw = generated.draw;
    const CostGivenTexts given = GivenTextsOf(draw);
    const std::array<TextBox*, 9> all = boxes();
    const auto first = static_cast<std::size_t>(draw.mode) * 3;
    all[first]->setText(given.a);
    all[first + 1]->setText(given.b);
    all[first + 2]->setText(given.c);
    const CostPolynomial f = PolynomialOf(draw.mode, draw.a, draw.b, draw.c);
    // Only the cubic total function has a fixed pen here; both quadratics use the caller's pen,
    // which differs between the first exercise and later ones.
    drawPen(f, draw.mode == CostFunction::Total ? pen::GivenTotal : givenQuadratic, {});
}

void Gtm::Command1_Click() {
    startPass();
    // The plot is cleared but not framed again; the frame drawn by Timer1_Timer is expected to
    // survive ClearPlot.
    ClearPlot(*ui->Picture1);
    showExercise(MakeCostExercise(), pen::GivenQuadratic);
    // Every panel closed; the MC-given panel's "&Luk" also turns the diagram
    // black.
    panels_.ResetAll();
    Command12_Click();
}

// The first exercise of a visit: frames the plot, draws by its own rules and
// leaves the panels as stored.
void Gtm::Timer1_Timer() {
    // Unlike Command1_Click, neither clears the plot nor resets the panels.
    PlotFrame(*ui->Picture1, 0, 20, 10, 0);
    startPass();
    showExercise(MakeFirstCostExercise(), pen::GivenQuadraticFirst);
}

// --- Judging and giving ----------------------------------------------------------------

void Gtm::Command2_Click() {
    // Boxes are whitened before judging so that only the boxes marked in this round stay marked.
    WhitenAnswerBoxes();
    const std::vector<double> t = ReadAnswerBoxes();
    const Judgement judgement =
        JudgeCosts({t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8]}, exercise_);
    MarkWrongBoxes(judgement);
    struct Row {
        CostFunction kind;
        const PenCurve& pen;
        QColor colour;
    };
    // Every typed row is drawn, right or wrong; a row turns red when any of its three coefficients
    // fails, and its own colour is kept otherwise.
    for (const Row& row : {Row{CostFunction::Average, pen::TypedAverage, KeyGreen()},
                           Row{CostFunction::Total, pen::TypedTotal, PlotBlue()},
                           Row{CostFunction::Marginal, pen::TypedMarginal, Orange()}}) {
        const auto first = static_cast<std::size_t>(row.kind) * 3;
        const CostPolynomial typed = PolynomialOf(row.kind, t[first], t[first + 1], t[first + 2]);
        drawPen(typed, row.pen, RowIsWrong(judgement, row.kind) ? MarkRed() : row.colour);
    }
    // After a right answer the focus goes to "&Ny opgave"; after a wrong one it goes back to the
    // first box.
    if (judgement.verdict() == Verdict::Right) {
        column_.Enter(FrameState::Right);
        ui->Command1->SetFocus();
    } else {
        column_.Enter(FrameState::Wrong);
        ui->Text1->SetFocus();
    }
}

void Gtm::Command3_Click() {
    WhitenAnswerBoxes();
    // Fills all nine boxes, including the given row, with the key texts, so a given cubic
    // coefficient shows the rounded key rather than the drawn value.
    const std::array<QString, 9> keys = GivenAnswerOf(exercise_);
    const std::array<TextBox*, 9> all = boxes();
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i]->setText(keys[i]);
    drawPen(PolynomialOf(CostFunction::Average, exercise_.avc), pen::KeyAverage, KeyGreen());
    drawPen(PolynomialOf(CostFunction::Marginal, exercise_.mc), pen::KeyMarginal, Orange());
    drawPen(PolynomialOf(CostFunction::Total, exercise_.tvc), pen::KeyTotal, PlotBlue());
    column_.Enter(FrameState::Given);
    ui->Command1->SetFocus();
}

// --- Help: the cost diagram ------------------------------------------------------------

ControlArray<LineShape>& Gtm::arrow(CostArrow which) {
    // AverageToTotal and any value outside the enum both end at Line4.
    switch (which) {
    case CostArrow::MarginalToTotal:
        return ui->Line1;
    case CostArrow::TotalToMarginal:
        return ui->Line2;
    case CostArrow::TotalToAverage:
        return ui->Line3;
    case CostArrow::AverageToTotal:
        break;
    }
    return ui->Line4;
}

// Average and any value outside the enum both end at Label27.
Label& Gtm::boxLabel(CostFunction which) {
    switch (which) {
    case CostFunction::Marginal:
        return *ui->Label25;
    case CostFunction::Total:
        return *ui->Label26;
    case CostFunction::Average:
        break;
    }
    return *ui->Label27;
}

// Only the route's box and two arrows turn red. Nothing is reset first; RestoreCostDiagram, run by
// each "Luk" and by a new exercise, undoes it.
void Gtm::Hjælp_Click() {
    ui->Picturehlp->setVisible(true);
    const CostRoute route = RouteOf(exercise_.givenFunction);
    boxLabel(route.box).setForeColor(MarkRed());
    for (CostArrow a : {route.first, route.second})
        for (const auto& [index, line] : arrow(a).items())
            line->setBorderColor(MarkRed());
    ui->Labelhlp[0]->setCaption(route.text0);
    ui->Labelhlp[1]->setCaption(route.text1);
    panels_.Open(exercise_.givenFunction);
}

void Gtm::RestoreCostDiagram() {
    // Resets all three boxes and all four arrows, whichever route was coloured.
    for (Label* box : {ui->Label25, ui->Label26, ui->Label27})
        box->setForeColor(Black());
    for (CostArrow a : {CostArrow::MarginalToTotal, CostArrow::AverageToTotal,
                        CostArrow::TotalToMarginal, CostArrow::TotalToAverage})
        for (const auto& [index, line] : arrow(a).items())
            line->setBorderColor(Black());
}

// --- AVC given -------------------------------------------------------------------------

void Gtm::Command4_Click() {
    // The TVC rows take AVC's coefficients, which CostExerciseOf keeps equal to TVC's. Each
    // exponent is placed after its row has flowed, so it follows its base's new position.
    Controls& c = *ui;
    ShowRow(c.pv, true);
    c.apv->setVisible(true);
    WriteNumbers(c.pv, {3, 5, 7}, CoefficientCaptions(exercise_.avc));
    FlowRow(c.pv, 2, 8);
    PlaceExponent(*c.apv, *c.pv[4], kExponentOffset);
    ShowRow(c.aq, true);
    ShowRow(c.apq, true);
    WriteNumbers(c.aq, {1, 3, 5}, CoefficientCaptions(exercise_.avc));
    FlowRow(c.aq, 0, 6);
    PlaceExponent(*c.apq[0], *c.aq[2], kExponentOffset);
    PlaceExponent(*c.apq[1], *c.aq[4], kExponentOffset);
}

// Three rows: TVC, its derivative (numbers at 1, 4 and 6, as DerivativeCaptions fills them) and
// the key MC row.
void Gtm::Command5_Click() {
    Controls& c = *ui;
    c.Picture2->setVisible(true);
    WriteNumbers(c.dtvc, {1, 3, 5}, CoefficientCaptions(exercise_.tvc));
    FlowRow(c.dtvc, 0, 6);
    PlaceExponent(*c.dtvc[7], *c.dtvc[2], kExponentOffset);
    PlaceExponent(*c.dtvc[8], *c.dtvc[4], kExponentOffset);
    WriteNumbers(c.thc, {1, 4, 6}, DerivativeCaptions(exercise_.tvc));
    FlowRow(c.thc, 0, 6);
    PlaceExponent(*c.thc[7], *c.thc[2], kExponentOffset);
    WriteNumbers(c.abk, {1, 3, 5}, CoefficientCaptions(exercise_.mc));
    FlowRow(c.abk, 0, 5);
    PlaceExponent(*c.abk[6], *c.abk[2], kExponentOffset);
}

void Gtm::Command6_Click() {
    panels_.Close(CostFunction::Average);
    ui->Picturehlp->setVisible(false);
    RestoreCostDiagram();
}

// --- TVC given -------------------------------------------------------------------------

void Gtm::Command7_Click() {
    Controls& c = *ui;
    // The first row is made of single labels rather than an array, so its numbers are written and
    // flowed one by one.
    c.Picture4->setVisible(true);
    const RowCaptions tvc = CoefficientCaptions(exercise_.tvc);
    c.Tv1->setCaption(tvc.first);
    c.tv3->setCaption(tvc.second);
    c.tv5->setCaption(tvc.third);
    FlowLabels({c.Labelavc, c.Tv1, c.tv2, c.tv3, c.tv4, c.tv5, c.tv55, c.tv6}, 0);
    PlaceExponent(*c.tva, *c.tv2, kExponentOffset);
    PlaceExponent(*c.tvb, *c.tv4, kExponentOffset);
    WriteNumbers(c.tv, {1, 3, 5}, tvc);
    FlowRow(c.tv, 0, 5);
    PlaceExponent(*c.atv, *c.tv[2], kExponentOffset);
}

// Same three rows as the AVC-given MC box, on this panel's labels.
void Gtm::Command8_Click() {
    Controls& c = *ui;
    c.Picture5->setVisible(true);
    WriteNumbers(c.pkp, {1, 3, 5}, CoefficientCaptions(exercise_.tvc));
    FlowRow(c.pkp, 0, 6);
    PlaceExponent(*c.pkp[7], *c.pkp[2], kExponentOffset);
    PlaceExponent(*c.pkp[8], *c.pkp[4], kExponentOffset);
    WriteNumbers(c.plo, {1, 4, 6}, DerivativeCaptions(exercise_.tvc));
    FlowRow(c.plo, 0, 6);
    PlaceExponent(*c.plo[7], *c.plo[2], kExponentOffset);
    WriteNumbers(c.ino, {1, 3, 5}, CoefficientCaptions(exercise_.mc));
    FlowRow(c.ino, 0, 5);
    PlaceExponent(*c.ino[6], *c.ino[2], kExponentOffset);
}

void Gtm::Command9_Click() {
    panels_.Close(CostFunction::Total);
    ui->Picturehlp->setVisible(false);
    RestoreCostDiagram();
}

// --- MC given --------------------------------------------------------------------------

void Gtm::Command10_Click() {
    Controls& c = *ui;
    c.Picture7->setVisible(true);
    // rbc[9] is flowed third, between rbc[1] and rbc[2], and rbc[8] is left out of the flow
    // because it is the exponent placed afterwards.
    WriteNumbers(c.rbc, {2, 4, 6}, CoefficientCaptions(exercise_.mc));
    // The integral sign and the bracket come before the first number.
    FlowLabels(
        {c.rbc[0], c.rbc[1], c.rbc[9], c.rbc[2], c.rbc[3], c.rbc[4], c.rbc[5], c.rbc[6], c.rbc[7]},
        0);
    PlaceExponent(*c.rbc[8], *c.rbc[3], kExponentOffset);
    // The integrated row carries "* " before a and b; its exponents sit at the narrow offset.
    WriteNumbers(c.amv, {2, 6, 8}, IntegralCaptions(exercise_.mc));
    FlowRow(c.amv, 0, 9);
    PlaceExponent(*c.amv[10], *c.amv[3], kNarrowExponentOffset);
    PlaceExponent(*c.amv[11], *c.amv[7], kNarrowExponentOffset);
    // Each fraction bar is fitted to the label it stacks with, after the row has flowed.
    StackedFractionBar(*c.amv[1], *c.Line17);
    StackedFractionBar(*c.amv[5], *c.Line18);
    WriteNumbers(c.per, {1, 3, 5}, CoefficientCaptions(exercise_.tvc));
    FlowRow(c.per, 0, 6);
    PlaceExponent(*c.per[7], *c.per[2], kExponentOffset);
    PlaceExponent(*c.per[8], *c.per[4], kExponentOffset);
}

void Gtm::Command11_Click() {
    Controls& c = *ui;
    c.Picture8->setVisible(true);
    // The divided row uses the narrow exponent offset, and the resulting AVC row the normal one.
    WriteNumbers(c.pik, {2, 4, 6}, CoefficientCaptions(exercise_.avc));
    FlowRow(c.pik, 0, 7);
    PlaceExponent(*c.pik[8], *c.pik[3], kNarrowExponentOffset);
    PlaceExponent(*c.pik[9], *c.pik[5], kNarrowExponentOffset);
    WriteNumbers(c.røv, {1, 3, 5}, CoefficientCaptions(exercise_.avc));
    FlowRow(c.røv, 0, 5);
    PlaceExponent(*c.røv[6], *c.røv[2], kExponentOffset);
}

void Gtm::Command12_Click() {
    // Also run by Command1_Click; closing the MC panel is how a new exercise returns the diagram
    // to black.
    panels_.Close(CostFunction::Marginal);
    ui->Picturehlp->setVisible(false);
    RestoreCostDiagram();
}

} // namespace nbx
