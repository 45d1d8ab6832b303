// Every caption fits the place its window stores for it, as the student sees
// it: in each of the 22 windows, over many exercises, with the help panel of
// each exercise open and every "Vis" pressed, and after "&Giv svaret",
//   - no label breaks its caption onto a line that its height cannot show,
//   - no label's letters are cut at the top of their place or the bottom of
//     its first line, nor fall above or below the picture box, frame or
//     window that holds the label,
//   - no label's text lies over an answer box, a button or an option, and
//   - a one-character label laid over another caption (a sign over a gap, an
//     integral sign over a placeholder) stands on one character of it and
//     touches no other, nor does any label's text run into another's.
// A failure names the window, the control and its caption. Controls whose
// design stores them so are named below with their reasons.

#include "app/windows.h"
#include "exercise/exercise_window.h"
#include "platform/buttons.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "platform/timer.h"
#include "support/ui_test.h"

#include <QFontMetricsF>
#include <QRegion>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace nbx {
namespace {

// NUMBRIX_CAPTION_SHOTS names a folder that gets a picture of each window as
// the check first sees it with its help open (or as shown, without help).
void SaveShot(Form& form, const std::string& name) {
    const char* folder = std::getenv("NUMBRIX_CAPTION_SHOTS");
    if (!folder)
        return;
    for (Control* c : form.EnumerateControls())
        if (auto* w = dynamic_cast<WidgetControl*>(c); w && w->widget()) {
            QWidget* window = w->widget()->window();
            window->resize(640, 480);
            window->grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
            return;
        }
}

int ExerciseCount() {
    if (const char* n = std::getenv("NUMBRIX_CAPTION_EXERCISES"))
        return std::max(1, std::atoi(n));
    return 120;
}

// Test names are plain ASCII.
std::string AsciiName(WindowId id) {
    static const char* const names[] = {
        "Opstart", "Form1",  "Form2",  "frmAbout", "dlinie", "Lininter", "Konvert", "afsaet",
        "Vaddi1",  "Vaddi2", "Vaddi3", "Laddi1",   "Laddi2", "Roedder",  "Topp",    "Rogt",
        "Diff",    "Gtm",    "Integ",  "Integ2",   "Brok",   "tomto"};
    return names[static_cast<int>(id)];
}

// Controls whose design puts them where the check objects, each with its
// reason: window, control, reason.
struct Exception {
    WindowId window;
    const char* control;
    const char* reason;
};
const Exception kExceptions[] = {
    {WindowId::Konvert, "Label32(2)",
     "the example plot's \"0\" is stored on the first \"0\" of the axis numbers' caption: the "
     "same digit twice at one place"},
    {WindowId::Gtm, "Label28",
     "the diagram's integral sign is stored reaching into the bracket of \"(MC)\" beside it; the "
     "bracket stays whole on screen"},
    {WindowId::tomto, "Label12",
     "the closing bracket is stored 15 twips inside the right edge of the box before it"},
};

bool Excepted(WindowId window, const QString& control) {
    for (const Exception& e : kExceptions)
        if (e.window == window && control == QLatin1String(e.control))
            return true;
    return false;
}

QRectF InWindow(const QWidget* widget) {
    return {QPointF(widget->mapTo(widget->window(), QPoint(0, 0))), QSizeF(widget->size())};
}

// One glyph's ink, in window pixels, with the character box it belongs to.
struct Ink {
    QRectF rect;  // as the label shows it
    QRectF whole; // before the label's edges cut it
    int line = 0;
};

// A label as it paints: its lines, their character boxes and the ink of
// every glyph, clipped to the label.
struct PaintedLabel {
    Label* label = nullptr;
    QString name;
    QRectF rect;   // the label, in window pixels
    QRegion shown; // the part of the window where it is not hidden by a panel or box in front
    QStringList lines;
    std::vector<double> origins; // per line: where its first character starts
    std::vector<Ink> ink;
    double lineHeight = 0;
};

QString ControlName(const Control& control) {
    return control.Index() >= 0 ? QStringLiteral("%1(%2)").arg(control.Name()).arg(control.Index())
                                : control.Name();
}

class CaptionsFit : public test::UiTest, public testing::WithParamInterface<WindowId> {
protected:
    Form& form() { return TheWindow(GetParam()); }

    // Picture boxes and frames hide what lies behind them.
    [[nodiscard]] bool Hides(const QWidget* widget) const { return opaque_.contains(widget); }

