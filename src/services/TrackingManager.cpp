#include "services/TrackingManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "frame/GameManagerBase.h"

namespace Nivra {

namespace {
int g_nextId = 1;

std::string Describe(const AppEvent& e) {
    std::string text = e.name;
    if (e.value) text += " = " + engine::NumberText::Format(*e.value);
    for (const auto& [k, v] : e.dimensions) text += " " + k + ":" + v;
    return text;
}
}  // namespace

std::vector<TrackingManager::Entry>& TrackingManager::Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}

void TrackingManager::LogAppEvent(const std::string& eventName, std::optional<float> value,
                                  std::optional<Dimensions> dimensions, TrackingChannel channel) {
    AppEvent e{eventName, value, dimensions ? std::move(*dimensions) : Dimensions{}, channel};
    if (!UseAnalytics) {
        engine::Log::Info("Tracking> (analytics off) " + Describe(e));
        return;
    }
    std::string panel = GenericSaveBase::DEFAULT_PANEL;
    if (GameManagerBase* manager = GameManagerBase::Instance())
        if (GenericSaveBase* save = manager->GetSave())
            if (save->ABTestPanel) panel = *save->ABTestPanel;
    e.dimensions["panel"] = panel;
    engine::Log::Info("Tracking> " + Describe(e));
    // A copy: a listener may add or remove listeners.
    std::vector<Entry> listeners = Listeners();
    for (const Entry& entry : listeners) {
        if ((static_cast<uint32_t>(entry.channels) & static_cast<uint32_t>(channel)) == 0) continue;
        try {
            entry.fn(e);
        } catch (const std::exception& ex) {
            engine::Log::Exception(std::string("Tracking> listener failed on ") + eventName + ": " + ex.what());
        } catch (...) {
            engine::Log::Exception("Tracking> listener failed on " + eventName);
        }
    }
}

int TrackingManager::AddListener(TrackingChannel channels, Listener listener) {
    int id = g_nextId++;
    Listeners().push_back({id, channels, std::move(listener)});
    return id;
}

void TrackingManager::RemoveListener(int id) {
    auto& list = Listeners();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->id == id) {
            list.erase(it);
            return;
        }
}

void TrackingManager::ClearListeners() { Listeners().clear(); }

}  // namespace Nivra
