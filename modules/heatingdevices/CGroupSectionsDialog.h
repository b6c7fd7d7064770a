#pragma once

#include "FieldValue.h"
#include "RecordDialog.h"
#include "HD_DataTypes.h"
#include "HD_Message.h"

#include <QDialog>
#include <QSharedPointer>

#include <memory>

class Ui_CGroupSectionsDialog;

namespace QuorelHeatingDevices
{

class CQuorelHeatingDevices;
class CSectionHeatingDialog;

// A coolant temperature typed directly or taken from the end of a list of
// insulated pipe sections (branch start, or a device's inlet).
class CGroupSectionsDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CGroupSectionsDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages, QWidget* parent);
    ~CGroupSectionsDialog() override;

    void SetData(const std::vector<CSectionData>& sections, double temperature);
    const std::vector<CSectionData>& GetData(double& temperature) const;
    Ui_CGroupSectionsDialog* Form() const { return m_pUi.get(); }
    // Built when first used.
    CSectionHeatingDialog* SectionDialog();

public slots:
    void slotOkClicked();
    void slotClickedBtnSectionAdd();
    void slotClickedBtnSectionDel();
    void slotClickedBtnSectionMod();
    // A typed temperature was taken: the sections it replaces go, after
    // the user's yes (no: the field is empty again).
    void slotT1VetChanged(double value);

protected:
    // What GetData would give now, as the project file holds it, and the
    // choice of the temperature's source: the list and the temperature
    // follow every change at once.
    QString EditedState() const override;

private:
    void AddTableRow(const CSectionData& section);
    void UpdateTableRow(int row, const CSectionData& section);
    void UpdateCalcTemp();
    void RebuildTable();
    CSectionData MakeNewSection() const;
    int FindSection(int id) const;
    // The numbers of the sections but the one at index except.
    QList<int> SectionIds(int except) const;

    std::unique_ptr<Ui_CGroupSectionsDialog> m_pUi;
    CQuorelHeatingDevices* m_pModule;
    QSharedPointer<CMessage> m_pMessages;
    CSectionHeatingDialog* m_pSectionDialog = nullptr;
    std::vector<CSectionData> m_sections;
    // The temperature after the last section, as calculated (the field
    // shows it rounded).
    double m_calculatedTemperature = 0.0;
    // The temperature is calculated from the sections (the choice the two
    // radio buttons show), not typed.
    bool m_fromSections = false;
    QuorelModuleSkeleton::CFieldValues m_values;
    // The typed temperature (of m_values).
    QuorelModuleSkeleton::CFieldValue* m_pTyped = nullptr;
};

} // namespace QuorelHeatingDevices
