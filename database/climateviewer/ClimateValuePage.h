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
    // The name of value n as a refusal names its field: its label without
    // the colon, after the title of the group box it stands in where the
    // label alone does not name the quantity (a month, a duration).
    QString GetValueCaption(int n) const;

    // Escape in a field leaves the viewer as Escape anywhere in it does
    // (a page is a dialog only by its form; it never closes by itself).
    void reject() override;

protected:
    CClimateValuePage(QWidget* parent, int pageIndex);
    // Finds the edits of the form by name, value 1 to count.
    void FindValueEdits(int count);
    // The caption of value n: the text of the label of that object name,
    // after the title of the group box when one is given.
    void SetValueCaption(int n, const char* label, const QString& groupTitle = QString());

    QWidget* m_pViewer;

private:
    int m_pageIndex;
    std::vector<QLineEdit*> m_edits;
    std::vector<QString> m_captions;
};

} // namespace QuorelClimateDatabase
