/*
 * Builds and explains level-2 answer keys. DrawKinkedPair draws two kinked functions, and
 * Laddi2KeyOf sorts their kinks and end points into one of six ordering cases. It then takes that
 * case's four intervals with the pieces defined on each, drops the empty ones, sums the pieces and
 * merges neighbours whose sums agree. The resulting IntervalKey serves judging, the given texts
 * and plotting. The helpers below turn the same key and pair into small-plot segments, markers,
 * guide lines and the help panel's text.
 */
#include "drills/vertical_addition/laddi2_exercise.h"

#include "platform/numbers.h"
#include "platform/random.h"

namespace nbx {

namespace {

// The end given to a second piece that never reaches P = 0; the key then treats its last interval
// as open.
constexpr float kNeverEnds = 100;

// A first piece starts at 5 … 9 and falls or stays level, or starts at 0 … 4
// and rises or stays level; it must stay above P = 0 up to its kink.
LinePiece DrawFirstPiece(float kink) {
    LinePiece p;
    do {
        if (Coin(0.7)) {
            p.slope = DrawFixNegative(5);
            p.intercept = DrawWhole(5, 5);
        } else {
            p.slope = DrawWhole(5, 0);
            p.intercept = DrawWhole(5, 0);
        }
    } while ((p.slope < 0 && -p.intercept / p.slope <= kink) || (p.slope == 0 && p.intercept == 0));
    return p;
}

// A second piece is worth 5 … 9 at the kink and falls or stays level, or is
// worth 1 … 5 there and rises or stays level.
LinePiece DrawSecondPiece(float kink) {
    LinePiece p;
    float atKink = 0;
    if (Coin()) {
        p.slope = DrawFixNegative(5);
        atKink = DrawWhole(5, 5);
    } else {
        p.slope = DrawWhole(5, 0);
        atKink = DrawWhole(5, 1);
    }
    // Fixing the value at the kink and solving for the intercept puts the piece through (kink,
    // atKink). Slope -2, value 7 and kink 4 give intercept 15, so P = 0 at Q = 7.5.
    p.intercept = atKink - p.slope * kink;
    return p;
}

float EndOf(const LinePiece& second) {
    return second.slope < 0 ? -second.intercept / second.slope : kNeverEnds;
}

const LinePiece& PieceOf(const KinkedFunction& f, Piece piece) {
    return piece == Piece::First ? f.first : f.second;
}

// One interval of the key while it is built: where it ends and what is
// defined on it.
struct Interval {
    float end;
    IntervalPieces pieces;
};

constexpr auto P1 = Piece::First;
constexpr auto P2 = Piece::Second;
constexpr std::optional<Piece> None = std::nullopt;

// The four intervals of each ordering case, before equal points are removed:
// their ends and which piece of each function is defined on them.
std::vector<Interval> IntervalsOfCase(int orderingCase, float k1, float e1, float k2, float e2) {
    // Each case lists its intervals in increasing Q, and a function's piece becomes None once Q
    // passes its end. In case 1, k1 < e1 < k2 < e2, so on (e1, k2] only function 2's first piece
    // is defined.
    switch (orderingCase) {
    case 1:
        return {{k1, {P1, P1}}, {e1, {P2, P1}}, {k2, {None, P1}}, {e2, {None, P2}}};
    case 2:
        return {{k1, {P1, P1}}, {k2, {P2, P1}}, {e1, {P2, P2}}, {e2, {None, P2}}};
    case 3:
        return {{k1, {P1, P1}}, {k2, {P2, P1}}, {e2, {P2, P2}}, {e1, {P2, None}}};
    case 4:
        return {{k2, {P1, P1}}, {e2, {P1, P2}}, {k1, {P1, None}}, {e1, {P2, None}}};
    case 5:
        return {{k2, {P1, P1}}, {k1, {P1, P2}}, {e2, {P2, P2}}, {e1, {P2, None}}};
    // Case 6, reached when k2 <= k1, k1 <= e2 and e1 <= e2.
    default:
        return {{k2, {P1, P1}}, {k1, {P1, P2}}, {e1, {P2, P2}}, {e2, {None, P2}}};
    }
}

int OrderingCase(float k1, float e1, float k2, float e2) {
    // Equal kinks fall to cases 4 to 6, and the equal points are removed afterwards. For example,
    // k1 = 3, k2 = 5, e1 = 7 and e2 = 100 give case 2, with intervals ending at 3, 5, 7 and 100.
    if (k1 < k2) {
        if (e1 < k2)
            return 1;
        return e1 < e2 ? 2 : 3;
    }
    if (e2 < k1)
        return 4;
    return e2 < e1 ? 5 : 6;
}

ResultFunction SumOf(const KinkedPair& pair, const IntervalPieces& pieces) {
    ResultFunction sum;
    bool first = true;
    // The first defined piece sets the sum outright and the other is added, so an interval with
    // one piece gets just that piece.
    const auto add = [&](const KinkedFunction& f, std::optional<Piece> piece) {
        if (!piece)
            return;
        const LinePiece& p = PieceOf(f, *piece);
        sum.slope = first ? p.slope : sum.slope + p.slope;
        sum.intercept = first ? p.intercept : sum.intercept + p.intercept;
        first = false;
    };
    add(pair.one, pieces.one);
    add(pair.two, pieces.two);
    return sum;
}

} // namespace

KinkedPair DrawKinkedPair() {
    KinkedPair pair;
    // Both kinks come first because each piece is drawn relative to its function's kink.
    pair.one.kink = DrawWhole(5, 3);
    pair.two.kink = DrawWhole(5, 3);
    for (KinkedFunction* f : {&pair.one, &pair.two}) {
        f->first = DrawFirstPiece(f->kink);
        f->second = DrawSecondPiece(f->kink);
    }
    return pair;
}

std::vector<double> Laddi2Key::InnerBounds() const {
    std::vector<double> inner;
    // Every slot below intervalCount holds a number, so number() is dereferenced without a check.
    for (int k = 0; k + 1 < intervalCount; ++k)
        inner.push_back(*breakpoints[static_cast<std::size_t>(k)].number());
    return inner;
}

Laddi2Key Laddi2KeyOf(const KinkedPair& pair, double previousUpperEnd) {
    Laddi2Key key;
    const float k1 = pair.one.kink;
    const float k2 = pair.two.kink;
    key.endQ1 = EndOf(pair.one.second);
    key.endQ2 = EndOf(pair.two.second);
    key.orderingCase = OrderingCase(k1, key.endQ1, k2, key.endQ2);
    std::vector<Interval> intervals =
        IntervalsOfCase(key.orderingCase, k1, key.endQ1, k2, key.endQ2);

    // An interval between two equal points is empty: it goes, and the later
    // ones move up.
    for (std::size_t j = 1; j < intervals.size();) {
        // A case's ends are in increasing order, so equal points sit next to each other, and
        // erasing index j drops the empty interval while the earlier one keeps its pieces. Two
        // rising second pieces both end at 100, so the last interval goes.
        if (intervals[j].end == intervals[j - 1].end)
            intervals.erase(intervals.begin() + static_cast<std::ptrdiff_t>(j));
        else
            ++j;
    }

    std::vector<ResultFunction> results;
    for (const Interval& interval : intervals)
        results.push_back(SumOf(pair, interval.pieces));

    // Neighbours with the same function are one interval: the first keeps its
    // pieces (their sum is the same) and takes over the second's end.
    for (std::size_t j = 0; j + 1 < intervals.size();) {
        // j stays put after a merge, so a third equal neighbour joins too.
        if (results[j] == results[j + 1]) {
            intervals[j].end = intervals[j + 1].end;
            intervals.erase(intervals.begin() + static_cast<std::ptrdiff_t>(j + 1));
            results.erase(results.begin() + static_cast<std::ptrdiff_t>(j + 1));
        } else {
            ++j;
        }
    }

    key.intervalCount = static_cast<int>(intervals.size());
    key.results = results;
    for (std::size_t k = 0; k < key.breakpoints.size(); ++k)
        key.breakpoints[k] =
            k < intervals.size() ? MixedCell(intervals[k].end) : MixedCell(QStringLiteral(" "));
    for (const Interval& interval : intervals)
        key.pieces.push_back(interval.pieces);

    // There is an upper end only when both second pieces fall: it is the later of their zeros,
    // rounded, so 7.5 and 6 give 7.5. Otherwise upperEnd keeps the value passed in.
    key.hasUpperEnd = pair.one.second.slope < 0 && pair.two.second.slope < 0;
    key.upperEnd = previousUpperEnd;
    if (key.hasUpperEnd) {
        float end = -pair.one.second.intercept / pair.one.second.slope;
        const float other = -pair.two.second.intercept / pair.two.second.slope;
        if (other > end)
            end = other;
        key.upperEnd = RoundQToHundredths(end);
    }
    return key;
}

IntervalKey Laddi2IntervalKey(const Laddi2Key& key) {
    IntervalKey rows;
    rows.functions = key.results;
    rows.innerBounds = key.InnerBounds();
    // An open last interval leaves upperEnd unset in the IntervalKey.
    if (key.hasUpperEnd)
        rows.upperEnd = key.upperEnd;
    return rows;
}

PieceCaptions CaptionsOf(const KinkedFunction& f) {
    PieceCaptions c;
    c.firstTemplate = kFirstPieceTemplate;
    c.firstSlope = NumText(f.first.slope);
    c.firstIntercept = NumText(f.first.intercept);
    c.firstKink = NumText(f.kink);
    // The intercept never shows a sign: a negative one turns the template's
    // "+" into "-".
    if (f.second.intercept < 0) {
        c.secondTemplate = kSecondPieceTemplateMinus;
        c.secondIntercept = NumText(-f.second.intercept);
    } else {
        c.secondTemplate = kSecondPieceTemplate;
        c.secondIntercept = NumText(f.second.intercept);
    }
    c.secondSlope = NumText(f.second.slope);
    c.secondKink = NumText(f.kink);
    return c;
}

std::array<PlotLine, 2> SmallPlotLines(const KinkedFunction& f) {
    // y = 10 - P turns P upward on the plot. The first segment runs from Q = 0 to the kink and the
    // second from the kink to Q = 10, each evaluated on its own piece.
    const auto y = [](const LinePiece& p, float q) { return 10 - (p.slope * q + p.intercept); };
    const float k = f.kink;
    return {{{0, y(f.first, 0), k, y(f.first, k)}, {k, y(f.second, k), 10, y(f.second, 10)}}};
}

Judgement JudgeLaddi2(const std::array<double, 15>& typed, const Laddi2Key& key) {
    return JudgeIntervalRows(typed, Laddi2IntervalKey(key));
}

std::array<std::optional<QString>, 15> Laddi2GivenTexts(const Laddi2Key& key) {
    const std::vector<std::optional<QString>> texts =
        GivenIntervalTexts(Laddi2IntervalKey(key), 15);
    std::array<std::optional<QString>, 15> given;
    std::copy(texts.begin(), texts.end(), given.begin());
    return given;
}

std::vector<PlotLine> Laddi2TypedLines(const std::array<double, 15>& typed, const Laddi2Key& key) {
    const std::vector<int> rows = RowsInUse(key.intervalCount);
    // The last argument tells whether the last interval is open.
    return TypedLines(typed, rows, !key.hasUpperEnd);
}

std::vector<PlotPoint> KinkMarkers(const KinkedFunction& f) {
    const float k = f.kink;
    std::vector<PlotPoint> points{
        {0, 10 - f.first.intercept},
        {k, 10 - (f.first.slope * k + f.first.intercept)},
        {k, 10 - (f.second.slope * k + f.second.intercept)},
    };
    // A falling second piece also gets its zero, plotted at y = 10, which is P = 0.
    if (f.second.slope < 0)
        points.push_back({-f.second.intercept / f.second.slope, 10});
    return points;
}

std::vector<double> Laddi2GuideLines(const Laddi2Key& key) {
    std::vector<double> lines;
    // Includes the last interval's end, so an open last interval adds a line at Q = 100.
    for (int k = 0; k < key.intervalCount; ++k)
        lines.push_back(*key.breakpoints[static_cast<std::size_t>(k)].number());
    if (key.hasUpperEnd)
        lines.push_back(key.upperEnd);
    return lines;
}

namespace {

std::vector<double> RoundedInner(const Laddi2Key& key) {
    std::vector<double> inner = key.InnerBounds();
    // Bounds are rounded to hundredths only for display; the key keeps the exact values.
    for (double& q : inner)
        q = RoundQToHundredths(q);
    return inner;
}

std::optional<double> RoundedUpper(const Laddi2Key& key) {
    return key.hasUpperEnd ? std::optional<double>(RoundQToHundredths(key.upperEnd)) : std::nullopt;
}

} // namespace

Laddi2Intervals Laddi2IntervalsText(const Laddi2Key& key) {
    const std::vector<double> inner = RoundedInner(key);
    return {key.intervalCount == 1 ? QStringLiteral("Definitonsintervallet bliver:")
                                   : QStringLiteral("Definitonsintervallerne bliver:"),
            IntervalListText(inner, RoundedUpper(key), QLatin1Char('X'))};
}

std::vector<QString> Laddi2SolutionLines(const Laddi2Exercise& e) {
    const Laddi2Key& key = e.key;
    const std::vector<double> inner = RoundedInner(key);
    const std::optional<double> upper = RoundedUpper(key);
    std::vector<QString> lines;
    for (int i = 0; i < key.intervalCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const ResultFunction& result = key.results[k];
        const IntervalPieces& pieces = key.pieces[k];
        QString line = QStringLiteral("P = ");
        // The sum is written out only where both functions are defined; an interval with one piece
        // shows its result alone.
        if (pieces.one && pieces.two) {
            const LinePiece& p = PieceOf(e.given.one, *pieces.one);
            const LinePiece& q = PieceOf(e.given.two, *pieces.two);
            line += QStringLiteral("(") + NumText(p.slope) + SignAndMagnitude(q.slope) +
                    QStringLiteral(")Q + (") + NumText(p.intercept) +
                    SignAndMagnitude(q.intercept) + QStringLiteral(") = ");
        }
        line += NumText(result.slope) + QLatin1Char('Q');
        // The first interval's intercept is never negative: both first pieces
        // start at 0 or above.
        line += i == 0 ? QStringLiteral(" + ") + NumText(result.intercept)
                       : SignAndMagnitude(result.intercept);
        line += IntervalBoundText(i, inner, upper, QLatin1Char('X'));
        lines.push_back(line);
    }
    return lines;
}

} // namespace nbx
