// The part of the Up/Down chain that the environment window and the
// new-environment dialog have in common.
#include <QLineEdit>

#include "env_entry_form.h"

QWidget* EnvEntryForm::SharedArrowTarget(QWidget* box, bool up, QWidget* afterLast) const
{
    auto pick = [up](QWidget* upTarget, QWidget* downTarget) { return up ? upTarget : downTarget; };
    if (box == txtVelocity[0]) return pick(txtArea[3], txtVelocity[1]);
    if (box == txtVelocity[1]) return pick(txtVelocity[0], txtVolFract[1]);
    for (int i = 1; i <= 8; ++i) {
        if (box == txtVolFract[i]) {
            return pick(i == 1 ? txtVelocity[1] : txtVolFract[i - 1], i == 8 ? txtDensity[1] : txtVolFract[i + 1]);
        }
    }
    for (int i = 1; i <= 6; ++i) {
        if (box == txtDensity[i]) {
            return pick(i == 1 ? txtVolFract[8] : txtDensity[i - 1], i == 6 ? txtOrgCarb[3] : txtDensity[i + 1]);
        }
    }
    for (int i = 3; i <= 5; ++i) {
        if (box == txtOrgCarb[i]) {
            return pick(i == 3 ? txtDensity[6] : txtOrgCarb[i - 1], i == 5 ? txtLipid[0] : txtOrgCarb[i + 1]);
        }
    }
    if (box == txtLipid[0]) return pick(txtOrgCarb[5], txtLipid[1]);
    if (box == txtLipid[1]) return pick(txtLipid[0], txtBiomass);
    if (box == txtBiomass) return pick(txtLipid[1], txtLeafArea);
    if (box == txtLeafArea) return pick(txtBiomass, txtTransVelocities[1]);
    for (int k = 1; k <= 13; ++k) {
        if (box == txtTransVelocities[k]) {
            return pick(k == 1 ? txtLeafArea : txtTransVelocities[k - 1],
                        k == 13 ? txtScavenging : txtTransVelocities[k + 1]);
        }
    }
    if (box == txtScavenging) return pick(txtTransVelocities[13], txtVegRain);
    if (box == txtVegRain) return pick(txtScavenging, afterLast);
    return nullptr;
}
