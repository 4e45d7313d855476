/*
 * Styles a label as a title strip and switches its background between the title colour and the
 * grey one.
 */
#include "platform/widgets/title_strip.h"

#include <QLabel>
#include <QPalette>

#include "platform/widgets/colours.h"

void MakeTitleStrip(QLabel* strip)
{
    SetBackColour(strip, TitleColour);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    strip->setPalette(palette);
    QFont font = strip->font();
    font.setBold(true);
    strip->setFont(font);
    strip->setAlignment(Qt::AlignCenter);
    // Plain text, so a caption that looks like markup shows as typed.
    strip->setTextFormat(Qt::PlainText);
}

void GreyTitleStrip(QLabel* strip) { SetBackColour(strip, TitleGreyColour); }

void RestoreTitleStrip(QLabel* strip) { SetBackColour(strip, TitleColour); }
