// The read-only grid's size: it keeps within the room it is given while every
// cell shows its whole text, and draws no empty rows below its table.
#include <QFontMetrics>
#include <QHeaderView>
#include <gtest/gtest.h>

#include "output_views/flex_grid.h"

namespace {

// Three columns laid out 2000 twips (133 px) wide, holding short texts.
void FillThreeColumns(FlexGrid& grid, const QString& wide = QStringLiteral("12.5"))
{
    grid.SetRows(2);
    grid.SetCols(3);
    for (int col = 0; col < 3; ++col) grid.SetColWidth(col, 2000);
    grid.SetWidth(6000);
    grid.SetText(0, 0, QStringLiteral("Air: Bulk"));
    grid.SetText(0, 1, QStringLiteral("Amount"));
    grid.SetText(1, 2, wide);
}

TEST(FlexGridSize, GivenItsRoomTheColumnsGiveBackTheirBlankWidthDownToTheirTexts)
{
    FlexGrid free;
    FillThreeColumns(free);
    for (int col = 0; col < 3; ++col) EXPECT_EQ(free.columnWidth(col), 133) << col;
    EXPECT_EQ(free.width(), 399);

    FlexGrid fitted;
    fitted.SetRoom(3000);  // 200 px
    FillThreeColumns(fitted);
    EXPECT_LE(fitted.horizontalHeader()->length(), 200);
    EXPECT_LE(fitted.width(), 200);
    const QFontMetrics metrics(fitted.font());
    for (const auto& [row, col] : {std::pair{0, 0}, {0, 1}, {1, 2}}) {
        EXPECT_GT(fitted.columnWidth(col), metrics.horizontalAdvance(fitted.Text(row, col))) << col;
    }
}

TEST(FlexGridSize, ATextWiderThanTheRoomStillShowsWhole)
{
    FlexGrid grid;
    grid.SetRoom(1500);  // 100 px: less than the texts need
    const QString wide = QStringLiteral("-8.88888888888888E+15 mol/m\u00B3");
    FillThreeColumns(grid, wide);
    const QFontMetrics metrics(grid.font());
    for (const auto& [row, col] : {std::pair{0, 0}, {0, 1}, {1, 2}}) {
        EXPECT_GT(grid.columnWidth(col), metrics.horizontalAdvance(grid.Text(row, col))) << col;
    }
    EXPECT_EQ(grid.width(), grid.horizontalHeader()->length());
}

TEST(FlexGridSize, NoRowBelowTheLastTextIsDrawn)
{
    FlexGrid grid;
    grid.SetRows(5);
    grid.SetCols(2);
    grid.SetText(0, 0, QStringLiteral("Air"));
    grid.SetText(2, 1, QStringLiteral("1.00"));
    // Rows of 240 twips: 16 px each, three of them.
    EXPECT_EQ(grid.height(), 48);
    EXPECT_FALSE(grid.isRowHidden(1));
    EXPECT_TRUE(grid.isRowHidden(3));
    EXPECT_TRUE(grid.isRowHidden(4));
    grid.SetText(4, 0, QStringLiteral("Total"));
    EXPECT_EQ(grid.height(), 80);
    EXPECT_FALSE(grid.isRowHidden(3));
}

}  // namespace
