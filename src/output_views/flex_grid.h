// A read-only table of text cells placed and sized in twips: no headers (heads,
// units and row labels are ordinary cells), no editing, selection, sorting or
// focus. Columns are right-aligned where asked; elsewhere a cell holding a
// number is right-aligned and any other text left-aligned. A column is never
// narrower than its widest text, and the grid never smaller than its columns
// and the rows that hold text: it grows to show them whole.
#pragma once

#include <QColor>
#include <QString>
#include <QTableWidget>
#include <string>
#include <vector>

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    // The height a row gets when none is set.
    static constexpr int DefaultRowHeight = 240;

    void SetBackColour(const QColor& colour);
    void SetGridLineColour(const QColor& colour);
    // New rows get the default height; existing cells keep their text.
    void SetRows(int rows);
    void SetCols(int cols);
    void SetColWidth(int col, int twips);
    void SetRowHeight(int row, int twips);
    int RowHeight(int row) const;  // twips
    // Right and vertically centred, for every cell of the column.
    void AlignRight(int col);
    void SetWidth(int twips);
    void SetHeight(int twips);

    void SetText(int row, int col, const QString& text);
    void SetText(int row, int col, const std::string& text);
    QString Text(int row, int col) const;  // "" for a cell never written

private:
    Qt::Alignment alignmentFor(int col, const QString& text) const;
    int TextWidthPixels(const QString& text) const;
    void WidenToText(int col, const QString& text);
    void GrowToCells();

    QColor gridLineColour_;
    std::vector<bool> rightAligned_;
    std::vector<int> rowTwips_;  // as set, so that sizes worked out from them stay exact
    QSize asked_{-1, -1};        // the size last set, in pixels; the grid grows past it only to show its cells
};

// Creates a grid placed in twips (its size is set by its fill).
FlexGrid* MakeGrid(QWidget* parent, const char* name, int left, int top);
