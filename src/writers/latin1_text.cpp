#include "writers/latin1_text.h"

#include "writers/canonical_composition.h"

namespace {

// Stands for a byte that is not valid UTF-8: written as "?", and joins with nothing.
constexpr char32_t NotACharacter = 0xFFFFFFFF;

// Length of the sequence that this lead byte starts, 0 when it starts none.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

std::u32string CodePoints(std::string_view utf8)
{
    std::u32string codes;
    codes.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = SequenceLength(lead);
        bool valid = length > 0 && i + length <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            valid = IsContinuation(static_cast<unsigned char>(utf8[i + k]));
        }
        if (!valid) {
            codes.push_back(NotACharacter);
            ++i;
            continue;
        }
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        // Overlong forms and surrogates are not characters either.
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            code = NotACharacter;
        }
        codes.push_back(code);
        i += length;
    }
    return codes;
}

}  // namespace

std::string Latin1FromUtf8(std::string_view utf8)
{
    const std::u32string codes = CanonicalComposition(CodePoints(utf8));
    std::string out;
    out.reserve(codes.size());
    for (const char32_t code : codes) {
        out += code <= 0xFF ? static_cast<char>(code) : '?';
    }
    return out;
}

bool Latin1Holds(std::string_view utf8)
{
    // Every character that cannot be held becomes one more "?".
    const auto questionMarks = [](std::string_view text) {
        std::size_t n = 0;
        for (char c : text) n += c == '?';
        return n;
    };
    return questionMarks(Latin1FromUtf8(utf8)) == questionMarks(utf8);
}
