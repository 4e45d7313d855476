// The environment confirmation dialog's Densities page, reached in every mode
// as the user reaches it: each value, and each "-" of a phase whose density is
// not the environment's to set, stands under its column heading as drawn.
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "database_ops/frmDBMessage.h"
#include "database_ops/frmDbOpEnv.h"
#include "environment_input/env_test_support.h"

namespace {

// What a row shows: its caption, then its cells left to right, each a
// heading over a density label (index 1..6) or over a "-" (index 0).
struct Cell {
    const char* heading;
    int density;
};
struct Row {
    const char* caption;
    std::vector<Cell> cells;
};
const Row Rows[] = {
    {"Air: ", {{"Aerosol", 1}}},
    {"Water:", {{"Water", 0}, {"Susp.Sedmt.", 2}, {"Fish", 3}}},
    {"Soil:", {{"Air", 0}, {"Solid", 4}, {"Water", 0}}},
    {"Sediment: ", {{"Water", 0}, {"Solid", 5}}},
    {"Vegetation:", {{"", 6}}},
};

// Where a label draws its text, as x from..to in the frame: its advance placed
// in its room by its alignment, or the whole room when it must shorten it.
struct Span {
    int from;
    int to;
};

Span TextSpan(const QLabel* label, const QWidget* frame)
{
    const QRect room = label->contentsRect();
    const int advance = label->fontMetrics().horizontalAdvance(label->text());
    const QRect drawn = advance >= room.width() ? room
                                                : QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                                      QSize(advance, room.height()), room);
    const int x = label->mapTo(frame, drawn.topLeft()).x();
    return {x, x + drawn.width()};
}

bool Overlap(Span a, Span b) { return a.from < b.to && b.from < a.to; }
bool Within(Span inner, Span outer) { return outer.from <= inner.from && inner.to <= outer.to; }

std::string Describe(const QLabel* label, Span span)
{
    return '"' + label->text().toStdString() + "\" at x " + std::to_string(span.from) + ".." +
           std::to_string(span.to);
}

void ExpectEachValueUnderItsHeading(frmDbOpEnv& dialog)
{
    dialog.SSTab1->setCurrentIndex(1);
    QGroupBox* frame = dialog.fmDensity;
    ASSERT_TRUE(frame->isVisible());
    std::vector<QLabel*> shown;
    for (QLabel* label : frame->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            shown.push_back(label);
        }
    }
    const Span inside{frame->contentsRect().left(), frame->contentsRect().right() + 1};
    for (const QLabel* label : shown) {
        EXPECT_TRUE(Within(TextSpan(label, frame), inside)) << Describe(label, TextSpan(label, frame));
    }
    auto top = [frame](const QLabel* l) { return l->mapTo(frame, QPoint(0, 0)).y(); };
    auto middle = [&](const QLabel* l) { return top(l) + l->height() / 2; };

    for (const Row& row : Rows) {
        SCOPED_TRACE(row.caption);
        const QLabel* caption = nullptr;
        for (const QLabel* label : shown) {
            if (label->text() == QLatin1String(row.caption)) {
                caption = label;
            }
        }
        ASSERT_NE(caption, nullptr);
        // A row's entries stand on its caption's line, its headings on the line above.
        std::vector<QLabel*> entries;
        std::vector<QLabel*> headings;
        for (QLabel* label : shown) {
            if (label == caption) continue;
            if (middle(label) >= top(caption) && middle(label) < top(caption) + caption->height()) {
                entries.push_back(label);
            } else if (middle(label) < top(caption) && middle(label) >= top(caption) - caption->height() * 3 / 2) {
                headings.push_back(label);
            }
        }
        std::string onTheLine;
        for (const QLabel* entry : entries) onTheLine += Describe(entry, TextSpan(entry, frame)) + "; ";
        EXPECT_EQ(entries.size(), row.cells.size()) << onTheLine;
        for (const Cell& cell : row.cells) {
            SCOPED_TRACE(cell.heading);
            if (*cell.heading == '\0') {  // the vegetation's one value has no heading
                EXPECT_TRUE(std::find(entries.begin(), entries.end(), dialog.lblDensity[cell.density]) !=
                            entries.end());
                continue;
            }
            const QLabel* heading = nullptr;
            for (const QLabel* label : headings) {
                if (label->text() == QLatin1String(cell.heading)) heading = label;
            }
            if (heading == nullptr) {
                ADD_FAILURE() << "no heading";
                continue;
            }
            const Span over = TextSpan(heading, frame);
            std::vector<const QLabel*> under;
            for (const QLabel* entry : entries) {
                if (Overlap(TextSpan(entry, frame), over)) under.push_back(entry);
            }
            if (under.size() != 1u) {
                ADD_FAILURE() << under.size() << " texts under " << Describe(heading, over);
                continue;
            }
            const Span value = TextSpan(under[0], frame);
            if (cell.density) {
                EXPECT_EQ(under[0], dialog.lblDensity[cell.density]) << Describe(under[0], value);
            } else {
                EXPECT_EQ(under[0]->text(), QStringLiteral("-"));
            }
            // The shorter of the two texts lies within the other's extent.
            EXPECT_TRUE(Within(value, over) || Within(over, value))
                << Describe(under[0], value) << " under " << Describe(heading, over);
            for (const QLabel* other : headings) {
                if (other != heading) {
                    EXPECT_FALSE(Overlap(value, TextSpan(other, frame)))
                        << Describe(under[0], value) << " also under " << Describe(other, TextSpan(other, frame));
                }
            }
        }
    }
}

