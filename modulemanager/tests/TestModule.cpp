// A small plug-in used by the module manager and main window tests. One
// source serves several libraries; TEST_VARIANT picks the module's identity
// and its faults. The module keeps one text, shown in a line edit on its
// pages; special texts make its project operations fail or throw.

#include "IQuorelAddonModule.h"
#include "IQuorelModuleManager.h"
#include "IReportManager.h"
#include "ProjectFileText.h"
#include "XmlValue.h"

#include <QDialog>
#include <QDomDocument>
#include <QLineEdit>
#include <QThread>
#include <QVBoxLayout>
#include <QVariantList>
#include <QWidget>

#include <stdexcept>

namespace
{

// A build picks one of these identities with TEST_VARIANT, and the module reads it wherever it
// would otherwise need code of its own. The getters report its type and names, CreateLayout obeys
// its flags, and its element name is the XML element that LoadData looks up and SaveData writes.
// All pages edit one text inside the module through a pointer, while load and reset push that text
// back to the pages. A second copy of the text, taken after each reset, load or save, is what
// IsModified compares against.
struct Identity
{
    int type;
    const char* name;
    const char* group;
    const char* subgroup;
    const char* element;
    // CreateLayout returns false on each call and builds no page.
    bool failLayout;
    bool emptyEntry; // the page list holds an empty entry at position 1
};

#if TEST_VARIANT == 1
const Identity Module{2, "Сведения о проекте", "", "", "TestProject", false, false};
#elif TEST_VARIANT == 2
const Identity Module{10, "Тестовый модуль А", "Отопление", "Поверхностное отопление", "TestAlpha", false, false};
#elif TEST_VARIANT == 3
const Identity Module{11, "Тестовый модуль Б", "Отопление", "", "TestBeta", false, false};
#elif TEST_VARIANT == 4
const Identity Module{12, "Тестовый модуль В", "", "", "TestGamma", false, false};
#elif TEST_VARIANT == 5
// Shares type 10 with variant 2 but differs in name and element, so the two clash by type alone.
const Identity Module{10, "Двойник модуля А", "Отопление", "", "TestAlphaTwin", false, false};
#elif TEST_VARIANT == 6
const Identity Module{13, "Модуль без раскладок", "Водоснабжение", "", "TestNoLayout", true, false};
#elif TEST_VARIANT == 7
// The identity of variant 1, except that its layout fails.
const Identity Module{2, "Сведения о проекте", "", "", "TestProject", true, false};
#elif TEST_VARIANT == 12
const Identity Module{14, "Модуль с пустой раскладкой", "Водоснабжение", "", "TestEmptyEntry", false, true};
#elif TEST_VARIANT == 13
// CreateLayout tests for type 15 and throws, so the number here and the one there must change
// together.
const Identity Module{15, "Модуль с исключением", "Водоснабжение", "", "TestThrowing", false, false};
#elif TEST_VARIANT == 8 || TEST_VARIANT == 9 || TEST_VARIANT == 10 || TEST_VARIANT == 11
// These variants still compile CTestModule, which needs an identity, but none of their factories
// creates one. Variant 8 defines no factory at all.
const Identity Module{99, "Без фабрики", "", "", "TestNone", false, false};
#else
#error "unknown TEST_VARIANT"
#endif

// The page doesn't own the text it edits: the pointer leads into the module, which deletes its
// pages in its destructor, before its own members go.
class CTestPage : public QDialog
{
public:
    explicit CTestPage(QWidget* parent, QString* text) : QDialog(parent), m_pText(text)
    {
        m_ebText = new QLineEdit(this);
        m_ebText->setObjectName(QStringLiteral("m_ebText"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_ebText);
        // Typing changes the shared text at once, but another page of the module shows it only
        // after the next Refresh.
        connect(m_ebText, &QLineEdit::textChanged, this, [this](const QString& value) { *m_pText = value; });
        // Results pile up in a dynamic property, in order, so a test can read them from the widget
        // without knowing this class. Closing with 1 and then 0 leaves the list 1, 0.
        connect(this, &QDialog::finished, this, [this](int result) {
            QVariantList activations = property("activations").toList();
            activations << result;
            setProperty("activations", activations);
        });
    }

    void Refresh() { m_ebText->setText(*m_pText); }

    QLineEdit* m_ebText = nullptr;
    QString* m_pText;
};

class CTestModule : public QuorelInterfaces::IQuorelProjectManager
{
public:
    // The strings are converted once and stored because most getters return references, which need
    // an object that outlives the call.
    explicit CTestModule(QWidget* parent)
        : m_pParent(parent), m_name(QString::fromUtf8(Module.name)), m_group(QString::fromUtf8(Module.group)),
          m_subgroup(QString::fromUtf8(Module.subgroup)), m_version(QStringLiteral("1.0")),
          m_description(QStringLiteral("test module"))
    {
    }

