// Text for single-byte files: the model holds UTF-8, the results file is
// Latin-1 so that a spreadsheet opens it with the degree and power signs.
#pragma once

#include <string>
#include <string_view>

// Each character of the UTF-8 text as one Latin-1 byte; a character that
// Latin-1 cannot hold, and a byte that is not valid UTF-8, becomes "?".
std::string Latin1FromUtf8(std::string_view utf8);

// True when Latin1FromUtf8 keeps every character of the text.
bool Latin1Holds(std::string_view utf8);
