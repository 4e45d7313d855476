/*
 * Implements the report's text and line helpers on ThePrinter(). Number and unit texts come from
 * the number formatter and the model state. A line is built by Label or Margin, then At or Item
 * calls, then End. Italic and underline are switched on around one item or line and off right
 * after, so every helper returns with the font plain.
 */
#include "reports/report_frame.h"

#include "model/model.h"
#include "numtext/number_text.h"
#include "platform/print/printer.h"

namespace report {

QString Str(const std::string& text) { return QString::fromStdString(text); }
QString Num(float value) { return Str(FormatNum(value)); }
QString Num(double value) { return Str(FormatNum(value)); }
QString Num(std::string_view numberText) { return Str(FormatNum(numberText)); }
QString Num(const std::optional<double>& value) { return Str(FormatNum(value)); }
QString Plain(float value) { return Str(DefaultText(value)); }

// A value below zero puts its minus sign where other values have the leading blank, so signed and
// unsigned numbers start in the same column.
QString NumberItem(float value)
{
    const QString digits = Plain(value);
    return (value < 0 ? digits : QStringLiteral(" ") + digits) + QStringLiteral(" ");
}

QString Degree() { return Str(Model().DegreeSign); }
QString Squared() { return Str(Model().SquaredSign); }
QString Cubed() { return Str(Model().CubedSign); }
QString Micro() { return Str(Model().MicroSign); }
QString DValueUnit()
{
    return Model().ChemType == 2 ? QStringLiteral("m") + Cubed() + QStringLiteral("/h") : QStringLiteral("mol/Pa.h");
}

void Size(double points) { ThePrinter().SetFontSize(points); }
void Italic(bool on) { ThePrinter().SetFontItalic(on); }
void Underline(bool on) { ThePrinter().SetFontUnderline(on); }
void Margin() { ThePrinter().SetCurrentX(LeftMargin); }
void Item(const QString& text) { ThePrinter().PrintText(text); }

void ItalicItem(const QString& text)
{
    Italic(true);
    Item(text);
    Italic(false);
}

void At(int column, const QString& text)
{
    ThePrinter().Tab(column);
    Item(text);
}

void ItalicAt(int column, const QString& text)
{
    ThePrinter().Tab(column);
    ItalicItem(text);
}

void ItalicLines(const QString& text)
{
    Printer& printer = ThePrinter();
    const double x = printer.CurrentX();
    // The right limit mirrors the left margin: the page width minus LeftMargin.
    const double right = printer.PageSizeTwips().width() - LeftMargin;
    // Italic is on while fitting, so the lines are measured in the font they print in. It is
    // switched off again before the loop.
    Italic(true);
    const QStringList lines = printer.FitLines(text, right - x, 2).lines;
    Italic(false);
    for (const QString& line : lines) {
        printer.SetCurrentX(x);
        ItalicItem(line);
        End();
    }
    // An empty result still ends the line, so the caller's label line is closed either way.
    if (lines.isEmpty()) End();
}

void Label(const QString& text)
{
    Margin();
    Item(text);
}

void End() { ThePrinter().EndLine(); }

void Empty(int lines)
{
    for (int i = 0; i < lines; ++i) {
        End();
    }
}

void Line(const QString& text)
{
    Label(text);
    End();
}

void Heading(const QString& text)
{
    Underline(true);
    Line(text);
    Underline(false);
}

void MainTitle(const QString& text)
{
    // Returns to BodyPoints, not to whatever size was set before.
    Size(TitlePoints);
    Line(text);
    Size(BodyPoints);
}

}  // namespace report