    ~CTestModule() override
    {
        // The pages run code of this library: they go with the module.
        for (QuorelInterfaces::Layout* layout : m_layouts)
        {
            if (!layout)
                continue;
            // Deleting a page also takes it off its parent's list of children, so the parent won't
            // delete it again. The parent widget has to outlive the module.
            delete layout->page;
            delete layout;
        }
    }

    void AddRef() override { ++m_refCount; }
    // The count starts at 0, so the first holder must call AddRef before any Release. The object
    // deletes itself and must therefore live on the heap.
    void Release() override
    {
        if (--m_refCount == 0)
            delete this;
    }

    const QString& GetVersion() const override { return m_version; }
    const QString& GetSubgroup() const override { return m_subgroup; }
    const QString& GetGroup() const override { return m_group; }
    const QString& GetDescription() const override { return m_description; }
    const QString& GetName() const override { return m_name; }
    int GetModuleType() const override { return Module.type; }
    QString GetElementName() const override { return QString::fromUtf8(Module.element); }

    bool CreateLayout(QuorelInterfaces::ProjectData* project, CCommonDatabaseSet* holder) override
    {
        // A second call after a success is refused, which keeps the pages from being added twice.
        if (m_created || !holder || Module.failLayout)
            return false;
        if (Module.type == 15)
            throw std::runtime_error("layout exploded");
        if (Module.type != QuorelInterfaces::ModuleProjectSettings && !project)
            return false;
        // Set only once every check has passed, so a refused or throwing call leaves the module
        // without pages and can be repeated.
        m_created = true;
        // With emptyEntry the three entries are page 1, a null and page 3, so every loop over
        // m_layouts has to check for null.
        const int pages = Module.type == QuorelInterfaces::ModuleProjectSettings ? 1 : Module.emptyEntry ? 3 : 2;
        for (int number = 1; number <= pages; ++number)
        {
            if (Module.emptyEntry && number == 2)
            {
                m_layouts.push_back(nullptr);
                continue;
            }
            auto* layout = new QuorelInterfaces::Layout;
            layout->number = number;
            auto* page = new CTestPage(m_pParent, &m_text);
            // Gives names such as "TestAlpha/1" and "TestAlpha/2", by which a page can be found.
            page->setObjectName(QStringLiteral("%1/%2").arg(QString::fromUtf8(Module.element)).arg(number));
            layout->page = page;
            layout->caption = QStringLiteral("%1 %2").arg(m_name).arg(number);
            m_layouts.push_back(layout);
        }
        return true;
    }

    std::vector<QuorelInterfaces::Layout*>* GetLayouts() override { return &m_layouts; }

    void ResetData() override
    {
        // Thrown before anything is cleared, so the text survives. LoadData begins with a reset
        // and throws here too while this text is set.
        if (m_text == QLatin1String("throw-reset"))
            throw std::runtime_error("reset exploded");
        m_text.clear();
        Refresh();
        m_savedText = m_text;
    }

