// Reads the RTF our documents are written in into a QTextDocument.
//
// Understood: groups; \par \line \tab; \b \i \ul \strike \super \sub \plain;
// \fs; \f with the font table; \cf with the colour table; \pard \qc \ql \qr
// \qj and paragraph indents and spacing; \'hh (Windows-1252); \uN with \ucN
// fallback characters; the common typographic symbols. Every other
// destination (stylesheet, info, pictures, {\* ...}) is skipped and every
// other control word is ignored, so nothing of the markup shows as text.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

struct RtfReadResult {
    bool ok = false;
    QString error;  // why nothing was read, when !ok
};

// Replaces the document's content with the RTF text. Text that is not RTF
// leaves the document empty and says so.
RtfReadResult ReadRtf(const QByteArray& rtf, QTextDocument& document);

// The same for a file; a missing or unreadable file leaves the document empty.
RtfReadResult ReadRtfFile(const QString& path, QTextDocument& document);
