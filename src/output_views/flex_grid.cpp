#include "output_views/flex_grid.h"

#include <QHeaderView>
#include <QPalette>
#include <QStyle>
#include <algorithm>
#include <cstdint>

#include "numtext/number_text.h"
#include "platform/text/form_font.h"
#include "platform/text/twips.h"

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
    const int before = columnCount();
    setColumnCount(cols);
    rightAligned_.resize(std::size_t(cols), false);
    colPixels_.resize(std::size_t(cols));
    for (int col = before; col < cols; ++col) {
        colPixels_[std::size_t(col)] = columnWidth(col);
    }
}

void FlexGrid::SetColWidth(int col, int twips)
{
    if (col < 0 || col >= columnCount()) {
        return;
    }
    colPixels_[std::size_t(col)] = Twips(twips);
    FitColumns();
}

void FlexGrid::SetRoom(int twips)
{
    roomPixels_ = Twips(twips);
    FitColumns();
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

int FlexGrid::WidestTextPixels(int col) const
{
    int widest = 0;
    for (int row = 0; row < rowCount(); ++row) {
        widest = std::max(widest, TextWidthPixels(Text(row, col)));
    }
    return widest;
}

void FlexGrid::FitColumns()
{
    const std::size_t cols = std::size_t(columnCount());
    std::vector<int> needed(cols);
    std::vector<int> widths(cols);
    int total = 0;
    for (std::size_t col = 0; col < cols; ++col) {
        needed[col] = WidestTextPixels(int(col));
        widths[col] = std::max(colPixels_[col], needed[col]);
        total += widths[col];
    }
    if (roomPixels_ > 0 && total > roomPixels_) {
        // Each column gives back its share of the excess, in proportion to its
        // blank width; what rounding leaves comes from the last columns.
        int blank = 0;
        for (std::size_t col = 0; col < cols; ++col) {
            blank += widths[col] - needed[col];
        }
        const int excess = std::min(total - roomPixels_, blank);
        int given = 0;
        for (std::size_t col = 0; col < cols && blank > 0; ++col) {
            const int share = int(std::int64_t(excess) * (widths[col] - needed[col]) / blank);
            widths[col] -= share;
            given += share;
        }
        for (std::size_t col = cols; col-- > 0 && given < excess;) {
            const int more = std::min(excess - given, widths[col] - needed[col]);
            widths[col] -= more;
            given += more;
        }
    }
    for (std::size_t col = 0; col < cols; ++col) {
        if (columnWidth(int(col)) != widths[col]) {
            setColumnWidth(int(col), widths[col]);
        }
    }
    GrowToCells();
}

void FlexGrid::GrowToCells()
{
    // The grid is as tall as its rows down to the last that holds text, and
    // as wide as asked within its columns and its room, never narrower than
    // the columns that hold text: no blank band of it runs into what stands
    // beside or below it, and columns without text may stay hidden past its
    // right edge.
    int textWidth = 0;
    int height = 0;
    int rowsBottom = 0;
    int lastTextRow = -1;
    for (int row = 0; row < rowCount(); ++row) {
        rowsBottom += Twips(rowTwips_[std::size_t(row)]);
        int columnsRight = 0;
        for (int col = 0; col < columnCount(); ++col) {
            columnsRight += columnWidth(col);
            if (!Text(row, col).isEmpty()) {
                height = rowsBottom;
                textWidth = std::max(textWidth, columnsRight);
                lastTextRow = row;
            }
        }
    }
    HideRowsBelowText(lastTextRow);
    // A grid placed but never sized keeps its placement as the width asked.
    if (askedWidth_ < 0) {
        askedWidth_ = this->width();
    }
    int columns = 0;
    for (int col = 0; col < columnCount(); ++col) {
        columns += columnWidth(col);
    }
    int width = std::min(askedWidth_, columns);
    if (roomPixels_ > 0) {
        width = std::min(width, roomPixels_);
    }
    const QSize fitted(std::max(width, textWidth), height);
    if (fitted != size()) {
        resize(fitted);
    }
}

void FlexGrid::HideRowsBelowText(int lastTextRow)
{
    // An empty row under the table would still draw its lines, into whatever
    // stands below the grid.
    for (int row = 0; row < rowCount(); ++row) {
        const bool hide = row > lastTextRow;
        if (isRowHidden(row) != hide) {
            setRowHidden(row, hide);
        }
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
    askedWidth_ = Twips(twips);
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
    if (TextWidthPixels(text) > columnWidth(col)) {
        FitColumns();
    } else {
        GrowToCells();
    }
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