    bool LoadData(QDomDocument* project) override
    {
        // Resetting first means that a null project or a missing element leaves the module empty
        // and unmodified, not holding the previous project's text.
        ResetData();
        if (!project)
            return false;
        const QDomElement element =
            project->documentElement().firstChildElement(QString::fromUtf8(Module.element));
        // A project without this element is not an error.
        if (element.isNull())
            return true;
        m_text = QuorelAuxiliary::ReadValueText(element, QStringLiteral("Text"));
        // A count from 1 to 10 where the element holds one: a refused count
        // is named by the module manager.
        bool wellFormed = true;
        // The number read is dropped; only wellFormed matters.
        QuorelAuxiliary::ReadValueIntInRange(element, QStringLiteral("Count"), QuorelAuxiliary::CValueRange{1, 10},
                                             &wellFormed, 1);
        Refresh();
        // Taken before the failures below, so a load that fails or throws there still leaves its
        // text shown and counted as unmodified.
        m_savedText = m_text;
        if (!wellFormed)
            return false;
        if (m_text == QLatin1String("fail-load"))
            return false;
        if (m_text == QLatin1String("throw-load"))
            throw std::runtime_error("load exploded");
        return true;
    }

    bool SaveData(const QString& path) override
    {
        // Both failures come before the file is touched, and m_savedText keeps its old value, so a
        // modified module stays modified.
        if (m_text == QLatin1String("fail-save"))
            return false;
        if (m_text == QLatin1String("throw-save"))
            throw std::runtime_error("save exploded");
        // A module that takes long to write its element.
        if (m_text == QLatin1String("slow-save"))
            QThread::msleep(700);
        QDomDocument document;
        QDomElement element = document.createElement(QString::fromUtf8(Module.element));
        document.appendChild(element);
        QuorelAuxiliary::WriteValueElement(document, element, QStringLiteral("Text"), m_text);
        if (!QuorelAuxiliary::AppendDocumentToFile(path, document))
            return false;
        // The file the module was given, for the tests of the manager's
        // temporary file.
        for (QuorelInterfaces::Layout* layout : m_layouts)
        {
            if (layout)
                layout->page->setProperty("savedTo", path);
        }
        m_savedText = m_text;
        return true;
    }

    // Modified: a save would write another text than the last reset, load
    // or save.
    bool IsModified() override { return m_text != m_savedText; }

    // Codes are kept on the pages alone, so one sent before CreateLayout leaves no trace.
    void Notify(int code) override
    {
        for (QuorelInterfaces::Layout* layout : m_layouts)
        {
            if (!layout)
                continue;
            QVariantList codes = layout->page->property("notifications").toList();
            codes << code;
            layout->page->setProperty("notifications", codes);
        }
    }

    QuorelInterfaces::ProjectData* GetProjectData() override { return &m_project; }

private:
    void Refresh()
    {
        for (QuorelInterfaces::Layout* layout : m_layouts)
        {
            // The cast holds because CreateLayout stores nothing but CTestPage objects and nulls.
            if (layout)
                static_cast<CTestPage*>(layout->page)->Refresh();
        }
    }

    int m_refCount = 0;
    bool m_created = false;
    QWidget* m_pParent;
    QString m_name;
    QString m_group;
    QString m_subgroup;
    QString m_version;
    QString m_description;
    QString m_text;
    QString m_savedText;
    QuorelInterfaces::ProjectData m_project;
    std::vector<QuorelInterfaces::Layout*> m_layouts;
};

} // namespace

#if TEST_VARIANT == 9
// The factory is found but yields no module.
QUOREL_FACTORY QuorelInterfaces::IQuorelAddonModule* CreateQuorelModule(QWidget*)
{
    return nullptr;
}
#elif TEST_VARIANT == 10
// Exports a factory of another kind under its own name, and no CreateQuorelModule.
QUOREL_FACTORY QuorelInterfaces::IQuorelModuleManager* CreateQuorelModuleManager(QWidget*, CCommonDatabaseSet*)
{
    return nullptr;
}
#elif TEST_VARIANT == 11
QUOREL_FACTORY QuorelInterfaces::IReportManager* CreateReportManager()
{
    return nullptr;
}
#elif TEST_VARIANT != 8
QUOREL_FACTORY QuorelInterfaces::IQuorelAddonModule* CreateQuorelModule(QWidget* parent)
{
    if (!parent)
        return nullptr;
    // Returned with a count of 0; the caller takes hold of it with AddRef.
    return new CTestModule(parent);
}
#endif
