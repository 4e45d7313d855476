// Texts as long as a user types them, for the tests that judge what a long
// name, comment or path looks like.
#pragma once

#include <string>

// phrase said again until the text has length characters.
inline std::string Repeated(const std::string& phrase, std::size_t length)
{
    std::string text;
    while (text.size() < length) text += phrase;
    return text.substr(0, length);
}
