#include "CConstructionInputDialog.h"

#include "HL_ListRoutines.h"
#include "HL_Xml.h"
#include "ui_HL_CConstructionInputDialog.h"

#include <QIcon>

using QuorelHeatLoss::CConstructionData;

CConstructionInputDialog::CConstructionInputDialog(QWidget* parent)
    : CRecordDialog(parent), m_pUi(new Ui::HL_CConstructionInputDialog)
{
    m_pUi->setupUi(this);
    SetAcceptButton(m_pUi->m_pOkBtn);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_pUi->m_pOkBtn, &QPushButton::clicked, this, &CConstructionInputDialog::OnBnClickedBtnOk);
    connect(m_pUi->m_pCancelBtn, &QPushButton::clicked, this, &CConstructionInputDialog::OnBnClickedBtnCancel);
    connect(m_pUi->lineEdit, &QLineEdit::textChanged, this,
            [this](const QString& name) { m_construction.ConstructionName = name; });
    connect(m_pUi->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CConstructionInputDialog::TakeVariant);
}

CConstructionInputDialog::~CConstructionInputDialog()
{
    delete m_pUi;
}

void CConstructionInputDialog::SetConstruction(const CConstructionData& construction, const QStringList& variants)
{
    m_construction = construction;
    m_kinds.clear();
    m_filling = true;
    m_pUi->lineEdit->setText(construction.ConstructionName);
    m_pUi->comboBox->clear();
    for (const QString& variant : variants)
        m_pUi->comboBox->addItem(QIcon(), variant, QVariant());
    m_pUi->comboBox->setCurrentIndex(construction.ConstructionParamIdx);
    m_filling = false;
    TakeVariant(m_pUi->comboBox->currentIndex());
}

void CConstructionInputDialog::SetConstruction(const CConstructionData& construction,
                                               const QuorelHeatLoss::TCeilingKinds& kinds)
{
    m_construction = construction;
    m_kinds = kinds;
    m_filling = true;
    m_pUi->lineEdit->setText(construction.ConstructionName);
    QString kind = construction.ConstructionTypeName;
    QuorelHeatLoss::FillNameCombo(m_pUi->comboBox, m_kinds, kind);
    m_filling = false;
    TakeVariant(m_pUi->comboBox->currentIndex());
}

void CConstructionInputDialog::TakeVariant(int index)
{
    if (m_filling)
        return;
    m_construction.ConstructionParamIdx = index;
    // A ceiling's kind (its item data) brings its coefficients.
    const auto found = m_kinds.find(m_pUi->comboBox->itemData(index).toString());
    if (found == m_kinds.end())
        return;
    m_construction.ConstructionTypeName = found->first;
    m_construction.ConstructionAlpha = found->second.first;
    m_construction.ConstructionKn = found->second.second;
}

QString CConstructionInputDialog::EditedState() const
{
    return QuorelHeatLoss::RecordText(m_construction);
}

void CConstructionInputDialog::OnBnClickedBtnOk()
{
    if (m_nameCheck && !m_nameCheck(m_construction.ConstructionName))
    {
        m_pUi->lineEdit->setFocus();
        return;
    }
    accept();
}

void CConstructionInputDialog::OnBnClickedBtnCancel()
{
    reject();
}
