/*
 * Builds the specs for help panels, solution boxes, panel buttons and covers, and keeps
 * HelpPanelSet: one key list per entry, held in parallel lists and searched in the order added.
 * Opening shows the first matching panel and may focus its first "Vis". Closing hides it and, by
 * the rules, may put its solution out of sight and move the focus. ResetAll hides every panel and
 * restores its covers without touching the focus.
 */
#include "exercise/help_panel.h"

#include "exercise/colors.h"

#include <algorithm>

namespace nbx {

PictureBoxSpec HelpPanelSpec(QString name, float left, float top, float width, float height) {
    return PictureBoxSpec{.name = std::move(name),
                          .left = left,
                          .top = top,
                          .width = width,
                          .height = height,
                          .backColor = BoxWhite(),
                          .visible = false};
}

PictureBoxSpec SolutionBoxSpec(QString name, float left, float top, float width, float height) {
    return PictureBoxSpec{.name = std::move(name),
                          .left = left,
                          .top = top,
                          .width = width,
                          .height = height,
                          .border = false,
                          .backColor = BoxWhite(),
                          .visible = false};
}

// Each width enumerator's value is the width in twips (Narrow 495, Wide 615). Large gives 9.75 pt
// and anything else 8.25 pt.
CommandButtonSpec PanelButtonSpec(QString name, QString caption, float left, float top,
                                  PanelButtonWidth width, std::function<void()> onClick,
                                  PanelButtonFont font) {
    return CommandButtonSpec{
        .name = std::move(name),
        .left = left,
        .top = top,
        .width = static_cast<float>(width),
        .height = 375,
        .caption = std::move(caption),
        .font = FontSpec{.name = kSansSerif,
                         .size = font == PanelButtonFont::Large ? 9.75f : 8.25f,
                         .bold = true},
        .onClick = std::move(onClick),
    };
}

LabelSpec CoverLabelSpec(QString name, float left, float top, float width, float height) {
    return LabelSpec{.name = std::move(name),
                     .left = left,
                     .top = top,
                     .width = width,
                     .height = height,
                     .backColor = BoxWhite()};
}

PictureBoxSpec CoverBoxSpec(QString name, float left, float top, float width, float height) {
    return PictureBoxSpec{.name = std::move(name),
                          .left = left,
                          .top = top,
                          .width = width,
                          .height = height,
                          .border = false,
                          .backColor = BoxWhite()};
}

// keys_ and entries_ always grow together, so index i of one belongs to index i of the other. An
// empty key list matches every key.
void HelpPanelSet::addKeys(std::vector<int> keys, HelpPanelEntry entry) {
    keys_.push_back(std::move(keys));
    entries_.push_back(std::move(entry));
}

// The first entry in add order that matches wins, so an entry added for every key shadows any
// entry added after it. An unknown key gives nullptr.
HelpPanelEntry* HelpPanelSet::find(int key) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (keys_[i].empty() || std::find(keys_[i].begin(), keys_[i].end(), key) != keys_[i].end())
            return &entries_[i];
    return nullptr;
}

void HelpPanelSet::open(int key) {
    HelpPanelEntry* entry = find(key);
    if (!entry)
        return;
    entry->panel->setVisible(true);
    // The focus moves only when the rule is on and the entry has a first "Vis"; otherwise it stays
    // where it was.
    if (rules_.focusFirstShowOnOpen && entry->firstShow)
        entry->firstShow->SetFocus();
}

void HelpPanelSet::close(HelpPanelEntry* entry) {
    // A null entry, as find returns for an unknown key, is ignored.
    if (!entry)
        return;
    entry->panel->setVisible(false);
    if (rules_.closeUndoesReveals)
        hideSolution(entry);
    if (rules_.focusOnClose)
        rules_.focusOnClose->SetFocus();
}

// Static, because it uses only the entry: the revealed controls are hidden first, then the covers
// are shown.
void HelpPanelSet::hideSolution(HelpPanelEntry* entry) {
    if (!entry)
        return;
    for (Control* c : entry->revealed)
        c->setVisible(false);
    for (Control* c : entry->covers)
        c->setVisible(true);
}

// Each entry goes through close, so the rules apply once per panel, and focusOnClose is given the
// focus once for each entry.
void HelpPanelSet::CloseAll() {
    for (HelpPanelEntry& entry : entries_)
        close(&entry);
}

// The rules are ignored here: the reveals are always undone and the focus never moves.
void HelpPanelSet::ResetAll() {
    for (HelpPanelEntry& entry : entries_) {
        entry.panel->setVisible(false);
        hideSolution(&entry);
    }
}

} // namespace nbx
