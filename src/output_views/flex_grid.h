// A read-only table of text cells placed and sized in twips: no headers (heads,
// units and row labels are ordinary cells), no editing, selection, sorting or
// focus. Columns are right-aligned where asked; elsewhere a cell holding a
// number is right-aligned and any other text left-aligned. A column is never
// narrower than its widest text. The grid is as tall as its rows down to the
// last that holds text (rows below it are not drawn), and as wide as asked
// within its columns and its room, never narrower than the columns that hold
// text: no blank band of it runs into what stands beside or below it. Given
// the room it has, it takes back the blank width of its columns before it
// runs past that room.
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
    // Right and vertically centred, for every cell of the column.
    void AlignRight(int col);
    void SetWidth(int twips);
    // The widest the grid may be, so that what stands beside it stays clear:
    // wider columns give back their blank width, each down to its widest text.
    void SetRoom(int twips);

    void SetText(int row, int col, const QString& text);
    void SetText(int row, int col, const std::string& text);
    QString Text(int row, int col) const;  // "" for a cell never written

private:
    Qt::Alignment alignmentFor(int col, const QString& text) const;
    int TextWidthPixels(const QString& text) const;
    int WidestTextPixels(int col) const;
    void FitColumns();
    void GrowToCells();
    void HideRowsBelowText(int lastTextRow);

    QColor gridLineColour_;
    std::vector<bool> rightAligned_;
    std::vector<int> rowTwips_;   // as set
    std::vector<int> colPixels_;  // as set, before they widen to their texts or give width back
    int roomPixels_ = 0;          // 0: no limit
    int askedWidth_ = -1;         // pixels; the grid grows past it only to show its cells
};

// Creates a grid placed in twips (its size is set by its fill).
FlexGrid* MakeGrid(QWidget* parent, const char* name, int left, int top);
