#pragma once
// Lets content name the UI components.

namespace engine {

class ContentTypes;

void RegisterUiTypes(ContentTypes& types);

}  // namespace engine
