// Text for single-byte files: the model holds UTF-8, the results file is
// Latin-1 so that a spreadsheet opens it with the degree and power signs.
#pragma once

#include <string>
#include <string_view>

// Each character of the UTF-8 text as one Latin-1 byte, once the text is in
// canonical composed form (NFC, canonical_composition.h): a letter typed as
// its base and combining accents (e and U+0301, as some keyboards and pasted
// texts give it), or as a sign that stands for it (the Ångström sign for Å),
// is the one Latin-1 letter it is, so that a text is written the same however
// it was spelled. A character that Latin-1 cannot hold, also a letter that
// its accents make one Latin-1 lacks (A and a macron, Ā), and a byte that is
// not valid UTF-8, becomes "?".
std::string Latin1FromUtf8(std::string_view utf8);

// True when Latin1FromUtf8 keeps every character of the text.
bool Latin1Holds(std::string_view utf8);
