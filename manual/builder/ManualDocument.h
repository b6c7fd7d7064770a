#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace QuorelManual
{

// One chapter source: an HTML fragment that begins with its <h1> title and
// divides into sections by <h2> titles.
struct Chapter
{
    QString fileName;
    QString title;
    QStringList sections;
    QStringList images; // the names of every <img src="..."> in the text
    QString html;
};

// Reads a chapter from its file; false with a reason when the file cannot be
// read or does not begin with exactly one <h1> title.
bool ReadChapter(const QString& path, Chapter* chapter, QString* error);

// The chapters of a folder, *.html in the order of their file names.
bool ReadChapters(const QString& folder, std::vector<Chapter>* chapters, QString* error);

// Finds an image by its name in the first folder that holds it; empty when
// none does.
QString FindImage(const QString& name, const QStringList& imageFolders);

// The images the chapters name that no image folder holds, as
// "<chapter file>: <image name>".
QStringList MissingImages(const std::vector<Chapter>& chapters, const QStringList& imageFolders);

// Lays the chapters out on A4 pages after a title page and a table of
// contents with page numbers, and writes the PDF file. The text is set in
// the Liberation fonts; false with a reason when a font or an image is
// missing or the file cannot be written (nothing is left at the target then).
class CManualDocument
{
public:
    CManualDocument(const std::vector<Chapter>& chapters, const QStringList& imageFolders);

    bool WritePdf(const QString& path, QString* error);

    // After WritePdf: the page of every chapter, from 1, in chapter order.
    const std::vector<int>& ChapterPages() const { return m_chapterPages; }
    int PageCount() const { return m_pageCount; }

private:
    QString ComposeHtml() const;

    const std::vector<Chapter>& m_chapters;
    QStringList m_imageFolders;
    std::vector<int> m_chapterPages;
    int m_pageCount = 0;
};

} // namespace QuorelManual
