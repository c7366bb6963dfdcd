#pragma once
// What Mix_OpenAudio actually gave us, which need not be what was asked for.

#include <cstdint>

namespace app {

struct MixerFormat {
    int frequency = 0;
    uint16_t format = 0;  // an SDL AUDIO_* sample format
    int channels = 0;
};

}  // namespace app
