#pragma once
// What the island levels need of content before anything plays: an island whose buildings
// and soldiers stand in the level itself, soldiers that start by themselves, and a route for
// the player's boat that leads somewhere.

namespace engine {
class Content;
class ContentProblems;
}  // namespace engine

namespace game {

void CheckIslandContent(const engine::Content& content, engine::ContentProblems& problems);

}  // namespace game
