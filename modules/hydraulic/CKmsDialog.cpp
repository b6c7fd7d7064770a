#include "CKmsDialog.h"

#include "CQuorelHydraulic.h"
#include "CommonDatabaseSet.h"
#include "HD_Fields.h"
#include "HD_Ranges.h"
#include "HD_KmsLookup.h"
#include "HD_Widgets.h"
#include "HD_Xml.h"
#include "KmsDatabase.h"
#include "ReferenceCombo.h"
#include "UserNumber.h"
#include "ui_HD_CKmsDialog.h"

#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>

namespace QuorelHydraulic
{

using namespace QuorelKmsDatabase;

namespace
{
QString Undetermined()
{
    return QCoreApplication::translate("HD_CKmsDialog", "Не определено");
}
} // namespace

CKmsDialog::CKmsDialog(CQuorelHydraulic* module, CMessage* messages, QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui::HD_CKmsDialog), m_pModule(module),
      m_pMessage(messages), m_values(this, &Fields(), messages->GetTitle())
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pUi->m_pOkBtn->setIcon(QIcon(QStringLiteral(":/OkCancelIcons/ok.png")));
    m_pUi->m_pCancelBtn->setIcon(QIcon(QStringLiteral(":/OkCancelIcons/cancel.png")));
    SetBoxEditable(m_pUi->lineEdit_2, false);
    SetBoxEditable(m_pUi->lineEdit_3, false);
    connect(m_pUi->m_pOkBtn, &QPushButton::clicked, this, &CKmsDialog::OnBnClickedBtnOK);
    SetAcceptButton(m_pUi->m_pOkBtn);
    connect(m_pUi->m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->m_pTypeDeviceCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CKmsDialog::OnCbnSelchangetypeDevice);
    connect(m_pUi->m_pSubTypeDeviceCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CKmsDialog::OnCbnSelchangeSubtypeDevice);
    connect(m_pUi->m_pDiameterPassCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CKmsDialog::OnCbnSelchangeComboDiameterPass);
    connect(m_pUi->m_pTypeNumberCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CKmsDialog::OnCbnSelchangeComboTypeNumber);
    // The count is a view of its field's value: a whole number within the
    // range the project reader reads it with, refused where it is typed.
    QuorelModuleSkeleton::CFieldValue* count = m_values["QuantityHomogeneousElement"];
    count->Bind(m_pUi->lineEdit);
    connect(count, &QuorelModuleSkeleton::CFieldValue::Committed, this, &CKmsDialog::OnCountCommitted);
}

CKmsDialog::~CKmsDialog() = default;

const CKmsDatabase* CKmsDialog::Database() const
{
    return m_pModule ? m_pModule->GetKmsDatabase() : nullptr;
}

