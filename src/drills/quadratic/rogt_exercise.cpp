#include "drills/quadratic/rogt_exercise.h"

namespace nbx {

RootsAndVertexJudgement JudgeRootsAndVertex(std::optional<RootCount> chosen, double firstRoot,
                                            double secondRoot, double vertexQ, double vertexP,
                                            const QuadraticExercise& e) {
    RootsAndVertexJudgement j;
    j.roots = JudgeRoots(chosen, firstRoot, secondRoot, e);
    const bool qRight = IsRight(Tolerance::HalfOpenOrGiven, vertexQ, e.vertexQ);
    const bool pRight = IsRight(Tolerance::HalfOpenOrGiven, vertexP, e.vertexP);
    if (qRight && pRight)
        j.vertex = {{false, false}};
    else if (qRight)
        j.vertex = {{false, true}};
    else if (pRight)
        j.vertex = {{true, false}};
    else
        j.vertex = {{true, true}};
    j.verdict =
        j.roots.verdict == Verdict::Right && qRight && pRight ? Verdict::Right : Verdict::Wrong;
    return j;
}

std::optional<RootsAndVertexBox> FocusAfterJudging(const RootsAndVertexJudgement& j,
                                                   bool firstRootShown, bool secondRootShown) {
    if (firstRootShown && j.roots.boxes.wrong[0])
        return RootsAndVertexBox::FirstRoot;
    if (secondRootShown && j.roots.boxes.wrong[1])
        return RootsAndVertexBox::SecondRoot;
    if (j.vertex.wrong[1])
        return RootsAndVertexBox::VertexP;
    if (j.vertex.wrong[0])
        return RootsAndVertexBox::VertexQ;
    return std::nullopt;
}

GivenRootsAndVertex GivenRootsAndVertexOf(const QuadraticExercise& e) {
    return {GivenRootsOf(e), RoundedText(e.vertexQ), RoundedText(e.vertexP)};
}

} // namespace nbx
