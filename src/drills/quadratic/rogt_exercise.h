#pragma once

// The roots-and-vertex window's rules: judging the roots and the vertex
// together, where the focus goes after a wrong answer, and the answer it
// gives. The polynomial is the shared quadratic model.

#include "drills/quadratic/quadratic_exercise.h"

#include <QString>

#include <optional>
#include <vector>

namespace nbx {

// The whole help of this window.
inline const QString kRootsAndVertexHelpMessage =
    QStringLiteral("Ønsker du hjælp, bør du søge den i 'Rødder' eller 'Toppunkt'");

// One "&OK" over the window's boxes in their order (the order of the Enter
// key): the first root, the second root, P, then Q.
enum class RootsAndVertexBox { FirstRoot, SecondRoot, VertexP, VertexQ };

struct RootsAndVertexJudgement {
    // Red when wrong, in RootsAndVertexBox order; a hidden root box is
    // judged too. Right only when every box is.
    Judgement boxes;
    // The chosen number of roots and the typed roots are right: that option
    // turns green, whatever the vertex.
    bool rootsRight = false;
    // Where a root tick goes on a wrong roots part, as in the roots window.
    std::vector<double> ticks;

    [[nodiscard]] Verdict verdict() const { return boxes.verdict(); }
};

// The roots part as in the roots window. A vertex coordinate is right within
// the half-open tolerance of its unrounded key or when it is exactly the
// rounded value "&Giv svaret" writes; each wrong coordinate's box is red.
[[nodiscard]] RootsAndVertexJudgement JudgeRootsAndVertex(std::optional<RootCount> chosen,
                                                          double firstRoot, double secondRoot,
                                                          double vertexP, double vertexQ,
                                                          const QuadraticExercise& exercise);

// The first red box that the student can see (a root box counts only while
// shown); none when no box is red.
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
