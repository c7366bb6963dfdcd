#pragma once
// What the game relies on in its content beyond what each field declares: one hub in the
// scene, a player gun that a weapon model carries, targets that can be seen and aims placed
// on a canvas.

namespace engine {
class Content;
class ContentProblems;
}  // namespace engine

namespace game {

void CheckGameContent(const engine::Content& content, engine::ContentProblems& problems);

}  // namespace game
