#pragma once

// The roots-and-vertex window's rules: judging the roots and the vertex
// together, where the focus goes after a wrong answer, and the answer it
// gives. The polynomial is the shared quadratic model.

#include "drills/quadratic/quadratic_exercise.h"

#include <QString>

#include <optional>

namespace nbx {

// The whole help of this window.
inline const QString kRootsAndVertexHelpMessage =
    QStringLiteral("Ønsker du hjælp, bør du søge den i 'Rødder' eller 'Toppunkt'");

struct RootsAndVertexJudgement {
    Verdict verdict = Verdict::Wrong;
    RootsJudgement roots;
    Judgement vertex; // [Q box, P box]: red when wrong
};

// The roots part as in the roots window. A vertex coordinate is right within
// the half-open tolerance of its unrounded key or when it is exactly the
// rounded value "&Giv svaret" writes; on a wrong vertex the P box is red when
// Q is right, else the Q box when P is right, else both. Right only when both
// parts are.
[[nodiscard]] RootsAndVertexJudgement JudgeRootsAndVertex(std::optional<RootCount> chosen,
                                                          double firstRoot, double secondRoot,
                                                          double vertexQ, double vertexP,
                                                          const QuadraticExercise& exercise);

// The boxes in the order of the Enter key (the P box before the Q box).
enum class RootsAndVertexBox { FirstRoot, SecondRoot, VertexP, VertexQ };

// The first red box, in Enter order, that the student can see (a root box
// counts only while shown); none when no box is red.
[[nodiscard]] std::optional<RootsAndVertexBox>
FocusAfterJudging(const RootsAndVertexJudgement& judgement, bool firstRootShown,
                  bool secondRootShown);

// "&Giv svaret": the roots as in the roots window, the vertex always.
struct GivenRootsAndVertex {
    GivenRoots roots;
    QString vertexQ, vertexP;
};
[[nodiscard]] GivenRootsAndVertex GivenRootsAndVertexOf(const QuadraticExercise& exercise);

} // namespace nbx
