/*
 * Benchmarks for the definite-integral window Integ and the kinked-integral window Integ2.
 * Judging, giving the answer and help run on one fixed exercise per window, kWideParabola and
 * kLongPiece, which the comments name as the heaviest. Setup done with timing paused is repeated
 * before each timed click.
 */
#include "bench_app.h"
#include "drills/integration/integ.h"
#include "drills/integration/integ2.h"

#include <benchmark/benchmark.h>

namespace {

using nbx::bench::OpenWindow;
using nbx::bench::Visit;

// The heaviest exercise of the definite-integral window: a parabola (drawn
// until |p| passes the limit) shaded over six units.
const nbx::DefiniteIntegralExercise kWideParabola =
    nbx::ShapeExercise(nbx::PolynomialShape::PPP, {1, 1, 1, 7, 1});

void BM_IntegNewExercise(benchmark::State& state) {
    OpenWindow<nbx::Integ> open;
    for (auto _ : state)
        open.window.Command8_Click();
}
BENCHMARK(BM_IntegNewExercise);

void BM_IntegJudgeRight(benchmark::State& state) {
    OpenWindow<nbx::Integ> open;
    // The given answer's text has each comma turned into a period, e.g. "12,5" into "12.5", so it
    // is typed with a period as the decimal sign. It is computed once outside the loop.
    const QString right = nbx::GivenAnswerOf(kWideParabola).replace(u',', u'.');
    for (auto _ : state) {
        state.PauseTiming();
        // Posing and typing are redone untimed each iteration, so every timed judge starts from
        // the same posed exercise and the same text.
        open.window.Pose(kWideParabola);
        open.window.ui->Text22->setText(right);
        state.ResumeTiming();
        open.window.Command4_Click();
    }
}
BENCHMARK(BM_IntegJudgeRight);

void BM_IntegGiveAnswer(benchmark::State& state) {
    OpenWindow<nbx::Integ> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Pose(kWideParabola);
        state.ResumeTiming();
        open.window.Command12_Click();
    }
}
BENCHMARK(BM_IntegGiveAnswer);

void BM_IntegHelp(benchmark::State& state) {
    OpenWindow<nbx::Integ> open;
    // Posed once. Help is then timed repeatedly on the same exercise, with no reset between
    // clicks.
    open.window.Pose(kWideParabola);
    for (auto _ : state)
        open.window.Command1_Click();
}
BENCHMARK(BM_IntegHelp);

BENCHMARK(Visit<nbx::Integ>)->Name("BM_IntegVisit");

// The heaviest kinked exercise: the flattest falling piece 2 runs on to
// about Q = 54 before it leaves |P| <= 20, on both plots.
const nbx::KinkedIntegralExercise kLongPiece = nbx::WithIntegrals({0.5f, 1, -0.5f, 7, 3, 9, 6});

void BM_Integ2NewExercise(benchmark::State& state) {
    OpenWindow<nbx::Integ2> open;
    for (auto _ : state)
        open.window.Command3_Click();
}
BENCHMARK(BM_Integ2NewExercise);

void BM_Integ2PoseLongestPiece(benchmark::State& state) {
    OpenWindow<nbx::Integ2> open;
    // Unlike the other benchmarks, here Pose itself is what is timed, run back to back on the same
    // window.
    for (auto _ : state)
        open.window.Pose(kLongPiece);
}
BENCHMARK(BM_Integ2PoseLongestPiece);

void BM_Integ2JudgeRight(benchmark::State& state) {
    OpenWindow<nbx::Integ2> open;
    const QString right = nbx::GivenAnswerOf(kLongPiece).replace(u',', u'.');
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Pose(kLongPiece);
        // Integ2 takes its answer in Text1 and judges with Command1, unlike Integ's Text22 and
        // Command4.
        open.window.ui->Text1->setText(right);
        state.ResumeTiming();
        open.window.Command1_Click();
    }
}
BENCHMARK(BM_Integ2JudgeRight);

void BM_Integ2GiveAnswer(benchmark::State& state) {
    OpenWindow<nbx::Integ2> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Pose(kLongPiece);
        state.ResumeTiming();
        open.window.Command2_Click();
    }
}
BENCHMARK(BM_Integ2GiveAnswer);

void BM_Integ2HelpAndVis(benchmark::State& state) {
    OpenWindow<nbx::Integ2> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Pose(kLongPiece);
        state.ResumeTiming();
        // Help (Command4) and Vis (Command6) are timed together after an untimed pose.
        open.window.Command4_Click();
        open.window.Command6_Click();
    }
}
BENCHMARK(BM_Integ2HelpAndVis);

BENCHMARK(Visit<nbx::Integ2>)->Name("BM_Integ2Visit");

} // namespace
