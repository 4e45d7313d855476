// Texts of the output windows: numbers as the display rule writes them and
// unit texts joined with the model's glyph strings.
#pragma once

#include <QString>
#include <string>

#include "model/model.h"
#include "numtext/number_text.h"

namespace output_text {

template <typename T>
QString Num(const T& value)
{
    return QString::fromStdString(FormatNum(value));
}

// The default number-to-text form, for values shown as stored.
inline QString Plain(float value) { return QString::fromStdString(DefaultText(value)); }

inline QString FromModel(const std::string& text) { return QString::fromStdString(text); }

// before + glyph + after, the glyph one of the model's glyph strings.
inline QString Glyphed(const char* before, const std::string& glyph, const char* after = "")
{
    return QString::fromUtf8(before) + FromModel(glyph) + QString::fromUtf8(after);
}

// A type-2 chemical is shown as aquivalence, in cubic-metre units.
inline bool IsAquivalence() { return Model().ChemType == 2; }

}  // namespace output_text
