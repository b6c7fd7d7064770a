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

// What the four value pages share: the viewer they report to and their
// line edits "lineEdit_1" to "lineEdit_N" in value order. Every text change
// of any edit writes the whole page into the viewer's current settlement.
class QUOREL_DATABASE_EXPORT CClimateValuePage : public QDialog
{
    Q_OBJECT

public:
    int GetPageIndex() const { return m_pageIndex; }
    // The edit of value n (1-based), or null.
    QLineEdit* GetValueEdit(int n) const;
    int GetValueCount() const { return int(m_edits.size()); }

public slots:
    void OnTextChanged(const QString& text);

protected:
    CClimateValuePage(QWidget* parent, int pageIndex);
    // Finds the edits of the form by name and connects their text changes.
    void ConnectValueEdits(int count);

    QWidget* m_pViewer;

private:
    int m_pageIndex;
    std::vector<QLineEdit*> m_edits;
};

} // namespace QuorelClimateDatabase