    // The part of the window where the widget can be seen: clipped by its
    // containers, less what panels, plot boxes and frames in front of it cover.
    QRegion Shown(const QWidget* widget) const {
        if (const auto it = shown_.find(widget); it != shown_.end())
            return it->second;
        QRegion region(InWindow(widget).toAlignedRect());
        for (const QWidget* at = widget; at->parentWidget() && !at->isWindow();
             at = at->parentWidget()) {
            const QWidget* parent = at->parentWidget();
            region &= InWindow(parent).toAlignedRect();
            const QObjectList& siblings = parent->children();
            for (qsizetype i = siblings.indexOf(at) + 1; i < siblings.size(); ++i) {
                const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
                if (sibling && !sibling->isHidden() && Hides(sibling))
                    region -= InWindow(sibling).toAlignedRect();
            }
        }
        shown_.emplace(widget, region);
        return region;
    }

    PaintedLabel Paint(Label& label) const {
        PaintedLabel p;
        p.label = &label;
        p.name = ControlName(label);
        p.rect = InWindow(label.widget());
        p.shown = Shown(label.widget());
        p.lines = label.wrappedLines();
        const TextMeasure measure(label.Font());
        p.lineHeight = measure.lineHeight();
        const QRectF clip(p.rect.topLeft(), p.rect.size());
        const double scale = label.Condensed();
        const double textTop = p.rect.top() + label.TextTop();
        for (int i = 0; i < p.lines.size(); ++i) {
            const QString& line = p.lines[i];
            const ShapedLine shaped = measure.shape(line);
            const double free = p.rect.width() - shaped.width * scale;
            const double x0 = p.rect.left() + (label.alignment() == Alignment::Center  ? free / 2
                                               : label.alignment() == Alignment::Right ? free
                                                                                       : 0);
            const double top = textTop + i * p.lineHeight;
            p.origins.push_back(x0);
            ForEachGlyphBox(shaped, [&](const QRectF& own) {
                const QRectF whole(x0 + scale * own.left(), top + own.top(), scale * own.width(),
                                   own.height());
                const QRectF r = whole.intersected(clip);
                if (r.width() > 0 && r.height() > 0)
                    p.ink.push_back({r, whole, i});
            });
        }
        return p;
    }

    // Where each character of a line lies, from and to, in window pixels.
    static std::vector<std::pair<double, double>> Boxes(const PaintedLabel& p, int line) {
        const TextMeasure measure(p.label->Font());
        const double scale = p.label->Condensed();
        const QString& text = p.lines[line];
        std::vector<std::pair<double, double>> boxes;
        double x = p.origins[line];
        for (qsizetype k = 0; k < text.size(); ++k) {
            const double to =
                p.origins[line] + scale * measure.width(QStringView(text).left(k + 1));
            boxes.emplace_back(x, to);
            x = to;
        }
        return boxes;
    }

    static int CharacterAt(const std::vector<std::pair<double, double>>& boxes, double x) {
        int character = 0;
        while (character + 1 < static_cast<int>(boxes.size()) && boxes[character].second <= x)
            ++character;
        return character;
    }

    // Ink that shows and meets the other rectangle by more than antialiasing.
    static bool Meets(const QRectF& ink, const QRegion& shown, const QRectF& other) {
        const QRectF both = ink.intersected(other);
        if (both.width() < 0.75 || both.height() < 0.75)
            return false;
        return shown.intersects(both.toAlignedRect());
    }

    void note(const Control& control, const QString& caption, const std::string& what) {
        const QString name = ControlName(control);
        if (Excepted(GetParam(), control.Name()) || Excepted(GetParam(), name))
            return;
        const std::string key = name.toStdString() + ": " + what;
        if (found_.emplace(key, caption.toStdString()).second)
            order_.push_back(key);
    }

