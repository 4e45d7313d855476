#include "output_views/flex_grid.h"

#include <QHeaderView>
#include <QPalette>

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

void FlexGrid::SetColWidth(int col, int twips) { setColumnWidth(col, Twips(twips)); }

void FlexGrid::SetRowHeight(int row, int twips)
{
    if (row < 0 || row >= rowCount()) {
        return;
    }
    rowTwips_[std::size_t(row)] = twips;
    setRowHeight(row, Twips(twips));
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

void FlexGrid::SetWidth(int twips) { resize(Twips(twips), height()); }

void FlexGrid::SetHeight(int twips) { resize(width(), Twips(twips)); }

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
