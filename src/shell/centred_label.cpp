/*
 * Creates a centred plain-text label on the parent, named and placed in twips after turning the
 * QRect into a TwipsBox.
 */
#include "shell/centred_label.h"

#include "platform/widgets/form_kit.h"

QLabel* MakeCentredLabel(QWidget* parent, const char* name, QRect twips)
{
    auto* label = MakeControl<QLabel>(parent, name, TwipsBox{twips.x(), twips.y(), twips.width(), twips.height()});
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
