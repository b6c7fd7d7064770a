#pragma once

// Driving the hydraulic page and dialogs headless: a local-resistance
// database with the element groups the picker knows, and helpers that fill
// the dialogs' boxes and choose items as a user would.

#include "FieldKeys.h"
#include "CKmsDialog.h"
#include "CSectionDialog.h"
#include "CommonDatabaseSet.h"
#include "HD_Calculation.h"
#include "KmsDatabase.h"
#include "ModalAnswerer.h"
#include "ui_HD_CKmsDialog.h"
#include "ui_HD_CSectionDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace HydraulicDialogSupport
{

// Categories, devices, marks and bores with round coefficients.
inline void FillKmsDatabase(CCommonDatabaseSet& holder)
{
    using namespace QuorelKmsDatabase;
    std::vector<CKmsCategory>& categories = holder.GetKmsDatabase()->GetCategories();
    categories.clear();

    CKmsCategory devices(QStringLiteral("Приборы отопительные"));
    CKmsDevice convector(QStringLiteral("Конвекторы"));
    CKmsMark ksk(QStringLiteral("КСК-20"), QByteArray());
    ksk.AddEntry(CKmsEntry(QStringLiteral("15"), 3.5, QByteArray(), QString()));
    ksk.AddEntry(CKmsEntry(QStringLiteral("20"), 2.0, QByteArray(), QString()));
    convector.AddMark(ksk);
    convector.AddMark(CKmsMark(QStringLiteral("Без проходов"), QByteArray())); // a mark without bores
    CKmsDevice castIron(QStringLiteral("Чугунные радиаторы"));
    CKmsMark ten(QStringLiteral("10"), QByteArray());
    ten.AddEntry(CKmsEntry(QStringLiteral("15"), 1.3, QByteArray(), QString()));
    castIron.AddMark(ten);
    devices.AddDevice(convector);
    devices.AddDevice(castIron);

    CKmsCategory nodes(QStringLiteral("Узлы радиаторные"));
    CKmsDevice nodeDevice(QStringLiteral("Узлы"));
    CKmsMark two(QStringLiteral("2.Обвязка"), QByteArray());
    two.AddEntry(CKmsEntry(QStringLiteral("15"), 2.5, QByteArray(), QString()));
    CKmsMark twelve(QStringLiteral("12.Узел"), QByteArray());
    twelve.AddEntry(CKmsEntry(QStringLiteral("20"), 4.0, QByteArray(), QString()));
    nodeDevice.AddMark(two);
    nodeDevice.AddMark(twelve);
    nodes.AddDevice(nodeDevice);

    CKmsCategory fittings(QStringLiteral("Фитинги Quorel для металлопластика"));
    CKmsDevice tee(QStringLiteral("Тройник"));
    CKmsMark sixteen(QStringLiteral("16"), QByteArray());
    sixteen.AddEntry(CKmsEntry(QStringLiteral("проход"), 1.2, QByteArray(), QString()));
    sixteen.AddEntry(CKmsEntry(QStringLiteral("ответвление"), 1.5, QByteArray(), QString()));
    tee.AddMark(sixteen);
    fittings.AddDevice(tee);

    CKmsCategory risers(QStringLiteral("Стояки однотрубные отопительные"));
    CKmsDevice riser(QStringLiteral("Стояк"));
    CKmsMark five(QStringLiteral("5"), QByteArray());
    five.AddEntry(CKmsEntry(QStringLiteral("20"), 10.0, QByteArray(), QString()));
    riser.AddMark(five);
    risers.AddDevice(riser);

    categories = {devices, nodes, fittings, risers, CKmsCategory(QStringLiteral("Арматура"))};
}

inline void Choose(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

// Picks an element in the picker: group, then the levels in the order the
// picker fills them, then the count; OK.
inline void PickElement(QuorelHydraulic::CKmsDialog* picker, const QString& group, const QString& second,
                        const QString& third, const QString& fourth, const QString& count)
{
    Ui::HD_CKmsDialog* form = picker->Form();
    Choose(form->m_pTypeDeviceCmb, group);
    // The levels fill each other in an order that depends on the group; a
    // chosen text is kept when a level is refilled, so choosing each level
    // once more settles them all.
    for (int pass = 0; pass < 2; ++pass)
        for (auto level : {std::make_pair(form->m_pSubTypeDeviceCmb, second),
                           std::make_pair(form->m_pDiameterPassCmb, third),
                           std::make_pair(form->m_pTypeNumberCmb, fourth)})
            if (!level.second.isEmpty() && level.first->findText(level.second) >= 0)
                level.first->setCurrentIndex(level.first->findText(level.second));
    form->lineEdit->setText(count);
    form->m_pOkBtn->click();
}

// Answers the next picker with that element.
inline void AnswerPicker(const QString& group, const QString& second, const QString& third, const QString& fourth,
                         const QString& count)
{
    QuorelTest::AnswerNextDialogOf<QuorelHydraulic::CKmsDialog>([=](QuorelHydraulic::CKmsDialog* picker) {
        PickElement(picker, group, second, third, fourth, count);
    });
}

// Types a text into a number box and ends the edit as leaving the box does:
// the box's value takes it or refuses it.
inline void Enter(QLineEdit* box, const QString& text)
{
    box->setText(text);
    QuorelTest::LeaveField(box);
}

// What a user types into a section.
struct CSectionInput
{
    QString name;
    QString material;
    QString mode;
    QString roughness; // typed only in mode "Другой"
    QString diameter;
    QString length;
    QString rise;
    QString temperature;
    QString volume;   // typed when not empty
    QString mass;     // typed when not empty
    QString heatFlow; // checks the heat-flow group when not empty
    QString deltaT;
};

inline void TypeSection(QuorelHydraulic::CSectionDialog* dialog, const CSectionInput& in)
{
    Ui::HD_CSectionDialog* form = dialog->Form();
    if (!in.name.isEmpty())
        form->lineEdit_1->setText(in.name);
    Choose(form->m_pPipeMaterialCmb, in.material);
    Choose(form->m_pPipeUndulationCmb, in.mode);
    if (!in.roughness.isEmpty())
        Enter(form->lineEdit_0, in.roughness);
    Enter(form->lineEdit_2, in.diameter);
    Enter(form->lineEdit_3, in.length);
    Enter(form->lineEdit_4, in.rise);
    Enter(form->lineEdit_5, in.temperature);
    if (!in.volume.isEmpty())
        Enter(form->lineEdit_7, in.volume);
    if (!in.mass.isEmpty())
        Enter(form->lineEdit_8, in.mass);
    if (!in.heatFlow.isEmpty())
    {
        form->groupBox_6->setChecked(true);
        Enter(form->lineEdit_14, in.heatFlow);
        Enter(form->lineEdit_15, in.deltaT);
    }
}

} // namespace HydraulicDialogSupport
