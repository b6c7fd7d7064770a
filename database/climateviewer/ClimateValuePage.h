#pragma once

#include "QuorelExport.h"

#include <QDialog>
#include <QLineEdit>
#include <QString>

#include <vector>

namespace QuorelClimateDatabase
{

// Page indexes of the climate viewer; each is also the page's tab index.
enum EClimatePage
{
    PageColdSeason = 0,
    PageWarmSeason = 1,
    PageTemperature = 2,
    PagePressure = 3
};

// What the four value pages share: their line edits "lineEdit_1" to
// "lineEdit_N" in value order and the name of each value as its label gives
// it. A page only lays out its fields; the viewer fills them from its
// current settlement and takes a typed value when its edit ends (see
// CClimateDatabaseViewer).
class QUOREL_DATABASE_EXPORT CClimateValuePage : public QDialog
{
    Q_OBJECT

public:
    int GetPageIndex() const { return m_pageIndex; }
    // The edit of value n (1-based), or null.
    QLineEdit* GetValueEdit(int n) const;
    int GetValueCount() const { return int(m_edits.size()); }
    // The name of value n as a refusal names its field: the caption of its
    // field (ClimateFieldTable), as its label gives it.
    QString GetValueCaption(int n) const;

    // Escape in a field leaves the viewer as Escape anywhere in it does
    // (a page is a dialog only by its form; it never closes by itself).
    void reject() override;

protected:
    CClimateValuePage(QWidget* parent, int pageIndex);
    // Finds the edits of the form by name, one for each field of the
    // page's table.
    void FindValueEdits();

    QWidget* m_pViewer;

private:
    int m_pageIndex;
    std::vector<QLineEdit*> m_edits;
};

} // namespace QuorelClimateDatabase
