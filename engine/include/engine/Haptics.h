#pragma once
// Short vibrations that confirm what the player did. The game asks for a pattern and passes
// the player's haptics setting along; with the setting off nothing is felt, but the request
// is still made, so call sites stay one line and tests see that the game asked.
// Found with scene.GetSystem<Haptics>().

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/SceneSystem.h"

namespace engine {

enum class HapticPattern { Success, Failure, Warning };

std::string_view HapticPatternName(HapticPattern pattern);

class Haptics : public SceneSystem {
public:
    SystemPhase Phase() const override { return SystemPhase::Services; }
    // `enabled` is the player's setting: false means the device stays still.
    virtual void Play(HapticPattern pattern, bool enabled) = 0;
};

struct HapticRequest {
    HapticPattern pattern;
    bool enabled;
    bool operator==(const HapticRequest&) const = default;
};

// Headless haptics: remembers every request, in order, for tests to read.
class RecordingHaptics : public Haptics {
public:
    void Play(HapticPattern pattern, bool enabled) override;

    const std::vector<HapticRequest>& Requests() const { return requests_; }
    // Requests that a player would have felt: those made with haptics enabled.
    size_t FeltCount() const;
    size_t FeltCount(HapticPattern pattern) const;
    void Clear() { requests_.clear(); }

private:
    std::vector<HapticRequest> requests_;
};

}  // namespace engine
