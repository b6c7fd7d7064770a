#pragma once

// What the heat-loss element dialogs are tested on: a small project's
// building types, modes, constructions, an opening catalogue and the
// building values the dialogs read, filled into a module laid out by the
// module fixture (ModuleTest.h).

#include "FieldKeys.h"
#include "CQuorelHeatLoss.h"
#include "FieldValue.h"
#include "ModalAnswerer.h"
#include "ProjectData.h"

#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

namespace HeatLossDialogFixture
{

using namespace QuorelHeatLoss;

inline QuorelInterfaces::BuildingType Type(int id, const QString& name)
{
    QuorelInterfaces::BuildingType type;
    type.Id = id;
    type.Name = name;
    type.Air = 1.0;
    type.Vent = 0.5;
    return type;
}

inline const QString& Residential()
{
    static const QString name = QStringLiteral("Жилое многоквартирное");
    return name;
}
inline const QString& Public()
{
    static const QString name = QStringLiteral("Общественное, АБК");
    return name;
}
inline const QString& Production()
{
    static const QString name = QStringLiteral("Произв. с сухим и нормальным режимом");
    return name;
}

// Mode 1 (residential, 20 °C, 55 %): required resistances give round
// coefficients: walls 0.5 (k 2), windows 0.5 (k 2), coverings 2 (k 0.5),
// loft 2.5 (k 0.4), passage 4 (k 0.25).
inline CModeData ResidentialMode()
{
    CModeData mode(1);
    mode.TempInside = 20.0;
    mode.Humidity = 55.0;
    mode.Norms.BuildingType = Residential();
    mode.Norms.Walls = 0.5;
    mode.Norms.Windows = 0.5;
    mode.Norms.Coatings = 2.0;
    mode.Norms.CoveringLoft = 2.5;
    mode.Norms.CoveringPassage = 4.0;
    mode.Norms.CoveringBasement = 2.0;
    mode.Norms.CoveringBasement1 = 2.0;
    mode.Norms.CoveringBasement2 = 2.0;
    mode.Norms.CoveringBasement3 = 2.0;
    return mode;
}

inline CModeData ProductionMode()
{
    CModeData mode(2);
    mode.TempInside = 16.0;
    mode.Humidity = 50.0;
    mode.Norms.BuildingType = Production();
    mode.Norms.Walls = 0.5;
    return mode;
}

inline CModeData PublicMode()
{
    CModeData mode(3);
    mode.TempInside = 18.0;
    mode.Humidity = 50.0;
    mode.Norms.BuildingType = Public();
    mode.Norms.Walls = 0.5;
    return mode;
}

inline CConstructionData Construction(const QString& name, std::vector<double> k, double kn = 1.0)
{
    CConstructionData construction(name);
    construction.KHeatTransmission = k;
    for (double value : k)
        construction.ThermalResistanceReduced.push_back(value > 0.0 ? 1.0 / value : 0.0);
    construction.ConstructionKn = kn;
    return construction;
}

inline CEmbrasureTypeValues OpeningType(double kHeatTransfer)
{
    CEmbrasureTypeValues values;
    values.EmbrasureTypeK1 = 6.0;
    values.EmbrasureTypeK2 = 5.0;
    values.EmbrasureTypeK3 = 4.0;
    values.EmbrasureTypeKHeatTransfer = kHeatTransfer;
    return values;
}

inline const QString& WindowsGroup()
{
    static const QString name = QStringLiteral("ОКНА И БАЛКОННЫЕ ДВЕРИ");
    return name;
}
inline const QString& ByNorms()
{
    static const QString name = QStringLiteral("По нормам: : ");
    return name;
}
inline const QString& PvcWindow()
{
    static const QString name = QStringLiteral("Окно: ПВХ: двойное");
    return name;
}

// Fills the module: the walls "Стена 1" (K 2), the ground floor "Пол 1"
// (K 0.5, 0.25, 0.125, 0.0625), the ceilings "Перекрытие 1" (K 0.5, n 0.9)
// and "Перекрытие 2" (four values: a wrong kind), the catalogue and street
// temperature -26 °C without infiltration.
inline void FillModule(CQuorelHeatLoss& module)
{
    module.GetModes().Modes = {ResidentialMode(), ProductionMode(), PublicMode()};
    CTab3Data& tab3 = module.GetTab3Data();
    tab3.CalculatedTempStreet = -26.0;
    tab3.Infiltration = 0;
    module.m_wallConstructions = {Construction(QStringLiteral("Стена 1"), {2.0})};
    module.m_floorConstructions = {Construction(QStringLiteral("Пол 1"), {0.5, 0.25, 0.125, 0.0625})};
    module.m_ceilingConstructions = {Construction(QStringLiteral("Перекрытие 1"), {0.5}, 0.9),
                                     Construction(QStringLiteral("Перекрытие 2"), {1, 1, 1, 1}, 1.0)};
    module.m_embrasureTypes.clear();
    module.m_embrasureTypes[WindowsGroup()][ByNorms()] = OpeningType(0.0);
    module.m_embrasureTypes[WindowsGroup()][PvcWindow()] = OpeningType(3.0);
    module.m_embrasureTypes[QStringLiteral("ДВЕРЬ")][ByNorms()] = OpeningType(0.0);
    module.m_embrasureTypes[QStringLiteral("ФОНАРИ")][ByNorms()] = OpeningType(0.0);
    module.m_embrasureTypes[QStringLiteral("ФОНАРИ")][QStringLiteral("Фонарь: сталь: двойное")] = OpeningType(2.5);
    module.m_embrasureTypes[QStringLiteral("ОТКРЫТЫЙ ПРОЕМ")][QStringLiteral("Проём: без заполнения: нет")] =
        OpeningType(1.0);
}

template <class T>
T* Child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

inline QLineEdit* Edit(QObject* parent, const char* name)
{
    return Child<QLineEdit>(parent, name);
}

// Types `text` over the whole field by key events and ends the edit with
// Tab; where Tab moves no focus (a dialog not shown, a window the platform
// did not activate) the edit ends as leaving the field does.
inline void KeyIn(QLineEdit* edit, const QString& text)
{
    if (edit->window()->isVisible())
        edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete); // emptied
    else
        QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    const QuorelModuleSkeleton::CFieldValue* value = QuorelModuleSkeleton::FieldValueOf(edit);
    if (value ? value->IsEditing() : edit->hasFocus() || !edit->isVisible())
        QuorelTest::LeaveField(edit);
}

// The texts of the message boxes answered so far, oldest first (the
// dialogs answered have no text).
inline QStringList BoxTexts()
{
    return QuorelTest::AnsweredTexts().filter(QRegularExpression(QStringLiteral("\\S")));
}

// Closes a dialog the test opened (cancelled, without a question) when the
// scope that drives it ends, so that no modal loop is left open.
struct CDialogCloser
{
    QDialog* dialog;
    ~CDialogCloser()
    {
        if (dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    }
};

inline QStringList Items(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace HeatLossDialogFixture
