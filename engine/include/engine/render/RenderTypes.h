#pragma once
// Lets content name the render components: shapes, the sea, the sky, particles, animators.

namespace engine {

class ContentTypes;

void RegisterRenderTypes(ContentTypes& types);

}  // namespace engine
