// A push button whose caption wraps onto a second line when it is wider than
// the button, as the layouts (sized for wrapping captions) expect.
#pragma once

#include <QPushButton>

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
