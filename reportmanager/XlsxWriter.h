#pragma once

#include <QString>

namespace QuorelReportManager
{

class CWorkbookSheet;

// Saves a sheet as a workbook of one worksheet in the .xlsx format.
class CXlsxWriter
{
public:
    // False, with the reason in errorText, when the file could not be
    // written; a partly written file is removed.
    static bool Save(const CWorkbookSheet& sheet, const QString& path, QString* errorText = nullptr);
};

} // namespace QuorelReportManager
