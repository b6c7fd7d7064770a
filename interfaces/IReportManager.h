#pragma once

#include "IQuorelInterface.h"
#include "IReportData.h"
#include "ProjectData.h"

#include <QString>

#include <cmath>

namespace QuorelInterfaces
{

// Report output kinds.
enum ReportOutput
{
    ReportPreview = 0,
    ReportWorkbook = 1,
    ReportPdf = 2
};

// The process-wide report engine.
class QUOREL_INTERFACE IReportManager : public IQuorelInterface
{
public:
    virtual void Reset() = 0;
    virtual void NewPage() = 0;
    virtual void SetNotes(QString note1, QString note2, QString note3) = 0;
    virtual void SetPipeData(QString material, double outerDiameter, double innerDiameter,
                             double roughness, double wallConductivity) = 0;
    virtual void GenerateReport(IReportData* data, int kind, const ProjectData* project,
                                int section, int pageCount, bool landscape) = 0;
    virtual void WriteCell(int border, QString range, QString text, int fontSize,
                           bool centred, bool italic, bool bold) = 0;
    virtual void DrawBorders(int weight, QString range) = 0;
    virtual void InsertPicture(QString path, QString range, int width, int height) = 0;
    virtual void InsertPictureAt(QString path, int left, int top, int width, int height) = 0;
    virtual int GetPageNumber() = 0;
    virtual int GetPageRows(int page = -1) = 0;
    virtual int GetZero(int value) = 0;
    virtual int GetPageFirstRow(int page = -1) = 0;
    virtual void ShowReport() = 0;
    virtual void ResetPageNumber() = 0;
    // A number shown with `decimals` decimals: a workbook stores the number
    // itself, at full precision, and formats its cell with the decimals; a
    // page prints it rounded. A value that is no finite number leaves the
    // cell empty. The default writes the rounded text.
    virtual void WriteNumber(int border, QString range, double value, int decimals, int fontSize, bool centred,
                             bool italic, bool bold)
    {
        WriteCell(border, range, std::isfinite(value) ? QString::number(value, 'f', decimals) : QString(), fontSize,
                  centred, italic, bold);
    }
    // The record the next report is for (a branch, a section: the name the
    // user gave it), set after Reset and before GenerateReport, so the
    // report's file is named after it as well as after its module and
    // section; Reset forgets it. The default keeps nothing.
    virtual void SetReportRecord(QString record) { Q_UNUSED(record); }

    // A text kept as text: a workbook stores it as a string even where it
    // reads as a number (a pipe size "1" beside "1/2", a name "2"); a page
    // prints it as WriteCell does. The default writes the cell.
    virtual void WriteText(int border, QString range, QString text, int fontSize, bool centred, bool italic,
                           bool bold)
    {
        WriteCell(border, range, text, fontSize, centred, italic, bold);
    }
};

} // namespace QuorelInterfaces

typedef QuorelInterfaces::IReportManager* (*CreateReportManagerFunc)();
