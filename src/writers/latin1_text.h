// Text for single-byte files: the model holds UTF-8, the results file is
// Latin-1 so that a spreadsheet opens it with the degree and power signs.
#pragma once

#include <string>
#include <string_view>

// Each character of the UTF-8 text as one Latin-1 byte; a character that
// Latin-1 cannot hold, and a byte that is not valid UTF-8, becomes "?". A
// letter typed as its base and a combining accent (e and U+0301, as some
// keyboards and pasted texts give it) is first joined into the one Latin-1
// letter it stands for (é), so that only what Latin-1 lacks is lost.
std::string Latin1FromUtf8(std::string_view utf8);

// True when Latin1FromUtf8 keeps every character of the text.
bool Latin1Holds(std::string_view utf8);
