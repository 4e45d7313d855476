// A window's title strip: a label across the top, dark teal with white bold
// text, that turns grey while a dialog or help viewer opened from it shows.
#pragma once

class QLabel;

// Gives the label the strip's look (background TitleColour, white bold
// centred text); the caller sets its caption, size and font size.
void MakeTitleStrip(QLabel* strip);

// Grey while a child window shows; normal again when it closes.
void GreyTitleStrip(QLabel* strip);
void RestoreTitleStrip(QLabel* strip);
