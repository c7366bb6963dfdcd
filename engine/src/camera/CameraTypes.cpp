/*
 * Registers the three camera component types, so that content files can name them when the loader
 * looks types up.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/ContentTypes.h"

namespace engine {

void RegisterCameraTypes(ContentTypes& types) {
    types.AddComponent<Camera>();
    types.AddComponent<CameraBrain>();
    types.AddComponent<VirtualCamera>();
}

}  // namespace engine
