/*
 * Describes the "&Indhold" menu of each main window and carries out its choices. kEntries gives
 * each position its level, kind, shared caption and target window. windowTable gives each window
 * the item names it is matched by, the position of its own topic (which is disabled), and whether
 * it unloads before or after showing the next window. TopicMenuSpec turns these into a menu tree
 * with captions from TopicCaption. A click goes through ChooseMenuItem, which finds the position
 * from the item's name and index, to ChooseTopicEntry, which shows, unloads or ends.
 */
#include "app/topic_menu.h"

#include <algorithm>

namespace nbx {

namespace {

using W = WindowId;
using K = EntryKind;

// Level 0 is the menu title, level 1 an item of it, and level 2 an item of the nearest submenu
// above. ChooseTopicEntry reads the window only for Topic entries.
constexpr std::array<TopicEntry, kTopicEntryCount> kEntries{{
    {0, K::Title, "&Indhold", W::Opstart},
    {1, K::Help, "&Hjælp", W::Form1},
    {1, K::Separator, "-", W::Opstart},
    {1, K::Topic, "Afsætningsfunktioner", W::afsæt},
    {1, K::Submenu, "Andengradspolynomiet", W::Opstart},
    {2, K::Topic, "Rødder", W::Rødder},
    {2, K::Topic, "Toppunkt", W::Topp},
    {2, K::Topic, "Rødder og toppunkt", W::Rogt},
    {1, K::Topic, "Brøkregning", W::Brok},
    {1, K::Topic, "Den rette linie", W::dlinie},
    {1, K::Topic, "Differentialregning", W::Diff},
    {1, K::Topic, "Funktionskonvertering", W::Konvert},
    {1, K::Topic, "Gennemsnit-total-marginal", W::Gtm},
    {1, K::Submenu, "Integralregning", W::Opstart},
    {2, K::Topic, "Niveau 1: Bestemt integrale af lineære funktioner og andengradspolynomier",
     W::Integ},
    {2, K::Topic, "Niveau 2: Bestemt integrale af lineære funktioner med knæk", W::Integ2},
    {1, K::Topic, "Lineær interpolation/ekstrapolation", W::Lininter},
    {1, K::Submenu, "Lodret addition", W::Opstart},
    {2, K::Topic, "Niveau 1: Addering af to lineære funktioner", W::Laddi1},
    {2, K::Topic, "Niveau 2: Addering af to lineære funktioner med knæk", W::Laddi2},
    {1, K::Submenu, "Vandret addition", W::Opstart},
    {2, K::Topic, "Niveau 1: Addering af to lineære funktioner", W::Vaddi1},
    {2, K::Topic, "Niveau 2: Addering af tre lineære funktioner", W::Vaddi2},
    {2, K::Topic, "Niveau 3: Addering af to lineære funktioner, den ene med knæk", W::Vaddi3},
    {1, K::Topic, "2 ligninger med 2 ubekendte", W::tomto},
    {1, K::Separator, "-", W::Opstart},
    {1, K::End, "Luk", W::Opstart},
}};

// The captions some windows spell their own way, by position.
struct CaptionVariant {
    int position;
    const char* caption;
    // A variant applies only to the windows listed. TopicCaption takes the first match, and no
    // window is listed twice for one position here.
    std::vector<WindowId> windows;
};

const std::vector<CaptionVariant>& captionVariants() {
    static const std::vector<CaptionVariant> variants{
        {4, "Andengradspolynomier", {W::Integ2, W::Rogt, W::Topp, W::Diff, W::Integ}},
        {10, "Differrentialregning", {W::Vaddi2}},
        {11, "Fuktionskonvertering", {W::Form1}},
        {14, "Niveau 1", {W::Vaddi3}},
        {14,
         "Niveau 1: Betsemt integrale af lineære funktioner og andengradspolynomier",
         {W::Integ2}},
        {14,
         "Niveau 1: Bestemt integrale af lineære funktioner og andengradaspolynomier",
         {W::Rødder}},
        {14,
         "Niveau 1: Bestemet integrale af lineære funktioner og andengradspolynomier",
         {W::Form1}},
        {14,
         "Niveau 1: Bestemet integrale af lineære funktioner og andenegradspolynomier",
         {W::Form2}},
        {15, "Niveau 2", {W::Vaddi3}},
        {15, "Niveau 2: Bestemt integale af lineære funktioner ", {W::Laddi2}},
        {15, "Niveau 2: Mestemt integrale af lineære funktioner med knæk", {W::Topp}},
        {15, "Niveau 2: Bestent integrale af lineære funktioner med knæk", {W::Diff}},
        {15, "Niveau 2: Bestemet integrale af lineære funktioner med knæk", {W::Form1, W::Form2}},
        {16, "Lineær interpolaton/ekstrapolation", {W::Form2}},
        {16, "Lineær interpolation", {W::tomto}},
        {17, "Lodret adddition", {W::Vaddi2}},
        {19, "Niveau 2: Addering af tre lineære funktioner", {W::tomto}},
        {21, "Niveau1: Addering af to lineære funktioner", {W::Laddi2}},
        {22, "Niveau2: Addering af tre lineære funktioner", {W::Laddi2}},
        {23,
         "Niveau 3: : Addering af to lineære funktioner, den ene med knæk",
         {W::Konvert, W::Integ}},
        {23, "Niveau3: Addering af to lineære funktioner, den ene med knæk", {W::Laddi2}},
        {24, "2 ligninger med to ubekendte", {W::Laddi1}},
        {24, "2 linier med 2 ubekendte", {W::Integ2, W::Lininter}},
    };
    return variants;
}

using Names = std::array<MenuName, kTopicEntryCount>;

// Item names by family. Titles, submenus and separators only need names that
// differ within their window; where a window's own names are not known the
// family's are used.
Names mnNames() {
    // Separators and submenus take their own names, and the numbered names skip them, so position
    // 5 is mn3.
    return {{{"mn"},   {"mn1"},  {"mnSep1"}, {"mn2"},      {"mnAnden"}, {"mn3"},  {"mn4"},
             {"mn5"},  {"mn6"},  {"mn7"},    {"mn8"},      {"mn9"},     {"mn10"}, {"mnIntegral"},
             {"mn11"}, {"mn12"}, {"mn13"},   {"mnLodret"}, {"mn14"},    {"mn15"}, {"mnVandret"},
             {"mn16"}, {"mn17"}, {"mn18"},   {"mn19"},     {"mnSep2"},  {"mn20"}}};
}

Names mkNames() {
    // The separators at positions 2 and 25 are mk3 and mk4. The items from position 3 to 24
    // therefore carry the number two above their position (position 3 is mk5, 24 is mk26), and Luk
    // at 26 is mk27.
    return {{{"mk1"},  {"mk2"},  {"mk3"},  {"mk5"},  {"mk6"},  {"mk7"},  {"mk8"},
             {"mk9"},  {"mk10"}, {"mk11"}, {"mk12"}, {"mk13"}, {"mk14"}, {"mk15"},
             {"mk16"}, {"mk17"}, {"mk18"}, {"mk19"}, {"mk20"}, {"mk21"}, {"mk22"},
             {"mk23"}, {"mk24"}, {"mk25"}, {"mk26"}, {"mk4"},  {"mk27"}}};
}

// The two integration windows number their items from "Lineær interpolation"
// on one lower, with `mk17a` between.
Names mkIntegNames(bool lukIsArray) {
    // Positions 16 to 24 take mk17a and then mk18 to mk25, one below mkNames' numbers from
    // position 17 on. With lukIsArray, the Luk item is matched only with index 20.
    Names n = mkNames();
    const char* shifted[] = {"mk17a", "mk18", "mk19", "mk20", "mk21",
                             "mk22",  "mk23", "mk24", "mk25"};
    for (int p = 16; p <= 24; ++p)
        n[p] = {shifted[p - 16]};
    if (lukIsArray)
        n[26] = {"mk27", 20};
    return n;
}

Names mkDiffNames() {
    // Rotates the names of positions 2, 25 and 26 (mk3, mk4, mk27 become mk4, mk27, mk3), and
    // gives Luk index 20.
    Names n = mkNames();
    n[2] = {"mk4"};
    n[25] = {"mk27"};
    n[26] = {"mk3", 20};
    return n;
}

Names mNames(const char* help) {
    // Among the windows sharing this set, only the Help item's name differs.
    return {{{"ii"},  {help},  {"sep"},  {"m1"},  {"qqq"},  {"m2"},  {"m3"},  {"m4"},   {"m5"},
             {"m6"},  {"m7"},  {"m8"},   {"m9"},  {"inte"}, {"m10"}, {"m11"}, {"m18"},  {"mddd"},
             {"m12"}, {"m13"}, {"m222"}, {"m14"}, {"m15"},  {"m16"}, {"m17"}, {"sepe"}, {"luk"}}};
}

Names tomtoNames() {
    // Renames the separator at position 2, the submenus at 4, 13, 17 and 20, and the closing
    // separator at 25.
    Names n = mNames("jsdkf");
    n[2] = {"dsf"};
    n[4] = {"mskjdf"};
    n[13] = {"merrrrrf"};
    n[17] = {"dfdf"};
    n[20] = {"aeyyh"};
    n[25] = {"ery"};
    return n;
}

Names afsætNames() {
    Names n = mNames("omerku");
    n[22] = {"M15"};
    return n;
}

Names form1Names() {
    return {{{"Indhold"}, {"omerk"},    {"sep1"},    {"afsætm"},   {"anden"},     {"rodderm"},
             {"toppm"},   {"rogtm"},    {"brokm"},   {"dliniem"},  {"difm"},      {"konvertm"},
             {"gtmm"},    {"integral"}, {"integm"},  {"integ2m"},  {"Lininterm"}, {"lodret"},
             {"laddi1m"}, {"laddi2m"},  {"vandret"}, {"vaddi1mm"}, {"vaddi2m"},   {"vaddi3m"},
             {"tomtom"},  {"sep2"},     {"lok"}}};
}

Names form2Names() {
    return {{{"Indhold"}, {"omkmk"},    {"sep1"},    {"afsætm"},   {"anden"},   {"rodderm"},
             {"rogtm"},   {"kfdj"},     {"Bokm"},    {"dliniem"},  {"Diffm"},   {"konvetm"},
             {"gtmm"},    {"integral"}, {"intm"},    {"kdfdkdk"},  {"lmim"},    {"lodret"},
             {"pooo"},    {"ffdsjg"},   {"vandret"}, {"vaddi1ff"}, {"sfgggg3"}, {"ffffffffr"},
             {"tomtom"},  {"sep2"},     {"luk"}}};
}

Names gtmNames() {
    // integm at position 14 carries index 10, so only an item with that name and index selects
    // Niveau 1 of integration here.
    return {{{"ind"},     {"omerku"},  {"sepr"},       {"afsætm"},  {"mmsmsmsm"},  {"rødderm"},
             {"toppm"},   {"rogtm"},   {"brokm"},      {"liniem"},  {"diffm"},     {"konvertm"},
             {"gtmm"},    {"jdd"},     {"integm", 10}, {"integ2m"}, {"lininterm"}, {"mnc"},
             {"laddi1m"}, {"laddi2m"}, {"mnd"},        {"vaddi1m"}, {"vaddi2m"},   {"vaddi3m"},
             {"tomtom"},  {"sep2"},    {"luk"}}};
}

struct WindowRow {
    WindowId window;
    WindowMenu menu;
};

// Each main window has one row. Its menu holds the item names, the disabled own-topic position
// (none for Opstart) and the unload order. The row order fixes the order of MainWindows.
const std::vector<WindowRow>& windowTable() {
    // AfterShowing windows show the chosen window before unloading. The mk-named windows unload
    // first instead.
    constexpr auto after = UnloadOrder::AfterShowing;
    constexpr auto before = UnloadOrder::BeforeShowing;
    static const std::vector<WindowRow> rows{
        {W::Opstart, {mnNames(), std::nullopt, after}},
        {W::Konvert, {mnNames(), 11, after}},
        {W::Vaddi1, {mnNames(), 21, after}},
        {W::Vaddi2, {mnNames(), 22, after}},
        {W::Vaddi3, {mnNames(), 23, after}},
        {W::Laddi1, {mnNames(), 18, after}},
        {W::Laddi2, {mnNames(), 19, after}},
        {W::Integ2, {mkIntegNames(false), 15, before}},
        {W::Lininter, {mkNames(), 16, before}},
        {W::Rødder, {mkNames(), 5, before}},
        {W::Rogt, {mkNames(), 7, before}},
        {W::Topp, {mkNames(), 6, before}},
        {W::Diff, {mkDiffNames(), 10, before}},
        {W::Integ, {mkIntegNames(true), 14, before}},
        {W::dlinie, {mNames("eey"), 9, after}},
        {W::Brok, {mNames("omerk"), 8, after}},
        {W::afsæt, {afsætNames(), 3, after}},
        {W::tomto, {tomtoNames(), 24, after}},
        {W::Gtm, {gtmNames(), 12, after}},
        {W::Form1, {form1Names(), 1, after}},
        {W::Form2, {form2Names(), 1, after}},
    };
    return rows;
}

MenuSpec itemSpec(WindowId window, const WindowMenu& menu, int position) {
    const MenuName& name = menu.names[static_cast<std::size_t>(position)];
    // The item at the window's own topic is disabled. With no own topic (nullopt), every position
    // compares unequal and every item stays enabled.
    return MenuSpec{.name = QString::fromUtf8(name.name),
                    .index = name.index,
                    .caption = TopicCaption(window, position),
                    .enabled = menu.ownTopic != position};
}

} // namespace

const std::array<TopicEntry, kTopicEntryCount>& TopicEntries() {
    return kEntries;
}

const std::vector<WindowId>& MainWindows() {
    // Built once from windowTable, so the about window, which has no row, is not among them.
    static const std::vector<WindowId> windows = [] {
        std::vector<WindowId> ids;
        for (const WindowRow& row : windowTable())
            ids.push_back(row.window);
        return ids;
    }();
    return windows;
}

const WindowMenu& TopicMenuOf(WindowId window) {
    const auto& rows = windowTable();
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [window](const WindowRow& row) { return row.window == window; });
    // Only the about window has no topic menu, and nothing asks for it.
    return it != rows.end() ? it->menu : rows.front().menu;
}

