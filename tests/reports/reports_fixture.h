// Fixtures of the diagram and chart tests: a computed simulation in the
// model state, printing to a PDF file, and reading the words back with
// their places.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPolygonF>
#include <QProcess>
#include <QRegularExpression>
#include <QRectF>
#include <QTemporaryDir>
#include <QTransform>
#include <QWidget>
#include <QXmlStreamReader>
#include <cmath>
#include <functional>
#include <vector>

#include "model/model_fixtures.h"
#include "platform/print/printer.h"
#include "support/model_gui_test.h"

// The fixture for report tests adds a per-test temporary folder and a counter to ModelGuiTest, so
// that each PDF printed within one test gets a file of its own.
class ReportsTest : public ModelGuiTest {
protected:
    // A chemical of the type given, computed in the regional environment as
    // Compute leaves it.
    static void Computed(fixtures::WaterBody water, int chemType = 1)
    {
        ModelState& m = Model();
        fixtures::Glyphs(m);
        fixtures::RegionalEnvironment(m, water);
        // Any type other than 2 takes the type 1 chemical, so 0 or 3 behave like the default of 1.
        if (chemType == 2) {
            fixtures::Type2Chemical(m);
        } else {
            fixtures::Type1Chemical(m);
        }
        m.ChemName = "Naphthalene";
        m.EnvName = "Test region";
        fixtures::RunAsCompute(m);
    }


    // Prints with `print` into a PDF file on a sheet without margins, so a
    // point on the sheet is 20 twips of the page.
    QString PrintToPdf(const std::function<bool()>& print, bool* printed = nullptr)
    {
        // The counter is raised before use, so the first print is print1.pdf, the next print2.pdf,
        // and so on, all inside the temporary folder.
        const QString path = dir.filePath(QStringLiteral("print%1.pdf").arg(++pdfCount));
        QPdfWriter writer(path);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        // This is an EXPECT, not an ASSERT, so a failed Begin is recorded but print and EndDoc
        // still run and the path is still returned.
        EXPECT_TRUE(ThePrinter().Begin(writer));
        const bool done = print();
        ThePrinter().EndDoc();
        // The result of print reaches the caller only through this optional pointer; otherwise it
        // is dropped.
        if (printed != nullptr) {
            *printed = done;
        }
        return path;
    }

    // The page counts from 0, and the box holds pdftotext's bbox coordinates, with y measured
    // downwards from the top of the page.
    struct PdfWord {
        int page;
        QRectF box;  // points
        QString text;
    };

