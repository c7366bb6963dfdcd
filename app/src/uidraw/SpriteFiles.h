#pragma once
// Sprites that are not built-in icons: PNG files in the content folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // rows top first, four bytes a pixel
};

// The file a sprite name stands for, or nullopt for a name that would reach outside the
// content folder (absolute, or climbing out with "..").
std::optional<std::filesystem::path> SpriteFile(const std::filesystem::path& contentFolder,
                                                std::string_view name);

// Decodes an image file; on failure returns nullopt and says why in `error`.
std::optional<RgbaImage> ReadImageFile(const std::filesystem::path& file, std::string& error);

}  // namespace app