QString TopicCaption(WindowId window, int position) {
    // A variant listed for this window and position wins; otherwise the position's shared caption
    // is used. For example, Vaddi2 at position 10 gets "Differrentialregning".
    for (const CaptionVariant& variant : captionVariants())
        if (variant.position == position &&
            std::find(variant.windows.begin(), variant.windows.end(), window) !=
                variant.windows.end())
            return QString::fromUtf8(variant.caption);
    return QString::fromUtf8(kEntries[static_cast<std::size_t>(position)].caption);
}

MenuSpec TopicMenuSpec(WindowId window) {
    const WindowMenu& menu = TopicMenuOf(window);
    // The title entry at position 0 becomes the root, and the loop adds every later position under
    // it.
    MenuSpec title = itemSpec(window, menu, 0);
    MenuSpec* submenu = nullptr;
    for (int p = 1; p < kTopicEntryCount; ++p) {
        MenuSpec item = itemSpec(window, menu, p);
        // A level-2 entry goes under the latest submenu; if none is open, it goes to the top
        // level.
        if (kEntries[static_cast<std::size_t>(p)].level == 2 && submenu) {
            submenu->items.push_back(std::move(item));
            continue;
        }
        title.items.push_back(std::move(item));
        // The pointer is set again after every push to title.items, because such a push may move
        // the items already there. Pushes into the submenu do not move title.items. For example,
        // position 4 opens a submenu, 5 to 7 go into it, and 8 at level 1 closes it.
        submenu = kEntries[static_cast<std::size_t>(p)].kind == EntryKind::Submenu
                      ? &title.items.back()
                      : nullptr;
    }
    return title;
}

