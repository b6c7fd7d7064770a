#pragma once

#include "ChoiceValue.h"
#include "FieldValue.h"
#include "HL_DataTypes.h"
#include "RecordDialog.h"

#include <QStringList>

#include <functional>

namespace Ui
{
class HL_CConstructionInputDialog;
}

// The name and the one variant parameter of a layered construction. The
// name field and the variant list are views of the construction the dialog
// gives: what is typed or picked is the construction's at once. OK refuses
// a name the check refuses and keeps the dialog open with what was typed. A
// name typed or a variant picked asks before Cancel, Escape or closing
// throws it away.
class CConstructionInputDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    explicit CConstructionInputDialog(QWidget* parent = nullptr);
    ~CConstructionInputDialog() override;

    Ui::HL_CConstructionInputDialog* GetForm() const { return m_pUi; }
    // Says why a name is refused (with a message box) and returns false.
    void SetNameCheck(std::function<bool(const QString&)> check) { m_nameCheck = std::move(check); }

    // Shows the construction: its name, and its variant (the index of the
    // parameter) among variants (walls, floors; none for others).
    void SetConstruction(const QuorelHeatLoss::CConstructionData& construction, const QStringList& variants);
    // Shows a ceiling construction: its name and its kind among kinds,
    // whose coefficients the kind chosen gives it.
    void SetConstruction(const QuorelHeatLoss::CConstructionData& construction,
                         const QuorelHeatLoss::TCeilingKinds& kinds);
    // The construction as it would be accepted now.
    const QuorelHeatLoss::CConstructionData& GetConstruction() const { return m_construction; }

public slots:
    void OnBnClickedBtnOk();
    void OnBnClickedBtnCancel();

protected:
    // The construction: the name field and the variant list write it.
    QString EditedState() const override;

private:
    Ui::HL_CConstructionInputDialog* m_pUi = nullptr;
    std::function<bool(const QString&)> m_nameCheck;
    QuorelHeatLoss::CConstructionData m_construction;
    QuorelHeatLoss::TCeilingKinds m_kinds;
    QStringList m_variants;
    // The list is the view of the construction's variant or, for a
    // ceiling, of its kind (whose coefficients follow it; the kind shown
    // picked again brings back the construction's own).
    QuorelModuleSkeleton::CFieldValues m_values;
    QuorelModuleSkeleton::CChoiceValue* m_pVariant = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pKind = nullptr;
};
