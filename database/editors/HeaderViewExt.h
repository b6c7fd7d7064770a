#pragma once

#include "QuorelExport.h"

#include <QHeaderView>

namespace QuorelChemicalResistanceDatabase
{

// A horizontal header that paints the sections from a given column on with
// their names turned by 90 degrees, reading from bottom to top, so that many
// narrow columns can carry long names.
class QUOREL_DATABASE_EXPORT HeaderViewExt : public QHeaderView
{
    Q_OBJECT

public:
    HeaderViewExt(int firstRotatedColumn, QWidget* parent = nullptr);
    ~HeaderViewExt() override;

    int FirstRotatedColumn() const { return m_firstRotatedColumn; }

    // Tall enough for the longest turned name.
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    int m_firstRotatedColumn;
};

} // namespace QuorelChemicalResistanceDatabase
