/*
 * Reads RTF into a QTextDocument through ReadRtf and ReadRtfFile and checks what comes out. A
 * table of cases drives one parameterized test: each gives RTF source, the exact text expected,
 * optionally the block count, and a probe word whose first character's format is compared with a
 * Look, where an unset field is not checked. Separate tests cover input that is not RTF, a missing
 * file, default tab stops, unclosed groups and every RTF document in the program folder's HelpFile
 * folder. On failure the reader must leave the document empty and return an error message.
 */
#include "platform/help_reader/rtf_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <gtest/gtest.h>
#include <optional>

namespace {

// What the character at the start of `probe` must look like.
struct Look {
    // Unset leaves the property unchecked; true or false demands that the character's weight is or
    // is not QFont::Bold.
    std::optional<bool> bold = std::nullopt;
    std::optional<bool> italic = std::nullopt;
    std::optional<bool> underline = std::nullopt;
    // Size in points, so RTF half-points are halved: \fs19 must give 9.5 and \fs32 must give 16.
    std::optional<double> points = std::nullopt;
    // Compared with the first of the format's font families only.
    std::optional<QString> family = std::nullopt;
    // An invalid QColor demands that no foreground brush is set at all, which is how the automatic
    // colour of \cf0 must come out.
    std::optional<QColor> colour = std::nullopt;
    // Checked on the probe's block format, not on its character format.
    std::optional<Qt::Alignment> alignment = std::nullopt;
};

struct RtfCase {
    const char* name;
    const char* rtf;
    QString text;  // paragraphs end with "\n"; \line stays U+2028
    int blocks = 0;  // 0: not checked
    // Empty: only the text and the block count are checked, and no format is read.
    QString probe = {};
    Look look = {};
};

// Lets gtest print a failing parameter by its case name instead of its raw bytes.
void PrintTo(const RtfCase& c, std::ostream* os) { *os << c.name; }

class RtfReaderCase : public ::testing::TestWithParam<RtfCase> {};

TEST_P(RtfReaderCase, GivesTextAndLook)
{
    const RtfCase& c = GetParam();
    QTextDocument document;
    const RtfReadResult result = ReadRtf(QByteArray(c.rtf), document);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // toRawText keeps U+2029 between paragraphs and U+2028 for \line; only the former becomes \n,
    // so the expected text can tell the two apart.
    EXPECT_EQ(document.toRawText().replace(QChar::ParagraphSeparator, u'\n'), c.text);
    if (c.blocks > 0) {
        EXPECT_EQ(document.blockCount(), c.blocks);
    }
    if (c.probe.isEmpty()) {
        return;
    }
    // Searched in toPlainText, which swaps separators and no-break spaces one character for one,
    // so the index is still a document position.
    const int at = document.toPlainText().indexOf(c.probe);
    ASSERT_GE(at, 0) << c.probe.toStdString();
    QTextCursor cursor(&document);
    cursor.setPosition(at + 1);  // the format of the character before the cursor
    const QTextCharFormat format = cursor.charFormat();
    const Look& look = c.look;
    if (look.bold) {
        // Any weight other than Bold counts as not bold.
        EXPECT_EQ(format.fontWeight() == QFont::Bold, *look.bold);
    }
    if (look.italic) {
        EXPECT_EQ(format.fontItalic(), *look.italic);
    }
    if (look.underline) {
        EXPECT_EQ(format.fontUnderline(), *look.underline);
    }
    if (look.points) {
        EXPECT_DOUBLE_EQ(format.fontPointSize(), *look.points);
    }
    if (look.family) {
        const QStringList families = format.fontFamilies().toStringList();
        EXPECT_EQ(families.value(0), *look.family);
    }
    if (look.colour) {
        if (look.colour->isValid()) {
            EXPECT_EQ(format.foreground().color(), *look.colour);
        } else {
            EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush));
        }
    }
    if (look.alignment) {
        EXPECT_EQ(cursor.blockFormat().alignment(), *look.alignment);
    }
}

const QString Grinning = QString::fromUtf16(u"\U0001F600");

