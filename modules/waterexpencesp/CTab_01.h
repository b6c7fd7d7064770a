#pragma once

#include "IReportManager.h"
#include "SP_DataTypes.h"
#include "SP_Message.h"

#include <QDialog>
#include <QSharedPointer>

#include <QHash>

#include <array>
#include <memory>
#include <vector>

class Ui_SP_CTab01;

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelWaterExpenceSP
{

class CQuorelWaterExpenceSP;

// The module's only page: the sections with their consumers, the design
// flows of the selected section and the report buttons. The sections live in
// the module; the page shows and edits them there.
class CTab_01 : public QDialog
{
    Q_OBJECT

public:
    CTab_01(CQuorelWaterExpenceSP* module, const QSharedPointer<CMessage>& messages, QWidget* parent);
    ~CTab_01() override;

    void clearTables();
    void reloadPage() { OnActivated(1); }
    void refreshSections();
    void appendSectionRows(const Section& section);
    void clearDetailsTable();

    // The report: its page count (starts with IReportManager::Reset) and its
    // writer for all three outputs.
    int countReportPages();
    void fillReportSheet(QuorelInterfaces::IReportManager* reportManager);

    Ui_SP_CTab01* form() const { return m_ui.get(); }

    // Every note a section can have under its design values at once, as the
    // page shows them (the room the notes keep is as high as these).
    static QString longestNotes();

    // The role under which column 0 keeps the row's section name.
    static constexpr int KeyRole = Qt::UserRole + 1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void OnActivated(int nCode);
    void slotReportPDF();
    void slotReportExcel();
    void slotReport();
    void slotSectionAdd();
    void slotSectionDelete();
    void slotSectionModify();
    void slotSectionSelectionChanged();

private:
    void runReport(QuorelInterfaces::ReportOutput output);
    // The notes' room: the height the longest notes take at its width.
    void reserveNotesRoom();
    // The section of the current row, or none.
    const Section* currentSection(QString* key = nullptr) const;
    void setStripedRow(int row, const Section& section, const ConsumerParams& consumer);
    // Appends the rows of the sections' consumers, all at once.
    void appendRows(std::vector<const Section*> sections);
    // The widest text of a column so far, and the widths the columns take.
    void widen(int column, int textWidth);
    void fitColumns();

    CQuorelWaterExpenceSP* m_pModule;
    QSharedPointer<CMessage> m_pMessage;
    std::unique_ptr<Ui_SP_CTab01> m_ui;
    // The widest text of each column of the sections' table, the widths of
    // the units measured and the largest count shown.
    std::array<int, 5> m_contentWidths{};
    QHash<QString, int> m_unitWidths;
    // The widths of the consumers' names, each measured once.
    QHash<QString, int> m_nameWidths;
    int m_largestCount = 0;
};

} // namespace QuorelWaterExpenceSP
