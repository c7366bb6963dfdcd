#pragma once
// What the game relies on in its content beyond well-formed data: one hub with every
// reference it uses, and at least one level to play.

namespace engine {
class Content;
class ContentProblems;
}  // namespace engine

namespace game {

void CheckGameContent(const engine::Content& content, engine::ContentProblems& problems);

}  // namespace game
