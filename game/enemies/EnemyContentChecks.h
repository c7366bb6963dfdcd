#pragma once
// What the enemies need of content before anything plays: spawn paths long enough to face
// along, a transport in the catalogue for every kind of spawn path, and a gun for every
// soldier in every kind of level it fights in.

namespace engine {
class Content;
class ContentProblems;
}  // namespace engine

namespace game {

void CheckEnemyContent(const engine::Content& content, engine::ContentProblems& problems);

}  // namespace game
