/*
 * Lets the user pick one element of the KMS database through up to four chained lists, enter its
 * count, and see its coefficient and the sum for that count. SetKmsElement loads the element; each
 * list's handler then copies its choice into m_Element, refills the next list and calls that
 * list's handler directly, until Coefficient fills the result boxes. The order of the chain
 * depends on the group chosen in the first list. m_values remembers what the element was shown
 * with, so an element stored earlier keeps its own texts and coefficient until another choice is
 * made. OK accepts such an element as it is, and any other only if the database holds it.
 */
#include "CKmsDialog.h"

#include "CQuorelHydraulic.h"
#include "CommonDatabaseSet.h"
#include "HD_Fields.h"
#include "HD_Ranges.h"
#include "HD_KmsLookup.h"
#include "HD_Widgets.h"
#include "HD_Xml.h"
#include "KmsDatabase.h"
#include "ChoiceValue.h"
#include "UserNumber.h"
#include "ui_HD_CKmsDialog.h"

#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>

#include <algorithm>

namespace QuorelHydraulic
{

using namespace QuorelKmsDatabase;

namespace
{
QString Undetermined()
{
    // A free function has no tr() of its own, so the translation context is named outright.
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
    // These two boxes show the coefficient and the sum, which Coefficient writes; only the count
    // is typed.
    SetBoxEditable(m_pUi->lineEdit_2, false);
    SetBoxEditable(m_pUi->lineEdit_3, false);
    connect(m_pUi->m_pOkBtn, &QPushButton::clicked, this, &CKmsDialog::OnBnClickedBtnOK);
    SetAcceptButton(m_pUi->m_pOkBtn);
    connect(m_pUi->m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The four lists are views of the element's levels of the database,
    // each listing what the level above holds: a pick fills the levels after
    // it; the name the element was shown with picked again brings back what
    // followed it, its own coefficient included.
    const struct
    {
        // Each entry ties a level's key in m_values to its combo box, to the m_Element text it
        // fills and to the handler that refills the levels after it.
        const char* key;
        QComboBox* combo;
        QString CKmsElementData::*member;
        void (CKmsDialog::*follow)(int);
    } levels[] = {{"TypeDevice", m_pUi->m_pTypeDeviceCmb, &CKmsElementData::TypeDevice,
                   &CKmsDialog::OnCbnSelchangetypeDevice},
                  {"SubTypeDevice", m_pUi->m_pSubTypeDeviceCmb, &CKmsElementData::SubTypeDevice,
                   &CKmsDialog::OnCbnSelchangeSubtypeDevice},
                  {"DiameterPass", m_pUi->m_pDiameterPassCmb, &CKmsElementData::DiameterPass,
                   &CKmsDialog::OnCbnSelchangeComboDiameterPass},
                  {"Type_Number", m_pUi->m_pTypeNumberCmb, &CKmsElementData::Type_Number,
                   &CKmsDialog::OnCbnSelchangeComboTypeNumber}};
    for (const auto& level : levels)
    {
        QuorelModuleSkeleton::CChoiceValue* choice = m_values.Choice(level.key);
        choice->SetTitle(messages->GetTitle());
        choice->SetOffersShownName(level.member == &CKmsElementData::TypeDevice);
        // The outer lambda takes a snapshot of m_Element when it is called and returns the step
        // that puts back the texts of the later levels, the coefficient and the sum. The member
        // pointer is captured by value because the levels table is gone once the constructor ends.
        choice->AddDependent([this, member = level.member] {
            const CKmsElementData shown = m_Element;
            return std::function<void()>([this, member, shown] {
                for (QString CKmsElementData::*after : LevelsAfter(m_Element.TypeDevice, member))
                    m_Element.*after = shown.*after;
                m_Element.KMSElement = shown.KMSElement;
                m_Element.KMSSumResult = shown.KMSSumResult;
            });
        });
        choice->Bind(level.combo);
        // Copied out of the loop variable for the same reason: the connected lambdas outlive the
        // table. The 0 they pass is only a placeholder, as the handlers ignore their position
        // argument.
        const auto follow = level.follow;
        connect(choice, &QuorelModuleSkeleton::CChoiceValue::Picked, this, [this, follow] { (this->*follow)(0); });
        connect(choice, &QuorelModuleSkeleton::CChoiceValue::PutBack, this, [this, follow] {
            // The levels refilled as the element held them: its own
            // coefficient and sum, which the refill worked out anew on the
            // way, are its own again.
            const CKmsElementData restored = m_Element;
            (this->*follow)(0);
            // If some level still differs from what the element was shown with, the coefficient
            // just worked out for the new combination stands.
            if (!StoredChoice())
                return;
            m_Element.KMSElement = restored.KMSElement;
            m_Element.KMSSumResult = restored.KMSSumResult;
            // Run once more to write the restored numbers to the boxes, and to multiply anew if
            // the count has changed in the meantime.
            Coefficient();
        });
    }
    // The count is a view of its field's value: a whole number within the
    // range the project reader reads it with, refused where it is typed;
    // typed back, the element's own sum comes back with it.
    QuorelModuleSkeleton::CFieldValue* count = m_values["QuantityHomogeneousElement"];
    count->Bind(m_pUi->lineEdit);
    count->AddDependent([this] {
        const double sum = m_Element.KMSSumResult;
        return std::function<void()>([this, sum] { m_Element.KMSSumResult = sum; });
    });
    connect(count, &QuorelModuleSkeleton::CFieldValue::Committed, this, &CKmsDialog::OnCountCommitted);
}

// Lists the levels that depend on the given one, in the order the group fills them. For heating
// devices, SubTypeDevice gives Type_Number and DiameterPass, and Type_Number gives DiameterPass
// alone. For single-pipe risers SubTypeDevice is not part of the chain, so it gives an empty list.
std::vector<QString CKmsElementData::*> CKmsDialog::LevelsAfter(const QString& group,
                                                                QString CKmsElementData::*level)
{
    // The order in which a group's levels follow each other.
    using Levels = std::vector<QString CKmsElementData::*>;
    // This order has to match the way the OnCbnSelchange handlers call each other. Groups not
    // named here, fittings and nodes among them, use the last order.
    const Levels order = group == KmsGroups::HeatingDevices()
                             ? Levels{&CKmsElementData::SubTypeDevice, &CKmsElementData::Type_Number,
                                      &CKmsElementData::DiameterPass}
                         : group == KmsGroups::SinglePipeRisers()
                             ? Levels{&CKmsElementData::Type_Number, &CKmsElementData::DiameterPass}
                             : Levels{&CKmsElementData::SubTypeDevice, &CKmsElementData::DiameterPass,
                                      &CKmsElementData::Type_Number};
    // TypeDevice stands above every order and is not in the list itself, so it is answered before
    // the search.
    if (level == &CKmsElementData::TypeDevice)
        return order;
    const auto found = std::find(order.begin(), order.end(), level);
    return found == order.end() ? Levels() : Levels(found + 1, order.end());
}

QuorelModuleSkeleton::CChoiceValue* CKmsDialog::Level(const char* key)
{
    return m_values.Choice(key);
}

const QuorelModuleSkeleton::CChoiceValue* CKmsDialog::Level(const char* key) const
{
    // The cast lets const methods such as StoredChoice reach the choice; the pointer to const
    // returned here lets them read it only.
    return const_cast<CKmsDialog*>(this)->m_values.Choice(key);
}

CKmsDialog::~CKmsDialog() = default;

// May return null. The handlers then find no category and stop early, and SetKmsElement offers an
// empty list of types.
const CKmsDatabase* CKmsDialog::Database() const
{
    return m_pModule ? m_pModule->GetKmsDatabase() : nullptr;
}

// Refills one list and picks its value, but leaves m_Element alone: the caller has to run the
// level's handler next, which copies the value over and fills the levels below.
template <class Records, class NameOf>
void CKmsDialog::FillCombo(const char* key, const Records& records, NameOf nameOf, const QString& selected)
{
    QStringList names;
    for (const auto& record : records)
        names << nameOf(record);
    // A level takes the name the element holds where its list holds it,
    // else its list's first (a level of another group); while the element
    // opens, a level the database lacks stays the element's, marked.
    QString name = selected;
    // With the names 15, 20 and 25 and 32 selected, an ordinary refill shows 15. While a stored
    // element opens, 32 stays, so that opening it does not change it. An empty list gives an empty
    // name.
    if (!names.contains(name) && !(m_bOpening && m_bStoredOwn && !selected.isEmpty()))
        name = names.isEmpty() ? QString() : names.first();
    QuorelModuleSkeleton::CChoiceValue* level = Level(key);
    level->SetNames(names);
    level->ShowValue(name);
}

// True while the element came with its own coefficient and all four levels still read as they were
// last marked shown. The count is not compared, so changing it alone keeps the stored coefficient.
bool CKmsDialog::StoredChoice() const
{
    if (!m_bStoredOwn)
        return false;
    for (const char* key : {"TypeDevice", "SubTypeDevice", "DiameterPass", "Type_Number"})
        if (Level(key)->Value() != Level(key)->ShownValue())
            return false;
    return true;
}

// Leaves the level without names or value, which also makes UpdateVisibility hide its combo box
// and label.
void CKmsDialog::EmptyCombo(const char* key)
{
    QuorelModuleSkeleton::CChoiceValue* level = Level(key);
    level->SetNames(QStringList());
    level->ShowValue(QString());
}

// Used for the groups whose chain ends at the diameter, so the database offers no list for
// Type_Number. A text the stored element carries there is still shown while it opens; left empty,
// the level would no longer match and Coefficient would drop the element's own coefficient.
void CKmsDialog::ShowUnlistedTypeNumber()
{
    EmptyCombo("Type_Number");
    if (!m_bOpening || !m_bStoredOwn || m_Element.Type_Number.isEmpty())
        return;
    Level("Type_Number")->ShowValue(m_Element.Type_Number);
    m_pUi->m_pTypeNumberLE->setText(tr("Элемент:"));
}

// Gives the element as OK would store it. An untouched choice returns m_Element whole, including
// texts its lists may not be able to show.
CKmsElementData CKmsDialog::AcceptedElement() const
{
    CKmsElementData element = m_Element;
    if (StoredChoice())
        return element;
    // The texts come from the lists, not from m_Element, which can still hold a text of the
    // previous group. After a change from fittings to riser nodes, for example, Type_Number is
    // emptied in its list and so comes out empty here.
    element.TypeDevice = Level("TypeDevice")->Value();
    element.SubTypeDevice = Level("SubTypeDevice")->Value();
    element.DiameterPass = Level("DiameterPass")->Value();
    element.Type_Number = Level("Type_Number")->Value();
    return element;
}

QString CKmsDialog::EditedState() const
{
    return RecordText(AcceptedElement());
}

// Decides which coefficient applies, the element's own or the database's, and shows it with its
// sum. It relies on the levels being filled to the end, so the handlers call it after the last
// list of the chain.
void CKmsDialog::Coefficient()
{
    // Cleared first, so that the early return for a combination not found leaves it false and OK
    // refuses the element.
    m_bCoefficientKnown = false;
    if (StoredChoice())
    {
        // With an own coefficient of 1.5 and a count changed from 2 to 4, the sum becomes 4 * 1.5
        // = 6. At the count it was shown with, the stored sum is used instead of a new product.
        m_bCoefficientKnown = true;
        // The element's own coefficient (brought back with the levels it
        // was shown with); another count multiplies it, the count it was
        // shown with has brought back its own sum.
        if (!m_values["QuantityHomogeneousElement"]->IsShownValue())
            m_Element.KMSSumResult = m_Element.QuantityHomogeneousElement * m_Element.KMSElement;
        m_pUi->lineEdit_2->setText(KmsText(m_Element.KMSElement));
        m_pUi->lineEdit_3->setText(KmsText(m_Element.KMSSumResult));
        return;
    }
    // Written before the lookup, so a failed one leaves both boxes undetermined rather than
    // showing the previous result.
    m_pUi->lineEdit_2->setText(Undetermined());
    m_pUi->lineEdit_3->setText(Undetermined());
    if (!ApplyKmsItem(Database(), m_Element))
        return;
    m_bCoefficientKnown = true;
    m_pUi->lineEdit_2->setText(KmsText(m_Element.KMSElement));
    m_pUi->lineEdit_3->setText(KmsText(m_Element.KMSSumResult));
}

// Shows a level's combo box and label only while its list has items, so each group displays just
// the levels it uses. The handlers run it after refilling the lists, since the item count decides.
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
    // The format is named, so the data is read as BMP without guessing. Empty or unreadable data
    // leaves a null image, and the label then shows no picture.
    image.loadFromData(bmp, "BMP");
    m_pUi->label_27->setPixmap(QPixmap::fromImage(image));
}

void CKmsDialog::SetKmsElement(const CKmsElementData& element)
{
    m_Element = element;
    // An element picked before keeps its texts and coefficient while they
    // stay chosen, whatever the database now gives for them or lacks; a new
    // element (no coefficient yet) takes the database's. The levels and
    // the count are first the element's as given, then as the database
    // lists them.
    m_bStoredOwn = !element.TypeDevice.isEmpty() && element.KMSElement != 0.0;
    // While this is set, FillCombo and ShowUnlistedTypeNumber keep texts the database does not
    // list. It is cleared as soon as the chain has run, so later picks fall back to the first name
    // of a list.
    m_bOpening = true;
    m_values["QuantityHomogeneousElement"]->SetValue(m_Element.QuantityHomogeneousElement);
    Level("TypeDevice")->SetValue(m_Element.TypeDevice);
    Level("SubTypeDevice")->SetValue(m_Element.SubTypeDevice);
    Level("DiameterPass")->SetValue(m_Element.DiameterPass);
    Level("Type_Number")->SetValue(m_Element.Type_Number);
    // Marks the values as given before any list is filled, because the chain below calls
    // StoredChoice, which compares against them.
    m_values.MarkShown();
    const CKmsDatabase* database = Database();
    static const std::vector<CKmsCategory> none;
    FillCombo("TypeDevice", database ? database->GetCategories() : none,
              [](const CKmsCategory& c) { return c.CategoryName; }, m_Element.TypeDevice);
    // Called directly to run the whole chain for the first level, just as a pick by the user
    // would.
    OnCbnSelchangetypeDevice(0);
    m_bOpening = false;
    // Marked a second time, because the refill may have left levels empty or changed them. What
    // the lists show now becomes the state that counts as untouched.
    m_values.MarkShown();
}

// Starts the chain for a new group. The groups map the database's devices, marks and entries to
// different lists: heating devices use SubTypeDevice, Type_Number and DiameterPass; fittings use
// SubTypeDevice, DiameterPass and Type_Number; nodes and system elements take the marks of the
// first device as SubTypeDevice and the entries as DiameterPass; single-pipe risers take those
// marks as Type_Number.
void CKmsDialog::OnCbnSelchangetypeDevice(int nPos)
{
    Q_UNUSED(nPos);
    m_Element.TypeDevice = Level("TypeDevice")->Value();
    m_pUi->lineEdit_2->setText(KmsText(m_Element.KMSElement));
    m_pUi->lineEdit_3->setText(KmsText(m_Element.KMSSumResult));
    m_values["QuantityHomogeneousElement"]->SetValue(m_Element.QuantityHomogeneousElement);
    // Runs before the lists are emptied, so a stored element whose group the database lacks still
    // matches and shows its own coefficient. For such a group the early return below leaves this
    // result in the boxes.
    Coefficient();
    m_pUi->m_pNameSubTypeDeviceLE->clear();
    m_pUi->m_pDiameterPassLE->clear();
    m_pUi->m_pTypeNumberLE->clear();
    // All three are emptied, so a level the new group does not use keeps nothing from the old one
    // and gets hidden.
    EmptyCombo("SubTypeDevice");
    EmptyCombo("Type_Number");
    EmptyCombo("DiameterPass");

    const CKmsDatabase* database = Database();
    const CKmsCategory* category = database ? database->FindCategory(m_Element.TypeDevice) : nullptr;
    // The check for devices also makes the front() calls below valid.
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
        FillCombo("SubTypeDevice", category->devices, deviceName, m_Element.SubTypeDevice);
        OnCbnSelchangeSubtypeDevice(0);
    }
    else if (group == KmsGroups::SinglePipeRisers())
    {
        m_pUi->m_pTypeNumberLE->setText(tr("Число этажей:"));
        FillCombo("Type_Number", category->devices.front().marks, markName, m_Element.Type_Number);
        OnCbnSelchangeComboTypeNumber(0);
        Coefficient();
    }
    else if (group == KmsGroups::RadiatorNodes() || group == KmsGroups::RiserNodes()
             || group == KmsGroups::SystemElements())
    {
        m_pUi->m_pNameSubTypeDeviceLE->setText(group == KmsGroups::RadiatorNodes() ? tr("Вид радиаторного узла:")
                                               : group == KmsGroups::RiserNodes() ? tr("Тип узла:")
                                                                                  : tr("Элементы систем:"));
        FillCombo("SubTypeDevice", category->devices.front().marks, markName, m_Element.SubTypeDevice);
        OnCbnSelchangeSubtypeDevice(0);
    }
    else if (group == KmsGroups::Fittings())
    {
        m_pUi->m_pNameSubTypeDeviceLE->setText(tr("Элемент:"));
        m_pUi->m_pTypeNumberLE->setText(tr("КМС для выбора:"));
        FillCombo("SubTypeDevice", category->devices, deviceName, m_Element.SubTypeDevice);
        OnCbnSelchangeSubtypeDevice(0);
    }
    UpdateVisibility();
}

void CKmsDialog::OnCbnSelchangeSubtypeDevice(int nPos)
{
    Q_UNUSED(nPos);
    m_Element.SubTypeDevice = Level("SubTypeDevice")->Value();
    // Cleared up front, since not every branch below sets a picture and the previous one would
    // otherwise stay.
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
        // The diameters depend on the mark, so the old list goes before Type_Number is refilled;
        // the Type_Number handler fills it again.
        EmptyCombo("DiameterPass");
        FillCombo("Type_Number", device->marks, markName, m_Element.Type_Number);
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
        FillCombo("DiameterPass", mark->entries, boreName, m_Element.DiameterPass);
        OnCbnSelchangeComboDiameterPass(0);
        Coefficient();
        if (group == KmsGroups::RadiatorNodes())
        {
            // Takes the part of the mark before the first dot and compares it whole: "2.5" gives
            // "2" and switches to the plural label, while "12.1" gives "12" and keeps the label
            // set above.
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
        EmptyCombo("Type_Number");
        FillCombo("DiameterPass", device->marks, markName, m_Element.DiameterPass);
        OnCbnSelchangeComboDiameterPass(0);
        // Looked up only now, because the handler just called has put the diameter in use into
        // m_Element.
        if (const CKmsMark* mark = device->FindMark(m_Element.DiameterPass))
            ShowPicture(mark->DevicesHeatingImage);
    }
    else
        return;
    UpdateVisibility();
}

// For fittings the diameter is a middle level and leads on to Type_Number; for the other groups it
// ends the chain, so the coefficient is worked out here.
void CKmsDialog::OnCbnSelchangeComboDiameterPass(int nPos)
{
    Q_UNUSED(nPos);
    m_Element.DiameterPass = Level("DiameterPass")->Value();
    const QString& group = m_Element.TypeDevice;
    if (group == KmsGroups::Fittings())
    {
        const CKmsDatabase* database = Database();
        const CKmsCategory* category = database ? database->FindCategory(group) : nullptr;
        const CKmsDevice* device = category ? category->FindDevice(m_Element.SubTypeDevice) : nullptr;
        const CKmsMark* mark = device ? device->FindMark(m_Element.DiameterPass) : nullptr;
        // Without a mark there are no entries to offer, so Type_Number and the result boxes stay
        // as they are.
        if (!mark)
            return;
        FillCombo("Type_Number", mark->entries, [](const CKmsEntry& e) { return e.DUP; },
                  m_Element.Type_Number);
        // This handler finishes the chain for fittings by calling Coefficient.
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

// A middle level for heating devices and single-pipe risers, where the mark decides which
// diameters are offered, and the last one for fittings, which skip both branches and go straight
// to the coefficient.
void CKmsDialog::OnCbnSelchangeComboTypeNumber(int nPos)
{
    Q_UNUSED(nPos);
    m_Element.Type_Number = Level("Type_Number")->Value();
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
        FillCombo("DiameterPass", mark->entries, boreName, m_Element.DiameterPass);
        OnCbnSelchangeComboDiameterPass(0);
        // The label for Type_Number follows the device's name, compared letter for letter with the
        // text in the database, so a device renamed there would no longer match its label.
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
        FillCombo("DiameterPass", mark->entries, boreName, m_Element.DiameterPass);
        OnCbnSelchangeComboDiameterPass(0);
    }
    UpdateVisibility();
    // Ends the chain for fittings. For the other two groups the diameter handler has already
    // worked out the coefficient, and this repeats it for the same levels.
    Coefficient();
}

// Stores the new count and works out the sum again: from the element's own coefficient while the
// stored choice stands, otherwise through the database.
void CKmsDialog::OnCountCommitted(double count)
{
    m_Element.QuantityHomogeneousElement = int(count);
    // A group the picker does not know has no coefficient: it shows as
    // undetermined rather than the previous element's.
    Coefficient();
}

// Accepts the element in one of two ways: a stored choice passes without a database lookup, while
// any other has to be found there and have a known coefficient. A refusal leaves the dialog open.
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
    // Replaces m_Element before accept(), so texts left over from levels the chosen group does not
    // use are gone from the accepted element.
    m_Element = AcceptedElement();
    accept();
}

} // namespace QuorelHydraulic
