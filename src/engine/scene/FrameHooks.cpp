#include "engine/scene/FrameHooks.h"

#include <algorithm>

namespace engine {

int FrameHooks::Add(Stage stage, Hook hook, int order) {
    if (!hook) return 0;
    int id = nextId_++;
    // Stable by order: insert after every entry of the same or lower order.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), order,
                               [](int o, const Entry& e) { return o < e.order; });
    entries_.insert(at, Entry{id, stage, order, std::move(hook)});
    return id;
}

void FrameHooks::Remove(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

bool FrameHooks::Has(Stage stage) {
    return std::any_of(entries_.begin(), entries_.end(), [stage](const Entry& e) { return e.stage == stage; });
}

void FrameHooks::Run(Stage stage, const FrameInfo& frame) {
    if (entries_.empty()) return;
    // A copy of the ids due, so hooks may change the list; removed ones are skipped.
    std::vector<int> due;
    for (const Entry& e : entries_)
        if (e.stage == stage) due.push_back(e.id);
    for (int id : due) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) continue;
        Hook hook = it->hook;  // the entry may go away while it runs
        hook(frame);
    }
}

void FrameHooks::ClearForTests() { entries_.clear(); }

}  // namespace engine
