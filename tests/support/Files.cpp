/*
 * Moves whole files between disk and memory through binary streams, so no platform translates line
 * ends and the bytes arrive as they are stored.
 */
#include "support/Files.h"

#include <fstream>
#include <iterator>

namespace support {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace support
