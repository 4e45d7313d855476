// The simulation report's page frame: Arial on ThePrinter(), positions in
// twips, a left margin of 500 twips, body text at 10 pt, lines made of items
// (text, or a move to a character column). Every section prints through these.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace report {

inline constexpr double LeftMargin = 500;
inline constexpr double BodyPoints = 10;
inline constexpr double TitlePoints = 12;

// ---- Texts ----
// Model text (UTF-8) as printed.
QString Str(const std::string& text);
// A computed or entered number in its display text.
QString Num(float value);
QString Num(double value);
QString Num(std::string_view numberText);
QString Num(const std::optional<double>& value);
// The plain number text (the default form, no blanks around it).
QString Plain(float value);
// A number printed as a number: a blank in place of the plus sign, the plain
// text and a blank after it.
QString NumberItem(float value);
// Unit glyphs from the model state.
QString Degree();
QString Squared();
QString Cubed();
QString Micro();
// The unit of a D value: m³/h for a type-2 chemical, mol/Pa.h otherwise.
QString DValueUnit();

// ---- Lines ----
void Size(double points);
void Italic(bool on);
void Underline(bool on);
// Starts a line at the left margin.
void Margin();
// Text printed where the line stands.
void Item(const QString& text);
// Text printed in italics, which end right after it.
void ItalicItem(const QString& text);
// Moves to character column n, then prints the text (if any).
void At(int column, const QString& text = {});
void ItalicAt(int column, const QString& text);
// Text in italics from where the line stands to the right margin (as wide as
// the left one), broken at blanks onto at most two lines that start where it
// started; a text that needs more is shortened with "…". Ends the line.
void ItalicLines(const QString& text);
// A line starting at the margin with a label; the line goes on.
void Label(const QString& text);
void End();
void Empty(int lines = 1);
// A label at the margin that makes the whole line.
void Line(const QString& text);
// A subsection title: underlined at the margin, a line of its own.
void Heading(const QString& text);
// A main section title: 12 pt at the margin, then back to the body size.
void MainTitle(const QString& text);

}  // namespace report
