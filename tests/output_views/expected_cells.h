// What a window should show, cell by cell: a literal text, or a model cell by
// name and indexes shown through the display rule (or, where the window shows
// a value as stored, the default text form).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model_cells.h"
#include "output_views/flex_grid.h"

struct Expect {
    std::string literal;
    std::string name;  // empty for a literal
    model_cells::Index index{-1, -1, -1};
    bool plain = false;

    Expect(const char* text) : literal(text) {}
    Expect(std::string text) : literal(std::move(text)) {}
    Expect(std::string member, model_cells::Index at, bool asStored)
        : name(std::move(member)), index(at), plain(asStored)
    {
    }
};

// A model cell through the display rule; V("AmountMol", s, Air).
inline Expect V(const char* name, int i = -1, int j = -1, int k = -1) { return Expect(name, {i, j, k}, false); }
// A model cell in the default text form.
inline Expect D(const char* name, int i = -1) { return Expect(name, {i, -1, -1}, true); }

using ExpectTable = std::vector<std::vector<Expect>>;

inline std::string Resolve(const Expect& cell, const ModelState& m)
{
    if (cell.name.empty()) return cell.literal;
    const model_cells::Leaf& leaf = model_cells::OutputCells().Find(cell.name, cell.index);
    return cell.plain ? leaf.defaultText(m) : leaf.formatNum(m);
}

inline std::string Resolve(const Expect& cell) { return Resolve(cell, Model()); }

// Every cell of the grid against the table, which gives every row and column.
inline void ExpectGrid(const FlexGrid& grid, const ExpectTable& expected, const ModelState& m = Model())
{
    const std::string name = grid.objectName().toStdString();
    ASSERT_EQ(grid.rowCount(), int(expected.size())) << name;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const auto& cells = expected[std::size_t(row)];
        ASSERT_EQ(grid.columnCount(), int(cells.size())) << name << " row " << row;
        for (int col = 0; col < grid.columnCount(); ++col) {
            const std::string want = Resolve(cells[std::size_t(col)], m);
            const std::string got = grid.Text(row, col).toStdString();
            EXPECT_EQ(got, want) << name << " (" << row << ", " << col << ") shows "
                                 << model_cells::OutputCells().Describe(got) << " instead of "
                                 << model_cells::OutputCells().Describe(want);
        }
    }
}
