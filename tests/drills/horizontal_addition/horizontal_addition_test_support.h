#pragma once

#include "drills/horizontal_addition/horizontal_addition_rules.h"
#include "platform/picturebox.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <vector>

namespace nbx::test {

inline constexpr Direction kFalling = Direction::Falling;
inline constexpr Direction kRising = Direction::Rising;

inline MixedCell N(double v) {
    return MixedCell(v);
}

inline const MixedCell Blank = BlankCell();
inline const MixedCell Oo = InfiniteCell();

inline void PrintCell(const MixedCell& cell, std::ostream* os) {
    *os << '"' << cell.text().toStdString() << '"';
}

// Typed values by box number; a box not listed reads as 0, as an empty box does.
inline TypedBoxes Typed(std::map<int, double> values) {
    return [values = std::move(values)](int box) {
        const auto it = values.find(box);
        return it == values.end() ? 0.0 : it->second;
    };
}

// A judgement as read in a test: the verdict and the marked boxes by number, in the order of
// the window's answer boxes.
struct Marked {
    Verdict verdict = Verdict::Right;
    std::vector<int> boxes;

    bool operator==(const Marked&) const = default;
    friend void PrintTo(const Marked& m, std::ostream* os) {
        *os << (m.verdict == Verdict::Right ? "Right" : "Wrong") << " {";
        for (const int box : m.boxes)
            *os << ' ' << box;
        *os << " }";
    }
};

// Reads a judgement against the window's answer boxes; one entry per box or it fails.
template <std::size_t N>
Marked MarkedOf(const RowsJudgement& judgement, const std::array<int, N>& answerBoxes) {
    EXPECT_EQ(judgement.marked.wrong.size(), N) << "one entry per answer box";
    Marked read{judgement.verdict, {}};
    for (std::size_t i = 0; i < N && i < judgement.marked.wrong.size(); ++i)
        if (judgement.marked.wrong[i])
            read.boxes.push_back(answerBoxes[i]);
    return read;
}

// Over many made exercises, every box a window's judging table names is one of its answer
// boxes, so that the judgement's marks cannot drift from the boxes they stand for.
template <class Exercise, class Make, class TableOf, std::size_t N>
void ExpectJudgedBoxesAreAnswerBoxes(Make make, TableOf tableOf,
                                     const std::array<int, N>& answerBoxes) {
    Exercise e{};
    for (int i = 0; i < 300; ++i) {
        e = make(e);
        for (const JudgedBox& judged : tableOf(e))
            EXPECT_NE(std::find(answerBoxes.begin(), answerBoxes.end(), judged.box),
                      answerBoxes.end())
                << "box " << judged.box;
    }
}

// The strokes of one plot in one pen, in drawing order.
inline Strokes On(const Strokes& strokes, PlotSlot plot, Pen pen) {
    Strokes picked;
    for (const Stroke& s : strokes)
        if (s.plot == plot && s.pen == pen)
            picked.push_back(s);
    return picked;
}

// A marker block as seen: its centre and its number of vertical strokes.
struct Block {
    double q, price;
    int strokes;
};

// Groups consecutive vertical strokes of equal height into blocks.
inline std::vector<Block> BlocksOf(const Strokes& strokes) {
    std::vector<Block> blocks;
    double first = 0, last = 0;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const Stroke& s = strokes[i];
        const bool continues = !blocks.empty() && i > 0 && strokes[i - 1].y1 == s.y1 &&
                               s.x1 - last > 0.04 && s.x1 - last < 0.06;
        if (!continues) {
            first = s.x1;
            blocks.push_back({0, 10 - (s.y1 + s.y2) / 2, 0});
        }
        last = s.x1;
        blocks.back().strokes++;
        blocks.back().q = (first + last) / 2;
    }
    return blocks;
}

// The blocks that lie on the plot: a blank quantity puts its block far to the left.
inline std::vector<Block> VisibleBlocksOf(const Strokes& strokes) {
    std::vector<Block> visible;
    for (const Block& b : BlocksOf(strokes))
        if (b.q > -1 && b.price > -1)
            visible.push_back(b);
    return visible;
}

// A band or stack as seen: its price and Q range, one entry per stroke.
struct BandStroke {
    double price, from, to;
};
inline std::vector<BandStroke> BandStrokesOf(const Strokes& strokes) {
    std::vector<BandStroke> out;
    for (const Stroke& s : strokes)
        out.push_back({10 - s.y1, s.x1, s.x2});
    return out;
}

// What one colour drew on a plot box, as (x1, y1, x2, y2) in drawing order.
inline std::vector<std::array<float, 4>> Drawn(const PictureBox& plot, const QColor& colour) {
    std::vector<std::array<float, 4>> lines;
    for (const DrawItem& item : plot.displayList())
        if (item.color == colour)
            lines.push_back({item.x1, item.y1, item.x2, item.y2});
    return lines;
}

} // namespace nbx::test
