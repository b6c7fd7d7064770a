/*
 * Edits one construction record directly, with one combo box serving either a list of variants or
 * a list of ceiling kinds. The SetConstruction overload called decides which choice object is
 * bound to that box, so one of the two must run before the dialog is shown. From then on the
 * signal handlers write each change into m_construction, and GetConstruction gives the result. OK
 * passes the name through the optional check before accepting.
 */
#include "CConstructionInputDialog.h"

#include "HL_Fields.h"
#include "HL_ListRoutines.h"
#include "HL_Xml.h"
#include "ui_HL_CConstructionInputDialog.h"


using QuorelHeatLoss::CConstructionData;

CConstructionInputDialog::CConstructionInputDialog(QWidget* parent)
    : CRecordDialog(parent), m_pUi(new Ui::HL_CConstructionInputDialog), m_values(this, &QuorelHeatLoss::Fields())
{
    m_pUi->setupUi(this);
    SetAcceptButton(m_pUi->m_pOkBtn);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_pUi->m_pOkBtn, &QPushButton::clicked, this, &CConstructionInputDialog::OnBnClickedBtnOk);
    connect(m_pUi->m_pCancelBtn, &QPushButton::clicked, this, &CConstructionInputDialog::OnBnClickedBtnCancel);
    connect(m_pUi->lineEdit, &QLineEdit::textChanged, this,
            [this](const QString& name) { m_construction.ConstructionName = name; });

    // The variant is stored as its position in m_variants: with three variants, picking the last
    // stores 2. A name outside the list would store -1.
    m_pVariant = m_values.Choice("ConstructionParamIdx");
    connect(m_pVariant, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
            [this](const QString& variant) { m_construction.ConstructionParamIdx = int(m_variants.indexOf(variant)); });
    m_pKind = m_values.Choice("ConstructionTypeName");
    m_pKind->SetItemText(&QuorelHeatLoss::ShownName);
    // The outer function copies the three values when it is called. The one it returns writes
    // those copies back, whatever m_construction holds by then.
    m_pKind->AddDependent([this] {
        const double alpha = m_construction.ConstructionAlpha;
        const double kn = m_construction.ConstructionKn;
        const int index = m_construction.ConstructionParamIdx;
        return std::function<void()>([this, alpha, kn, index] {
            m_construction.ConstructionAlpha = alpha;
            m_construction.ConstructionKn = kn;
            m_construction.ConstructionParamIdx = index;
        });
    });
    // A ceiling's kind is stored with its position among the kinds too.
    connect(m_pKind, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, [this](const QString& kind) {
        m_construction.ConstructionTypeName = kind;
        const int index = int(m_pKind->Names().indexOf(kind));
        // A kind missing from the offered names gives -1, and the stored position is then left
        // alone.
        if (index >= 0)
            m_construction.ConstructionParamIdx = index;
    });
    // A kind other than the one shown brings its coefficients.
    connect(m_pKind, &QuorelModuleSkeleton::CChoiceValue::Picked, this, [this](const QString& kind) {
        const auto found = m_kinds.find(kind);
        if (found == m_kinds.end())
            return;
        m_construction.ConstructionAlpha = found->second.first;
        m_construction.ConstructionKn = found->second.second;
    });
}

CConstructionInputDialog::~CConstructionInputDialog()
{
    // The form object is no widget, so Qt's parent ownership does not free it. The widgets it
    // points to belong to the dialog.
    delete m_pUi;
}

void CConstructionInputDialog::SetConstruction(const CConstructionData& construction, const QStringList& variants)
{
    m_construction = construction;
    m_kinds.clear();
    m_variants = variants;
    m_pUi->lineEdit->setText(construction.ConstructionName);
    // The reader takes only a position the kind has.
    const int index = construction.ConstructionParamIdx;
    m_pVariant->SetNames(variants);
    // A position outside the list shows as an empty value: with three variants, 3 or -1 does.
    m_pVariant->SetValue(index >= 0 && index < variants.size() ? variants.at(index) : QString());
    m_pVariant->Bind(m_pUi->comboBox);
}

void CConstructionInputDialog::SetConstruction(const CConstructionData& construction,
                                               const QuorelHeatLoss::TCeilingKinds& kinds)
{
    m_construction = construction;
    m_kinds = kinds;
    m_variants.clear();
    m_pUi->lineEdit->setText(construction.ConstructionName);
    const QStringList names = QuorelHeatLoss::OfferedNames(kinds);
    // A ceiling never given a kind (a new one) starts with the first; a
    // kind's coefficients fill only those never given. A kind the list
    // lacks stays the construction's, with its own coefficients, shown
    // marked.
    if (m_construction.ConstructionTypeName.isEmpty() && !names.isEmpty())
    {
        m_construction.ConstructionTypeName = names.first();
        m_construction.ConstructionParamIdx = 0;
    }
    const auto found = kinds.find(m_construction.ConstructionTypeName);
    // Both coefficients must be zero or less to be filled. With 0 and 0 the kind's pair is taken,
    // while 8.7 and 0 stay as they are.
    if (found != kinds.end() && !(m_construction.ConstructionAlpha > 0.0) && !(m_construction.ConstructionKn > 0.0))
    {
        m_construction.ConstructionAlpha = found->second.first;
        m_construction.ConstructionKn = found->second.second;
    }
    m_pKind->SetNames(names);
    m_pKind->SetValue(m_construction.ConstructionTypeName);
    m_pKind->Bind(m_pUi->comboBox);
}

QString CConstructionInputDialog::EditedState() const
{
    return QuorelHeatLoss::RecordText(m_construction);
}

void CConstructionInputDialog::OnBnClickedBtnOk()
{
    // Without a check set, any name passes, an empty one included.
    if (m_nameCheck && !m_nameCheck(m_construction.ConstructionName))
    {
        m_pUi->lineEdit->setFocus();
        return;
    }
    accept();
}

void CConstructionInputDialog::OnBnClickedBtnCancel()
{
    // Nothing is rolled back here: m_construction still holds the edits, so a caller must look at
    // the dialog's result before using it.
    reject();
}
