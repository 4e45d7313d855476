#include "platform/help_reader/rtf_reader.h"

#include <QColor>
#include <QFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

constexpr int DefaultHalfPoints = 24;  // RTF's default size, 12 pt
// Assumes 96 pixels per inch against RTF's 1440 twips per inch: 720 twips become 48 pixels.
constexpr double TwipsPerPixel = 15.0;
constexpr int DefaultTabTwips = 720;  // RTF's default tab width, half an inch

// Compared as a whole to decide where one run of text ends and the next begins.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int vertical = 0;  // -1 subscript, 1 superscript
    // RTF sizes are in half points: \fs20 gives 10 pt.
    int halfPoints = DefaultHalfPoints;
    int font = -1;  // -1: the document's default font
    // Index into the colour table.
    int colour = 0;  // 0: automatic
    bool operator==(const CharState&) const = default;
};

// Kept in twips and converted to pixels only when a paragraph ends.
struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftTwips = 0;
    int rightTwips = 0;
    int firstTwips = 0;
    int beforeTwips = 0;
    int afterTwips = 0;
};

// Where the group's characters go: into the document, the font or colour table, or nowhere.
enum class Destination { Text, FontTable, ColourTable, Skip };

// A copy is pushed at every '{', so nested groups inherit it and closing them restores it.
struct GroupState {
    CharState chars;
    ParaState para;
    Destination destination = Destination::Text;
    int fallbackChars = 1;  // \ucN
};

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes 0x80..0x9F are looked up at index byte - 0x80 (0x85 takes entry 5); every other byte keeps
// its own value as a code point.
char16_t FromCp1252(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        return Cp1252High[byte - 0x80];
    }
    return byte;
}

// Destinations whose content is never shown.
const std::unordered_set<std::string>& SkippedDestinations()
{
    // A word here turns the rest of its group, with the groups nested in it, into Skip.
    static const std::unordered_set<std::string> words = {
        "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf",
        "footer", "footerl", "footerr", "footerf", "footnote", "annotation",
        "object", "fldinst", "listtable", "listoverridetable", "revtbl", "rsidtbl",
        "filetbl", "generator", "xmlnstbl", "themedata", "colorschememapping",
        "latentstyles", "datastore", "pntext", "pntxta", "pntxtb", "bkmkstart",
        "bkmkend", "author", "title", "subject", "operator", "keywords", "comment",
        "doccomm", "company", "private", "nonshppict", "shp", "ftnsep", "ftnsepc",
        "ftncn", "aftnsep", "aftnsepc", "aftncn", "template", "buptim", "creatim",
        "printim", "revtim",
    };
    return words;
}

const std::unordered_map<std::string, char16_t>& SymbolWords()
{
    // Control words that each stand for one character.
    static const std::unordered_map<std::string, char16_t> words = {
        {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022},
        {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C},
        {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002},
        {"qmspace", 0x2005},
    };
    return words;
}

class RtfParser {
public:
    // Keeps a reference to the bytes, so they must outlive the parser; the cursor starts at the
    // document's start.
    RtfParser(const QByteArray& rtf, QTextDocument& document)
        : in_(rtf), document_(document), cursor_(&document)
    {
    }

    void run()
    {
        // Set before reading so that a \deftab in the document overrides it.
        setTabWidth(DefaultTabTwips);
        // One edit block: the document is laid out once at its end, not at
        // every run of text, which made a long document take minutes.
        cursor_.beginEditBlock();
        // Reading ends when the outer group closes; bytes after its closing brace are ignored.
        while (pos_ < in_.size() && !finished_) {
            const char c = in_[pos_++];
            switch (c) {
            case '{': openGroup(); break;
            case '}': closeGroup(); break;
            case '\\': controlWordOrSymbol(); break;
            // Line breaks in the file are not text; paragraphs come only from control words.
            case '\r':
            case '\n': break;
            case '\t': text(u'\t'); break;
            default: text(FromCp1252(static_cast<unsigned char>(c))); break;
            }
        }
        // The last paragraph gets its format with no empty block after it.
        endParagraph(false);
        cursor_.endEditBlock();
    }

private:
    void openGroup()
    {
        pendingSkip_ = 0;
        stack_.push_back(state_);
    }

