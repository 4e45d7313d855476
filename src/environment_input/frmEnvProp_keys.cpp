// Up and Down through the window's boxes, mostly in screen order. The depth
// chain passes over the water and sediment depths while either reads 0.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "frmEnvProp.h"
#include "numtext/number_text.h"

namespace {
bool ReadsZero(const QLineEdit* box)
{
    const std::string text = BoxText(box);
    return IsNumericText(text) && LeadingNumber(text).value_or(1.0) == 0;
}
}  // namespace

QWidget* frmEnvProp::ArrowTarget(QWidget* box, bool up)
{
    const bool skip = ReadsZero(txtDepth[2]) || ReadsZero(txtDepth[4]);
    auto pick = [up](QWidget* upTarget, QWidget* downTarget) { return up ? upTarget : downTarget; };

    if (box == txtTemp) return pick(cboEnvName, txtArea[1]);
    if (box == txtArea[1]) return pick(txtTemp, txtArea[2]);
    if (box == txtArea[2]) return pick(txtArea[1], txtDepth[1]);
    if (box == txtDepth[1]) return pick(txtArea[2], skip ? txtDepth[3] : txtDepth[2]);
    if (box == txtDepth[2]) return skip ? nullptr : pick(txtDepth[1], txtDepth[3]);
    if (box == txtDepth[3]) return skip ? pick(txtDepth[1], txtArea[3]) : pick(txtDepth[2], txtDepth[4]);
    if (box == txtDepth[4]) return up ? (skip ? nullptr : txtDepth[3]) : txtArea[3];
    if (box == txtArea[3]) return pick(skip ? txtDepth[3] : txtDepth[4], txtVelocity[0]);
    return SharedArrowTarget(box, up, cmdEP_OK);
}