    void check() {
        opaque_.clear();
        shown_.clear();
        std::vector<WidgetControl*> targets; // boxes, buttons and options
        std::vector<PaintedLabel> labels;
        for (Control* c : form().EnumerateControls()) {
            auto* w = dynamic_cast<WidgetControl*>(c);
            if (!w || !w->widget())
                continue;
            if (dynamic_cast<PictureBox*>(c) || dynamic_cast<Frame*>(c))
                opaque_.insert(w->widget());
        }
        for (Control* c : form().EnumerateControls()) {
            auto* w = dynamic_cast<WidgetControl*>(c);
            if (!w || !w->IsShowing())
                continue;
            if (auto* label = dynamic_cast<Label*>(c))
                labels.push_back(Paint(*label));
            else if (dynamic_cast<TextBox*>(c) || dynamic_cast<CommandButton*>(c) ||
                     dynamic_cast<OptionButton*>(c))
                targets.push_back(w);
        }
        for (const PaintedLabel& p : labels) {
            checkLines(p);
            checkHeld(p);
            for (WidgetControl* target : targets) {
                const QRectF place = InWindow(target->widget());
                if (!place.intersects(p.rect))
                    continue;
                for (const Ink& ink : p.ink)
                    if (Meets(ink.rect, p.shown & Shown(target->widget()), place)) {
                        note(*p.label, p.label->Caption(),
                             "text over " + ControlName(*target).toStdString());
                        break;
                    }
            }
        }
        // Each pair once: a sign over the other label, or else the later
        // label's text over the earlier one's.
        for (std::size_t a = 0; a < labels.size(); ++a)
            for (std::size_t b = a + 1; b < labels.size(); ++b) {
                if (IsSign(labels[a]) || !IsSign(labels[b]))
                    checkOver(labels[a], labels[b]);
                else
                    checkOver(labels[b], labels[a]);
            }
    }

    // A line of text whose letters reach below the label's bottom by more
    // than a pixel or two (the stored heights cut descenders and the feet of
    // letters here and there).
    void checkLines(const PaintedLabel& p) {
        const double height = p.rect.height();
        const double ascent = TextMeasure(p.label->Font()).ascent();
        for (int i = 1; i < p.lines.size(); ++i) {
            if (p.lines[i].trimmed().isEmpty())
                continue;
            if (i * p.lineHeight + ascent > height + 2) {
                note(*p.label, p.label->Caption(),
                     "line " + std::to_string(i + 1) + " \"" + p.lines[i].toStdString() +
                         "\" is cut");
                return;
            }
        }
    }

    // Letters cut at the top of the label's own place or at the bottom of its
    // first line, or cut at the top or bottom by the picture box, frame or
    // window that holds it: a pixel row of a digit gone turns "0" into "U".
    // Bitmap glyphs have whole-pixel bounds; the tolerance only covers the
    // antialiased faces' fractions.
    void checkHeld(const PaintedLabel& p) {
        constexpr double kTolerance = 0.25;
        for (const Ink& ink : p.ink) {
            const bool top = ink.whole.top() < p.rect.top() - kTolerance;
            if (top || (ink.line == 0 && ink.whole.bottom() > p.rect.bottom() + kTolerance)) {
                note(*p.label, p.label->Caption(),
                     std::string("letters cut at the ") + (top ? "top" : "bottom") +
                         " of the label");
                return;
            }
        }
        for (const QWidget* holder = p.label->widget()->parentWidget(); holder;
             holder = holder->isWindow() ? nullptr : holder->parentWidget()) {
            const QRectF held = InWindow(holder);
            for (const Ink& ink : p.ink) {
                const bool above = ink.rect.top() < held.top() - kTolerance;
                if (above || ink.rect.bottom() > held.bottom() + kTolerance) {
                    note(*p.label, p.label->Caption(),
                         std::string("letters ") + (above ? "above" : "below") + " " +
                             HolderName(holder));
                    return;
                }
            }
        }
    }

    // The control whose widget (or inner area) the widget is, or the window.
    std::string HolderName(const QWidget* widget) {
        for (const QWidget* at = widget; at && !at->isWindow(); at = at->parentWidget())
            for (Control* c : form().EnumerateControls())
                if (auto* w = dynamic_cast<WidgetControl*>(c); w && w->widget() == at)
                    return ControlName(*c).toStdString();
        return "the window";
    }

    static bool IsSign(const PaintedLabel& p) {
        return p.lines.size() == 1 && p.lines[0].trimmed().size() == 1;
    }

