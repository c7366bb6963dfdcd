#pragma once
// Lets content name the camera components.

namespace engine {

class ContentTypes;

void RegisterCameraTypes(ContentTypes& types);

}  // namespace engine
