#pragma once
// Reading back what was drawn and saving it as a PNG, for --screenshot and the GL tests.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace app {

// Rows from the top, four bytes a pixel (red, green, blue, alpha).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    uint32_t Pixel(int x, int y) const;  // packed 0xRRGGBBAA
    bool IsUniform() const;
};

// The default framebuffer's back buffer, read before the swap so it holds this frame.
Image ReadFramebuffer(int width, int height);
// Throws std::runtime_error naming the file and the system's reason when it cannot be written.
void WritePng(const std::filesystem::path& file, const Image& image);

}  // namespace app
