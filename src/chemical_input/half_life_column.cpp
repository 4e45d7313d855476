/*
 * Builds and runs one column of half-life rows. Build makes each row's label, half-life box,
 * Negligible box and, when the layout asks for it, an energy box. It wires ticks and text changes
 * to the typed_half_life rules and filters the half-life boxes' events. A toggle goes through
 * NegligibleClick, which rewrites the box and may then move the focus; leaving a half-life box
 * judges its typed text. The kept texts are a reference to the window's array, so both columns of
 * a window read and write the same per-row texts.
 */
#include "chemical_input/half_life_column.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <utility>
#include <vector>

#include "chemical_input/chem_field_checks.h"
#include "chemical_input/typed_half_life.h"
#include "platform/widgets/entry_box.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"

namespace {
// Index 0 is empty so that rows 1 to 5 index the names directly, as they index the control arrays.
constexpr std::array<const char*, 6> RowNames = {"", "Air", "Water", "Soil", "Sediment", "Vegetation"};
// Rows stand 480 apart from 720: row 1 at 720, row 3 at 720 + 2 × 480 = 1680.
constexpr int RowTop(int row) { return 720 + 480 * (row - 1); }

QFont Normal() { return FormFont(8.25); }

// Indexed("txtT1HL", 2) gives "txtT1HL(2)", the name each control is given.
std::string Indexed(const std::string& array, int index) { return array + "(" + std::to_string(index) + ")"; }
}  // namespace

HalfLifeColumn::HalfLifeColumn(std::array<std::string, 6>& keptTexts, NegligibleFocus focus,
                               std::function<bool()> mayMoveFocus)
    : keptTexts_(keptTexts), focus_(focus), mayMoveFocus_(std::move(mayMoveFocus))
{
}

void HalfLifeColumn::Build(QWidget* frame, const HalfLifeColumnLayout& layout)
{
    const std::string column = layout.column;
    for (int row = 1; row <= 5; ++row) {
        const int top = RowTop(row);
        rowLabels[row] = MakeControl<QLabel>(frame, Indexed("lblRow" + column, row).c_str(),
                                             {120, top + 30, layout.labelWidth, 255},
                                             QString::fromLatin1(RowNames[row]), Normal());
        halfLives[row] = MakeControl<QLineEdit>(frame, Indexed("txt" + column + "HL", row).c_str(),
                                                {layout.boxLeft, top, layout.boxWidth, 285}, Normal());
        const std::string tickName = Indexed("chk" + column + "HL", row);
        const TwipsBox tickBox = {layout.tickLeft, top, layout.tickWidth, 285};
        // With an empty caption the tick has no text of its own, since the column heading names
        // it.
        negligible[row] = layout.tickCaption.isEmpty()
                              ? MakeControl<QCheckBox>(frame, tickName.c_str(), tickBox)
                              : MakeControl<QCheckBox>(frame, tickName.c_str(), tickBox, layout.tickCaption, Normal());
        // With energyLeft 0, energies[row] stays null; ArrowTarget skips null energies when it
        // walks the rows.
        if (layout.energyLeft != 0) {
            energies[row] = MakeControl<QLineEdit>(frame, Indexed("txtEnergy", row).c_str(),
                                                   {layout.energyLeft, top, 975, 285}, Normal());
        }
    }
    for (int row = 1; row <= 5; ++row) {
        // Each lambda captures its row, so one method serves all five rows.
        connect(negligible[row], &QCheckBox::toggled, this, [this, row] { NegligibleClick(row); });
        connect(halfLives[row], &QLineEdit::textChanged, this, [this, row] { HalfLifeChange(row); });
        // The filter on each half-life box is what lets eventFilter judge the box when the user
        // leaves it.
        halfLives[row]->installEventFilter(this);
    }
}

void HalfLifeColumn::NegligibleClick(int row)
{
    const bool ticked = negligible[row]->isChecked();
    NegligibleToggled(halfLives[row], ticked, keptTexts_[row]);
    // A tick caused by JudgeTyped comes after the user has already moved the focus by leaving the
    // box, so only a direct toggle may move it.
    if (!judging_) {
        FocusAfterToggle(row, ticked);
    }
}

void HalfLifeColumn::FocusAfterToggle(int row, bool ticked)
{
    if (!MayMoveFocus()) {
        return;
    }
    if (focus_ == NegligibleFocus::OnThroughTheRows) {
        // row % 5 + 1 wraps: a tick on row 2 goes to row 3, a tick on row 5 goes to row 1; a clear
        // stays on its own row.
        halfLives[ticked ? row % 5 + 1 : row]->setFocus();
    } else if (!ticked && halfLives[row]->text().isEmpty()) {
        halfLives[row]->setFocus();
    }
}