    static std::vector<PdfWord> PdfWords(const QString& path)
    {
        QProcess tool;
        // With -bbox and "-" as the output, pdftotext writes an HTML page to standard output, with
        // one page element per page and one word element with its four coordinates per word.
        tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        tool.waitForFinished();
        const QString html = QString::fromUtf8(tool.readAllStandardOutput());
        std::vector<PdfWord> words;
        // The page starts at -1, so the first page tag raises it to 0 and words before any page
        // tag would get -1.
        int page = -1;
        static const QRegularExpression pattern(QStringLiteral(
            R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        for (auto it = pattern.globalMatch(html); it.hasNext();) {
            const auto match = it.next();
            if (match.captured(0).startsWith(QStringLiteral("<page"))) {
                ++page;
                continue;
            }
            const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
            const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
            words.push_back({page, QRectF(topLeft, bottomRight), match.captured(5)});
        }
        return words;
    }

    struct PdfShape {
        int page;
        QRectF box;  // points
        QColor fill;
    };

    // Every filled shape drawn on the pages (bars, legend marks, backgrounds;
    // not text), as pdftocairo writes each page out as SVG paths.
    static std::vector<PdfShape> PdfFilledShapes(const QString& path)
    {
        static const QRegularExpression fill(QStringLiteral(R"(fill:rgb\(([\d.]+)%,([\d.]+)%,([\d.]+)%\))"));
        // Every number in the path data is collected and the command letters are skipped, so the
        // numbers pair up in order as x,y; curve control points join the box too, and an odd last
        // number is dropped.
        static const QRegularExpression number(QStringLiteral(R"(-?[\d.]+(?:e-?\d+)?)"));
        static const QRegularExpression matrix(QStringLiteral(R"(matrix\(([^)]*)\))"));
        std::vector<PdfShape> shapes;
        // pdftocairo counts pages from 1; the shape stores page - 1 so that its pages line up with
        // those of PdfWords.
        for (int page = 1, pages = PdfPages(path); page <= pages; ++page) {
            QProcess tool;
            const QString n = QString::number(page);
            tool.start(QStringLiteral("pdftocairo"),
                       {QStringLiteral("-svg"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, path,
                        QStringLiteral("-")});
            tool.waitForFinished();
            QXmlStreamReader svg(tool.readAllStandardOutput());
            while (!svg.atEnd()) {
                if (svg.readNext() != QXmlStreamReader::StartElement) {
                    continue;
                }
                if (svg.name() == QStringLiteral("defs")) {
                    svg.skipCurrentElement();  // the glyphs of the text
                    continue;
                }
                if (svg.name() != QStringLiteral("path")) {
                    continue;
                }
                const QXmlStreamAttributes attributes = svg.attributes();
                const auto colour = fill.match(attributes.value(QStringLiteral("style")));
                // Paths with no rgb fill in their style, such as pure strokes, are not shapes
                // here.
                if (!colour.hasMatch()) {
                    continue;
                }
                QPolygonF points;
                std::vector<double> xy;
                for (auto it = number.globalMatch(attributes.value(QStringLiteral("d"))); it.hasNext();) {
                    xy.push_back(it.next().captured(0).toDouble());
                }
                for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
                    points << QPointF(xy[i], xy[i + 1]);
                }
                QTransform transform;
                const auto m = matrix.match(attributes.value(QStringLiteral("transform")));
                if (m.hasMatch()) {
                    const QStringList v = m.captured(1).split(QLatin1Char(','));
                    // SVG's matrix(a,b,c,d,e,f) maps onto QTransform(m11,m12,m21,m22,dx,dy) in the
                    // same order; without a transform attribute, the identity is used.
                    transform = QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(),
                                           v[4].toDouble(), v[5].toDouble());
                }
                // Percentages become 0–255 channels, e.g. 50% gives 127.5, rounded to 128, and
                // 100% gives 255.
                const auto channel = [&](int i) { return int(std::lround(colour.captured(i).toDouble() * 2.55)); };
                shapes.push_back({page - 1, transform.map(points).boundingRect(),
                                  QColor(channel(1), channel(2), channel(3))});
            }
        }
        return shapes;
    }

    static int PdfPages(const QString& path)
    {
        QProcess tool;
        tool.start(QStringLiteral("pdfinfo"), {path});
        tool.waitForFinished();
        const QString info = QString::fromUtf8(tool.readAllStandardOutput());
        static const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
        // If pdfinfo prints no Pages line, the empty capture converts to 0, so PdfFilledShapes
        // then reads no page at all.
        return pages.match(info).captured(1).toInt();
    }

    // The text of one page in reading order (a label's lines stay together).
    static QString PdfPageText(const QString& path, int page)
    {
        QProcess tool;
        // Unlike PdfWord.page, this page number counts from 1, as pdftotext's -f and -l expect.
        const QString number = QString::number(page);
        tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number,
                                                 QStringLiteral("-l"), number, path, QStringLiteral("-")});
        tool.waitForFinished();
        return QString::fromUtf8(tool.readAllStandardOutput());
    }

    // Kept for a look by eye beside the test programs (never compared).
    static QString ArtefactPath(const QString& name)
    {
        QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../test-artifacts"));
        // mkpath creates the folder beside the test program's directory if it does not exist yet.
        folder.mkpath(QStringLiteral("."));
        return folder.filePath(name);
    }
    static void SaveScreenshot(QWidget& window, const QString& name)
    {
        QCoreApplication::processEvents();  // charts lay themselves out on the next pass
        window.grab().save(ArtefactPath(name));
    }
    static void KeepArtefact(const QString& file, const QString& name)
    {
        // QFile::copy does not overwrite an existing file, so the old artefact is removed first.
        QFile::remove(ArtefactPath(name));
        QFile::copy(file, ArtefactPath(name));
    }

    // The QTemporaryDir and the PDFs in it are deleted together with the fixture.
    QTemporaryDir dir;
    int pdfCount = 0;
};
