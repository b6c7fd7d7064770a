#pragma once

#include "QuorelExport.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <vector>

namespace QuorelDatabase
{

// The rows of a table as they were read, cell for cell, in table order. A
// save given them (CTableSave) writes a row that means the same as one of
// them with that row's own cells: rows nobody changed keep their stored form
// (NULL stays NULL, "58" stays "58", a text keeps its blanks), and only what
// was changed is written anew. After a save they are the rows written.
class QUOREL_DATABASE_EXPORT CStoredRows
{
public:
    void Clear();
    bool IsEmpty() const { return m_rows.empty(); }
    int Count() const { return int(m_rows.size()); }
    // The position (from 0) of the first row whose cell of that column holds
    // the text; -1 when there is none.
    int FindRow(const QString& column, const QString& text) const;

private:
    friend class CTableReader;
    friend class CTableSave;

    QStringList m_columns;
    std::vector<QVector<QVariant>> m_rows;
};

// Whether a value to be written means what a stored cell holds, read as the
// loaders read it: the same text (blanks around it aside) or number; an empty
// text and NULL alike; a number 0 and a cell that holds no number alike (a
// number column reads such a cell as 0); the same bytes.
QUOREL_DATABASE_EXPORT bool SameStoredMeaning(const QVariant& stored, const QVariant& value);

} // namespace QuorelDatabase
