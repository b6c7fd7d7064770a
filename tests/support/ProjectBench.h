#pragma once

// The anchor of the benchmarks of opening and saving a project: the same
// file read, decoded, parsed into one QDomDocument, written as text, encoded
// and written again with Qt's own classes (BenchReport.h reports it beside
// the program's open and save).

#include "BenchReport.h"

#include <QDomDocument>
#include <QFile>
#include <QString>
#include <QTextCodec>

#include <vector>

namespace QuorelTest
{

// Samples (ms) of runs passes of parsing the Windows-1251 project file at
// path as one document and writing it to scratch; no samples when the file
// cannot be read or parsed.
inline std::vector<double> ProjectDocumentAnchorSamples(const QString& path, const QString& scratch, int runs)
{
    QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
    bool failed = false;
    std::vector<double> samples = BenchSamples(runs, [&] {
        QFile in(path);
        QDomDocument document;
        if (!in.open(QIODevice::ReadOnly) || !document.setContent(codec->toUnicode(in.readAll())))
        {
            failed = true;
            return;
        }
        in.close();
        QFile out(scratch);
        if (!out.open(QIODevice::WriteOnly))
            failed = true;
        else
            out.write(codec->fromUnicode(document.toString(1)));
    });
    return failed ? std::vector<double>() : samples;
}

} // namespace QuorelTest