// An empty function never allows a move; the default argument always allows one.
bool HalfLifeColumn::MayMoveFocus() const { return mayMoveFocus_ && mayMoveFocus_(); }

void HalfLifeColumn::HalfLifeChange(int row)
{
    SetNormalBack(halfLives[row]);
    HalfLifeTextChanged(halfLives[row], negligible[row], keptTexts_[row]);
}

void HalfLifeColumn::JudgeTyped(int row)
{
    // JudgeTypedHalfLife may tick the box, and toggled fires at once into NegligibleClick; the
    // flag tells it that this tick must not move the focus.
    judging_ = true;
    JudgeTypedHalfLife(halfLives[row], negligible[row], keptTexts_[row]);
    judging_ = false;
}

void HalfLifeColumn::JudgeTyped()
{
    for (int row = 1; row <= 5; ++row) {
        JudgeTyped(row);
    }
}

bool HalfLifeColumn::HalfLivesPass() const
{
    for (int row = 1; row <= 5; ++row) {
        // The rule only sees a box that passed its numeric check, and the loop stops at the first
        // refused row, so OK reports one box at a time.
        if (!NumericCheck(halfLives[row]) || !HalfLifeRule(halfLives[row])) {
            return false;
        }
    }
    return true;
}

std::optional<QWidget*> HalfLifeColumn::ArrowTarget(const QObject* box, bool up, QWidget* above,
                                                    QWidget* below) const
{
    // Row by row: the half-life, then its activation energy where there is one.
    std::vector<QWidget*> chain;
    // The chain is rebuilt on each call: in the type-1 column, Down from halfLives[1] goes to
    // energies[1], then to halfLives[2].
    for (int row = 1; row <= 5; ++row) {
        chain.push_back(halfLives[row]);
        if (energies[row] != nullptr) {
            chain.push_back(energies[row]);
        }
    }
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (chain[i] == box) {
            if (up) {
                // When above is null this is an optional holding null, still a match, unlike
                // nullopt.
                return i == 0 ? above : chain[i - 1];
            }
            return i + 1 == chain.size() ? below : chain[i + 1];
        }
    }
    return std::nullopt;
}

bool HalfLifeColumn::eventFilter(QObject* watched, QEvent* event)
{
    // The pending press and release on the ticked box are eaten before any other handling.
    if (SwallowedClick(watched, event)) {
        return true;
    }
    if (UserLeftBox(event)) {
        if (const int row = HalfLifeRow(watched, halfLives); row != 0) {
            // Read before judging, so that only a tick made by this judge counts below.
            const bool wasTicked = negligible[row]->isChecked();
            JudgeTyped(row);
            // A press on this row's Negligible box left the box: the tick
            // the user clicked for is done, and the click must not undo it.
            const bool byThatPress = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason &&
                                     QApplication::focusWidget() == negligible[row];
            // The press that left the box lands on the Negligible box the judge just ticked; its
            // click would clear that tick again.
            if (!wasTicked && negligible[row]->isChecked() && byThatPress) {
                SwallowClickOn(row);
            }
        }
    }
    // Returning false lets the focus-out still reach the half-life box.
    return false;
}

void HalfLifeColumn::SwallowClickOn(int row)
{
    swallowClickRow_ = row;
    // The filter stays on the Negligible box only while a click is pending; release or focus-out
    // removes it.
    negligible[row]->installEventFilter(this);
}

bool HalfLifeColumn::SwallowedClick(QObject* watched, QEvent* event)
{
    if (swallowClickRow_ == 0 || watched != negligible[swallowClickRow_]) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Eating the press and the double-click means the checkbox never sees a whole click, so it
        // does not toggle.
        return true;
    case QEvent::MouseButtonRelease: {
        const int row = swallowClickRow_;
        swallowClickRow_ = 0;
        negligible[row]->removeEventFilter(this);
        // As after a tick by the mouse.
        FocusAfterToggle(row, true);
        return true;
    }
    case QEvent::FocusOut:
        // The focus left before the click ended: nothing left to swallow.
        negligible[swallowClickRow_]->removeEventFilter(this);
        swallowClickRow_ = 0;
        // Returning false still lets the checkbox handle its own focus-out.
        return false;
    default:
        return false;
    }
}
