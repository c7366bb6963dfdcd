#pragma once
// Whole files read and written as raw bytes, for tests that check what was written or make
// the files a program must cope with.

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

// The file's bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);
// Replaces the file's bytes with `bytes`.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace support
