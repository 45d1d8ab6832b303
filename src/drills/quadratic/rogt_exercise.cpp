/*
 * Judges the roots and the vertex together, picks the box that takes the focus afterwards and
 * builds the answer "&Giv svaret" writes. Every result keeps the box order first root, second
 * root, P, Q.
 */
#include "drills/quadratic/rogt_exercise.h"

#include <array>
#include <cstddef>

namespace nbx {

RootsAndVertexJudgement JudgeRootsAndVertex(std::optional<RootCount> chosen, double firstRoot,
                                            double secondRoot, double vertexP, double vertexQ,
                                            const QuadraticExercise& e) {
    const RootsJudgement roots = JudgeRoots(chosen, firstRoot, secondRoot, e);
    RootsAndVertexJudgement j;
    // The root flags come straight from the roots judging, so a hidden root box keeps its red
    // flag.
    j.boxes = {{roots.boxes.wrong[0], roots.boxes.wrong[1],
                !IsRight(Tolerance::HalfOpenOrGiven, vertexP, e.vertexP),
                !IsRight(Tolerance::HalfOpenOrGiven, vertexQ, e.vertexQ)}};
    j.rootsRight = roots.verdict() == Verdict::Right;
    j.ticks = roots.ticks;
    return j;
}

std::optional<RootsAndVertexBox> FocusAfterJudging(const RootsAndVertexJudgement& j,
                                                   bool firstRootShown, bool secondRootShown) {
    // The vertex boxes are always on screen; a red root box hidden by the current choice is passed
    // over.
    const std::array<bool, 4> seen = {firstRootShown, secondRootShown, true, true};
    for (std::size_t box = 0; box < seen.size(); ++box)
        if (seen[box] && j.boxes.wrong[box])
            return static_cast<RootsAndVertexBox>(box);
    return std::nullopt;
}

GivenRootsAndVertex GivenRootsAndVertexOf(const QuadraticExercise& e) {
    return {GivenRootsOf(e), RoundedText(e.vertexQ), RoundedText(e.vertexP)};
}

} // namespace nbx
