// The display rule for computed numbers: a pattern chosen by magnitude.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string FormatNum(float value);
std::string FormatNum(double value);
std::string FormatNum(std::string_view numberText);
std::string FormatNum(const std::optional<double>& value);  // empty gives ""
