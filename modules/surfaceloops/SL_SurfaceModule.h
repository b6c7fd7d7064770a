#pragma once

#include "CalculationModule.h"
#include "MessageParent.h"
#include "ProjectElementWriter.h"
#include "SL_LoopSettings.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QMessageBox>
#include <QPointer>
#include <QSharedPointer>

class CCommonDatabaseSet;

namespace QuorelSurfaceLoops
{

// The texts a surface-heating module object differs by (translated when
// used, in the context of the module's identity texts).
struct CSurfaceModuleTexts
{
    const char* roomsCaption; // page 1
    const char* loopsCaption; // page 2
    const char* heatTitle;    // report section 1 and the drawing stamp
};

// The coolants a module element stores (the loops' one and a room's) that
// the coolant database lacks: kept as stored, and said once as the project
// opens, each with its value, element and attribute. Empty when every
// stored coolant is listed.
QString UnknownCoolantsNotice(CCommonDatabaseSet* databases, const QDomElement& moduleElement);

// The identity of a surface-heating module: group "Отопление", subgroup
// "Системы встроенного обогрева", version 3.0.0, with its type, element,
// description and name (translated here).
QuorelModuleSkeleton::CModuleIdentity SurfaceIdentity(QuorelInterfaces::ModuleType moduleType, const QString& elementName,
                                                      const char* description, const char* name);

// The module object of the underfloor and wall heating plug-ins: the rooms
// page (step 1, whose heat report is section 1) and the loops page (step 2,
// the hydraulic report, section 2), the module's rooms and loop settings,
// and its element: the loop settings, then one "Room" element a room.
//
// TModule, the plug-in's class, derives from it and gives the room records'
// element through
//   static void WriteRoom(QuorelAuxiliary::CProjectElementWriter&, const TRooms::value_type&); // the children
//                                                          // of the "Room" element the writer has open
//   static bool ReadRoom(const QDomElement& roomElement, TRooms& rooms); // false: malformed
// The pages are built as TRoomsPage(TModule*, messages) and
// TLoopsPage(TModule*, messages).
template <class TModule, class TMessage, class TRoomsPage, class TLoopsPage, class TRooms>
class CSurfaceModule : public QuorelModuleSkeleton::CCalculationModule
{
public:
    // IQuorelAddonModule
    void Notify(int code) override { Q_UNUSED(code); }

    // IReportData
    void WriteReportSection(int section) override
    {
        if (!PagesExist())
            return;
        if (section == 1)
            m_pTab1->WriteHeatReport(m_pReportManager);
        else if (section == 2)
            m_pTab2->WriteHydraulicReport(m_pReportManager);
    }

    const QString& GetSectionTitle(int section) override
    {
        if (section == 1)
            m_sectionTitle = Tr(m_texts.heatTitle);
        else if (section == 2)
            m_sectionTitle = Tr("Гидравлический расчёт");
        else
            m_sectionTitle.clear();
        return m_sectionTitle;
    }

    const QString& GetSectionNote(int section) override
    {
        Q_UNUSED(section);
        return m_emptyText;
    }

    const QString& GetStampText() override
    {
        m_stampText = Tr(m_texts.heatTitle);
        return m_stampText;
    }

    TRooms& GetRooms() { return m_rooms; }
    // Coolant and temperature difference of the loops page.
    CLoopSettings& GetLoopSettings() { return m_loopSettings; }
    const QSharedPointer<TMessage>& GetMessage() const { return m_pMessage; }
    TRoomsPage* GetTab1() const { return m_pTab1; }
    TLoopsPage* GetTab2() const { return m_pTab2; }

protected:
    CSurfaceModule(QWidget* parent, const QuorelModuleSkeleton::CModuleIdentity& identity,
                   const CSurfaceModuleTexts& texts)
        : CCalculationModule(parent, identity, QSharedPointer<QuorelInterfaces::CMessageTable>()),
          m_pMessage(QSharedPointer<TMessage>::create()), m_texts(texts)
    {
        m_pMessageTable = m_pMessage;
        // The pages say every change the user makes (DataChanged), so the
        // title's mark needs no comparison of the element.
        FollowChanges();
    }

    ~CSurfaceModule() override { ReleaseReportManager(); }

    static QString Tr(const char* text) { return QCoreApplication::translate("QApplication", text); }

    void CreatePages() override
    {
        m_pTab1 = new TRoomsPage(static_cast<TModule*>(this), m_pMessage);
        m_pTab2 = new TLoopsPage(static_cast<TModule*>(this), m_pMessage);
        AddPage(m_pTab1, Tr(m_texts.roomsCaption));
        AddPage(m_pTab2, Tr(m_texts.loopsCaption));
    }

    void ResetModuleData() override
    {
        m_rooms.clear();
        m_loopSettings = CLoopSettings();
        if (!PagesExist())
            return;
        m_pTab1->ResetPage();
        m_pTab2->ResetPage();
    }

    // The element is written as text, straight into the save (or the digest
    // of the "modified" comparison), without a document.
    void WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output) override
    {
        QuorelAuxiliary::CProjectElementWriter writer(&output);
        writer.StartElement(GetElementName());
        WriteModuleChildren(writer);
        writer.EndElement();
    }

    void WriteModuleData(QDomDocument& document, QDomElement& element) override
    {
        Q_UNUSED(document);
        QuorelAuxiliary::AppendWrittenElement(
            element, [this](QuorelAuxiliary::CProjectElementWriter& writer) { WriteModuleChildren(writer); });
    }

    void ReadModuleData(const QDomElement& element) override
    {
        bool ok = ReadLoopSettings(element, m_loopSettings);
        for (QDomElement roomElement = element.firstChildElement(QStringLiteral("Room")); !roomElement.isNull();
             roomElement = roomElement.nextSiblingElement(QStringLiteral("Room")))
            ok = TModule::ReadRoom(roomElement, m_rooms) && ok;
        if (!ok)
            MarkElementMalformed();
        const QString unknown = UnknownCoolantsNotice(GetDatabases(), element);
        if (!unknown.isEmpty())
            QMessageBox::warning(QuorelAuxiliary::MessageParent(), m_pMessage->GetTitle(), unknown, QMessageBox::Ok);
    }

    void RefreshPages() override
    {
        m_pTab1->OnActivated(1);
        m_pTab2->OnActivated(1);
    }

private:
    void WriteModuleChildren(QuorelAuxiliary::CProjectElementWriter& writer) const
    {
        WriteLoopSettings(writer, m_loopSettings);
        for (const auto& room : m_rooms)
        {
            writer.StartElement(QStringLiteral("Room"));
            TModule::WriteRoom(writer, room);
            writer.EndElement();
        }
    }

    QSharedPointer<TMessage> m_pMessage;
    QPointer<TRoomsPage> m_pTab1;
    QPointer<TLoopsPage> m_pTab2;
    TRooms m_rooms;
    CLoopSettings m_loopSettings;
    CSurfaceModuleTexts m_texts;
    QString m_emptyText;
    QString m_sectionTitle;
    QString m_stampText;
};

} // namespace QuorelSurfaceLoops
