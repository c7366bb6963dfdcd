#pragma once
// The clips the engine can make without any file: short effects, looping beds and music,
// synthesised from a fixed seed so every run and every machine hears the same samples.
//
//   shot             a rifle's crack over a falling thump
//   minigun          a lighter, quicker crack
//   rocket           an ignition thump and a swelling hiss
//   hit              a bullet on metal: a ringing click
//   hit_wood         a bullet on wood: a hollow knock
//   hit_water        a bullet in the water: a splash and a bubble
//   explosion        a large blast: low, darkening noise with a long decay
//   explosion_small  a short, bright blast
//   collapse         a building coming down: rumble and cracking debris
//   shell            a spent case landing
//   engine           a boat's motor, looping
//   airplane         a propeller's drone, looping
//   torpedo          a torpedo's churning run, looping
//   press            a control pressed
//   purchase         a bright two-note chime
//   upgrade          a rising arpeggio
//   win, lose        the stingers of a level won and lost
//   music            the menu's calm loop of four bars
//   music_play       the driving loop under play
//
// Every clip is levelled on its own loudest moment: one-shot effects alike, the UI sounds a
// little lower and the looping beds (engines, torpedo, music) lower still, each with its peak
// below full scale.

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
