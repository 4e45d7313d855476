// Canonical composition (Unicode's NFC) as far as a Latin-1 file needs it.
#pragma once

#include <string>

// The characters in canonical composed form: exact for text made of the
// Latin-1 characters, the letters that the combining marks U+0300..U+036F
// make of them (the Latin letters with diacritics, and a few signs such as
// ≠), those marks, and the characters that stand canonically for a Latin-1
// character or such a mark (the Ångström sign for Å, U+0341 for U+0301).
// Any other character stands as it is, and any other mark counts as a letter
// of its own, which no mark after it joins across.
std::u32string CanonicalComposition(const std::u32string& characters);
