// The part of the Up/Down chain that the environment window and the
// new-environment dialog have in common, and the Tab order that follows it.
#include <QLineEdit>
#include <QTabWidget>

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

void EnvEntryForm::ChainTabOrder(const std::vector<QWidget*>& before, const std::vector<QWidget*>& after)
{
    // The tab control goes in whole, its bar of page tabs and its pages; its
    // boxes then follow the bar. (Putting a box after the control itself
    // would put it after the control's last box.)
    std::vector<QWidget*> chain = before;
    chain.push_back(SSTab1);
    chain.push_back(SSTab1->focusProxy() != nullptr ? SSTab1->focusProxy() : SSTab1);
    // The temperature box stands first on its page, whether or not Down
    // leads to it. The boxes are still empty, so Down passes over no depth.
    chain.push_back(txtTemp);
    QWidget* box = txtArea[1];
    for (std::size_t n = 0; box != nullptr && n < ValueBoxes().size(); ++n) {
        chain.push_back(box);
        if (box == txtVegRain) {
            break;
        }
        box = ArrowTarget(box, false);
    }
    chain.insert(chain.end(), after.begin(), after.end());
    for (std::size_t i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
}
