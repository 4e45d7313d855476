// The process diagram's drawing surface, on screen and on paper: the
// background drawing of the emission case, the dotted frame and the number
// labels laid over them.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class BlankWrapLabel;
class QPainter;
class QSvgRenderer;

class DiagramCanvas : public QWidget {
    Q_OBJECT
public:
    // The drawing's size in twips.
    static constexpr int WidthTwips = 8985;
    static constexpr int HeightTwips = 6375;

    explicit DiagramCanvas(QWidget* parent);
    ~DiagramCanvas() override;

    // tail as "\Images\Kesmodiag-emissair.svg", under the program folder. A
    // picture that cannot be loaded leaves a marked placeholder with a note.
    void SetPicture(const char* tail);
    bool PictureLoaded() const;
    QString PicturePath() const { return picturePath_; }

    // The dotted frame, in twips.
    void SetFrameBox(const QRect& twips) { frameBox_ = twips; update(); }
    // Labels painted on paper, in this order (they are children of the canvas).
    void AddPaperLabel(BlankWrapLabel* label) { paperLabels_.push_back(label); }

    // Paints the whole diagram on a painter whose unit is the twip.
    void PaintTwips(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintBackground(QPainter& painter) const;

    std::unique_ptr<QSvgRenderer> picture_;
    QString picturePath_;
    QRect frameBox_;
    std::vector<BlankWrapLabel*> paperLabels_;
};
