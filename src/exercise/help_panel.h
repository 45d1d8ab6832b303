#pragma once

// Help panels: picture boxes laid over the window, stored hidden, with a
// general part seen at once and a current-solution part that "Vis" reveals.

#include "platform/buttons.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <vector>

namespace nbx {

inline const QString kGeneralHeading = QStringLiteral("Generel løsning");
inline const QString kCurrentHeading = QStringLiteral("Aktuel løsning");
inline const QString kShowCaption = QStringLiteral("Vis");
inline const QString kCloseCaption = QStringLiteral("&Luk");

// A white help panel, stored hidden.
[[nodiscard]] PictureBoxSpec HelpPanelSpec(QString name, float left, float top, float width,
                                           float height);

// A current-solution box: borderless, white, stored hidden inside its panel.
[[nodiscard]] PictureBoxSpec SolutionBoxSpec(QString name, float left, float top, float width,
                                             float height);

// Panel buttons are 375 twips high, bold 8.25 pt (a few are 9.75 pt); 495 or
// 615 twips wide by window.
enum class PanelButtonWidth { Narrow = 495, Wide = 615 };
enum class PanelButtonFont { Regular, Large };
[[nodiscard]] CommandButtonSpec PanelButtonSpec(QString name, QString caption, float left,
                                                float top, PanelButtonWidth width,
                                                std::function<void()> onClick,
                                                PanelButtonFont font = PanelButtonFont::Regular);

// A blank white label laid over current-solution labels until "Vis" hides it.
[[nodiscard]] LabelSpec CoverLabelSpec(QString name, float left, float top, float width,
                                       float height);
// An empty white borderless box laid over current-solution labels.
[[nodiscard]] PictureBoxSpec CoverBoxSpec(QString name, float left, float top, float width,
                                          float height);

// One help panel of a window: what shows it, what "Vis" reveals in it and
// what hides the current solution until then.
struct HelpPanelEntry {
    PictureBox* panel = nullptr;
    // Shown by "Vis" (current-solution boxes, labels stored hidden): hidden
    // again when the panel's current solution is put out of sight.
    std::vector<Control*> revealed;
    // Cover labels and cover boxes: shown again then.
    std::vector<Control*> covers;
    // The "Vis" that takes the focus when the panel opens, in windows that
    // move it there.
    CommandButton* firstShow = nullptr;
};

// How a window's "&Hjælp" and "&Luk" treat the focus and the reveals.
struct HelpPanelRules {
    bool focusFirstShowOnOpen = false; // "&Hjælp" moves the focus to the first "Vis"
    bool closeUndoesReveals = false;   // "&Luk" puts the current solution out of sight
    TextBox* focusOnClose = nullptr;   // "&Luk" moves the focus there (none: stays)
};

// The help panels of a window, whatever selects them: opened by "&Hjælp",
// closed by "&Luk", all put back as stored by "&Ny opgave". A window reaches
// its panels through HelpPanels<Key> below, which keys them by its own type.
class HelpPanelSet {
public:
    HelpPanelSet() = default;
    explicit HelpPanelSet(HelpPanelRules rules) : rules_(rules) {}

    // "&Ny opgave" running every panel's "&Luk".
    void CloseAll();
    // "&Ny opgave" hiding every panel and putting its covers back directly.
    void ResetAll();
    [[nodiscard]] const std::vector<HelpPanelEntry>& entries() const { return entries_; }

protected:
    void addKeys(std::vector<int> keys, HelpPanelEntry entry);
    [[nodiscard]] HelpPanelEntry* find(int key);
    void open(int key);
    void close(HelpPanelEntry* entry);
    static void hideSolution(HelpPanelEntry* entry);

private:
    HelpPanelRules rules_;
    std::vector<HelpPanelEntry> entries_;
    std::vector<std::vector<int>> keys_; // per entry; empty: every key
};

// The key of a window whose one panel serves every exercise.
enum class OnePanel { Only };

// The panels keyed by what selects them in this window (its exercise kind, the
// form of its equations, ...): one panel may serve several keys.
template <class Key> class HelpPanels final : public HelpPanelSet {
public:
    using HelpPanelSet::HelpPanelSet;

    void add(std::initializer_list<Key> keys, HelpPanelEntry entry) {
        std::vector<int> codes;
        for (Key key : keys)
            codes.push_back(static_cast<int>(key));
        addKeys(std::move(codes), std::move(entry));
    }
    // "&Hjælp": shows the key's panel (focus by the rules).
    void Open(Key key) { open(static_cast<int>(key)); }
    // "&Luk" of the key's panel.
    void Close(Key key) { close(find(static_cast<int>(key))); }
    // Puts one panel's current solution out of sight (reveals hidden, covers
    // shown).
    void HideSolution(Key key) { hideSolution(find(static_cast<int>(key))); }
    [[nodiscard]] const HelpPanelEntry* EntryOf(Key key) const {
        return const_cast<HelpPanels*>(this)->find(static_cast<int>(key));
    }

    // A window with one panel: it serves every exercise.
    void addForAll(HelpPanelEntry entry) requires std::same_as<Key, OnePanel> {
        addKeys({}, std::move(entry));
    }
    void Open() requires std::same_as<Key, OnePanel> { Open(OnePanel::Only); }
    void Close() requires std::same_as<Key, OnePanel> { Close(OnePanel::Only); }
    void HideSolution() requires std::same_as<Key, OnePanel> { HideSolution(OnePanel::Only); }
};

} // namespace nbx
