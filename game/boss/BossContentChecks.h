#pragma once
// What a boss ship needs of content before anything plays: every stage enemy asleep in the
// template until its stage wakes it, every stage able to end, every turret and launcher
// listed by its own object in a stage, and hit sounds the game can play.

namespace engine {
class Content;
class ContentProblems;
}  // namespace engine

namespace game {

void CheckBossContent(const engine::Content& content, engine::ContentProblems& problems);

}  // namespace game
