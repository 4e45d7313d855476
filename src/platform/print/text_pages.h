// A rich-text document printed on the printer's pages.
#pragma once

class Printer;
class QTextDocument;

// Lays the document out afresh for the paper of the printer's open job, with
// 2 cm around the text, and prints it page by page, each page numbered.
void PrintTextPages(Printer& printer, const QTextDocument& document);
