#pragma once

#include "IReportData.h"
#include "ui_CBlankGeneraror.h"

#include <QDialog>
#include <QString>

namespace QuorelInterfaces
{
class IReportManager;
}

namespace Quorel
{

// The blank-form generator: a small dialog for the title, the note under it,
// the stamp text, the orientation and the pipe table of an empty drawing
// form. It is also the report data the report manager asks for those texts;
// it writes no cells of its own. The main window keeps one instance, so the
// entries survive from one use to the next.
class CBlankGeneraror : public QDialog, public Ui_CBlankGeneraror, public QuorelInterfaces::IReportData
{
    Q_OBJECT

public:
    explicit CBlankGeneraror(QWidget* parent);
    ~CBlankGeneraror() override = default;

    // The main window owns the generator; the report manager never frees it.
    void AddRef() override {}
    void Release() override {}

    const QString& GetVersion() const override { return m_emptyText; }
    const QString& GetSubgroup() const override { return m_emptyText; }
    const QString& GetGroup() const override { return m_emptyText; }
    const QString& GetDescription() const override { return m_emptyText; }
    const QString& GetName() const override { return m_moduleName; }
    int GetModuleType() const override { return 0; }

    void WriteReportSection(int) override {}
    const QString& GetSectionTitle(int) override { return m_sectionTitle; }
    const QString& GetSectionNote(int) override { return m_sectionNote; }
    const QString& GetStampText() override { return m_stampText; }

    bool IsLandscape() const { return m_bLandscape; }
    bool IsPipeTableOn() const { return m_bPipeTable; }

    // Produces the two-page blank as a workbook through the report manager,
    // filled with the default project particulars. Nothing without a manager.
    void GenerateBlank(QuorelInterfaces::IReportManager* manager);

private slots:
    void slotModuleCaption(QString sText);
    void slotModuleBlankDescription(QString sText);
    void slotModuleBlankName(QString sText);
    void slotClickedAlbum(bool bState);
    void slotClickedPortrait(bool bState);
    void slotPipesGenCB(int nState);

private:
    QString m_sectionTitle;
    QString m_stampText;
    QString m_sectionNote;
    QString m_emptyText;
    QString m_moduleName;
    bool m_bLandscape = true;
    bool m_bPipeTable = true;
};

} // namespace Quorel
