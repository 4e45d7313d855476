// Every text a user must read is whole: each window and each print page,
// filled with long real names and numbers of every width the display rule
// gives, shows every label, caption, grid cell and printed text inside its
// box, clear of every other text and of the lines the diagram draws.
//
// On screen each widget's text is measured with its own font against its
// rectangle; on paper the printer's record of what it drew is read.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../output_views/model_cells.h"
#include "chemical_input/frmChemProp.h"
#include "database_ops/frmDatabaseOp.h"
#include "database_ops/frmDbOpEnv.h"
#include "model/model_fixtures.h"
#include "output_views/frmChemPara.h"
#include "output_views/frmEnvParam.h"
#include "output_views/frmResults.h"
#include "platform/printer.h"
#include "platform/program_folder.h"
#include "reports/frmCharts.h"
#include "reports/frmDiagram.h"
#include "reports/frmPrint.h"
#include "reports/print_pictures.h"
#include "shell/frmMain.h"
#include "support/model_gui_test.h"

namespace {

// The longest shipped chemical name, a user-defined environment and a
// 60-character name.
const char* const LongChemical = "Decamethylcyclopentasiloxane (D5)";
const char* const LongEnvironment = "User defined - ZRV environment with vegetation added";
const char* const SixtyCharacters = "Regional screening run 2024 - sediment half-life times ten A";

// One value a cell can hold, and what it is called in a failure.
struct Band {
    const char* name;
    std::optional<double> value;  // none: the values of a real run
};

// The widest text of each band of the display rule.
const Band Bands[] = {
    {"a real run", std::nullopt},     {"-8.89E+15", -8.888888e15}, {"-88889", -88888.8},
    {"-8.89", -8.888},                {"0", 0.0},                  {"8.89E-15", 8.888888e-15},
    {"0.0889", 0.08888},              {"0.889", 0.8888},           {"8.89", 8.888},
    {"88.9", 88.88},                  {"88889", 88888.8},          {"8.89E+15", 8.888888e15},
};

void FillModel(const Band& band)
{
    ModelState& m = Model();
    m = ModelState{};
    m.DegreeSign = "\u00B0";
    m.SquaredSign = "\u00B2";
    m.CubedSign = "\u00B3";
    m.MicroSign = "\u00B5";
    fixtures::RegionalEnvironment(m);
    fixtures::Type2Chemical(m);
    RunModel(m);
    ConvertTimeUnits(m);
    CalcDisplayUnits(m);
    if (band.value) {
        // The densities stay real: the diagram divides by them.
        const auto densities = m.BulkDensity;
        model_cells::OutputCells().FillAll(m, *band.value);
        m.BulkDensity = densities;
        m.Area[Water] = 1e9;  // both emission scenarios
    }
    m.ChemName = LongChemical;
    m.EnvName = LongEnvironment;
    m.SimID = SixtyCharacters;
    m.SimComment = SixtyCharacters;
}

// ---- On screen ----

struct ShownText {
    std::string what;
    QRect rect;  // window coordinates
};

class ScreenCheck {
public:
    // only: the controls judged (all when empty).
    explicit ScreenCheck(std::string where, QStringList only = {}) : where_(std::move(where)), only_(std::move(only)) {}

    void Look(QWidget& window)
    {
        window_ = &window;
        texts_.clear();
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&window) || widget->window() != &window) continue;
            if (!only_.isEmpty() && !only_.contains(widget->objectName())) continue;
            if (auto* label = qobject_cast<QLabel*>(widget)) Label(*label);
            else if (auto* button = qobject_cast<QAbstractButton*>(widget)) Caption(*button);
            else if (auto* frame = qobject_cast<QGroupBox*>(widget)) FrameTitle(*frame);
            else if (auto* grid = qobject_cast<QTableWidget*>(widget)) Grid(*grid);
            else if (auto* edit = qobject_cast<QLineEdit*>(widget)) Edit(*edit);
            else if (auto* tabs = qobject_cast<QTabBar*>(widget)) Tabs(*tabs);
        }
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            for (std::size_t j = i + 1; j < texts_.size(); ++j) {
                const QRect overlap = texts_[i].rect.intersected(texts_[j].rect);
                if (overlap.width() > 1 && overlap.height() > 1) {
                    Fail(texts_[i].what + " overlaps " + texts_[j].what);
                }
            }
        }
    }

