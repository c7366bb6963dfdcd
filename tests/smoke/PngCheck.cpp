// png_check A.png [B.png]: fails unless A is a real picture (not one flat colour) and, given
// B, unless B is one too and the two differ visibly. Used by the window smoke test.

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, stbi_image_free};
};

bool Load(const char* path, Picture& picture) {
    int channels = 0;
    picture.pixels.reset(stbi_load(path, &picture.width, &picture.height, &channels, 3));
    if (!picture.pixels) std::fprintf(stderr, "png_check: cannot read %s\n", path);
    return picture.pixels != nullptr;
}

// A blank frame has a handful of colours at most; a drawn one has many.
bool IsDrawn(const char* path, const Picture& picture) {
    std::set<unsigned> colours;
    const unsigned char* p = picture.pixels.get();
    for (int i = 0; i < picture.width * picture.height && colours.size() < 64; ++i, p += 3) {
        colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
    if (colours.size() >= 16) return true;
    std::fprintf(stderr, "png_check: %s looks blank (%zu colours)\n", path, colours.size());
    return false;
}

double DifferingShare(const Picture& a, const Picture& b) {
    long differing = 0;
    const long count = static_cast<long>(a.width) * a.height;
    for (long i = 0; i < count * 3; i += 3) {
        int delta = 0;
        for (int c = 0; c < 3; ++c)
            delta += std::abs(a.pixels.get()[i + c] - b.pixels.get()[i + c]);
        if (delta > 24) ++differing;
    }
    return static_cast<double>(differing) / static_cast<double>(count);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: png_check A.png [B.png]\n");
        return 2;
    }
    Picture a, b;
    if (!Load(argv[1], a) || !IsDrawn(argv[1], a)) return 1;
    if (argc == 2) return 0;
    if (!Load(argv[2], b) || !IsDrawn(argv[2], b)) return 1;
    if (a.width != b.width || a.height != b.height) {
        std::fprintf(stderr, "png_check: the pictures differ in size\n");
        return 1;
    }
    double share = DifferingShare(a, b);
    std::printf("png_check: %.1f%% of the pixels differ\n", share * 100);
    if (share < 0.02) {
        std::fprintf(stderr, "png_check: %s and %s are nearly the same\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
