#pragma once
// A misspelt clip would make a sound player silent without a word: every clip that content
// names for a sound player, a pooled effect or the music must be a built-in one.

namespace engine {
class Content;
class ContentProblems;
}  // namespace engine

namespace game {

void CheckSoundContent(const engine::Content& content, engine::ContentProblems& problems);

}  // namespace game
