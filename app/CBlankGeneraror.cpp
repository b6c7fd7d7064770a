/*
 * Collects the texts and switches of an empty form in a dialog and has the report manager build
 * the form from them. Each widget signal copies its new state into a member at once, so the
 * IReportData getters return what was entered last without touching the widgets. Cancelling the
 * dialog therefore keeps the entries too. GenerateBlank passes this object as the report's data
 * and the orientation as a separate argument.
 */
#include "CBlankGeneraror.h"

#include "IReportManager.h"
#include "ProjectData.h"
#include "ProjectFileText.h"

#include <QIcon>

#include <limits>

namespace Quorel
{

CBlankGeneraror::CBlankGeneraror(QWidget* parent) : QDialog(parent)
{
    setupUi(this);

    m_bLandscape = true;
    m_bPipeTable = true;
    // The first states are set before the signals are connected, so no slot runs for them and the
    // members must be given the same values here.
    radioButton_1->setChecked(true);
    m_pPipesGenCB->setChecked(m_bPipeTable);

    m_emptyText = QString();
    m_moduleName = tr("генератор");

    connect(lineEdit_1, &QLineEdit::textChanged, this, &CBlankGeneraror::slotModuleCaption);
    connect(lineEdit_2, &QLineEdit::textChanged, this, &CBlankGeneraror::slotModuleBlankDescription);
    connect(lineEdit_3, &QLineEdit::textChanged, this, &CBlankGeneraror::slotModuleBlankName);
    connect(radioButton_1, &QRadioButton::toggled, this, &CBlankGeneraror::slotClickedAlbum);
    connect(radioButton_2, &QRadioButton::toggled, this, &CBlankGeneraror::slotClickedPortrait);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pPipesGenCB, &QCheckBox::stateChanged, this, &CBlankGeneraror::slotPipesGenCB);

    setWindowIcon(QIcon(QuorelAuxiliary::ApplicationDir() + QStringLiteral("/Images/Quorel.png")));

    // Room for a title of about forty characters in each text field.
    for (QLineEdit* edit : {lineEdit_1, lineEdit_2, lineEdit_3})
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 40);
}

void CBlankGeneraror::slotModuleCaption(QString sText)
{
    m_sectionTitle = sText;
}

void CBlankGeneraror::slotModuleBlankDescription(QString sText)
{
    m_sectionNote = sText;
}

void CBlankGeneraror::slotModuleBlankName(QString sText)
{
    m_stampText = sText;
}

void CBlankGeneraror::slotClickedAlbum(bool bState)
{
    m_bLandscape = bState;
}

void CBlankGeneraror::slotClickedPortrait(bool bState)
{
    // Inverted, so that when one button goes off as the other goes on, both slots store the same
    // value.
    m_bLandscape = !bState;
}

void CBlankGeneraror::slotPipesGenCB(int nState)
{
    // The state is 0 for unchecked, 1 for partially checked and 2 for checked.
    m_bPipeTable = nState != 0;
}

void CBlankGeneraror::GenerateBlank(QuorelInterfaces::IReportManager* manager)
{
    if (!manager)
        return;
    manager->Reset();
    // The blank's pipe table is filled in by hand: its values stay empty.
    if (m_bPipeTable)
    {
        // NaN stands for "no value" here, since 0 would be a real number.
        const double none = std::numeric_limits<double>::quiet_NaN();
        manager->SetPipeData(QString(), none, none, none, none);
    }
    {
        // Blanks carry the default particulars, never the project's own.
        const QuorelInterfaces::ProjectData project;
        manager->GenerateReport(this, QuorelInterfaces::ReportWorkbook, &project, 1, 2, m_bLandscape);
    }
    manager->NewPage();
    manager->ShowReport();
}

} // namespace Quorel
