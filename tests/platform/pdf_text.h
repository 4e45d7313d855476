// Reads a printed PDF back as text, as a reader of the paper would see it.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

inline QString PdfText(const QString& pdfPath)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdfPath, QStringLiteral("-")});
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The text's words, so that line and page breaks do not matter.
inline QStringList Words(const QString& text)
{
    return text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
