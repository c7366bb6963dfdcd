// png_check A.png [B.png]: fails unless A is a real picture (not one flat colour) and, given
// B, unless B is one too and the two differ visibly.
// png_check --alike A.png B.png PERCENT: fails unless both are real pictures of one size of
// which at most PERCENT of the pixels differ visibly; prints the share and the mean difference.
// Used by the window smoke test.

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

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

// The mean absolute difference of the channels, out of 255.
double MeanDifference(const Picture& a, const Picture& b) {
    const long values = static_cast<long>(a.width) * a.height * 3;
    double sum = 0;
    for (long i = 0; i < values; ++i)
        sum += std::abs(a.pixels.get()[i] - b.pixels.get()[i]);
    return sum / static_cast<double>(values);
}

bool LoadPair(const char* first, const char* second, Picture& a, Picture& b) {
    if (!Load(first, a) || !IsDrawn(first, a) || !Load(second, b) || !IsDrawn(second, b))
        return false;
    if (a.width == b.width && a.height == b.height) return true;
    std::fprintf(stderr, "png_check: the pictures differ in size\n");
    return false;
}

int CheckAlike(const char* first, const char* second, const char* percent) {
    Picture a, b;
    if (!LoadPair(first, second, a, b)) return 1;
    double share = DifferingShare(a, b) * 100;
    std::printf("png_check: %.3f%% of the pixels differ visibly, mean difference %.3f of 255\n",
                share, MeanDifference(a, b));
    if (share <= std::atof(percent)) return 0;
    std::fprintf(stderr, "png_check: %s and %s differ in more than %s%% of the pixels\n", first,
                 second, percent);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--alike")
        return CheckAlike(argv[2], argv[3], argv[4]);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: png_check A.png [B.png] | --alike A.png B.png PERCENT\n");
        return 2;
    }
    Picture a, b;
    if (argc == 2) return Load(argv[1], a) && IsDrawn(argv[1], a) ? 0 : 1;
    if (!LoadPair(argv[1], argv[2], a, b)) return 1;
    double share = DifferingShare(a, b);
    std::printf("png_check: %.1f%% of the pixels differ\n", share * 100);
    if (share < 0.02) {
        std::fprintf(stderr, "png_check: %s and %s are nearly the same\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
