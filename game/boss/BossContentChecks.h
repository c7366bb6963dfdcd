#pragma once
// What a boss ship needs of content before anything plays: every stage enemy asleep in the
// template until its stage wakes it, every stage able to end, and hit sounds the game can
// play; in a level, the ship tied to its level and every turret and launcher to its ship, by
// its own object in one of the ship's stages, a launcher with a path to launch on.

namespace engine {
class Content;
class ContentProblems;
}  // namespace engine

namespace game {

void CheckBossContent(const engine::Content& content, engine::ContentProblems& problems);

}  // namespace game
