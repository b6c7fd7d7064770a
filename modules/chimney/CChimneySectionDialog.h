#pragma once

#include "CA_DataTypes.h"
#include "CA_Message.h"
#include "ui_CA_CChimneySectionDialog.h"

#include <QDialog>
#include <QSharedPointer>

namespace QuorelChimneyAerodynamics
{

class CQuorelChimneyAerodynamics;

// One chimney section: its name, projections, shape and size, wall material,
// surrounding temperature and local resistances; every change recalculates
// the section for the flue gas entering it. The page reads m_section after
// the dialog was accepted.
class CChimneySectionDialog : public QDialog, public Ui_CA_CChimneySectionDialog
{
    Q_OBJECT

public:
    CChimneySectionDialog(CQuorelChimneyAerodynamics* module, const QSharedPointer<CMessage>& messages,
                          QWidget* parent);

    // Loads the dialog before a run: the section, the module's flue-gas data
    // and the cooling of the gas in the sections before this one.
    void SetSectionData(const ChimneySection& section, const FlueGasData& flueGas, double coolingBefore);

    const ChimneySection& Section() const { return m_section; }

    ChimneySection m_section;

public slots:
    void OnOkBtn();
    void OnRecalculateData();

private:
    void BlockInputSignals(bool block);
    void FillMaterialCombo();
    void ShowResults();
    // The first input whose text is neither empty nor a number, or null.
    QLineEdit* FirstUnreadableInput(QString* caption) const;

    QSharedPointer<CMessage> m_messages;
    CQuorelChimneyAerodynamics* m_pModule = nullptr;
    FlueGasData m_flueGas;
    double m_coolingBefore = 0.0;
    bool m_fuelMessageShown = false;
};

} // namespace QuorelChimneyAerodynamics
