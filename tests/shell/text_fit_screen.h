// What a user sees of one window, judged control by control: every text is
// whole inside its box and within the frames that hold it, a value is never
// shortened and a shortened name or comment shows its start and "…" with its
// whole text as tip (a label, and an entry box the user is not typing in), a
// wrapped line breaks only at a blank, a box the program filled with a number
// shows all of it, and no two controls (or a control and the drawing under
// them) cover each other.
//
// Each widget is measured with its own font against its own rectangle. A
// check says which controls it judged, so that a sweep can tell that it saw
// what it was meant to: a renamed control or a page never shown is a fault.
#pragma once

#include <QLineF>
#include <QRect>
#include <QStringList>
#include <string>
#include <vector>

class QAbstractButton;
class QTabWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;
class QTabBar;
class QTableWidget;
class QWidget;

class ScreenCheck {
public:
    // only: the controls judged, by object name (all when empty); a name
    // that no visible control of the window bears is a fault.
    explicit ScreenCheck(std::string where, QStringList only = {});

    // The lines of a drawing laid under the window's controls, in window
    // pixels: no control may touch one.
    ScreenCheck& Over(std::vector<QLineF> lines);

    // The object names of the controls judged, in the order met.
    QStringList Look(QWidget& window);

private:
    // A text as drawn, or a control's whole box, in window coordinates.
    struct Shown {
        const QWidget* widget;
        std::string what;
        QRect rect;
        bool box;  // a control's box holds its children: they are not said to cover it
    };

    std::string Name(const QWidget& w, const QString& text) const;
    void Fail(const std::string& why) const;
    QRect InWindow(const QWidget& w, const QRect& rect) const;
    bool Judged(const QWidget& w) const;

    void Text(const QWidget& w, const QString& text, const QRect& needed, const QRect& room);
    void Box(const QWidget& w, const std::string& what, const QRect& rect);
    void CutByHolders(const QWidget& w, const std::string& what, const QRect& inWindow) const;

    void Label(const QLabel& label);
    void Caption(const QAbstractButton& button);
    void Button(const QPushButton& button);
    void FrameTitle(const QGroupBox& frame);
    void Grid(const QTableWidget& grid);
    void EntryText(const QLineEdit& edit, const std::string& name) const;
    void Edit(const QLineEdit& edit);
    void Combo(const QComboBox& combo);
    void Tabs(const QTabBar& tabs);

    void Apart() const;

    std::string where_;
    QStringList only_;
    std::vector<QLineF> lines_;
    QWidget* window_ = nullptr;
    std::vector<Shown> shown_;
    QStringList judged_;
};

// Shows the window and judges it as painted (a label shortens or breaks its
// text as it is painted); drawing as in ScreenCheck::Over. The controls judged.
QStringList ShowAndLook(QWidget& window, const std::string& where, const QStringList& only = {},
                        const std::vector<QLineF>& drawing = {});
// The same for each page of the tabs in turn, leaving the first in front.
// The captions of the pages on which a control was judged, and each of
// mustJudge judged on every page.
QStringList EveryPage(QWidget& window, QTabWidget& tabs, const std::string& where,
                      const QStringList& mustJudge = {});

// A fault for each of expected that judged lacks.
void ExpectJudged(const std::string& where, const QStringList& judged, const QStringList& expected);

// The lines where a laid-out text breaks, for a label that wraps at its width.
QStringList WrappedLines(const QLabel& label);

// Empty when each break between lines falls on a blank or a line feed of
// text; otherwise the word that a break cuts.
QString WordCutByBreak(const QString& text, const QStringList& lines);
