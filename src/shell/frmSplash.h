// The start-up window: the product's name and version for three seconds,
// then the main window.
#pragma once

#include "platform/widgets/form.h"

class QGroupBox;
class QLabel;
class QTimer;

class frmSplash : public KForm {
    Q_OBJECT
public:
    static constexpr int ShowMilliseconds = 3000;

    frmSplash();

    void Form_Load() override;
    // Shows the main window and unloads the splash (and with it the timer).
    void SplashTimer_Timer();

    QGroupBox* Frame1;
    QLabel* Label1;
    QLabel* Image1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QTimer* SplashTimer;
};