    void closeGroup()
    {
        pendingSkip_ = 0;
        // A font entry without a closing ';' is kept when its group closes; this is checked before
        // the state is restored, while the destination is still the inner group's.
        if (state_.destination == Destination::FontTable) {
            commitFont();
        }
        // A '}' with no open group also ends reading.
        if (stack_.empty()) {
            finished_ = true;  // the document's outer group is closed
            return;
        }
        state_ = stack_.back();
        stack_.pop_back();
        // The outer group's '}' pops the first pushed state and leaves the stack empty.
        if (stack_.empty()) {
            finished_ = true;
        }
    }

    void controlWordOrSymbol()
    {
        if (pos_ >= in_.size()) {
            return;
        }
        const char c = in_[pos_];
        // A backslash followed by a non-letter is a control symbol of exactly one character.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        std::string word;
        // A word is cut at 32 letters.
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])) &&
               word.size() < 32) {
            word += in_[pos_++];
        }
        bool hasParam = false;
        bool negative = false;
        long param = 0;
        if (pos_ < in_.size() && in_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
            hasParam = true;
            // Digits past the cap are ignored, so the value stays at most 999,999,999 and fits an
            // int.
            if (param < 100000000) {
                param = param * 10 + (in_[pos_] - '0');
            }
            ++pos_;
        }
        if (negative) {
            param = -param;
        }
        if (pos_ < in_.size() && in_[pos_] == ' ') {
            ++pos_;  // the delimiter belongs to the control word
        }
        if (pendingSkip_ > 0) {
            --pendingSkip_;  // a control word counts as one fallback character
            return;
        }
        controlWord(word, hasParam, static_cast<int>(param));
    }

    void controlSymbol(char c)
    {
        // \'hh takes up to two hex digits ("4a" gives 4*16+10 = 74) and passes through text(),
        // where it can also be dropped as a fallback character.
        if (c == '\'') {
            int value = 0;
            int digits = 0;
            while (digits < 2 && pos_ < in_.size() && std::isxdigit(static_cast<unsigned char>(in_[pos_]))) {
                const char h = char(std::tolower(static_cast<unsigned char>(in_[pos_])));
                value = value * 16 + (h <= '9' ? h - '0' : h - 'a' + 10);
                ++pos_;
                ++digits;
            }
            text(FromCp1252(static_cast<unsigned char>(value)));
            return;
        }
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}': text(char16_t(c)); break;
        case '~': text(u'\u00A0'); break;
        case '_': text(u'\u2011'); break;
        case '*': state_.destination = Destination::Skip; break;  // a destination we do not know
        // A backslash before a line break ends a paragraph, as \par does.
        case '\r':
        case '\n':
            if (state_.destination == Destination::Text) {
                endParagraph(true);
            }
            break;
        default: break;  // \- optional hyphen, \| \: and the like
        }
    }

    void controlWord(const std::string& word, bool hasParam, int param)
    {
        // \b and \b1 switch on and \b0 switches off.
        const bool on = !hasParam || param != 0;
        CharState& ch = state_.chars;
        ParaState& para = state_.para;

        // Handled before the Skip check, so binary bytes are passed over even in a skipped group
        // and a brace among them cannot unbalance the groups.
        if (word == "bin") {
            pos_ += std::max(0, param);  // binary data is never text
            return;
        }
        if (state_.destination == Destination::Skip) {
            return;
        }
        if (SkippedDestinations().count(word) != 0) {
            state_.destination = Destination::Skip;
            return;
        }
        if (word == "fonttbl") {
            state_.destination = Destination::FontTable;
            fontEntry_ = -1;
            fontName_.clear();
            return;
        }
        if (word == "colortbl") {
            state_.destination = Destination::ColourTable;
            colourEntry_ = QColor();
            return;
        }
        // In the colour table only the red, green and blue words count.
        if (state_.destination == Destination::ColourTable) {
            colourComponent(word, param);
            return;
        }
        if (state_.destination == Destination::FontTable) {
            // Each \f in the table saves the entry before it and starts a new one.
            if (word == "f") {
                commitFont();
                fontEntry_ = param;
            }
            return;
        }

        // Sections, pages and table rows all end a paragraph, and cells become tabs, so tables are
        // flattened into tabbed lines.
        if (word == "par" || word == "sect" || word == "page" || word == "row") {
            endParagraph(true);
        } else if (word == "line") {
            text(QChar::LineSeparator);
        } else if (word == "tab" || word == "cell") {
            text(u'\t');
        } else if (word == "u") {
            text(char16_t(param < 0 ? param + 65536 : param));
            pendingSkip_ = state_.fallbackChars;
        } else if (word == "uc") {
            // A negative count drops nothing.
            state_.fallbackChars = std::max(0, param);
        } else if (auto symbol = SymbolWords().find(word); symbol != SymbolWords().end()) {
            text(symbol->second);
        } else if (word == "b") {
            ch.bold = on;
        } else if (word == "i") {
            ch.italic = on;
        } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" ||
                   word == "uldash" || word == "ulth") {
            ch.underline = on;
        } else if (word == "ulnone") {
            ch.underline = false;
        } else if (word == "strike") {
            ch.strike = on;
        } else if (word == "super") {
            ch.vertical = 1;
        } else if (word == "sub") {
            ch.vertical = -1;
        } else if (word == "nosupersub") {
            ch.vertical = 0;
        } else if (word == "fs") {
            // \fs0 or \fs without a number gives 12 pt.
            ch.halfPoints = hasParam && param > 0 ? param : DefaultHalfPoints;
        } else if (word == "f") {
            ch.font = param;
        } else if (word == "cf") {
            ch.colour = param;
        } else if (word == "plain") {
            // Resets character formatting only; paragraph formatting stays.
            ch = CharState{};
        } else if (word == "deftab") {
            setTabWidth(param);
        } else if (word == "deff") {
            defaultFont_ = param;
        } else if (word == "pard") {
            // Resets paragraph formatting only.
            para = ParaState{};
        } else if (word == "qc") {
            para.alignment = Qt::AlignHCenter;
        } else if (word == "ql") {
            para.alignment = Qt::AlignLeft;
        } else if (word == "qr") {
            para.alignment = Qt::AlignRight;
        } else if (word == "qj") {
            para.alignment = Qt::AlignJustify;
        } else if (word == "li") {
            para.leftTwips = param;
        } else if (word == "ri") {
            para.rightTwips = param;
        } else if (word == "fi") {
            para.firstTwips = param;
        } else if (word == "sb") {
            para.beforeTwips = param;
        } else if (word == "sa") {
            para.afterTwips = param;
        }
        // Any other control word changes nothing we show.
    }

    void setTabWidth(int twips)
    {
        // A zero or negative width leaves the tab stops as they are.
        if (twips > 0) {
            QTextOption option = document_.defaultTextOption();
            option.setTabStopDistance(twips / TwipsPerPixel);
            document_.setDefaultTextOption(option);
        }
    }

    void colourComponent(const std::string& word, int param)
    {
        // An entry starts from black at its first component; an entry with no component stays
        // invalid, which means automatic.
        if (!colourEntry_.isValid()) {
            colourEntry_ = QColor(0, 0, 0);
        }
        const int value = std::clamp(param, 0, 255);
        if (word == "red") {
            colourEntry_.setRed(value);
        } else if (word == "green") {
            colourEntry_.setGreen(value);
        } else if (word == "blue") {
            colourEntry_.setBlue(value);
        }
    }

    void commitFont()
    {
        // An entry without a number or a name is dropped, and a later entry with the same number
        // replaces an earlier one.
        const QString name = fontName_.trimmed();
        if (fontEntry_ >= 0 && !name.isEmpty()) {
            fonts_[fontEntry_] = name;
        }
        fontName_.clear();
    }

    void text(QChar c)
    {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        switch (state_.destination) {
        case Destination::Skip: return;
        case Destination::FontTable:
            if (c == u';') {
                commitFont();
            } else {
                fontName_ += c;
            }
            return;
        case Destination::ColourTable:
            if (c == u';') {
                // The first ';' gives entry 0, so \cf1 refers to the second entry.
                colours_.push_back(colourEntry_);  // invalid: the automatic colour
                colourEntry_ = QColor();
            }
            return;
        case Destination::Text: break;
        }
        // A change in character formatting closes the run so far before the new character is
        // added.
        if (!run_.isEmpty() && !(runChars_ == state_.chars)) {
            flushRun();
        }
        if (run_.isEmpty()) {
            runChars_ = state_.chars;
        }
        run_ += c;
    }

    void flushRun()
    {
        if (!run_.isEmpty()) {
            cursor_.insertText(run_, charFormat(runChars_));
            run_.clear();
        }
    }

    void endParagraph(bool startNext)
    {
        flushRun();
        // Applied to the block being ended, so the paragraph properties in effect at its end
        // govern the whole paragraph.
        cursor_.setBlockFormat(blockFormat(state_.para));
        if (startNext) {
            cursor_.insertBlock();
        }
    }

    QTextCharFormat charFormat(const CharState& ch) const
    {
        QTextCharFormat format;
        format.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(ch.italic);
        format.setFontUnderline(ch.underline);
        format.setFontStrikeOut(ch.strike);
        format.setFontPointSize(ch.halfPoints / 2.0);
        if (ch.vertical != 0) {
            format.setVerticalAlignment(ch.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                        : QTextCharFormat::AlignSubScript);
        }
        // \f-less text falls back to \deff; when neither number is in the table, no family is set
        // and the document's default stays.
        const int font = ch.font >= 0 ? ch.font : defaultFont_;
        if (auto it = fonts_.find(font); it != fonts_.end()) {
            format.setFontFamilies(QStringList{it->second});
        }
        // Colour 0, a number beyond the table and an automatic entry all keep the default text
        // colour.
        if (ch.colour > 0 && ch.colour < int(colours_.size()) && colours_[ch.colour].isValid()) {
            format.setForeground(colours_[ch.colour]);
        }
        return format;
    }

    static QTextBlockFormat blockFormat(const ParaState& para)
    {
        QTextBlockFormat format;
        format.setAlignment(para.alignment);
        format.setLeftMargin(para.leftTwips / TwipsPerPixel);
        format.setRightMargin(para.rightTwips / TwipsPerPixel);
        format.setTextIndent(para.firstTwips / TwipsPerPixel);
        format.setTopMargin(para.beforeTwips / TwipsPerPixel);
        format.setBottomMargin(para.afterTwips / TwipsPerPixel);
        return format;
    }

    const QByteArray& in_;
    QTextDocument& document_;
    QTextCursor cursor_;
    qsizetype pos_ = 0;
    bool finished_ = false;

    GroupState state_;
    std::vector<GroupState> stack_;
    int pendingSkip_ = 0;

    // Font number to family name, filled from the font table.
    std::map<int, QString> fonts_;
    int fontEntry_ = -1;
    QString fontName_;
    int defaultFont_ = -1;
    std::vector<QColor> colours_;
    QColor colourEntry_;

    // Characters waiting to be inserted, all in the formatting runChars_ records.
    QString run_;
    CharState runChars_;
};

bool LooksLikeRtf(const QByteArray& rtf)
{
    // Leading whitespace is allowed before "{\rtf".
    return rtf.trimmed().startsWith("{\\rtf");
}

}  // namespace

RtfReadResult ReadRtf(const QByteArray& rtf, QTextDocument& document)
{
    // Cleared first, so input that is not RTF leaves the document empty.
    document.clear();
    if (!LooksLikeRtf(rtf)) {
        return {false, QStringLiteral("The text is not an RTF document.")};
    }
    // Nothing of the reading is to be undone; keeping it would cost a step
    // for every run of text.
    const bool undoRedo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    RtfParser(rtf, document).run();
    // The caller's undo setting is restored once reading is done.
    document.setUndoRedoEnabled(undoRedo);
    return {true, {}};
}

RtfReadResult ReadRtfFile(const QString& path, QTextDocument& document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file also leaves the document empty.
        document.clear();
        return {false, QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString())};
    }
    RtfReadResult result = ReadRtf(file.readAll(), document);
    if (!result.ok) {
        // The path is put in front of the reason, so the message names the file.
        result.error = QStringLiteral("%1: %2").arg(path, result.error);
    }
    return result;
}
