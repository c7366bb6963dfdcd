/*
 * Decodes UTF-8 one codepoint per call, turning malformed input into the replacement character
 * instead of failing. An error consumes a single byte, so decoding resumes at the very next one
 * and a caller's loop still moves forward.
 */
#include "uidraw/Utf8.h"

namespace app {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the sequence a lead byte opens, and the bits it carries; 0 for a byte that
// cannot open one.
int SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) return bits = lead, 1;
    if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, 2;
    if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, 3;
    if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, 4;
    return 0;
}

// Rejects overlong forms: C0 80 decodes to 0 in two bytes, below the 0x80 that length starts at.
bool IsShortestForm(char32_t codepoint, int length) {
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return codepoint >= kSmallest[length];
}

bool IsScalarValue(char32_t codepoint) {
    return codepoint <= 0x10FFFF && (codepoint < 0xD800 || codepoint > 0xDFFF);
}

}  // namespace

// Requires at < text.size(), as the lead byte is read unchecked.
char32_t NextCodepoint(std::string_view text, size_t& at) {
    char32_t codepoint = 0;
    int length = SequenceLength(static_cast<unsigned char>(text[at]), codepoint);
    if (length == 0 || at + length > text.size()) {
        ++at;
        return kReplacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            ++at;
            return kReplacementCharacter;
        }
        // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
        codepoint = (codepoint << 6) | (byte & 0x3F);
    }
    if (!IsShortestForm(codepoint, length) || !IsScalarValue(codepoint)) {
        ++at;
        return kReplacementCharacter;
    }
    at += length;
    return codepoint;
}

}  // namespace app
