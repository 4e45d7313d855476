// An option button whose caption wraps onto further lines when it is wider
// than the button, as the layouts (sized for wrapping captions) expect.
#pragma once

#include <QRadioButton>

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
