#include "writers/latin1_text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Stands for a byte that is not valid UTF-8: written as "?", and joins with nothing.
constexpr std::uint32_t NotACharacter = 0xFFFFFFFF;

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

std::vector<std::uint32_t> CodePoints(std::string_view utf8)
{
    std::vector<std::uint32_t> codes;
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
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        // Overlong forms and surrogates are not characters either.
        static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            code = NotACharacter;
        }
        codes.push_back(code);
        i += length;
    }
    return codes;
}

// The canonical combining class of the combining diacritical marks
// (U+0300..U+036F), which say in which order marks stand and which mark
// keeps another from its letter. Any other character counts as a letter
// of its own (class 0): no mark is joined across it.
int CombiningClass(std::uint32_t c)
{
    struct Range {
        std::uint32_t first, last;
        int ccc;
    };
    static constexpr Range marks[] = {
        {0x0300, 0x0314, 230}, {0x0315, 0x0315, 232}, {0x0316, 0x0319, 220}, {0x031A, 0x031A, 232},
        {0x031B, 0x031B, 216}, {0x031C, 0x0320, 220}, {0x0321, 0x0322, 202}, {0x0323, 0x0326, 220},
        {0x0327, 0x0328, 202}, {0x0329, 0x0333, 220}, {0x0334, 0x0338, 1},   {0x0339, 0x033C, 220},
        {0x033D, 0x0344, 230}, {0x0345, 0x0345, 240}, {0x0346, 0x0346, 230}, {0x0347, 0x0349, 220},
        {0x034A, 0x034C, 230}, {0x034D, 0x034E, 220}, {0x034F, 0x034F, 0},   {0x0350, 0x0352, 230},
        {0x0353, 0x0356, 220}, {0x0357, 0x0357, 230}, {0x0358, 0x0358, 232}, {0x0359, 0x035A, 220},
        {0x035B, 0x035B, 230}, {0x035C, 0x035C, 233}, {0x035D, 0x035E, 234}, {0x035F, 0x035F, 233},
        {0x0360, 0x0361, 234}, {0x0362, 0x0362, 233}, {0x0363, 0x036F, 230},
    };
    for (const Range& r : marks) {
        if (c >= r.first && c <= r.last) return r.ccc;
    }
    return 0;
}

// The Latin-1 letter that a letter and one combining mark canonically
// compose to, or 0.
std::uint32_t Composed(std::uint32_t letter, std::uint32_t mark)
{
    struct Composition {
        char letter;
        std::uint16_t mark;
        std::uint8_t composed;
    };
    static constexpr Composition table[] = {
        {'A', 0x300, 0xC0}, {'A', 0x301, 0xC1}, {'A', 0x302, 0xC2}, {'A', 0x303, 0xC3}, {'A', 0x308, 0xC4},
        {'A', 0x30A, 0xC5}, {'C', 0x327, 0xC7}, {'E', 0x300, 0xC8}, {'E', 0x301, 0xC9}, {'E', 0x302, 0xCA},
        {'E', 0x308, 0xCB}, {'I', 0x300, 0xCC}, {'I', 0x301, 0xCD}, {'I', 0x302, 0xCE}, {'I', 0x308, 0xCF},
        {'N', 0x303, 0xD1}, {'O', 0x300, 0xD2}, {'O', 0x301, 0xD3}, {'O', 0x302, 0xD4}, {'O', 0x303, 0xD5},
        {'O', 0x308, 0xD6}, {'U', 0x300, 0xD9}, {'U', 0x301, 0xDA}, {'U', 0x302, 0xDB}, {'U', 0x308, 0xDC},
        {'Y', 0x301, 0xDD}, {'a', 0x300, 0xE0}, {'a', 0x301, 0xE1}, {'a', 0x302, 0xE2}, {'a', 0x303, 0xE3},
        {'a', 0x308, 0xE4}, {'a', 0x30A, 0xE5}, {'c', 0x327, 0xE7}, {'e', 0x300, 0xE8}, {'e', 0x301, 0xE9},
        {'e', 0x302, 0xEA}, {'e', 0x308, 0xEB}, {'i', 0x300, 0xEC}, {'i', 0x301, 0xED}, {'i', 0x302, 0xEE},
        {'i', 0x308, 0xEF}, {'n', 0x303, 0xF1}, {'o', 0x300, 0xF2}, {'o', 0x301, 0xF3}, {'o', 0x302, 0xF4},
        {'o', 0x303, 0xF5}, {'o', 0x308, 0xF6}, {'u', 0x300, 0xF9}, {'u', 0x301, 0xFA}, {'u', 0x302, 0xFB},
        {'u', 0x308, 0xFC}, {'y', 0x301, 0xFD}, {'y', 0x308, 0xFF},
    };
    for (const Composition& c : table) {
        if (std::uint32_t(static_cast<unsigned char>(c.letter)) == letter && c.mark == mark) return c.composed;
    }
    return 0;
}

// Marks in canonical order: each run of marks sorted by class, marks of the
// same class keeping their order.
void PutMarksInOrder(std::vector<std::uint32_t>& codes)
{
    const auto byClass = [](std::uint32_t a, std::uint32_t b) { return CombiningClass(a) < CombiningClass(b); };
    auto run = codes.begin();
    while (run != codes.end()) {
        run = std::find_if(run, codes.end(), [](std::uint32_t c) { return CombiningClass(c) != 0; });
        const auto end = std::find_if(run, codes.end(), [](std::uint32_t c) { return CombiningClass(c) == 0; });
        std::stable_sort(run, end, byClass);
        run = end;
    }
}

// Joins each letter with the marks after it that compose with it into a
// Latin-1 letter, as canonical composition does: a mark joins its letter
// unless a mark between them, left standing, is of the same or a higher class.
void ComposeLatin1Letters(std::vector<std::uint32_t>& codes)
{
    std::size_t kept = 0;
    std::size_t letter = 0;
    bool haveLetter = false;
    int lastClass = 0;  // of the last mark left standing after the letter
    for (const std::uint32_t c : codes) {
        const int cls = CombiningClass(c);
        if (cls == 0) {
            letter = kept;
            haveLetter = true;
            lastClass = 0;
            codes[kept++] = c;
            continue;
        }
        const bool blocked = kept > letter + 1 && lastClass >= cls;
        if (haveLetter && !blocked) {
            if (const std::uint32_t composed = Composed(codes[letter], c)) {
                codes[letter] = composed;
                continue;
            }
        }
        lastClass = cls;
        codes[kept++] = c;
    }
    codes.resize(kept);
}

}  // namespace

std::string Latin1FromUtf8(std::string_view utf8)
{
    std::vector<std::uint32_t> codes = CodePoints(utf8);
    PutMarksInOrder(codes);
    ComposeLatin1Letters(codes);
    std::string out;
    out.reserve(codes.size());
    for (const std::uint32_t code : codes) {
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