std::optional<int> TopicPosition(WindowId window, const MenuItem& item) {
    const WindowMenu& menu = TopicMenuOf(window);
    for (int p = 0; p < kTopicEntryCount; ++p) {
        const MenuName& name = menu.names[static_cast<std::size_t>(p)];
        // Both name and index must match. The lowest matching position is returned, and no match
        // gives nullopt, on which ChooseMenuItem does nothing.
        if (item.Name() == QString::fromUtf8(name.name) && item.Index() == name.index)
            return p;
    }
    return std::nullopt;
}

void ChooseTopicEntry(WindowId window, int position) {
    // The own-topic item is switched off: it never navigates.
    if (TopicMenuOf(window).ownTopic == position)
        return;
    const TopicEntry& entry = kEntries[static_cast<std::size_t>(position)];
    Form& current = TheWindow(window);
    switch (entry.kind) {
    case EntryKind::Help:
        // Help always shows Form1 first, whatever the window's unload order. Form1 and Form2 never
        // get here, since their own topic is Help at position 1.
        TheWindow(WindowId::Form1).Show();
        current.Unload();
        break;
    case EntryKind::Topic:
        // BeforeShowing unloads this window first; AfterShowing shows the target first.
        if (TopicMenuOf(window).order == UnloadOrder::BeforeShowing) {
            current.Unload();
            TheWindow(entry.target).Show();
        } else {
            TheWindow(entry.target).Show();
            current.Unload();
        }
        break;
    case EntryKind::End:
        // Luk ends the program through End.
        End();
        break;
    // Titles, submenus and separators only open or divide the menu and lead nowhere.
    case EntryKind::Title:
    case EntryKind::Submenu:
    case EntryKind::Separator:
        break;
    }
}

void ChooseMenuItem(WindowId window, const MenuItem& item) {
    if (const auto position = TopicPosition(window, item))
        ChooseTopicEntry(window, *position);
}

} // namespace nbx