    // What the sign paints (its ink, or its whole place when opaque) over the
    // other label's characters: at most the one its middle stands on.
    void checkOver(const PaintedLabel& sign, const PaintedLabel& under) {
        if (!sign.rect.intersects(under.rect) || under.ink.empty())
            return;
        const bool isSign = IsSign(sign);
        std::vector<QRectF> paints;
        if (isSign && !sign.label->Transparent() && !sign.label->Caption().trimmed().isEmpty()) {
            paints.push_back(sign.rect);
        } else {
            for (const Ink& ink : sign.ink)
                paints.push_back(ink.rect);
        }
        if (paints.empty())
            return;
        // The character the sign's middle stands on, on the line it meets.
        QRectF signInk;
        for (const Ink& ink : sign.ink)
            signInk |= ink.rect;
        const double middle = signInk.isNull() ? sign.rect.center().x() : signInk.center().x();
        const QRegion shown = sign.shown & under.shown;
        for (const Ink& ink : under.ink) {
            bool meets = false;
            for (const QRectF& paint : paints)
                meets = meets || Meets(ink.rect, shown, paint);
            if (!meets)
                continue;
            const auto boxes = Boxes(under, ink.line);
            const int character = CharacterAt(boxes, ink.rect.center().x());
            const auto& box = boxes[character];
            const bool standsOn = isSign && box.first <= middle && middle < box.second;
            if (standsOn)
                continue;
            const QChar c = under.lines[ink.line][character];
            note(*sign.label, sign.label->Caption(),
                 std::string(isSign ? "sign" : "text") + " over \"" + QString(c).toStdString() +
                     "\" of " + under.name.toStdString() + " \"" +
                     under.label->Caption().toStdString() + "\"");
            return;
        }
    }

    void fireTimers() {
        for (Control* c : form().EnumerateControls())
            if (auto* timer = dynamic_cast<Timer*>(c); timer && timer->Enabled())
                timer->Fire();
        test::Settle();
    }

    static bool Usable(const CommandButton* button) {
        return button && button->IsShowing() && button->Enabled();
    }

    // Every "Vis" of the open panels, again while a press shows another.
    void pressEveryShow() {
        for (int round = 0; round < 4; ++round) {
            bool pressed = false;
            for (Control* c : form().EnumerateControls())
                if (auto* b = dynamic_cast<CommandButton*>(c);
                    Usable(b) && b->Caption().remove(u'&') == kShowCaption) {
                    b->Click();
                    pressed = true;
                }
            if (!pressed)
                return;
        }
    }

    void driveExercises(ExerciseWindowBase& window) {
        std::mt19937 rng(static_cast<unsigned>(GetParam()) + 26u);
        const ButtonColumn& column = window.Column();
        const int count = ExerciseCount();
        for (int i = 0; i < count && !HasFailure(); ++i) {
            if (i > 0 && Usable(column.newExercise))
                column.newExercise->Click();
            check();
            if (Usable(column.help)) {
                column.help->Click();
                pressEveryShow();
                check();
                if (i == 0)
                    SaveShot(form(), AsciiName(GetParam()));
            }
            std::vector<OptionButton*> options;
            for (Control* c : form().EnumerateControls())
                if (auto* o = dynamic_cast<OptionButton*>(c); o && o->IsShowing() && o->Enabled())
                    options.push_back(o);
            if (!options.empty())
                options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(rng)]
                    ->Click();
            if (Usable(column.ok))
                column.ok->Click();
            if (Usable(column.give)) {
                column.give->Click();
                check();
            }
            test::Settle();
        }
    }

    std::set<const QWidget*> opaque_;
    mutable std::map<const QWidget*, QRegion> shown_;
    std::map<std::string, std::string> found_; // what, caption
    std::vector<std::string> order_;
};

TEST_P(CaptionsFit, EveryCaptionFitsItsPlace) {
    form().Show();
    test::Settle();
    fireTimers();
    check();
    if (!dynamic_cast<ExerciseWindowBase*>(&form()))
        SaveShot(form(), AsciiName(GetParam()));
    if (auto* window = dynamic_cast<ExerciseWindowBase*>(&form()))
        driveExercises(*window);
    std::ostringstream report;
    for (const std::string& key : order_)
        report << "  " << AsciiName(GetParam()) << " " << key << "   caption \"" << found_[key]
               << "\"\n";
    EXPECT_TRUE(order_.empty()) << order_.size() << " captions do not fit:\n" << report.str();
}

std::vector<WindowId> AllWindows() {
    std::vector<WindowId> ids;
    for (int i = 0; i < kWindowCount; ++i)
        ids.push_back(static_cast<WindowId>(i));
    return ids;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, CaptionsFit, testing::ValuesIn(AllWindows()),
                         [](const auto& info) { return AsciiName(info.param); });

} // namespace
} // namespace nbx
