#pragma once

#include "app/windows.h"
#include "platform/menu.h"

#include <array>
#include <optional>
#include <vector>

namespace nbx {

// The topic menu "&Indhold" is one tree of 27 entries, the same in all 21
// main windows; each window stores its own copy with its own control names
// and, in places, its own spelling. The position of an entry, never its
// caption, decides what it does.
inline constexpr int kTopicEntryCount = 27;

enum class EntryKind { Title, Submenu, Separator, Help, Topic, End };

struct TopicEntry {
    int level; // 0 the menu title, 1 in the menu, 2 in a submenu
    EntryKind kind;
    const char* caption; // as the start window stores it
    WindowId target;     // for a topic item
};

[[nodiscard]] const std::array<TopicEntry, kTopicEntryCount>& TopicEntries();

// Whether a topic item shows its target before or after unloading the window
// it was chosen in.
enum class UnloadOrder { AfterShowing, BeforeShowing };

struct MenuName {
    const char* name;
    int index = -1; // an element of a menu control array
};

// One window's copy of the menu.
struct WindowMenu {
    std::array<MenuName, kTopicEntryCount> names;
    std::optional<int> ownTopic; // stored switched off
    UnloadOrder order;
};

// The main windows that carry the topic menu, in no particular order.
[[nodiscard]] const std::vector<WindowId>& MainWindows();
[[nodiscard]] const WindowMenu& TopicMenuOf(WindowId window);
// The caption the window stores at a position.
[[nodiscard]] QString TopicCaption(WindowId window, int position);
// The menu tree as the window's menu bar is built from it.
[[nodiscard]] MenuSpec TopicMenuSpec(WindowId window);
// The position of one of the window's items, if it is one of its topic menu.
[[nodiscard]] std::optional<int> TopicPosition(WindowId window, const MenuItem& item);

// What choosing the entry at a position does in a window: show a topic's
// window and unload this one (in the window's order), show help page 1 and
// then unload, or end the program.
void ChooseTopicEntry(WindowId window, int position);
// The one action behind every item of every window's topic menu.
void ChooseMenuItem(WindowId window, const MenuItem& item);

} // namespace nbx
