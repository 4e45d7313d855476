// The results file's Latin-1 text against Qt's canonical composition: the
// text in NFC, each character Latin-1 holds as its byte, every other as "?".
// Built where Qt is at hand; the writer itself knows no Qt.
#include <QChar>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "writers/latin1_text.h"

namespace {

QString FromCodes(const std::u32string& codes) { return QString::fromUcs4(codes.data(), qsizetype(codes.size())); }

std::string NfcInLatin1(const std::u32string& codes)
{
    std::string out;
    for (const char32_t c : FromCodes(codes).normalized(QString::NormalizationForm_C).toStdU32String()) {
        out += c <= 0xFF ? static_cast<char>(c) : '?';
    }
    return out;
}

std::size_t QuestionMarks(const std::string& text) { return std::count(text.begin(), text.end(), '?'); }

std::string Shown(const std::u32string& codes)
{
    std::string shown;
    for (const char32_t c : codes) {
        shown += QString::asprintf("U+%04X ", unsigned(c)).toStdString();
    }
    return shown;
}

// Collects the texts the writer writes otherwise than the judge, and whose
// "?" Latin1Holds does not count as the judge's; reports the first few.
class AgainstTheJudge {
public:
    void Compare(const std::u32string& codes)
    {
        const QByteArray utf8 = FromCodes(codes).toUtf8();
        const std::string_view text(utf8.constData(), std::size_t(utf8.size()));
        const std::string written = Latin1FromUtf8(text);
        const std::string judged = NfcInLatin1(codes);
        if (written != judged) {
            Report(codes, "written [" + written + "], NFC [" + judged + "]");
        }
        // The warning names a text that loses what Latin-1 lacks after composition, and no other.
        const bool holds = QuestionMarks(judged) == QuestionMarks(std::string(text));
        if (Latin1Holds(text) != holds) {
            Report(codes, holds ? "named as losing characters" : "not named as losing characters");
        }
    }

    ~AgainstTheJudge()
    {
        std::string first;
        for (std::size_t i = 0; i < faults_.size() && i < 20; ++i) first += faults_[i] + "\n";
        EXPECT_TRUE(faults_.empty()) << faults_.size() << " texts apart from NFC, first:\n" << first;
    }

private:
    void Report(const std::u32string& codes, const std::string& what) { faults_.push_back(Shown(codes) + what); }

    std::vector<std::string> faults_;
};

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The characters that NFC makes one Latin-1 character by themselves (the
// Ångström sign is Å), as the judge finds them.
std::vector<char32_t> SingletonsIntoLatin1()
{
    std::vector<char32_t> found;
    for (char32_t c = 0x100; c <= 0x10FFFF; ++c) {
        if (IsSurrogate(c)) continue;
        const std::u32string nfc = FromCodes({c}).normalized(QString::NormalizationForm_C).toStdU32String();
        if (nfc.size() == 1 && nfc[0] <= 0xFF) found.push_back(c);
    }
    return found;
}

// Every code point, in spans of their own so that each runs apart.
struct CodeSpan {
    const char* name;
    char32_t first;
    char32_t last;
};

class Latin1AgainstNfcAlone : public testing::TestWithParam<CodeSpan> {};

TEST_P(Latin1AgainstNfcAlone, EveryCharacterAlone)
{
    AgainstTheJudge judge;
    for (char32_t c = GetParam().first; c <= GetParam().last; ++c) {
        if (IsSurrogate(c)) continue;
        const std::u32string alone{c};
        // NFC spells a few characters outside the Latin letters as two or
        // three (Hebrew presentation forms, Tibetan vowels, Indic letters with
        // a nukta, musical notes), none in Latin-1: the writer, which takes
        // them as they stand, writes one "?".
        const std::string nfc = NfcInLatin1(alone);
        if (c > 0x36F && nfc.size() > 1 && QuestionMarks(nfc) == nfc.size()) {
            EXPECT_EQ(Latin1FromUtf8(FromCodes(alone).toStdString()), "?") << Shown(alone);
            continue;
        }
        judge.Compare(alone);
    }
}

INSTANTIATE_TEST_SUITE_P(CodeSpans, Latin1AgainstNfcAlone,
                         testing::Values(CodeSpan{"U0000_U7FFF", 0, 0x7FFF}, CodeSpan{"U8000_UFFFF", 0x8000, 0xFFFF},
                                         CodeSpan{"U10000_U3FFFF", 0x10000, 0x3FFFF},
                                         CodeSpan{"U40000_U9FFFF", 0x40000, 0x9FFFF},
                                         CodeSpan{"UA0000_U10FFFF", 0xA0000, 0x10FFFF}),
                         [](const testing::TestParamInfo<CodeSpan>& info) { return std::string(info.param.name); });

// Every Latin-1 character, and every character that stands for one, with
// one and with two combining marks after it: the marks composing in turn,
// in canonical order, blocking one another by their classes.
TEST(Latin1AgainstNfc, LettersWithOneOrTwoMarks)
{
    std::vector<char32_t> bases;
    for (char32_t c = 0; c <= 0xFF; ++c) bases.push_back(c);
    const std::vector<char32_t> singletons = SingletonsIntoLatin1();
    // The judge finds at least the Angstrom and the Kelvin signs.
    ASSERT_NE(std::find(singletons.begin(), singletons.end(), U'\u212B'), singletons.end());
    ASSERT_NE(std::find(singletons.begin(), singletons.end(), U'\u212A'), singletons.end());
    bases.insert(bases.end(), singletons.begin(), singletons.end());
    AgainstTheJudge judge;
    std::set<char32_t> composingBases;
    std::set<char32_t> composingMarks;
    for (const char32_t base : bases) {
        for (char32_t mark = 0x300; mark <= 0x36F; ++mark) {
            judge.Compare({base, mark});
            if (FromCodes({base, mark}).normalized(QString::NormalizationForm_C).size() == 1) {
                composingBases.insert(base);
                composingMarks.insert(mark);
            }
        }
    }
    // Two marks: on the bases that take a mark and on one that takes none
    // (a digit), the marks that compose and, of every combining class, one
    // that composes with nothing.
    ASSERT_FALSE(composingMarks.empty()) << "the judge composes no letter with a mark";
    std::set<char32_t> twoMarkBases = composingBases;
    twoMarkBases.insert(U'1');
    std::set<char32_t> marks = composingMarks;
    std::map<int, char32_t> apartByClass;
    for (char32_t mark = 0x300; mark <= 0x36F; ++mark) {
        if (!composingMarks.contains(mark)) apartByClass.emplace(QChar::combiningClass(mark), mark);
    }
    for (const auto& [cls, mark] : apartByClass) marks.insert(mark);
    for (const char32_t base : twoMarkBases) {
        for (const char32_t first : marks) {
            for (const char32_t second : marks) {
                judge.Compare({base, first, second});
            }
        }
    }
}

}  // namespace
