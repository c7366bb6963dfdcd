/*
 * Names haptic patterns and keeps a list of play requests, from which the felt ones are counted.
 */
#include "engine/Haptics.h"

#include <algorithm>

namespace engine {

std::string_view HapticPatternName(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Success:
            return "Success";
        case HapticPattern::Failure:
            return "Failure";
        case HapticPattern::Warning:
            return "Warning";
    }
    // Reached by a value that matches no case, such as one cast from an integer.
    return "Unknown";
}

// Disabled requests are kept too: after one enabled and one disabled Success, the list holds two
// but FeltCount gives 1.
void RecordingHaptics::Play(HapticPattern pattern, bool enabled) {
    requests_.push_back({pattern, enabled});
}

size_t RecordingHaptics::FeltCount() const {
    return static_cast<size_t>(std::count_if(requests_.begin(), requests_.end(),
                                             [](const HapticRequest& r) { return r.enabled; }));
}

size_t RecordingHaptics::FeltCount(HapticPattern pattern) const {
    return static_cast<size_t>(std::count_if(
        requests_.begin(), requests_.end(),
        [pattern](const HapticRequest& r) { return r.enabled && r.pattern == pattern; }));
}

}  // namespace engine
