/*
 * Copies the back buffer into an Image with its top row first and its alpha made opaque, and
 * offers pixel checks and PNG output on such images.
 */
#include "gl/Screenshot.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace app {

// Needs x and y inside the image. The bytes 255, 128, 0, 255 give 0xFF8000FF; each is widened
// before shifting, since 255 << 24 would not fit an int.
uint32_t Image::Pixel(int x, int y) const {
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Compares each pixel with the first, so an empty image or a single pixel counts as uniform.
bool Image::IsUniform() const {
    for (size_t i = 4; i + 4 <= rgba.size(); i += 4) {
        if (std::memcmp(&rgba[i], &rgba[0], 4) != 0) return false;
    }
    return true;
}

Image ReadFramebuffer(int width, int height) {
    Image image{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // The buffer has no room for padding between rows, so GL must add none.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL counts rows from the bottom; files and people from the top.
    const size_t row = size_t(width) * 4;
    // Swaps rows pairwise from the outside in; with an odd height the middle row stays where it
    // is.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(image.rgba.begin() + long(size_t(y) * row),
                         image.rgba.begin() + long(size_t(y + 1) * row),
                         image.rgba.begin() + long(size_t(height - 1 - y) * row));
    }
    // The window is opaque whatever the blending left in alpha.
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}

bool WritePng(const std::filesystem::path& file, const Image& image) {
    return stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                          image.width * 4) != 0;
}

}  // namespace app