private:
    std::string Name(const QWidget& w, const QString& text) const
    {
        return w.objectName().toStdString() + " \"" + text.left(40).toStdString() + "\"";
    }
    void Fail(const std::string& why) { ADD_FAILURE() << where_ << ": " << why; }

    QRect InWindow(const QWidget& w, const QRect& rect) const
    {
        return QRect(w.mapTo(window_, rect.topLeft()), rect.size());
    }

    // A text must lie within its box and within what shows of every frame
    // that holds the box.
    void Shown(const QWidget& w, const QString& text, const QRect& textRect, const QRect& box, bool isText = true)
    {
        if (!box.contains(textRect)) {
            Fail(Name(w, text) + " needs " + std::to_string(textRect.width()) + "x" +
                 std::to_string(textRect.height()) + " px, its box is " + std::to_string(box.width()) + "x" +
                 std::to_string(box.height()));
        }
        const QRect inWindow = InWindow(w, textRect);
        for (const QWidget* holder = w.parentWidget(); holder != nullptr && holder != window_;
             holder = holder->parentWidget()) {
            if (!InWindow(*holder, holder->rect()).contains(inWindow)) {
                Fail(Name(w, text) + " is cut by " + holder->objectName().toStdString());
                break;
            }
        }
        if (isText) texts_.push_back({Name(w, text), inWindow});
    }

    void Label(const QLabel& label)
    {
        const QString text = label.text();
        if (text.isEmpty()) return;
        const QRect box = label.contentsRect();
        const QFontMetrics metrics(label.font());
        const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
        QRect needed = metrics.boundingRect(box, flags, text);
        // A label that shows a shortened text keeps the whole of it as its tip.
        if (label.property("elides").toBool() && !box.contains(needed) && label.toolTip() == text) {
            needed = needed.intersected(box);
        }
        Shown(label, text, needed, box);
    }

    void Caption(const QAbstractButton& button)
    {
        const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
        if (button.text().isEmpty() || (!radio && qobject_cast<const QCheckBox*>(&button) == nullptr)) return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        const QRect contents = button.style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
        const QRect needed = button.fontMetrics().boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter |
                                                                             Qt::TextShowMnemonic, button.text());
        Shown(button, button.text(), needed, button.rect());
    }

    void FrameTitle(const QGroupBox& frame)
    {
        if (frame.title().isEmpty()) return;
        const QRect needed(8, 0, frame.fontMetrics().horizontalAdvance(frame.title()) + 4,
                           frame.fontMetrics().height());
        Shown(frame, frame.title(), needed, frame.rect());
    }

    void Grid(const QTableWidget& grid)
    {
        const QWidget& view = *grid.viewport();
        texts_.push_back({grid.objectName().toStdString() + " (grid)", InWindow(view, view.rect())});
        const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
        for (int row = 0; row < grid.rowCount(); ++row) {
            for (int column = 0; column < grid.columnCount(); ++column) {
                const QTableWidgetItem* item = grid.item(row, column);
                if (item == nullptr || item->text().isEmpty()) continue;
                const QRect cell = grid.visualItemRect(item);
                // A cell without a font of its own is drawn in the grid's.
                const QFontMetrics metrics(item->data(Qt::FontRole).isValid() ? item->font() : grid.font());
                const QString name = QStringLiteral("%1 (%2,%3)").arg(grid.objectName()).arg(row).arg(column);
                const int width = metrics.horizontalAdvance(item->text()) + 2 * margin;
                if (width > cell.width()) {
                    Fail(name.toStdString() + " \"" + item->text().toStdString() + "\" needs " +
                         std::to_string(width) + " px, its cell is " + std::to_string(cell.width()));
                }
                if (!view.rect().contains(cell)) {
                    Fail(name.toStdString() + " \"" + item->text().toStdString() + "\" is cut by the grid's edge");
                }
            }
        }
    }

    void Edit(const QLineEdit& edit)
    {
        const int room = edit.width() - 8;
        if (edit.fontMetrics().horizontalAdvance(edit.text()) > room && !edit.hasFocus() &&
            edit.cursorPosition() != 0) {
            Fail(Name(edit, edit.text()) + " does not show the start of its text");
        }
    }

    void Tabs(const QTabBar& tabs)
    {
        for (int i = 0; i < tabs.count(); ++i) {
            const int width = tabs.fontMetrics().horizontalAdvance(tabs.tabText(i));
            if (width > tabs.tabRect(i).width()) {
                Fail("tab \"" + tabs.tabText(i).toStdString() + "\" is wider than its tab");
            }
        }
    }

    std::string where_;
    QStringList only_;
    QWidget* window_ = nullptr;
    std::vector<ShownText> texts_;
};

// ---- On paper ----

