#pragma once
// The clips the engine can make without any file: short effects and two loops, synthesised
// from a fixed seed so every run and every machine hears the same samples.
//
//   shot       a short noise burst with a fast decay
//   hit        a metallic click
//   explosion  low, darkening noise with a long decay
//   engine     a low drone that loops seamlessly
//   purchase   a bright two-note chime
//   upgrade    a rising arpeggio
//   music      a calm loop of four bars, seamless at the loop point

#include <optional>
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

std::span<const std::string_view> BuiltInClipNames();
bool IsBuiltInClip(std::string_view name);
// The clip of that name, synthesised on first use and shared by the whole process (the music
// alone is a long render), or nullptr for a name that is not built in.
const AudioClip* FindBuiltInClip(std::string_view name);
// The clip of that name, freshly synthesised; nothing for a name that is not built in.
std::optional<AudioClip> SynthesizeBuiltInClip(std::string_view name);

}  // namespace engine
