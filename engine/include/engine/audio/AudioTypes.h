#pragma once
// Lets content name the audio components, and checks that every source names a clip that
// exists.

namespace engine {

class ContentTypes;

void RegisterAudioTypes(ContentTypes& types);

}  // namespace engine
