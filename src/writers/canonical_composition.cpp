#include "writers/canonical_composition.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace {

// The canonical combining class of the combining diacritical marks
// (U+0300..U+036F), which says in which order marks stand and which mark
// keeps another from its letter. Any other character is of class 0.
int CombiningClass(char32_t c)
{
    struct Range {
        char32_t first, last;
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

// Every canonical composition of a letter and one mark of U+0300..U+036F, as
// the Unicode Character Database gives them, that starts from a Latin-1
// character or from what those compositions make: per mark, each letter
// followed by the letter it composes to.
struct MarkCompositions {
    char32_t mark;
    std::u32string_view pairs;  // letter, composed letter, blank; ...
};
constexpr MarkCompositions Compositions[] = {
    // grave accent
    {0x0300, U"AÀ EÈ IÌ NǸ OÒ UÙ WẀ YỲ aà eè iì nǹ oò uù wẁ yỳ ¨῭ ÂẦ ÊỀ ÔỒ ÜǛ âầ êề ôồ "
     U"üǜ ĂẰ ăằ ĒḔ ēḕ ŌṐ ōṑ ƠỜ ơờ ƯỪ ưừ"},
    // acute accent
    {0x0301, U"AÁ CĆ EÉ GǴ IÍ KḰ LĹ MḾ NŃ OÓ PṔ RŔ SŚ UÚ WẂ YÝ ZŹ aá cć eé gǵ ií kḱ lĺ "
     U"mḿ nń oó pṕ rŕ sś uú wẃ yý zź ¨΅ ÂẤ ÅǺ ÆǼ ÇḈ ÊẾ ÏḮ ÔỐ ÕṌ ØǾ ÜǗ âấ åǻ æǽ "
     U"çḉ êế ïḯ ôố õṍ øǿ üǘ ĂẮ ăắ ĒḖ ēḗ ŌṒ ōṓ ŨṸ ũṹ ƠỚ ơớ ƯỨ ưứ"},
    // circumflex accent
    {0x0302, U"AÂ CĈ EÊ GĜ HĤ IÎ JĴ OÔ SŜ UÛ WŴ YŶ ZẐ aâ cĉ eê gĝ hĥ iî jĵ oô sŝ uû wŵ "
     U"yŷ zẑ ẠẬ ạậ ẸỆ ẹệ ỌỘ ọộ"},
    // tilde
    {0x0303, U"AÃ EẼ IĨ NÑ OÕ UŨ VṼ YỸ aã eẽ iĩ nñ oõ uũ vṽ yỹ ÂẪ ÊỄ ÔỖ âẫ êễ ôỗ ĂẴ ăẵ "
     U"ƠỠ ơỡ ƯỮ ưữ"},
    // macron
    {0x0304, U"AĀ EĒ GḠ IĪ OŌ UŪ YȲ aā eē gḡ iī oō uū yȳ ÄǞ ÆǢ ÕȬ ÖȪ ÜǕ äǟ æǣ õȭ öȫ üǖ "
     U"ǪǬ ǫǭ ȦǠ ȧǡ ȮȰ ȯȱ ḶḸ ḷḹ ṚṜ ṛṝ"},
    {0x0306, U"AĂ EĔ GĞ IĬ OŎ UŬ aă eĕ gğ iĭ oŏ uŭ ȨḜ ȩḝ ẠẶ ạặ"},  // breve
    // dot above
    {0x0307, U"AȦ BḂ CĊ DḊ EĖ FḞ GĠ HḢ Iİ MṀ NṄ OȮ PṖ RṘ SṠ TṪ WẆ XẊ YẎ ZŻ aȧ bḃ cċ dḋ "
     U"eė fḟ gġ hḣ mṁ nṅ oȯ pṗ rṙ sṡ tṫ wẇ xẋ yẏ zż ŚṤ śṥ ŠṦ šṧ ṢṨ ṣṩ"},
    {0x0308, U"AÄ EË HḦ IÏ OÖ UÜ WẄ XẌ YŸ aä eë hḧ iï oö tẗ uü wẅ xẍ yÿ ÕṎ õṏ ŪṺ ūṻ"},  // diaeresis
    {0x0309, U"AẢ EẺ IỈ OỎ UỦ YỶ aả eẻ iỉ oỏ uủ yỷ ÂẨ ÊỂ ÔỔ âẩ êể ôổ ĂẲ ăẳ ƠỞ ơở ƯỬ ưử"},  // hook above
    {0x030A, U"AÅ UŮ aå uů wẘ yẙ"},  // ring above
    {0x030B, U"OŐ UŰ oő uű"},  // double acute accent
    // caron
    {0x030C, U"AǍ CČ DĎ EĚ GǦ HȞ IǏ KǨ LĽ NŇ OǑ RŘ SŠ TŤ UǓ ZŽ aǎ cč dď eě gǧ hȟ iǐ jǰ "
     U"kǩ lľ nň oǒ rř sš tť uǔ zž ÜǙ üǚ"},
    {0x030F, U"AȀ EȄ IȈ OȌ RȐ UȔ aȁ eȅ iȉ oȍ rȑ uȕ"},  // double grave accent
    {0x0311, U"AȂ EȆ IȊ OȎ RȒ UȖ aȃ eȇ iȋ oȏ rȓ uȗ"},  // inverted breve
    {0x031B, U"OƠ UƯ oơ uư"},  // horn
    // dot below
    {0x0323, U"AẠ BḄ DḌ EẸ HḤ IỊ KḲ LḶ MṂ NṆ OỌ RṚ SṢ TṬ UỤ VṾ WẈ YỴ ZẒ aạ bḅ dḍ eẹ hḥ "
     U"iị kḳ lḷ mṃ nṇ oọ rṛ sṣ tṭ uụ vṿ wẉ yỵ zẓ ƠỢ ơợ ƯỰ ưự"},
    {0x0324, U"UṲ uṳ"},  // diaeresis below
    {0x0325, U"AḀ aḁ"},  // ring below
    {0x0326, U"SȘ TȚ sș tț"},  // comma below
    {0x0327, U"CÇ DḐ EȨ GĢ HḨ KĶ LĻ NŅ RŖ SŞ TŢ cç dḑ eȩ gģ hḩ kķ lļ nņ rŗ sş tţ"},  // cedilla
    {0x0328, U"AĄ EĘ IĮ OǪ UŲ aą eę iį oǫ uų"},  // ogonek
    {0x032D, U"DḒ EḘ LḼ NṊ TṰ UṶ dḓ eḙ lḽ nṋ tṱ uṷ"},  // circumflex accent below
    {0x032E, U"HḪ hḫ"},  // breve below
    {0x0330, U"EḚ IḬ UṴ eḛ iḭ uṵ"},  // tilde below
    {0x0331, U"BḆ DḎ KḴ LḺ NṈ RṞ TṮ ZẔ bḇ dḏ hẖ kḵ lḻ nṉ rṟ tṯ zẕ"},  // macron below
    {0x0338, U"<≮ =≠ >≯"},  // long solidus overlay
    {0x0342, U"¨῁"},  // greek perispomeni
};

// The letter that `letter` and `mark` compose to, or 0.
char32_t Composed(char32_t letter, char32_t mark)
{
    for (const MarkCompositions& row : Compositions) {
        if (row.mark != mark) continue;
        for (std::size_t i = 0; i + 1 < row.pairs.size(); i += 3) {
            if (row.pairs[i] == letter) return row.pairs[i + 1];
        }
        return 0;
    }
    return 0;
}

struct LetterAndMark {
    char32_t letter, mark;
};

// The letter and the mark that compose to `c`, if any: the table read
// backwards, indexed once.
std::optional<LetterAndMark> ComposedOf(char32_t c)
{
    static const std::unordered_map<char32_t, LetterAndMark> byComposed = [] {
        std::unordered_map<char32_t, LetterAndMark> index;
        for (const MarkCompositions& row : Compositions) {
            for (std::size_t i = 0; i + 1 < row.pairs.size(); i += 3) {
                index.emplace(row.pairs[i + 1], LetterAndMark{row.pairs[i], row.mark});
            }
        }
        return index;
    }();
    const auto found = byComposed.find(c);
    if (found == byComposed.end()) return std::nullopt;
    return found->second;
}

// Characters that stand canonically for others: for a Latin-1 character
// (the Ångström sign is Å) or for marks of U+0300..U+036F.
std::u32string_view StandsFor(char32_t c)
{
    struct Singleton {
        char32_t character;
        std::u32string_view standsFor;
    };
    static constexpr Singleton singletons[] = {
        {0x0340, U"\u0300"}, {0x0341, U"\u0301"}, {0x0344, U"\u0308\u0301"}, {0x037E, U";"},
        {0x0387, U"\u00B7"}, {0x1FEF, U"`"},      {0x1FFD, U"\u00B4"},        {0x212A, U"K"},
        {0x212B, U"\u00C5"},
    };
    for (const Singleton& s : singletons) {
        if (s.character == c) return s.standsFor;
    }
    return {};
}

// The canonical decomposition: a letter with its marks after it.
void AppendDecomposed(char32_t c, std::u32string& out)
{
    if (const std::u32string_view parts = StandsFor(c); !parts.empty()) {
        for (const char32_t part : parts) AppendDecomposed(part, out);
        return;
    }
    if (const auto parts = ComposedOf(c)) {
        AppendDecomposed(parts->letter, out);
        out += parts->mark;
        return;
    }
    out += c;
}

// Marks in canonical order: each run of marks sorted by class, marks of the
// same class keeping their order.
void PutMarksInOrder(std::u32string& codes)
{
    const auto byClass = [](char32_t a, char32_t b) { return CombiningClass(a) < CombiningClass(b); };
    auto run = codes.begin();
    while (run != codes.end()) {
        run = std::find_if(run, codes.end(), [](char32_t c) { return CombiningClass(c) != 0; });
        const auto end = std::find_if(run, codes.end(), [](char32_t c) { return CombiningClass(c) == 0; });
        std::stable_sort(run, end, byClass);
        run = end;
    }
}

// Joins each letter with the marks after it that compose with it: a mark
// joins its letter unless a mark between them, left standing, is of the same
// or a higher class.
void ComposeLetters(std::u32string& codes)
{
    std::size_t kept = 0;
    std::size_t letter = 0;
    bool haveLetter = false;
    int lastClass = 0;  // of the last mark left standing after the letter
    for (const char32_t c : codes) {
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
            if (const char32_t composed = Composed(codes[letter], c)) {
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

std::u32string CanonicalComposition(const std::u32string& characters)
{
    std::u32string codes;
    codes.reserve(characters.size());
    for (const char32_t c : characters) AppendDecomposed(c, codes);
    PutMarksInOrder(codes);
    ComposeLetters(codes);
    return codes;
}
