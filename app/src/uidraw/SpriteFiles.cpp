/*
 * Maps sprite names to content files and decodes PNGs into RGBA bytes.
 */
#include "uidraw/SpriteFiles.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "engine/content/ContentSource.h"

namespace app {

std::optional<std::filesystem::path> SpriteFile(const std::filesystem::path& contentFolder,
                                                std::string_view name) {
    // Checked before joining, because appending an absolute path would replace the content folder.
    if (!engine::IsInsideContent(name)) return std::nullopt;
    return contentFolder / std::filesystem::path(name);
}

std::optional<RgbaImage> ReadImageFile(const std::filesystem::path& file, std::string& error) {
    RgbaImage image;
    int channels = 0;
    // The 4 forces RGBA whatever the file holds; channels only receives the file's own count.
    stbi_uc* pixels = stbi_load(file.c_str(), &image.width, &image.height, &channels, 4);
    if (!pixels) {
        error = stbi_failure_reason();
        return std::nullopt;
    }
    // The cast makes the product size_t, so it cannot overflow int.
    image.pixels.assign(pixels, pixels + static_cast<size_t>(image.width) * image.height * 4);
    stbi_image_free(pixels);
    return image;
}

}  // namespace app
