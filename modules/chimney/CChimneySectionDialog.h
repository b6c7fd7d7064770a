#pragma once

#include "RecordDialog.h"
#include "CA_DataTypes.h"
#include "CA_Message.h"
#include "ChoiceValue.h"
#include "FieldValue.h"
#include "ui_CA_CChimneySectionDialog.h"

#include <QDialog>
#include <QSharedPointer>
#include <QStringList>

#include <vector>

namespace QuorelChimneyAerodynamics
{

class CQuorelChimneyAerodynamics;

// One chimney section: its name, projections, shape and size, wall material,
// surrounding temperature and local resistances; every change recalculates
// the section for the flue gas entering it. The page reads m_section after
// the dialog was accepted.
class CChimneySectionDialog : public QuorelModuleSkeleton::CRecordDialog, public Ui_CA_CChimneySectionDialog
{
    Q_OBJECT

public:
    CChimneySectionDialog(CQuorelChimneyAerodynamics* module, const QSharedPointer<CMessage>& messages,
                          QWidget* parent);

    // Loads the dialog before a run: the section, the module's flue-gas data
    // and the cooling of the gas in the sections before this one.
    void SetSectionData(const ChimneySection& section, const FlueGasData& flueGas, double coolingBefore);

    const ChimneySection& Section() const { return m_section; }
    // The height of the chimney's other sections: the vertical projection
    // of this one may not take the chimney beyond the range of its height.
    void SetOtherSectionsHeight(double height);
    // The names of the other sections: OK refuses them and keeps the dialog
    // open with what was typed.
    void SetTakenNames(const QStringList& names) { m_takenNames = names; }

    // A number field of the dialog: its key in the module's field table and
    // the range of its value (the reader's; a range of whole numbers takes
    // a count).
    struct InputField
    {
        QLineEdit* edit;
        QLabel* label;
        const char* key;
        CValueRange range;
    };
    std::vector<InputField> inputFields() const;

    ChimneySection m_section;

public slots:
    void OnOkBtn();
    void OnRecalculateData();

protected:
    // The section as the project file holds it: its name, choices and
    // values follow the dialog as they change.
    QString EditedState() const override;

private:
    // The number of a field as the section holds it.
    double sectionValue(const char* key) const;
    void setSectionValue(const char* key, double value);
    void BlockInputSignals(bool block);
    // The shape buttons and the size fields as the section's shape has them.
    void ShowShape();
    // The user's choice of a shape (0 round, 1 square).
    void OnShapeChosen(int size);
    void ShowResults();
    // OK refused: the message said, the field it names takes the focus.
    void refuse(const QString& message, QWidget* field);

    QSharedPointer<CMessage> m_messages;
    CQuorelChimneyAerodynamics* m_pModule = nullptr;
    // The typed values of the section, views of m_section's.
    QuorelModuleSkeleton::CFieldValues m_values;
    // The section's wall material; the material list is its view.
    QuorelModuleSkeleton::CChoiceValue* m_pMaterial = nullptr;
    FlueGasData m_flueGas;
    double m_coolingBefore = 0.0;
    double m_otherSectionsHeight = 0.0;
    bool m_fuelMessageShown = false;
    QStringList m_takenNames;
};

} // namespace QuorelChimneyAerodynamics