class EnvDensitiesPage : public EnvWindowTest {};

TEST_F(EnvDensitiesPage, EachValueAndEachDashStandsUnderItsHeadingInEveryMode)
{
    frmEnvProp& window = OpenWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    std::vector<std::string> looked;
    // Looks at the page, then leaves by Cancel, or by OK for the first
    // addition, which stores a record of the user's own for the later modes.
    auto look = [&looked](const char* mode, bool confirm = false) {
        return [&looked, mode, confirm] {
            EXPECT_EQ(Model().DbOpMode, mode);
            frmDbOpEnv& dialog = Form<frmDbOpEnv>();
            {
                SCOPED_TRACE(mode);
                ExpectEachValueUnderItsHeading(dialog);
            }
            looked.push_back(mode);
            (confirm ? dialog.cmdDB_OK : dialog.cmdDB_Canc)->click();
        };
    };
    const QString stored = QStringLiteral("Newplace");
    auto pickStored = [&window, &stored] {
        const int index = window.cboEnvName->findText(stored, Qt::MatchExactly);
        ASSERT_GE(index, 0);
        window.cboEnvName->setCurrentIndex(index);
        emit window.cboEnvName->activated(index);
    };
    // Typed, then left for the depth box, as Save and Delete need it judged.
    auto typeName = [&window](const QString& name) {
        window.cboEnvName->setFocus(Qt::MouseFocusReason);
        window.cboEnvName->lineEdit()->selectAll();
        QTest::keyClicks(window.cboEnvName->lineEdit(), name);
        window.txtDepth[1]->setFocus(Qt::TabFocusReason);
    };
    auto typeDepth = [&window](const char* depth) {
        window.txtDepth[1]->setFocus(Qt::MouseFocusReason);
        window.txtDepth[1]->selectAll();
        QTest::keyClicks(window.txtDepth[1], QLatin1String(depth));
    };

    typeName(stored);
    WhenModalOpens(look("ADD", true));
    window.cmdSave->click();
    ASSERT_EQ(window.cboEnvName->currentText(), stored);

    for (const char* mode : {"ADD_R", "CHANGE"}) {
        pickStored();
        typeDepth(mode == std::string("ADD_R") ? "1500" : "1700");
        WhenModalOpens([&, mode] {
            frmDBMessage& message = Form<frmDBMessage>();
            WhenModalOpens(look(mode));
            if (mode == std::string("ADD_R")) {
                QTest::keyClicks(message.txtNewNm, QStringLiteral("Renamed place"));
                message.cmdDBMess2->click();
            } else {
                message.cmdDBMess1->click();
            }
        });
        window.cmdSave->click();
    }

    pickStored();
    WhenModalOpens(look("DELETE_DB"));
    window.cmdDBDel->click();

    typeName(QStringLiteral("Nowhere"));
    WhenModalOpens(look("DELETE_SIM"));
    window.cmdDBDel->click();

    EXPECT_EQ(looked, (std::vector<std::string>{"ADD", "ADD_R", "CHANGE", "DELETE_DB", "DELETE_SIM"}));
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
