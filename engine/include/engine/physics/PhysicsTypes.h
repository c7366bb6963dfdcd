#pragma once
// Lets content name the physics components.

namespace engine {

class ContentTypes;

void RegisterPhysicsTypes(ContentTypes& types);

}  // namespace engine
