// A small JSON reader for test fixtures, free of Qt so that the model's test
// program can use it. Numbers are read from their literal text with
// std::from_chars, so a double comes back exactly as it was written.
#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace json {

struct Value;
using Array = std::vector<Value>;
using Object = std::map<std::string, Value, std::less<>>;

struct Value {
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> data;

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(data); }
    bool isNumber() const { return std::holds_alternative<double>(data); }
    bool isString() const { return std::holds_alternative<std::string>(data); }
    bool isArray() const { return std::holds_alternative<Array>(data); }
    bool isObject() const { return std::holds_alternative<Object>(data); }

    // Each throws json::Error when the value is of another kind.
    double number() const;
    const std::string& string() const;
    const Array& array() const;
    const Object& object() const;
    // The member of an object; throws json::Error when it is missing.
    const Value& operator[](std::string_view key) const;
};

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole text must be one value (blanks around it allowed); a fault is
// thrown as json::Error naming its byte offset.
Value Parse(std::string_view text);
// Reads and parses a file; json::Error names the file when it fails.
Value ParseFile(const std::string& path);

}  // namespace json