// The lines of a diagram picture, in twips.
std::vector<QLineF> PictureLines(const char* tail)
{
    QFile file(ProgramPath(tail));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << tail;
    const QString svg = QString::fromUtf8(file.readAll());
    std::vector<QLineF> lines;
    static const QRegularExpression shape(QStringLiteral(R"re(<(polyline|polygon) points="([^"]*)")re"));
    for (auto it = shape.globalMatch(svg); it.hasNext();) {
        const auto match = it.next();
        std::vector<QPointF> points;
        for (const QString& pair : match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList xy = pair.split(QLatin1Char(','));
            points.emplace_back(xy[0].toDouble(), xy[1].toDouble());
        }
        if (match.captured(1) == QLatin1String("polygon")) points.push_back(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) lines.emplace_back(points[i - 1], points[i]);
    }
    return lines;
}

bool Crosses(const QRectF& rect, const QLineF& line)
{
    const QRectF box = QRectF(line.p1(), line.p2()).normalized().adjusted(-10, -10, 10, 10);
    return rect.intersects(box);
}

QRectF PrintedRect(const PrintedText& t)
{
    const double height = t.height > 0 ? t.height : t.points * 20 * 1.1;
    return QRectF(t.x, t.y, std::max(t.width, 2.0), height).adjusted(1, 1, -1, -1);
}

// A report line's text has the page's printable width from its start, up to
// the next text that starts further right on the same line.
QRectF ReportLineBox(const PrintedText& t, const std::vector<PrintedText>& printed, double pageWidth)
{
    double right = pageWidth;
    for (const PrintedText& other : printed) {
        if (other.page == t.page && other.y == t.y && other.x > t.x && !other.text.trimmed().isEmpty()) {
            right = std::min(right, other.x);
        }
    }
    return QRectF(t.x, t.y, right - t.x, 1e9);
}

void CheckPaper(const std::string& where, const std::vector<PrintedText>& printed, double pageWidth,
                const std::vector<std::vector<QLineF>>& linesByPage = {})
{
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const PrintedText& t = printed[i];
        const std::string name = "page " + std::to_string(t.page) + " \"" + t.text.left(40).toStdString() + "\"";
        const QRectF rect = PrintedRect(t);
        if (t.text.trimmed().isEmpty()) continue;
        const QRectF area = t.area.isEmpty() ? ReportLineBox(t, printed, pageWidth) : t.area;
        if (!area.adjusted(-1, -1, 1, 1).contains(rect)) {
            ADD_FAILURE() << where << ": " << name << " needs " << t.width << " x " << t.height
                          << " twips, its box is " << area.width() << " x " << area.height();
        }
        for (std::size_t j = i + 1; j < printed.size(); ++j) {
            if (printed[j].page == t.page && !printed[j].text.trimmed().isEmpty() &&
                rect.intersects(PrintedRect(printed[j]))) {
                ADD_FAILURE() << where << ": " << name << " overlaps \"" << printed[j].text.left(40).toStdString()
                              << "\"";
            }
        }
        if (std::size_t(t.page) <= linesByPage.size()) {
            for (const QLineF& line : linesByPage[std::size_t(t.page) - 1]) {
                if (Crosses(rect, line)) {
                    ADD_FAILURE() << where << ": " << name << " is crossed by the line from (" << line.x1() << ","
                                  << line.y1() << ") to (" << line.x2() << "," << line.y2() << ")";
                    break;
                }
            }
        }
    }
}

class TextFit : public ModelGuiTest {
protected:
    // Prints with print() on a sheet without margins; what the printer drew.
    std::vector<PrintedText> Print(const std::function<void()>& print)
    {
        QPdfWriter writer(folder.filePath(QStringLiteral("page.pdf")));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        EXPECT_TRUE(ThePrinter().Begin(writer));
        pageWidth = ThePrinter().PageSizeTwips().width();
        print();
        ThePrinter().EndDoc();
        return ThePrinter().Printed();
    }

    QTemporaryDir folder;
    double pageWidth = 0;
};

void ShowAndLook(QWidget& window, const std::string& where, const QStringList& only = {})
{
    window.show();
    window.grab();  // labels that shorten their text do so as they are painted
    ScreenCheck(where, only).Look(window);
}

void EveryPage(QWidget& window, QTabWidget& tabs, const std::string& where)
{
    for (int page = 0; page < tabs.count(); ++page) {
        tabs.setCurrentIndex(page);
        ShowAndLook(window, where + ", page \"" + tabs.tabText(page).toStdString() + "\"");
    }
}

// The names, long values and filled boxes of every window that shows them.
TEST_F(TextFit, NamesAndFilledBoxesShowWholeOrFromTheirStart)
{
    for (const Band& band : Bands) {
        const std::string with = std::string(" with ") + band.name;
        FillModel(band);
        for (int scenario : {EmitToAir, EmitToWater}) {
            const std::string s = scenario == EmitToAir ? " (air)" : " (water)";
            frmResults& results = Form<frmResults>();
            results.optLRT[std::size_t(scenario)]->setChecked(true);
            ShowAndLook(results, "results" + s + with, {"lblChemName", "lblEnvName", "optLRT"});
            Unload<frmResults>();
            frmCharts& charts = Form<frmCharts>();
            charts.optLRTmedia[std::size_t(scenario)]->setChecked(true);
            ShowAndLook(charts, "charts" + s + with, {"lblchem", "lblenv", "Frame3", "Frame4"});
            Unload<frmCharts>();
        }
        ShowAndLook(Form<frmEnvParam>(), "environment parameters" + with, {"lblEnvName", "fmEnvName"});
        Unload<frmEnvParam>();
    }

    // The confirmation dialogs, adding under a long new name.
    Form<frmMain>();  // its loading names the database
    Model().DbOpMode = "ADD_R";
    Model().DbOpNewName = std::string(SixtyCharacters);
    // The name's frame has free width to its right: the chemical dialog's
    // name fits whole there; the environment dialog's frame stops short of the
    // note beside it, and the rest of the name is shortened.
    frmDatabaseOp& chemicalDialog = Form<frmDatabaseOp>();
    ShowAndLook(chemicalDialog, "chemical confirmation", {"Label5", "Frame1"});
    EXPECT_LE(chemicalDialog.Label5->fontMetrics().horizontalAdvance(SixtyCharacters),
              chemicalDialog.Label5->contentsRect().width());
    EXPECT_LE(chemicalDialog.Frame1->geometry().right(), chemicalDialog.width() - 16);
    Unload<frmDatabaseOp>();
    frmDbOpEnv& environmentDialog = Form<frmDbOpEnv>();
    ShowAndLook(environmentDialog, "environment confirmation", {"lblEnvName", "fmEnvName"});
    EXPECT_GT(environmentDialog.fmEnvName->width(), 296) << "laid out 4440 twips wide";
    EXPECT_LT(environmentDialog.fmEnvName->geometry().right(), environmentDialog.lblInfo->x());
    Unload<frmDbOpEnv>();
    Model().DbOpMode.clear();
    Model().DbOpNewName.clear();

    // A half-life box filled with a negligible value wider than the box.
    frmChemProp& chemical = Form<frmChemProp>();
    chemical.show();
    // A stored negligible half-life read back as plain digits.
    chemical.txtT1HL[1]->setText(QStringLiteral("100000000000000000000"));
    EXPECT_TRUE(chemical.chkT1HL[1]->isChecked());
    chemical.cmdCPOK->setFocus();
    ScreenCheck("chemical window, negligible half-life", {"txtT1HL(1)"}).Look(chemical);
    Unload<frmChemProp>();
}

// The whole sweep: every control of every page and every printed text.
TEST_F(TextFit, EveryWindowAndPrintPageShowsItsTextsWholeAndApart)
{
    for (const Band& band : Bands) {
        const std::string with = std::string(" with ") + band.name;
        FillModel(band);

        for (int scenario : {EmitToAir, EmitToWater}) {
            const std::string s = scenario == EmitToAir ? " (air)" : " (water)";
            frmResults& results = Form<frmResults>();
            results.optLRT[std::size_t(scenario)]->setChecked(true);
            EveryPage(results, *results.SSTab1, "results" + s + with);
            Unload<frmResults>();

            frmDiagram& diagram = Form<frmDiagram>();
            diagram.optCDT[std::size_t(scenario)]->setChecked(true);
            ShowAndLook(diagram, "diagram" + s + with);
            Unload<frmDiagram>();

            frmCharts& charts = Form<frmCharts>();
            charts.optLRTmedia[std::size_t(scenario)]->setChecked(true);
            ShowAndLook(charts, "charts" + s + with);
            Unload<frmCharts>();
        }
        frmChemPara& chemical = Form<frmChemPara>();
        EveryPage(chemical, *chemical.tabType23, "chemical parameters" + with);
        Unload<frmChemPara>();
        frmEnvParam& environment = Form<frmEnvParam>();
        EveryPage(environment, *environment.SSTab1, "environment parameters" + with);
        Unload<frmEnvParam>();

        const std::vector<std::vector<QLineF>> diagramLines{PictureLines("\\Images\\Kesmodiag-emissair.svg"),
                                                            PictureLines("\\Images\\Kesmodiag-emisswater.svg")};
        Form<frmPrint>().chkDate->setChecked(true);
        const auto report = Print([] { Form<frmPrint>().PrintSim(); });
        CheckPaper("report" + with, report, pageWidth);
        const auto diagrams = Print([] { PrintDiagramPages(true); });
        CheckPaper("diagram pages" + with, diagrams, pageWidth, diagramLines);
        const auto charts = Print([] { PrintChartPages(true); });
        CheckPaper("chart pages" + with, charts, pageWidth);
        Unload<frmPrint>();
    }
}

}  // namespace
