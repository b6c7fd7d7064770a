#pragma once

#include "ChoiceValue.h"
#include "FieldValue.h"
#include "RecordDialog.h"
#include "HD_DataTypes.h"

#include <QDialog>
#include <QScopedPointer>

#include <vector>

class QComboBox;

namespace Ui
{
class HD_CKmsDialog;
}

namespace QuorelKmsDatabase
{
class CKmsDatabase;
}

namespace QuorelHydraulic
{

class CQuorelHydraulic;
class CMessage;

// Picks one local-resistance element from the database levels (category,
// device, mark, bore) and the number of like elements.
class CKmsDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CKmsDialog(CQuorelHydraulic* module, CMessage* messages, QWidget* parent = nullptr);
    ~CKmsDialog() override;

    // Loads an element: the combos are rebuilt from the database.
    void SetKmsElement(const CKmsElementData& element);
    // The element as picked (after Accepted).
    const CKmsElementData& GetKmsElement() const { return m_Element; }

    Ui::HD_CKmsDialog* Form() const { return m_pUi.data(); }

public slots:
    // The count of like elements was typed: the sum follows it.
    void OnCountCommitted(double count);
    void OnBnClickedBtnOK();
    void OnCbnSelchangetypeDevice(int nPos);
    void OnCbnSelchangeSubtypeDevice(int nPos);
    void OnCbnSelchangeComboDiameterPass(int nPos);
    void OnCbnSelchangeComboTypeNumber(int nPos);

protected:
    // The element as OK would give it now (AcceptedElement), as the project
    // file holds it.
    QString EditedState() const override;

private:
    // The element as it would be accepted now: its own texts while they stay
    // chosen, otherwise the names of the levels picked (a level that lists
    // nothing gives none).
    CKmsElementData AcceptedElement() const;
    const QuorelKmsDatabase::CKmsDatabase* Database() const;
    // A level of the element (its choice, by the key of the field table).
    QuorelModuleSkeleton::CChoiceValue* Level(const char* key);
    const QuorelModuleSkeleton::CChoiceValue* Level(const char* key) const;
    // The levels that follow a level in a group (all, after its group).
    static std::vector<QString CKmsElementData::*> LevelsAfter(const QString& group,
                                                               QString CKmsElementData::*level);
    template <class Records, class NameOf>
    void FillCombo(const char* key, const Records& records, NameOf nameOf, const QString& selected);
    void EmptyCombo(const char* key);
    // While a stored element opens, a text it holds at the last level where
    // its group lists none (a node or system element's Type_Number) is shown
    // there, marked "(нет в базе)", so that nothing it holds goes unseen.
    void ShowUnlistedTypeNumber();
    // The element's levels are those it was shown with, and it holds its
    // own coefficient for them.
    bool StoredChoice() const;
    void Coefficient();
    void UpdateVisibility();
    void ShowPicture(const QByteArray& bmp);

    QScopedPointer<Ui::HD_CKmsDialog> m_pUi;
    CQuorelHydraulic* m_pModule = nullptr;
    CMessage* m_pMessage = nullptr;
    CKmsElementData m_Element;
    // The element came with its own coefficient (it was picked before).
    bool m_bStoredOwn = false;
    // SetKmsElement is filling the levels.
    bool m_bOpening = false;
    // The coefficient of the element picked is known (the database holds
    // it, or it is the element's own).
    bool m_bCoefficientKnown = false;
    // The values the number box is a view of (the module's field table).
    QuorelModuleSkeleton::CFieldValues m_values;
};

} // namespace QuorelHydraulic
