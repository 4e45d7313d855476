// A column of half-life rows as both chemical windows carry it: rows 1 to 5
// (air, water, soil, sediment, vegetation), each a half-life box with its
// Negligible box, and in the type-1 column an activation-energy box. The
// column makes its controls, gives them the Negligible rules of
// typed_half_life.h, judges a typed half-life when its box is left, checks
// its rows for OK, and walks its rows by the arrow keys. A clear that empties
// a half-life box gives that box the focus in both windows, so that the next
// keys fill it. Only the chemical window moves the focus after a tick (to the
// next row's box) and after a clear that gives a text back (into its box);
// the new-chemical dialog leaves it on the Negligible box.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QEvent;
class QLabel;
class QLineEdit;
class QWidget;

// Where a column's controls stand in their frame, in twips.
struct HalfLifeColumnLayout {
    const char* column;  // "T1" or "T23": lblRowT1(i), txtT1HL(i), chkT1HL(i), ...
    int labelWidth;
    int boxLeft;
    int boxWidth;
    int tickLeft;
    int tickWidth;
    QString tickCaption;  // empty: the column's heading says it
    int energyLeft;       // 0: no activation energies
};

// Where a tick or a clear of a Negligible box sends the focus.
enum class NegligibleFocus {
    // Only a clear that empties the half-life box: into that box.
    ToEmptiedBox,
    // A tick: to the next row's box (from row 5 to row 1); a clear: to this row's.
    OnThroughTheRows,
};

class HalfLifeColumn : public QObject {
public:
    // The texts that clearing a row's Negligible box gives back, one per
    // row, are the window's: both of its columns share them.
    // `mayMoveFocus` says whether a tick or a clear may now move the focus
    // at all.
    HalfLifeColumn(std::array<std::string, 6>& keptTexts, NegligibleFocus focus,
                   std::function<bool()> mayMoveFocus = [] { return true; });

    // Makes the rows in `frame` and connects their reactions.
    void Build(QWidget* frame, const HalfLifeColumnLayout& layout);

    // Half-lives typed up to the negligible bound tick their box now that
    // their typing is done; no focus moves.
    void JudgeTyped();

    // OK's checks of the half-lives, row by row: each box's numeric check,
    // then the half-life rule; false at the first refusal.
    bool HalfLivesPass() const;

    // Where Up or Down from `box` goes: `above` from the first box, `below`
    // from the last (none when null); nothing when `box` is not this column's.
    std::optional<QWidget*> ArrowTarget(const QObject* box, bool up, QWidget* above, QWidget* below) const;

    // Index 0 unused.
    std::array<QLabel*, 6> rowLabels{};
    std::array<QLineEdit*, 6> halfLives{};
    std::array<QCheckBox*, 6> negligible{};
    std::array<QLineEdit*, 6> energies{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NegligibleClick(int row);
    void FocusAfterToggle(int row, bool ticked);
    void HalfLifeChange(int row);
    void JudgeTyped(int row);
    bool MayMoveFocus() const;
    void SwallowClickOn(int row);
    bool SwallowedClick(QObject* watched, QEvent* event);

    std::array<std::string, 6>& keptTexts_;
    NegligibleFocus focus_;
    std::function<bool()> mayMoveFocus_;
    // The user has chosen where the focus goes next: a judge's tick moves none.
    bool judging_ = false;
    // The row whose Negligible box was ticked by the very mouse press that
    // left its half-life box: that press's click is the tick, not a clear.
    int swallowClickRow_ = 0;
};
