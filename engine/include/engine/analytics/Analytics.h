#pragma once
// Where the game reports what players do: a named event with typed parameters in order, and
// a request to send what has been buffered. Found with scene.GetSystem<Analytics>(); a scene
// without one reports nothing.

#include <string_view>
#include <vector>

#include "engine/GameEvent.h"
#include "engine/SceneSystem.h"

namespace engine {

using AnalyticsParameters = std::vector<GameEvent::Parameter>;

class Analytics : public SceneSystem {
public:
    SystemPhase Phase() const override { return SystemPhase::Services; }
    // Keeps the event; it is safe from a crash once this returns.
    virtual void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    // Delivers every event kept and not yet delivered, in the order they were reported.
    virtual void SendBufferedEvents() = 0;
};

// Headless analytics: remembers every event and every send request, for tests to read.
class RecordingAnalytics : public Analytics {
public:
    void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        GameEvent event{std::string(name)};
        for (const GameEvent::Parameter& parameter : parameters)
            std::visit([&](const auto& value) { event.Add(parameter.key, value); },
                       parameter.value);
        events_.push_back(std::move(event));
    }
    void SendBufferedEvents() override { sent_ = events_.size(); }

    const std::vector<GameEvent>& Events() const { return events_; }
    // How many of the events had been reported when the last send was asked for.
    size_t SentCount() const { return sent_; }

private:
    std::vector<GameEvent> events_;
    size_t sent_ = 0;
};

}  // namespace engine