INSTANTIATE_TEST_SUITE_P(
    Documents, RtfReaderCase,
    ::testing::Values(
        RtfCase{"PlainText", R"({\rtf1\ansi Hello world})", "Hello world", 1, "Hello",
                {.bold = false, .italic = false, .underline = false, .points = 12.0}},
        RtfCase{"BoldOnAndOff", R"({\rtf1 a \b bold\b0  b})", "a bold b", 0, "bold", {.bold = true}},
        RtfCase{"BoldOffAfterB0", R"({\rtf1 a \b bold\b0  after})", "a bold after", 0, "after", {.bold = false}},
        RtfCase{"Italic", R"({\rtf1 x {\i slanted} y})", "x slanted y", 0, "slanted", {.italic = true}},
        RtfCase{"UnderlineEndsAtUlnone", R"({\rtf1 \ul under\ulnone  over})", "under over", 0, "over",
                {.underline = false}},
        RtfCase{"Underline", R"({\rtf1 \ul under\ulnone  over})", "under over", 0, "under", {.underline = true}},
        RtfCase{"InnerGroupAddsItalic", R"({\rtf1 {\b outer {\i inner} after}})", "outer inner after", 0,
                "inner", {.bold = true, .italic = true}},
        RtfCase{"GroupEndRestoresLook", R"({\rtf1 {\b outer {\i\fs40 inner} after}})", "outer inner after", 0,
                "after", {.bold = true, .italic = false, .points = 12.0}},
        RtfCase{"FontSizeInHalfPoints", R"({\rtf1 \fs19 small\fs32 big})", "smallbig", 0, "big", {.points = 16.0}},
        RtfCase{"FontSizeOddHalfPoint", R"({\rtf1 \fs19 small})", "small", 0, "small", {.points = 9.5}},
        RtfCase{"FontFromTable",
                R"({\rtf1{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman{\*\panose 02020603050405020304}Times New Roman;}}\f1 serif})",
                "serif", 1, "serif", {.family = QStringLiteral("Times New Roman")}},
        RtfCase{"DefaultFontFromDeff", R"({\rtf1\deff1{\fonttbl\f0 Arial;\f1 Courier New;}plain})", "plain", 0,
                "plain", {.family = QStringLiteral("Courier New")}},
        RtfCase{"ColourFromTable",
                R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue128;}\cf2 navy\cf0  auto})",
                "navy auto", 0, "navy", {.colour = QColor(0, 0, 128)}},
        RtfCase{"AutomaticColour", R"({\rtf1{\colortbl;\red255\green0\blue0;}\cf1 red\cf0  auto})", "red auto", 0,
                "auto", {.colour = QColor()}},
        RtfCase{"HexCharactersAreWindows1252", R"({\rtf1 caf\'e9 20\'b0C 10\'b3 \'93q\'94 5\'80})",
                QString::fromUtf16(u"café 20°C 10³ “q” 5€")},
        RtfCase{"UnicodeSkipsOneFallback", R"({\rtf1 1\u181?g and \u-3913?})",
                QString::fromUtf16(u"1µg and \uF0B7")},
        RtfCase{"UnicodeHexFallbackSkipped", R"({\rtf1 \u8364\'80 sign})", QString::fromUtf16(u"€ sign")},
        RtfCase{"UnicodeSurrogatePair", R"({\rtf1 a\u-10179?\u-8704?b})", "a" + Grinning + "b"},
        RtfCase{"UnicodeWithTwoFallbacks", R"({\rtf1\uc2 \u8364 EU after})", QString::fromUtf16(u"€ after")},
        RtfCase{"FallbackCountEndsWithGroup", R"({\rtf1 {\uc1\u8364}x})", QString::fromUtf16(u"€x")},
        RtfCase{"ParagraphsLinesTabs", R"({\rtf1 one\par two\line three\tab four})", QString::fromUtf16(u"one\ntwo\u2028three\tfour"), 2},
        RtfCase{"CentredParagraph", R"({\rtf1 left\par\qc middle\par\pard again})", "left\nmiddle\nagain", 3,
                "middle", {.alignment = Qt::AlignHCenter}},
        RtfCase{"PardEndsCentring", R"({\rtf1\qc middle\par\pard again})", "middle\nagain", 2, "again",
                {.alignment = Qt::AlignLeft}},
        RtfCase{"EscapedMarkupCharacters", R"({\rtf1 \\ \{ \} a\~b})", QString::fromUtf16(u"\\ { } a\u00A0b")},
        RtfCase{"SkippedDestinations",
                R"({\rtf1{\*\generator Riched20 10.0;}{\stylesheet{\s0 Normal;}}{\info{\title Secret}{\author Me}})"
                R"({\pict\pngblip 89504e47}{\*\unknowndest hidden}{\header top}visible})",
                "visible"},
        RtfCase{"BinaryDataSkipped", R"({\rtf1 a{\pict\bin3 }{}}b})", "ab"},
        RtfCase{"FieldShowsItsResult", R"({\rtf1 see {\field{\*\fldinst HYPERLINK "x"}{\fldrslt shown}} here})",
                "see shown here"},
        RtfCase{"UnknownWordsIgnored", R"({\rtf1\ansi\ansicpg1252\viewkind4\uc1\pard\sa200\sl276\slmult1\lang9 text\par})",
                "text\n"},
        RtfCase{"LineBreaksInSourceAreNotText", "{\\rtf1 one\r\ntwo\n\\par\r\nthree}", "onetwo\nthree"}),
    [](const ::testing::TestParamInfo<RtfCase>& info) { return std::string(info.param.name); });

