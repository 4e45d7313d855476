/*
 * Reads JSON text into json::Value by recursive descent. Parser keeps a view of the text and a
 * byte offset that every step advances. value() dispatches on the next non-blank character to the
 * object, array, string, literal or number reader, and document() requires that only blanks follow
 * the one top-level value. Every fault throws json::Error carrying the offset reached. The typed
 * accessors of Value check the held alternative and throw on a mismatch, and ParseFile loads a
 * whole file before parsing and puts its path in front of any error.
 */
#include "reference/json.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>

namespace json {
namespace {

// Holds only a view of the text, so the text must outlive the parser; each Parse call makes a
// fresh one starting at offset 0.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Parses one value, then requires the offset to reach the end after trailing blanks; for "1 2"
    // the second number is left over and rejected.
    Value document()
    {
        Value v = value();
        skipBlanks();
        if (at_ != text_.size()) fail("text after the value");
        return v;
    }

private:
    // Every parse error goes through here, so the message always names the offset where reading
    // stopped, counted in bytes from the start of the text.
    [[noreturn]] void fail(const std::string& what) const
    {
        throw Error("JSON: " + what + " at byte " + std::to_string(at_));
    }

    void skipBlanks()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' ||
                                      text_[at_] == '\r')) {
            ++at_;
        }
    }

    // Skips blanks and rejects an early end in one place, so readers can rely on at_ pointing at
    // the returned character afterwards; the character is not consumed.
    char peek()
    {
        skipBlanks();
        if (at_ >= text_.size()) fail("unexpected end");
        return text_[at_];
    }

    void expect(char c)
    {
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++at_;
    }

    // Does not skip blanks; callers reach it only after peek has placed at_ on the first letter.
    // substr clamps at the end of the text, so a cut-off word compares unequal instead of
    // throwing.
    bool literal(std::string_view word)
    {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    // A word that starts with t, f or n but is not the full literal breaks out of the switch to
    // the shared failure below; any other character is left to number(), which rejects what cannot
    // start a number.
    Value value()
    {
        switch (peek()) {
        case '{': return {object()};
        case '[': return {array()};
        case '"': return {string()};
        case 't': if (literal("true")) return {true}; break;
        case 'f': if (literal("false")) return {false}; break;
        case 'n': if (literal("null")) return {nullptr}; break;
        default: return {number()};
        }
        fail("unknown literal");
    }

    Object object()
    {
        Object members;
        expect('{');
        if (peek() == '}') {
            ++at_;
            return members;
        }
        // After a comma the loop demands a member name, so a trailing comma before the closing
        // brace is rejected.
        for (;;) {
            if (peek() != '"') fail("expected a member name");
            std::string key = string();
            expect(':');
            // emplace keeps the first value and reports false for a key already present, so a
            // repeated name is an error rather than a silent overwrite.
            if (!members.emplace(std::move(key), value()).second) fail("repeated member name");
            if (peek() == '}') {
                ++at_;
                return members;
            }
            expect(',');
        }
    }

    Array array()
    {
        Array items;
        expect('[');
        if (peek() == ']') {
            ++at_;
            return items;
        }
        // After a comma value() must find a value, so "[1,]" reaches number() on the bracket and
        // fails there.
        for (;;) {
            items.push_back(value());
            if (peek() == ']') {
                ++at_;
                return items;
            }
            expect(',');
        }
    }

    double number()
    {
        // JSON has no "+", "inf" or "nan", which from_chars would take.
        if (text_[at_] != '-' && (text_[at_] < '0' || text_[at_] > '9')) fail("bad number");
        const char* begin = text_.data() + at_;
        const char* end = text_.data() + text_.size();
        double result = 0;
        // from_chars does not skip blanks, which peek already did; it reads the longest number
        // prefix and stop marks where it ended, so at_ moves past exactly the characters consumed.
        const auto [stop, error] = std::from_chars(begin, end, result, std::chars_format::general);
        if (error != std::errc() || stop == begin) fail("bad number");
        at_ += static_cast<std::size_t>(stop - begin);
        return result;
    }

    // Exactly four hexadecimal digits, either case; for "00e9" the result is 0xE9. A short run or
    // a non-digit fails because stop must land four bytes on.
    unsigned hexDigits()
    {
        if (at_ + 4 > text_.size()) fail("short \\u escape");
        unsigned code = 0;
        const auto [stop, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
        if (error != std::errc() || stop != text_.data() + at_ + 4) fail("bad \\u escape");
        at_ += 4;
        return code;
    }

    // Encodes a code point as one to four UTF-8 bytes; 0xE9 is at least 0x80 and below 0x800, so
    // it becomes 0xC0 | (0xE9 >> 6) = 0xC3, then 0x80 | (0xE9 & 0x3F) = 0xA9.
    static void appendUtf8(std::string& out, unsigned code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Unescaped bytes are copied as they are, so UTF-8 in the source passes through unchanged;
    // escapes are decoded into their byte or its UTF-8 form.
    std::string string()
    {
        expect('"');
        std::string out;
        for (;;) {
            if (at_ >= text_.size()) fail("unterminated string");
            const char c = text_[at_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) fail("unterminated escape");
            const char e = text_[at_++];
            switch (e) {
            case '"': case '\\': case '/': out += e; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned code = hexDigits();
                if (code >= 0xD800 && code < 0xDC00 && literal("\\u")) {
                    const unsigned low = hexDigits();
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, code);
                break;
            }
            default: fail("unknown escape");
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// get_if instead of std::get, so the thrown error can name the expected kind.
template <typename T>
const T& As(const Value& v, const char* kind)
{
    if (const T* p = std::get_if<T>(&v.data)) return *p;
    throw Error(std::string("JSON: the value is not ") + kind);
}

}  // namespace

double Value::number() const { return As<double>(*this, "a number"); }
const std::string& Value::string() const { return As<std::string>(*this, "a string"); }
const Array& Value::array() const { return As<Array>(*this, "an array"); }
const Object& Value::object() const { return As<Object>(*this, "an object"); }

// Throws through object() when the value is not an object; the transparent comparator lets find
// take the string_view without building a std::string.
const Value& Value::operator[](std::string_view key) const
{
    const Object& members = object();
    const auto found = members.find(key);
    if (found == members.end()) throw Error("JSON: no member \"" + std::string(key) + "\"");
    return found->second;
}

Value Parse(std::string_view text) { return Parser(text).document(); }

// Binary mode keeps the bytes as stored, so offsets in errors match the file; the caught error is
// rethrown with the path in front and the byte offset still in the message.
Value ParseFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("cannot open " + path);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        return Parse(text);
    } catch (const Error& e) {
        throw Error(path + ": " + e.what());
    }
}

}  // namespace json