template <class Records, class NameOf>
void CKmsDialog::FillCombo(QComboBox* combo, const Records& records, NameOf nameOf, const QString& selected)
{
    m_bGuard = true;
    combo->clear();
    for (const auto& record : records)
        combo->addItem(nameOf(record), nameOf(record));
    // While the element opens, a level the database lacks stays the
    // element's, marked.
    if (m_bOpening && m_bStoredOwn && !selected.isEmpty() && combo->findData(selected) < 0)
        QuorelDatabase::AddMissingReferenceItem(combo, selected);
    const int index = combo->findData(selected);
    combo->setCurrentIndex(index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
    m_bGuard = false;
}

QString CKmsDialog::ChosenName(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? QString() : combo->currentData().toString();
}

bool CKmsDialog::StoredChoice() const
{
    return m_bStoredOwn && m_Element.TypeDevice == m_stored.TypeDevice
           && m_Element.SubTypeDevice == m_stored.SubTypeDevice && m_Element.DiameterPass == m_stored.DiameterPass
           && m_Element.Type_Number == m_stored.Type_Number;
}

void CKmsDialog::EmptyCombo(QComboBox* combo)
{
    m_bGuard = true;
    combo->clear();
    m_bGuard = false;
}

void CKmsDialog::ShowUnlistedTypeNumber()
{
    EmptyCombo(m_pUi->m_pTypeNumberCmb);
    if (!m_bOpening || !m_bStoredOwn || m_stored.Type_Number.isEmpty())
        return;
    m_bGuard = true;
    m_pUi->m_pTypeNumberCmb->setCurrentIndex(
        QuorelDatabase::AddMissingReferenceItem(m_pUi->m_pTypeNumberCmb, m_stored.Type_Number));
    m_bGuard = false;
    m_pUi->m_pTypeNumberLE->setText(tr("Элемент:"));
}

CKmsElementData CKmsDialog::AcceptedElement() const
{
    CKmsElementData element = m_Element;
    if (StoredChoice())
        return element;
    element.TypeDevice = ChosenName(m_pUi->m_pTypeDeviceCmb);
    element.SubTypeDevice = ChosenName(m_pUi->m_pSubTypeDeviceCmb);
    element.DiameterPass = ChosenName(m_pUi->m_pDiameterPassCmb);
    element.Type_Number = ChosenName(m_pUi->m_pTypeNumberCmb);
    return element;
}

QString CKmsDialog::EditedState() const
{
    return RecordText(AcceptedElement());
}

void CKmsDialog::Coefficient()
{
    m_bCoefficientKnown = false;
    if (StoredChoice())
    {
        m_bCoefficientKnown = true;
        // The element's own coefficient; the count multiplies it.
        m_Element.KMSElement = m_stored.KMSElement;
        m_Element.KMSSumResult = m_Element.QuantityHomogeneousElement == m_stored.QuantityHomogeneousElement
                                     ? m_stored.KMSSumResult
                                     : m_Element.QuantityHomogeneousElement * m_stored.KMSElement;
        m_pUi->lineEdit_2->setText(KmsText(m_Element.KMSElement));
        m_pUi->lineEdit_3->setText(KmsText(m_Element.KMSSumResult));
        return;
    }
    m_pUi->lineEdit_2->setText(Undetermined());
    m_pUi->lineEdit_3->setText(Undetermined());
    if (!ApplyKmsItem(Database(), m_Element))
        return;
    m_bCoefficientKnown = true;
    m_pUi->lineEdit_2->setText(KmsText(m_Element.KMSElement));
    m_pUi->lineEdit_3->setText(KmsText(m_Element.KMSSumResult));
}

void CKmsDialog::UpdateVisibility()
{
    const struct
    {
        QComboBox* combo;
        QLabel* label;
    } levels[] = {{m_pUi->m_pSubTypeDeviceCmb, m_pUi->m_pNameSubTypeDeviceLE},
                  {m_pUi->m_pDiameterPassCmb, m_pUi->m_pDiameterPassLE},
                  {m_pUi->m_pTypeNumberCmb, m_pUi->m_pTypeNumberLE}};
    for (const auto& level : levels)
    {
        const bool shown = level.combo->count() > 0;
        level.combo->setVisible(shown);
        level.label->setVisible(shown);
    }
}

void CKmsDialog::ShowPicture(const QByteArray& bmp)
{
    QImage image;
    image.loadFromData(bmp, "BMP");
    m_pUi->label_27->setPixmap(QPixmap::fromImage(image));
}

void CKmsDialog::SetKmsElement(const CKmsElementData& element)
{
    m_Element = element;
    // An element picked before keeps its texts and coefficient while they
    // stay chosen, whatever the database now gives for them or lacks; a new
    // element (no coefficient yet) takes the database's.
    m_stored = element;
    m_bStoredOwn = !element.TypeDevice.isEmpty() && element.KMSElement != 0.0;
    m_bOpening = true;
    const CKmsDatabase* database = Database();
    static const std::vector<CKmsCategory> none;
    FillCombo(m_pUi->m_pTypeDeviceCmb, database ? database->GetCategories() : none,
              [](const CKmsCategory& c) { return c.CategoryName; }, m_Element.TypeDevice);
    OnCbnSelchangetypeDevice(m_pUi->m_pTypeDeviceCmb->currentIndex());
    m_bOpening = false;
    m_values.MarkShown();
}

void CKmsDialog::OnCbnSelchangetypeDevice(int nPos)
{
    Q_UNUSED(nPos);
    if (m_bGuard)
        return;
    m_Element.TypeDevice = ChosenName(m_pUi->m_pTypeDeviceCmb);
    m_pUi->lineEdit_2->setText(KmsText(m_Element.KMSElement));
    m_pUi->lineEdit_3->setText(KmsText(m_Element.KMSSumResult));
    m_values["QuantityHomogeneousElement"]->SetValue(m_Element.QuantityHomogeneousElement);
    Coefficient();
    m_pUi->m_pNameSubTypeDeviceLE->clear();
    m_pUi->m_pDiameterPassLE->clear();
    m_pUi->m_pTypeNumberLE->clear();
    EmptyCombo(m_pUi->m_pSubTypeDeviceCmb);
    EmptyCombo(m_pUi->m_pTypeNumberCmb);
    EmptyCombo(m_pUi->m_pDiameterPassCmb);

    const CKmsDatabase* database = Database();
    const CKmsCategory* category = database ? database->FindCategory(m_Element.TypeDevice) : nullptr;
    if (!category || category->devices.empty())
    {
        UpdateVisibility();
        return;
    }
    const QString& group = m_Element.TypeDevice;
    auto deviceName = [](const CKmsDevice& d) { return d.DevicesHeating; };
    auto markName = [](const CKmsMark& m) { return m.Number_Mark; };
    if (group == KmsGroups::HeatingDevices())
    {
        m_pUi->m_pNameSubTypeDeviceLE->setText(tr("Вид радиатора:"));
        FillCombo(m_pUi->m_pSubTypeDeviceCmb, category->devices, deviceName, m_Element.SubTypeDevice);
        OnCbnSelchangeSubtypeDevice(0);
    }
    else if (group == KmsGroups::SinglePipeRisers())
    {
        m_pUi->m_pTypeNumberLE->setText(tr("Число этажей:"));
        FillCombo(m_pUi->m_pTypeNumberCmb, category->devices.front().marks, markName, m_Element.Type_Number);
        OnCbnSelchangeComboTypeNumber(0);
        Coefficient();
    }
    else if (group == KmsGroups::RadiatorNodes() || group == KmsGroups::RiserNodes()
             || group == KmsGroups::SystemElements())
    {
        m_pUi->m_pNameSubTypeDeviceLE->setText(group == KmsGroups::RadiatorNodes() ? tr("Вид радиаторного узла:")
                                               : group == KmsGroups::RiserNodes() ? tr("Тип узла:")
                                                                                  : tr("Элементы систем:"));
        FillCombo(m_pUi->m_pSubTypeDeviceCmb, category->devices.front().marks, markName, m_Element.SubTypeDevice);
        OnCbnSelchangeSubtypeDevice(0);
    }
    else if (group == KmsGroups::Fittings())
    {
        m_pUi->m_pNameSubTypeDeviceLE->setText(tr("Элемент:"));
        m_pUi->m_pTypeNumberLE->setText(tr("КМС для выбора:"));
        FillCombo(m_pUi->m_pSubTypeDeviceCmb, category->devices, deviceName, m_Element.SubTypeDevice);
        OnCbnSelchangeSubtypeDevice(0);
    }
    UpdateVisibility();
}

void CKmsDialog::OnCbnSelchangeSubtypeDevice(int nPos)
{
    Q_UNUSED(nPos);
    if (m_bGuard)
        return;
    m_Element.SubTypeDevice = ChosenName(m_pUi->m_pSubTypeDeviceCmb);
    m_pUi->label_27->clear();
    const CKmsDatabase* database = Database();
    const CKmsCategory* category = database ? database->FindCategory(m_Element.TypeDevice) : nullptr;
    if (!category)
        return;
    const QString& group = m_Element.TypeDevice;
    auto markName = [](const CKmsMark& m) { return m.Number_Mark; };
    auto boreName = [](const CKmsEntry& e) { return e.DUP; };
    if (group == KmsGroups::HeatingDevices())
    {
        m_pUi->m_pDiameterPassLE->setText(tr("Диаметр условного прохода подводки, мм:"));
        const CKmsDevice* device = category->FindDevice(m_Element.SubTypeDevice);
        if (!device)
            return;
        EmptyCombo(m_pUi->m_pDiameterPassCmb);
        FillCombo(m_pUi->m_pTypeNumberCmb, device->marks, markName, m_Element.Type_Number);
        OnCbnSelchangeComboTypeNumber(0);
    }
    else if (group == KmsGroups::RadiatorNodes() || group == KmsGroups::RiserNodes()
             || group == KmsGroups::SystemElements())
    {
        m_pUi->m_pDiameterPassLE->setText(group == KmsGroups::RadiatorNodes() ? tr("Диаметр подводки, мм:")
                                          : group == KmsGroups::RiserNodes()  ? tr("Диаметр стояка, мм:")
                                                                              : tr("Диаметр условного прохода, мм:"));
        ShowUnlistedTypeNumber();
        if (category->devices.empty())
            return;
        const CKmsMark* mark = category->devices.front().FindMark(m_Element.SubTypeDevice);
        if (!mark)
            return;
        FillCombo(m_pUi->m_pDiameterPassCmb, mark->entries, boreName, m_Element.DiameterPass);
        OnCbnSelchangeComboDiameterPass(0);
        Coefficient();
        if (group == KmsGroups::RadiatorNodes())
        {
            const QString first = mark->Number_Mark.split(QLatin1Char('.')).first();
            if (first == QLatin1String("1") || first == QLatin1String("2") || first == QLatin1String("3"))
                m_pUi->m_pDiameterPassLE->setText(tr("Диаметры, мм:"));
        }
        if (group != KmsGroups::SystemElements())
            ShowPicture(mark->DevicesHeatingImage);
    }
    else if (group == KmsGroups::Fittings())
    {
        m_pUi->m_pDiameterPassLE->setText(tr("Диаметр, мм:"));
        const CKmsDevice* device = category->FindDevice(m_Element.SubTypeDevice);
        if (!device)
            return;
        EmptyCombo(m_pUi->m_pTypeNumberCmb);
        FillCombo(m_pUi->m_pDiameterPassCmb, device->marks, markName, m_Element.DiameterPass);
        OnCbnSelchangeComboDiameterPass(0);
        if (const CKmsMark* mark = device->FindMark(m_Element.DiameterPass))
            ShowPicture(mark->DevicesHeatingImage);
    }
    else
        return;
    UpdateVisibility();
}

void CKmsDialog::OnCbnSelchangeComboDiameterPass(int nPos)
{
    Q_UNUSED(nPos);
    if (m_bGuard)
        return;
    m_Element.DiameterPass = ChosenName(m_pUi->m_pDiameterPassCmb);
    const QString& group = m_Element.TypeDevice;
    if (group == KmsGroups::Fittings())
    {
        const CKmsDatabase* database = Database();
        const CKmsCategory* category = database ? database->FindCategory(group) : nullptr;
        const CKmsDevice* device = category ? category->FindDevice(m_Element.SubTypeDevice) : nullptr;
        const CKmsMark* mark = device ? device->FindMark(m_Element.DiameterPass) : nullptr;
        if (!mark)
            return;
        FillCombo(m_pUi->m_pTypeNumberCmb, mark->entries, [](const CKmsEntry& e) { return e.DUP; },
                  m_Element.Type_Number);
        OnCbnSelchangeComboTypeNumber(0);
        UpdateVisibility();
        return;
    }
    if (group == KmsGroups::HeatingDevices() || group == KmsGroups::SinglePipeRisers()
        || group == KmsGroups::RadiatorNodes() || group == KmsGroups::SystemElements()
        || group == KmsGroups::RiserNodes())
        Coefficient();
    UpdateVisibility();
}

void CKmsDialog::OnCbnSelchangeComboTypeNumber(int nPos)
{
    Q_UNUSED(nPos);
    if (m_bGuard)
        return;
    m_Element.Type_Number = ChosenName(m_pUi->m_pTypeNumberCmb);
    const CKmsDatabase* database = Database();
    const CKmsCategory* category = database ? database->FindCategory(m_Element.TypeDevice) : nullptr;
    if (!category)
        return;
    const QString& group = m_Element.TypeDevice;
    auto boreName = [](const CKmsEntry& e) { return e.DUP; };
    if (group == KmsGroups::HeatingDevices())
    {
        m_pUi->m_pDiameterPassLE->setText(tr("Диаметр условного прохода подводки , мм:"));
        const CKmsDevice* device = category->FindDevice(m_Element.SubTypeDevice);
        const CKmsMark* mark = device ? device->FindMark(m_Element.Type_Number) : nullptr;
        if (!mark)
            return;
        FillCombo(m_pUi->m_pDiameterPassCmb, mark->entries, boreName, m_Element.DiameterPass);
        OnCbnSelchangeComboDiameterPass(0);
        const QString& name = device->DevicesHeating;
        if (name == QStringLiteral("Алюминиевые радиаторы") || name == QStringLiteral("Биметаллические радиаторы")
            || name == QStringLiteral("Чугунные радиаторы"))
            m_pUi->m_pTypeNumberLE->setText(tr("Число секций:"));
        else if (name == QStringLiteral("Конвекторы"))
            m_pUi->m_pTypeNumberLE->setText(tr("Марка:"));
        else if (name == QStringLiteral("Стальные радиаторы"))
            m_pUi->m_pTypeNumberLE->setText(tr("Тип:"));
    }
    else if (group == KmsGroups::SinglePipeRisers())
    {
        m_pUi->m_pDiameterPassLE->setText(tr("Диаметр условного прохода подводки , мм:"));
        if (category->devices.empty())
            return;
        const CKmsMark* mark = category->devices.front().FindMark(m_Element.Type_Number);
        if (!mark)
            return;
        FillCombo(m_pUi->m_pDiameterPassCmb, mark->entries, boreName, m_Element.DiameterPass);
        OnCbnSelchangeComboDiameterPass(0);
    }
    UpdateVisibility();
    Coefficient();
}

void CKmsDialog::OnCountCommitted(double count)
{
    m_Element.QuantityHomogeneousElement = int(count);
    // A group the picker does not know has no coefficient: it shows as
    // undetermined rather than the previous element's.
    Coefficient();
}

void CKmsDialog::OnBnClickedBtnOK()
{
    const QString& title = m_pMessage->GetTitle();
    // An edit under way ends first; OK reads the value, never the text.
    if (!m_values.FinishEdits() || !m_values.SayBeyondRange())
        return;
    // An element the database does not hold at every level has no
    // coefficient of its own: it is not stored under these texts (the
    // element's own choice keeps its own).
    if (StoredChoice())
    {
        accept();
        return;
    }
    if (!FindKmsItem(Database(), m_Element) || !m_bCoefficientKnown)
    {
        QMessageBox::critical(this, title, m_pMessage->GetText(28), QMessageBox::Ok);
        return;
    }
    m_Element = AcceptedElement();
    accept();
}

} // namespace QuorelHydraulic
