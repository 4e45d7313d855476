// What a printed page shows, from the printer's record of what it drew:
// every text inside its box, apart from every other text and from the lines
// of the drawing under it, and broken into lines only at blanks.
#pragma once

#include <QLineF>
#include <QList>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/print/printed_text.h"

// The lines of a diagram picture under the program folder, in twips.
std::vector<QLineF> PictureLines(const char* tail);

// linesByPage: the drawing's lines under each page, first page first.
void CheckPaper(const std::string& where, const std::vector<PrintedText>& printed, double pageWidth,
                const std::vector<std::vector<QLineF>>& linesByPage = {});

// The pages on which some text was printed, first to last.
QList<int> PrintedPages(const std::vector<PrintedText>& printed);

// Each of texts stands on the page, whole or as its start and "…" (a text
// wrapped into lines is read with a blank at each break).
void ExpectShownOnPage(const std::string& where, const std::vector<PrintedText>& printed, int page,
                       const QStringList& texts);