TEST(RtfReader, RefusesTextThatIsNotRtf)
{
    QTextDocument document;
    document.setPlainText("old");
    // Text without the RTF header fails, and what the document held before, here "old", is cleared
    // as well.
    const RtfReadResult result = ReadRtf("Just words", document);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(document.isEmpty());
}

TEST(RtfReader, MissingFileSaysWhich)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("absent.rtf");
    QTextDocument document;
    const RtfReadResult result = ReadRtfFile(path, document);
    EXPECT_FALSE(result.ok);
    // A missing file is a failure, not an empty read, and its error carries the full path that was
    // asked for.
    EXPECT_TRUE(result.error.contains(path)) << result.error.toStdString();
    EXPECT_TRUE(document.isEmpty());
}

// Tab stops fall every half inch unless the document says otherwise.
TEST(RtfReader, TabStopsFromDeftab)
{
    QTextDocument document;
    ASSERT_TRUE(ReadRtf(R"({\rtf1 a\tab b})", document).ok);
    // The default of 720 twips, half an inch, gives 48 and \deftab360 gives 24, so the distance is
    // in units of 15 twips, a ninety-sixth of an inch.
    EXPECT_DOUBLE_EQ(document.defaultTextOption().tabStopDistance(), 48.0);
    ASSERT_TRUE(ReadRtf(R"({\rtf1\deftab360 a\tab b})", document).ok);
    EXPECT_DOUBLE_EQ(document.defaultTextOption().tabStopDistance(), 24.0);
}

TEST(RtfReader, UnclosedGroupsKeepTheirText)
{
    QTextDocument document;
    // The input ends inside two open groups; the read still succeeds and the bold group's text is
    // kept.
    ASSERT_TRUE(ReadRtf(R"({\rtf1 {\b cut short)", document).ok);
    EXPECT_EQ(document.toPlainText(), "cut short");
}

// Every document the program ships reads as text, with none of its markup
// showing.
TEST(RtfReader, ShippedDocumentsLoadWithoutMarkupLeft)
{
    const QDir helpFolder(QCoreApplication::applicationDirPath() + "/HelpFile");
    // Both spellings of the extension, sorted by name so that failures come in a fixed order.
    const QStringList documents =
        helpFolder.entryList({"*.rtf", "*.RTF"}, QDir::Files, QDir::Name);
    // Skipped rather than passed when the folder has no documents, so a build without help files
    // does not look tested.
    if (documents.isEmpty()) {
        GTEST_SKIP() << "no documents in " << helpFolder.path().toStdString();
    }
    // A backslash, letters and an optional signed number, the shape of a control word: any match
    // means markup came through as text.
    const QRegularExpression controlWord(R"(\\[A-Za-z]+-?\d*)");
    for (const QString& name : documents) {
        // Names the document in every failure raised inside this loop.
        SCOPED_TRACE(name.toStdString());
        QTextDocument document;
        const RtfReadResult result = ReadRtfFile(helpFolder.filePath(name), document);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        const QString text = document.toPlainText();
        EXPECT_FALSE(text.trimmed().isEmpty());
        const QRegularExpressionMatch left = controlWord.match(text);
        EXPECT_FALSE(left.hasMatch()) << "markup left as text: " << left.captured().toStdString();
    }
}

}  // namespace
