#include "output_views/flex_grid.h"

#include <QHeaderView>
#include <QPalette>
#include <QStyle>
#include <algorithm>

#include "numtext/number_text.h"
#include "platform/form_font.h"
#include "platform/twips.h"

namespace {
const QColor LightGrey(192, 192, 192);
}

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    setFont(FormFont(8.25));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(Twips(DefaultRowHeight));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setSortingEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setFrameShape(QFrame::NoFrame);
    SetGridLineColour(LightGrey);
}

void FlexGrid::SetBackColour(const QColor& colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
}

void FlexGrid::SetGridLineColour(const QColor& colour)
{
    // Restyling is slow; the fills set the same colour at every refill.
    if (colour == gridLineColour_) {
        return;
    }
    gridLineColour_ = colour;
    setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }").arg(colour.name()));
}

void FlexGrid::SetRows(int rows)
{
    setRowCount(rows);
    rowTwips_.resize(std::size_t(rows), DefaultRowHeight);
}

void FlexGrid::SetCols(int cols)
{
    setColumnCount(cols);
    rightAligned_.resize(std::size_t(cols), false);
}

void FlexGrid::SetColWidth(int col, int twips)
{
    int pixels = Twips(twips);
    for (int row = 0; row < rowCount(); ++row) {
        pixels = std::max(pixels, TextWidthPixels(Text(row, col)));
    }
    setColumnWidth(col, pixels);
    GrowToCells();
}

int FlexGrid::TextWidthPixels(const QString& text) const
{
    if (text.isEmpty()) {
        return 0;
    }
    // The view keeps a focus margin inside each side of a cell.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // The grid line takes a pixel of the cell.
    return fontMetrics().horizontalAdvance(text) + 2 * margin + (showGrid() ? 1 : 0);
}

void FlexGrid::WidenToText(int col, const QString& text)
{
    const int needed = TextWidthPixels(text);
    if (needed > columnWidth(col)) {
        setColumnWidth(col, needed);
        GrowToCells();
    }
}

void FlexGrid::GrowToCells()
{
    // Rows and columns without text may stay hidden past the grid's edges.
    int width = 0;
    int height = 0;
    int rowsBottom = 0;
    for (int row = 0; row < rowCount(); ++row) {
        rowsBottom += rowHeight(row);
        int columnsRight = 0;
        for (int col = 0; col < columnCount(); ++col) {
            columnsRight += columnWidth(col);
            if (!Text(row, col).isEmpty()) {
                height = rowsBottom;
                width = std::max(width, columnsRight);
            }
        }
    }
    // A grid placed but never sized keeps its placement as the size asked.
    if (asked_.width() < 0) {
        asked_.setWidth(this->width());
    }
    if (asked_.height() < 0) {
        asked_.setHeight(this->height());
    }
    const QSize fitted(std::max(asked_.width(), width), std::max(asked_.height(), height));
    if (fitted != size()) {
        resize(fitted);
    }
}

void FlexGrid::SetRowHeight(int row, int twips)
{
    if (row < 0 || row >= rowCount()) {
        return;
    }
    rowTwips_[std::size_t(row)] = twips;
    setRowHeight(row, Twips(twips));
    GrowToCells();
}

int FlexGrid::RowHeight(int row) const
{
    return row >= 0 && row < rowCount() ? rowTwips_[std::size_t(row)] : 0;
}

void FlexGrid::AlignRight(int col)
{
    if (col < 0 || col >= columnCount()) {
        return;
    }
    rightAligned_[std::size_t(col)] = true;
    for (int row = 0; row < rowCount(); ++row) {
        if (QTableWidgetItem* cell = item(row, col)) {
            cell->setTextAlignment(alignmentFor(col, cell->text()));
        }
    }
}

void FlexGrid::SetWidth(int twips)
{
    asked_.setWidth(Twips(twips));
    if (asked_.height() < 0) {
        asked_.setHeight(height());
    }
    GrowToCells();
}

void FlexGrid::SetHeight(int twips)
{
    asked_.setHeight(Twips(twips));
    if (asked_.width() < 0) {
        asked_.setWidth(width());
    }
    GrowToCells();
}


Qt::Alignment FlexGrid::alignmentFor(int col, const QString& text) const
{
    // Unaligned columns keep the table's general rule: numbers to the right.
    const bool right = rightAligned_[std::size_t(col)] || IsNumericText(text.toStdString());
    return (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

void FlexGrid::SetText(int row, int col, const QString& text)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) {
        return;
    }
    QTableWidgetItem* cell = item(row, col);
    if (cell == nullptr) {
        cell = new QTableWidgetItem();
        cell->setFlags(Qt::ItemIsEnabled);
        setItem(row, col, cell);
    }
    cell->setText(text);
    cell->setTextAlignment(alignmentFor(col, text));
    WidenToText(col, text);
    GrowToCells();
}

void FlexGrid::SetText(int row, int col, const std::string& text) { SetText(row, col, QString::fromStdString(text)); }

QString FlexGrid::Text(int row, int col) const
{
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

FlexGrid* MakeGrid(QWidget* parent, const char* name, int left, int top)
{
    auto* grid = new FlexGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    MoveTwips(grid, left, top);
    return grid;
}
