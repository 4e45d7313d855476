// The environment window's snapshot: taken when the window loads and before
// it opens again after an accepted OK; given back by its Cancel exactly as
// it was shown.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "frmEnvProp.h"
#include "model/model.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/record_name_box.h"

// Saves or restores what the environment window shows, depending on two model flags. With
// TakeSnapshot set, it copies the name, every value box, the soil and sediment area labels, the
// first air and water density labels and whether the water and sediment depth boxes are enabled,
// then clears the flag. Otherwise, with RestoreSnapshot at -1, it writes those back and resets
// RestoreSnapshot to 0.
void SnapshotEnvForm()
{
    ModelState& m = Model();
    EnvFormSnapshot& snap = m.FormSnapshot.Environment;
    // TakeSnapshot is tested first, so a pending take wins over a pending restore.
    if (m.TakeSnapshot.value_or(false)) {
        frmEnvProp& w = Form<frmEnvProp>();
        snap.name = w.EnvName().toStdString();
        const auto boxes = w.ValueBoxes();
        for (int i = 0; i < EnvironmentValueCount; ++i) {
            snap.boxes[i] = boxes[i]->text().toStdString();
        }
        snap.soilArea = w.lblArea[3]->text().toStdString();
        snap.sedimentArea = w.lblArea[4]->text().toStdString();
        snap.airDensity = w.lblAirDens[0]->text().toStdString();
        snap.waterDensity = w.lblWaterDens[0]->text().toStdString();
        snap.waterDepthEnabled = w.txtDepth[2]->isEnabled();
        snap.sedimentDepthEnabled = w.txtDepth[4]->isEnabled();
        snap.taken = true;
        m.TakeSnapshot = false;
    } else if (m.RestoreSnapshot == -1) {
        // Without an earlier snapshot nothing is written, but RestoreSnapshot is still reset
        // below.
        if (snap.taken) {
            frmEnvProp& w = Form<frmEnvProp>();
            HourglassGuard hourglass;
            ShowRecordName(w.cboEnvName, QString::fromStdString(snap.name));
            const auto boxes = w.ValueBoxes();
            for (int i = 0; i < EnvironmentValueCount; ++i) {
                boxes[i]->setText(QString::fromStdString(snap.boxes[i]));
            }
            w.lblArea[3]->setText(QString::fromStdString(snap.soilArea));
            w.lblArea[4]->setText(QString::fromStdString(snap.sedimentArea));
            w.lblAirDens[0]->setText(QString::fromStdString(snap.airDensity));
            // One stored density fills both air labels and every water label.
            w.lblAirDens[1]->setText(QString::fromStdString(snap.airDensity));
            for (QLabel* water : w.lblWaterDens) {
                water->setText(QString::fromStdString(snap.waterDensity));
            }
            w.txtDepth[2]->setEnabled(snap.waterDepthEnabled);
            w.txtDepth[4]->setEnabled(snap.sedimentDepthEnabled);
        }
        m.RestoreSnapshot = 0;
    }
}
