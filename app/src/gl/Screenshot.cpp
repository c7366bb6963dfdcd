/*
 * Copies the window's back buffer into an Image and saves an Image as a PNG. ReadFramebuffer needs
 * a current GL context, and leaves the read framebuffer binding, read buffer and pack alignment as
 * it set them. It turns the rows over, so Pixel and WritePng can both take row 0 as the top.
 * WritePng itself makes no GL calls.
 */
#include "gl/Screenshot.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace app {

// The coordinates are not checked and must lie inside the image. With a width of 10, pixel (1, 2)
// starts at byte (2 * 10 + 1) * 4 = 84.
uint32_t Image::Pixel(int x, int y) const {
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// An image of one pixel or none counts as uniform; the loop starts at the second pixel, so an
// empty vector is not indexed.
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
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL counts rows from the bottom; files and people from the top.
    const size_t row = size_t(width) * 4;
    // Going past half the height would swap the rows back. Of 5 rows, 0 and 4, then 1 and 3 trade
    // places, and row 2 stays.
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

namespace {
void AppendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

[[noreturn]] void Refused(const std::filesystem::path& file, int error) {
    throw std::runtime_error("cannot write the screenshot " + file.string() + ": " +
                             std::strerror(error));
}
}  // namespace

void WritePng(const std::filesystem::path& file, const Image& image) {
    // Encoded in memory and written here, since stb's own writer does not check its writes:
    // a full disk would pass for a saved picture.
    std::vector<uint8_t> png;
    if (!stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 4, image.rgba.data(),
                                image.width * 4))
        throw std::runtime_error("cannot encode the screenshot " + file.string());
    // Opened only once encoding has succeeded, since "wb" empties a file that already exists.
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) Refused(file, errno);
    bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
    written = std::fflush(out) == 0 && written;
    // Saved before fclose, which may change errno; fclose's own error counts only if nothing
    // failed earlier.
    int error = errno;
    if (std::fclose(out) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) Refused(file, error);
}

}  // namespace app
