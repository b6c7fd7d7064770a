#include "CConstructionInputDialog.h"

#include "ui_HL_CConstructionInputDialog.h"

CConstructionInputDialog::CConstructionInputDialog(QWidget* parent)
    : CRecordDialog(parent), m_pUi(new Ui::HL_CConstructionInputDialog)
{
    m_pUi->setupUi(this);
    SetAcceptButton(m_pUi->m_pOkBtn);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_pUi->m_pOkBtn, &QPushButton::clicked, this, &CConstructionInputDialog::OnBnClickedBtnOk);
    connect(m_pUi->m_pCancelBtn, &QPushButton::clicked, this, &CConstructionInputDialog::OnBnClickedBtnCancel);
}

CConstructionInputDialog::~CConstructionInputDialog()
{
    delete m_pUi;
}

void CConstructionInputDialog::OnBnClickedBtnOk()
{
    if (m_nameCheck && !m_nameCheck(m_pUi->lineEdit->text()))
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
