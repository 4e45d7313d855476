#include "shell/centred_label.h"

#include "platform/twips.h"

QLabel* MakeCentredLabel(QWidget* parent, const char* name, QRect twips)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    PlaceTwips(label, twips.x(), twips.y(), twips.width(), twips.height());
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
