// The calculation-module skeleton with a small module of one page: reference
// counting, CreateLayout checks with the skeleton's messages under the
// module's title, the page record, and the SaveData / LoadData frame.

#include "CalculationModule.h"
#include "FieldRange.h"
#include "FieldSpinBox.h"
#include "ModalAnswerer.h"
#include "ProjectFileText.h"
#include "XmlValue.h"

#include <QDialog>
#include <QDir>
#include <QDomDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace
{

class CTestMessage : public QuorelInterfaces::CMessageTable
{
public:
    CTestMessage()
    {
        Add(0, "Проверочный модуль");
        Add(1, "Своё сообщение");
    }
};

// A table without a title of its own.
class CUntitledMessage : public QuorelInterfaces::CMessageTable
{
public:
    CUntitledMessage() { Add(1, "Своё сообщение"); }
};

const QString kSecondLayout =
    QStringLiteral("Коллекция раскладок уже создана.\nПроизошел повторный вызов CreateLayout!");
const QString kNoLibrary = QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!");

int g_destroyed = 0;

// One page, one stored value whose new-project value is 5, not 0.
class CTestModule : public QuorelModuleSkeleton::CCalculationModule
{
public:
    explicit CTestModule(QWidget* parent,
                         const QSharedPointer<QuorelInterfaces::CMessageTable>& messages =
                             QSharedPointer<CTestMessage>::create())
        : CCalculationModule(parent, Identity(), messages)
    {
    }
    ~CTestModule() override { ++g_destroyed; }

    void ResetModuleData() override { m_value = 5; }
    void Notify(int) override {}
    void WriteReportSection(int) override {}
    const QString& GetSectionTitle(int) override { return m_empty; }
    const QString& GetSectionNote(int) override { return m_empty; }
    const QString& GetStampText() override { return m_empty; }

    int m_value = 5;
    int m_lookups = 0;
    QPointer<QDialog> m_page;

protected:
    void CreatePages() override
    {
        m_page = new QDialog;
        AddPage(m_page, QStringLiteral("Страница"));
    }
    void BuildLookupData() override { ++m_lookups; }
    void WriteModuleData(QDomDocument& document, QDomElement& element) override
    {
        QuorelAuxiliary::WriteValueElement(document, element, QStringLiteral("Value"), m_value);
    }
    void ReadModuleData(const QDomElement& element) override
    {
        bool wellFormed = true;
        m_value = QuorelAuxiliary::ReadValueIntInRange(element, QStringLiteral("Value"), QuorelAuxiliary::AnyValue,
                                                       &wellFormed, 0);
        if (!wellFormed)
            MarkElementMalformed();
    }

private:
    static QuorelModuleSkeleton::CModuleIdentity Identity()
    {
        QuorelModuleSkeleton::CModuleIdentity identity;
        identity.moduleType = 99;
        identity.elementName = QStringLiteral("QuorelTestModule");
        identity.group = QStringLiteral("Группа");
        identity.name = QStringLiteral("Проверка");
        identity.version = QStringLiteral("1.0");
        return identity;
    }
    QString m_empty;
};

// The same module following its changes: a page says each one.
class CFollowingModule : public CTestModule
{
public:
    explicit CFollowingModule(QWidget* parent) : CTestModule(parent) { FollowChanges(); }
    void Set(int value)
    {
        m_value = value;
        DataChanged();
    }
};

CCommonDatabaseSet* Holder()
{
    static int standIn = 0;
    return reinterpret_cast<CCommonDatabaseSet*>(&standIn);
}

} // namespace

class TestModuleSkeleton : public QObject
{
    Q_OBJECT

private:
    QWidget m_parent;
    QuorelInterfaces::ProjectData m_project;

private slots:
    void init() { QuorelTest::ClearAnswers(); }
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QuorelTest::ClearAnswers();
    }

    void referenceCounting()
    {
        g_destroyed = 0;
        auto* module = new CTestModule(&m_parent);
        QCOMPARE(module->GetRefCount(), 0);
        module->AddRef();
        QuorelInterfaces::IReportData* report = module->GetReportData();
        report->AddRef();
        QCOMPARE(module->GetRefCount(), 2);
        report->Release();
        QCOMPARE(g_destroyed, 0);
        static_cast<QuorelInterfaces::IQuorelAddonModule*>(module)->Release();
        QCOMPARE(g_destroyed, 1);
    }

    void layoutChecksSayTheSkeletonsMessages()
    {
        auto* module = new CTestModule(&m_parent);
        module->AddRef();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось получить указатель на внешние данные!"));
        QVERIFY(!module->CreateLayout(nullptr, nullptr));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось получить параметры проекта!"));
        QVERIFY(!module->CreateLayout(nullptr, Holder()));
        QCOMPARE(module->m_lookups, 0);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!")); // no report manager beside the test
        QVERIFY(module->CreateLayout(&m_project, Holder()));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Коллекция раскладок уже создана."));
        QVERIFY(!module->CreateLayout(&m_project, Holder()));
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 (QStringList{QStringLiteral("Не удалось получить указатель на внешние данные!"),
                              QStringLiteral("Не удалось получить параметры проекта!"), kNoLibrary, kSecondLayout}));
        for (const QuorelTest::ShownDialog& shown : QuorelTest::AnsweredDialogs())
            QCOMPARE(shown.title, QStringLiteral("Проверочный модуль"));
        QCOMPARE(module->m_lookups, 1);
        QCOMPARE(module->GetProjectData(), &m_project);
        QCOMPARE(module->GetDatabases(), Holder());
        QCOMPARE(module->GetLayouts()->size(), std::size_t(1));
        const QuorelInterfaces::Layout* layout = module->GetLayouts()->front();
        QCOMPARE(layout->number, 1);
        QCOMPARE(layout->page, module->m_page.data());
        QCOMPARE(layout->caption, QStringLiteral("Страница"));
        QCOMPARE(layout->tabIndex, -1);
        QPointer<QDialog> page = module->m_page;
        module->Release();
        QVERIFY(page.isNull()); // the module deletes its pages
    }

    void saveAndLoadFrame()
    {
        auto* module = new CTestModule(&m_parent);
        module->AddRef();
        QDomDocument document;
        QVERIFY(!module->LoadData(&document)); // before the pages
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!"));
        QVERIFY(module->CreateLayout(&m_project, Holder()));
        QVERIFY(!module->LoadData(nullptr));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.xml"));
        QVERIFY(QuorelAuxiliary::AppendBytesToFile(path, "<root>\n"));
        module->m_value = 17;
        QVERIFY(module->SaveData(path));
        QVERIFY(QuorelAuxiliary::AppendBytesToFile(path, "</root>\n"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(file.readAll())));

        module->m_value = 3;
        QVERIFY(module->LoadData(&document));
        QCOMPARE(module->m_value, 17);

        // A project without the module's element: the new-project value 5, not 0.
        QVERIFY(document.setContent(QStringLiteral("<root><Other/></root>")));
        QVERIFY(module->LoadData(&document));
        QCOMPARE(module->m_value, 5);
        QVERIFY(!module->IsModified());

        // A write that cannot be done is reported and returns false.
        // The box carries the module's title.
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось открыть файл для записи"));
        QVERIFY(!module->SaveData(dir.filePath(QStringLiteral("missing/p.xml"))));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, QStringLiteral("Проверочный модуль"));
        QVERIFY(QUOREL_ANSWERED_DIALOG(0).text.contains(QStringLiteral("missing/p.xml")));
        module->Release();
    }

    // The skeleton's messages, one text each for every module.
    void skeletonMessageTexts_data()
    {
        using QuorelModuleSkeleton::SkeletonMessage;
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("second layout") << int(SkeletonMessage::SecondLayout) << kSecondLayout;
        QTest::newRow("no holder") << int(SkeletonMessage::NoDatabases)
                                   << QStringLiteral("Не удалось получить указатель на внешние данные!");
        QTest::newRow("no project") << int(SkeletonMessage::NoProjectData)
                                    << QStringLiteral("Не удалось получить параметры проекта!");
        QTest::newRow("no library") << int(SkeletonMessage::NoReportLibrary) << kNoLibrary;
        QTest::newRow("not a report manager")
            << int(SkeletonMessage::NotReportManager)
            << QStringLiteral("Модуль \"/x/R.so\" не является подключаемым модулем менеджера отчетов комплекса Quorel.");
        QTest::newRow("no instance") << int(SkeletonMessage::NoReportInstance)
                                     << QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!");
    }

    void skeletonMessageTexts()
    {
        QFETCH(int, message);
        QFETCH(QString, text);
        QCOMPARE(QuorelModuleSkeleton::SkeletonMessageText(static_cast<QuorelModuleSkeleton::SkeletonMessage>(message),
                                                           QStringLiteral("/x/R.so")),
                 text);
    }

    // A message table without a title: the boxes carry the module's name as
    // the tree shows it, never an empty title.
    void untitledBoxesCarryTheModuleName()
    {
        auto* module = new CTestModule(&m_parent, QSharedPointer<CUntitledMessage>::create());
        module->AddRef();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!"));
        QVERIFY(module->CreateLayout(&m_project, Holder()));
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось открыть файл для записи"));
        QTemporaryDir dir;
        QVERIFY(!module->SaveData(dir.filePath(QStringLiteral("missing/p.xml"))));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, QStringLiteral("Проверка"));
        module->Release();
    }

    // Modified means: a save would now write another element than the one
    // last reset, loaded or saved. Setting a value back is no change.
    void modifiedFollowsWhatASaveWouldWrite()
    {
        auto* module = new CTestModule(&m_parent);
        module->AddRef();
        QVERIFY(!module->IsModified()); // no pages yet: nothing to save
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!")); // no report manager beside the test
        QVERIFY(module->CreateLayout(&m_project, Holder()));
        QVERIFY(!module->IsModified());

        module->m_value = 8;
        QVERIFY(module->IsModified());
        module->m_value = 5;
        QVERIFY(!module->IsModified());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.xml"));
        QVERIFY(QuorelAuxiliary::AppendBytesToFile(path, "<root>\n"));
        module->m_value = 9;
        QVERIFY(module->SaveData(path));
        QVERIFY(!module->IsModified());
        QVERIFY(QuorelAuxiliary::AppendBytesToFile(path, "</root>\n"));

        // A failed save leaves the project modified.
        module->m_value = 10;
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось открыть файл для записи"));
        QVERIFY(!module->SaveData(dir.filePath(QStringLiteral("missing/p.xml"))));
        QVERIFY(module->IsModified());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(file.readAll())));
        QVERIFY(module->LoadData(&document));
        QCOMPARE(module->m_value, 9);
        QVERIFY(!module->IsModified());

        module->m_value = 11;
        module->ResetData(); // "Новый"
        QCOMPARE(module->m_value, 5);
        QVERIFY(!module->IsModified());
        module->Release();
    }

    // A module that follows its changes is changed when its record differs
    // from the record as last read or written: a value said changed and
    // then put back leaves no mark, nor does a change to the same value.
    void followedChangesCompareTheRecord()
    {
        auto* module = new CFollowingModule(&m_parent);
        module->AddRef();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, kNoLibrary);
        QVERIFY(module->CreateLayout(&m_project, Holder()));
        QVERIFY(module->FollowsChanges());
        QVERIFY(!module->HasChanges());

        module->Set(8);
        QVERIFY(module->HasChanges());
        module->Set(5);
        QVERIFY(!module->HasChanges());
        module->Set(5);
        QVERIFY(!module->HasChanges());
        module->Set(6);
        QVERIFY(module->HasChanges());
        QVERIFY(module->IsModified());
        module->Set(5);
        QVERIFY(!module->HasChanges());
        QVERIFY(!module->IsModified());
        module->Release();
    }

    void fieldNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("value");
        const int ok = int(QuorelModuleSkeleton::FieldNumber::Ok);
        const int notNumber = int(QuorelModuleSkeleton::FieldNumber::NotNumber);
        const int out = int(QuorelModuleSkeleton::FieldNumber::OutOfRange);
        QTest::newRow("comma") << "12,5" << 0.0 << 1e4 << ok << 12.5;
        QTest::newRow("point") << " 12.5 " << 0.0 << 1e4 << ok << 12.5;
        QTest::newRow("lower bound") << "0" << 0.0 << 1e4 << ok << 0.0;
        QTest::newRow("upper bound") << "10000" << 0.0 << 1e4 << ok << 10000.0;
        QTest::newRow("negative length") << "-5" << 0.0 << 1e4 << out << 7.0;
        QTest::newRow("huge") << "1e308" << 0.0 << 1e4 << out << 7.0;
        QTest::newRow("just above") << "10000,01" << 0.0 << 1e4 << out << 7.0;
        QTest::newRow("nan") << "nan" << -100.0 << 200.0 << notNumber << 7.0;
        QTest::newRow("inf") << "inf" << -100.0 << 200.0 << notNumber << 7.0;
        QTest::newRow("empty") << "" << -100.0 << 200.0 << notNumber << 7.0;
        QTest::newRow("text") << "abc" << -100.0 << 200.0 << notNumber << 7.0;
        QTest::newRow("cold") << "-40" << -100.0 << 200.0 << ok << -40.0;
    }

    void fieldNumbers()
    {
        QFETCH(QString, text);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, status);
        QFETCH(double, value);
        const QuorelAuxiliary::CValueRange range{minimum, maximum};
        double read = 7.0;
        QCOMPARE(int(QuorelModuleSkeleton::ReadNumberInRange(text, range, read)), status);
        QCOMPARE(read, value);
    }

    // A field bound to a range gives the range back; a count is read by
    // the range's rule (a fraction, a text and a number outside refused,
    // the count left alone), and a range's bounds read as a user types them.
    void fieldRangesAndCounts()
    {
        QLineEdit edit;
        bool bound = true;
        QuorelModuleSkeleton::GetFieldRange(&edit, &bound);
        QVERIFY(!bound);
        QuorelModuleSkeleton::SetFieldRange(&edit, QuorelAuxiliary::LengthRange);
        const QuorelAuxiliary::CValueRange range = QuorelModuleSkeleton::GetFieldRange(&edit, &bound);
        QVERIFY(bound);
        QCOMPARE(range.minimum, QuorelAuxiliary::LengthRange.minimum);
        QCOMPARE(range.maximum, QuorelAuxiliary::LengthRange.maximum);

        int count = 3;
        QCOMPARE(int(QuorelModuleSkeleton::ReadIntInRange(QStringLiteral("2.5"), QuorelAuxiliary::CountRange, count)),
                 int(QuorelModuleSkeleton::FieldNumber::NotWhole));
        QCOMPARE(count, 3);
        QCOMPARE(int(QuorelModuleSkeleton::ReadIntInRange(QStringLiteral("x"), QuorelAuxiliary::CountRange, count)),
                 int(QuorelModuleSkeleton::FieldNumber::NotNumber));
        QCOMPARE(int(QuorelModuleSkeleton::ReadIntInRange(QStringLiteral("-1"), QuorelAuxiliary::CountRange, count)),
                 int(QuorelModuleSkeleton::FieldNumber::OutOfRange));
        QCOMPARE(count, 3);
        // A whole number with zero decimals, as a dialog shows a count, is one.
        QCOMPARE(int(QuorelModuleSkeleton::ReadIntInRange(QStringLiteral("2,00"), QuorelAuxiliary::CountRange, count)),
                 int(QuorelModuleSkeleton::FieldNumber::Ok));
        QCOMPARE(count, 2);
        QCOMPARE(QuorelModuleSkeleton::RangeBoundText(-0.5), QStringLiteral("-0,5"));
        QCOMPARE(QuorelModuleSkeleton::RangeBoundText(1e9), QStringLiteral("1000000000"));
    }

    // A number box holds what is typed or refuses it aloud when the edit is
    // finished: a separator in a box of whole numbers, a number past the
    // range, more decimals than the box keeps, a text that is no number and
    // no text at all are said with the guard's message, and the value the box held before
    // the edit stays (never the digits typed on the way, never 25 for 2.5).
    void typedNumberBoxes_data()
    {
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("held");
        QTest::addColumn<QString>("message");
        // Count box 0..100000 holding 7; real box 0.5..10000 with one decimal holding 1.5.
        QTest::newRow("count") << true << "42" << 42.0 << "";
        QTest::newRow("count 2.00") << true << "2.00" << 2.0 << "";
        QTest::newRow("count point") << true << "2.5" << 7.0 << "Значение \"2.5\" не является целым числом!";
        QTest::newRow("count comma") << true << "2,5" << 7.0 << "Значение \"2,5\" не является целым числом!";
        QTest::newRow("count past range") << true << "1000005" << 7.0
                                          << "Значение 1000005 вне допустимых пределов: от 0 до 100000.";
        QTest::newRow("count negative") << true << "-3" << 7.0 << "Значение -3 вне допустимых пределов: от 0 до 100000.";
        QTest::newRow("count letters") << true << "2a5" << 7.0 << "Значение \"2a5\" не является числом!";
        QTest::newRow("real comma") << false << "2,5" << 2.5 << "";
        QTest::newRow("real trailing zero") << false << "1000.20" << 1000.2 << "";
        QTest::newRow("real too precise") << false << "1000.25" << 1.5
                                          << "Значение \"1000.25\" задано слишком точно: после запятой допускается не более 1 знака.";
        QTest::newRow("real past range") << false << "10005" << 1.5
                                         << "Значение 10005 вне допустимых пределов: от 0,5 до 10000.";
        QTest::newRow("real two separators") << false << "1.2.3" << 1.5 << "Значение \"1.2.3\" не является числом!";
        // An emptied box is refused as an emptied field is, never put back
        // without a word.
        QTest::newRow("count emptied") << true << "" << 7.0 << "Значение не задано.";
        QTest::newRow("real emptied") << false << "" << 1.5 << "Значение не задано.";
    }

    void typedNumberBoxes()
    {
        QFETCH(bool, whole);
        QFETCH(QString, typed);
        QFETCH(double, held);
        QFETCH(QString, message);

        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Проверка"));
        auto* count = new QuorelModuleSkeleton::CTypedCountBox(&dialog);
        count->setRange(0, 100000);
        count->setValue(7);
        auto* real = new QuorelModuleSkeleton::CTypedRealBox(&dialog);
        real->setLocale(QLocale::c());
        real->setDecimals(1);
        real->setRange(0.5, 10000.0);
        real->setValue(1.5);
        QAbstractSpinBox* box = whole ? static_cast<QAbstractSpinBox*>(count) : real;
        QVERIFY(box->property(QuorelAuxiliary::TypedNumberBoxProperty()).toBool());
        QList<double> seen;
        connect(count, QOverload<int>::of(&QSpinBox::valueChanged), [&seen](int value) { seen << value; });
        connect(real, QOverload<double>::of(&QDoubleSpinBox::valueChanged), [&seen](double value) { seen << value; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QuorelTest::ClearAnswers();
        if (!message.isEmpty())
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение"));
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Enter);

        const double value = whole ? double(count->value()) : real->value();
        QCOMPARE(value, held);
        if (message.isEmpty())
        {
            QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        }
        else
        {
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
            QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, QStringLiteral("Проверка"));
            QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Warning));
            // The box shows the value in force again, and whatever it took on
            // the way it ends where it began.
            QCOMPARE(box->text(), whole ? QStringLiteral("7") : QStringLiteral("1.5"));
            if (!seen.isEmpty())
                QCOMPARE(seen.last(), held);
        }
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
    }

    // Enter that brings a refusal is the refusal's: the dialog's default
    // button is not pressed, and the box keeps the value in force. Enter after
    // a number the box holds reaches the dialog as usual. A box's own title
    // names the warning.
    void typedNumberBoxEnter()
    {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Окно"));
        auto* count = new QuorelModuleSkeleton::CTypedCountBox(&dialog);
        count->setRange(1, 24);
        count->setValue(8);
        count->SayRefusals(QStringLiteral("Водопотребление"));
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(count);
        layout->addWidget(ok);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение 245 вне допустимых пределов: от 1 до 24."));
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("245"));
        QTest::keyClick(count, Qt::Key_Return);
        QCOMPARE(count->value(), 8);
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("Значение 245 вне допустимых пределов: от 1 до 24.")});
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, QStringLiteral("Водопотребление"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // Left by the focus, a refused text is said all the same.
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение \"8.5\" не является целым числом!"));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        count->setFocus();
        QVERIFY(count->hasFocus());
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("8.5"));
        ok->setFocus();
        QCOMPARE(count->value(), 8);
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("Значение \"8.5\" не является целым числом!")});

        QuorelTest::ClearAnswers();
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("12"));
        QTest::keyClick(count, Qt::Key_Return);
        QCOMPARE(count->value(), 12);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A box shows a stored value without becoming it: a value with more
    // decimals than the box keeps is shown with all of them and given back
    // unrounded while the user does not edit the box (passing through it
    // with Tab is no edit); an edit makes the box's value the one in force,
    // and a refused edit brings the stored value back.
    void typedBoxShowsAStoredValue()
    {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Проверка"));
        auto* area = new QuorelModuleSkeleton::CTypedRealBox(&dialog);
        area->setLocale(QLocale::c());
        area->setDecimals(2);
        area->setRange(0.0, 100000.0);
        auto* next = new QLineEdit(&dialog);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(area);
        layout->addWidget(next);
        area->SetStoredValue(123.456);
        QCOMPARE(area->text(), QStringLiteral("123.456"));
        QCOMPARE(area->StoredValue(), 123.456);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        area->setFocus();
        QTest::keyClick(area, Qt::Key_Tab);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(area->StoredValue(), 123.456);
        QCOMPARE(area->text(), QStringLiteral("123.456"));

        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение \"12abc\" не является числом!"));
        area->setFocus();
        area->selectAll();
        QTest::keyClicks(area, QStringLiteral("12abc"));
        QTest::keyClick(area, Qt::Key_Tab);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QCOMPARE(area->StoredValue(), 123.456);
        QCOMPARE(area->text(), QStringLiteral("123.456"));

        area->setFocus();
        area->selectAll();
        QTest::keyClicks(area, QStringLiteral("12,5"));
        QTest::keyClick(area, Qt::Key_Tab);
        QCOMPARE(area->StoredValue(), 12.5);

        // A stored value the box's decimals hold is shown as the box shows.
        area->SetStoredValue(8.5);
        QCOMPARE(area->text(), QStringLiteral("8.50"));
        QCOMPARE(area->StoredValue(), 8.5);
        // The program setting another value ends the stored one.
        area->setValue(9.0);
        QCOMPARE(area->StoredValue(), 9.0);

    }

    // A whole-number box at its minimum: "2.5" is refused and the box holds
    // 0 again, never the 2 it took on the way.
    void typedCountBoxRefusalAtItsMinimum()
    {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Проверка"));
        auto* count = new QuorelModuleSkeleton::CTypedCountBox(&dialog);
        count->setRange(0, 100);
        count->setValue(0);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(count);
        layout->addWidget(new QLineEdit(&dialog));
        QList<int> seen;
        connect(count, QOverload<int>::of(&QSpinBox::valueChanged), [&seen](int value) { seen << value; });
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QuorelTest::ExpectMessageBox(QStringLiteral("Значение \"2.5\" не является целым числом!"));
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("2.5"));
        QTest::keyClick(count, Qt::Key_Enter);
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("Значение \"2.5\" не является целым числом!")});
        QCOMPARE(count->value(), 0);
        QCOMPARE(count->text(), QStringLiteral("0"));
        if (!seen.isEmpty())
            QCOMPARE(seen.last(), 0);
    }

    // Pages on demand: CreateLayout checks and keeps its arguments only; the
    // page, the report manager and the lookup data come with the first
    // GetLayouts or with a project that holds the module's element, and
    // until then the module holds its new-project values, unmodified.
    void pagesOnDemand()
    {
        auto* module = new CTestModule(&m_parent);
        module->AddRef();
        module->SetPagesOnDemand();
        // A missing report library is said at once all the same.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!")); // no report manager beside the test
        QVERIFY(module->CreateLayout(&m_project, Holder()));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{kNoLibrary});
        QuorelTest::ClearAnswers();
        QVERIFY(module->m_page.isNull());
        QCOMPARE(module->m_lookups, 0);
        QVERIFY(!module->GetReportManager());
        QVERIFY(!module->IsModified());
        module->ResetData();
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root><Other/></root>")));
        QVERIFY(module->LoadData(&document));
        QVERIFY(module->m_page.isNull());
        QCOMPARE(module->m_value, 5);
        // Still laid out once only.
        QuorelTest::ExpectMessageBox(kSecondLayout);
        QVERIFY(!module->CreateLayout(&m_project, Holder()));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{kSecondLayout});

        // A project holding the element: the page is built and shows it,
        // without saying the missing library again.
        QuorelTest::ClearAnswers();
        QVERIFY(document.setContent(QStringLiteral("<root><QuorelTestModule><Value value=\"17\"/></QuorelTestModule></root>")));
        QVERIFY(module->LoadData(&document));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QVERIFY(!module->m_page.isNull());
        QCOMPARE(module->m_lookups, 1);
        QCOMPARE(module->m_value, 17);
        QVERIFY(!module->IsModified());
        QCOMPARE(module->GetLayouts()->size(), std::size_t(1));
        QCOMPARE(module->GetLayouts()->front()->page, module->m_page.data());
        QCOMPARE(module->m_lookups, 1);
        module->Release();

        // The first GetLayouts builds the page; a save without it writes the
        // new-project element.
        for (const bool save : {false, true})
        {
            QuorelTest::ClearAnswers();
            auto* other = new CTestModule(&m_parent);
            other->AddRef();
            other->SetPagesOnDemand();
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!")); // no report manager beside the test
            QVERIFY(other->CreateLayout(&m_project, Holder()));
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("p.xml"));
            if (save)
            {
                QVERIFY(other->SaveData(path));
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                QVERIFY(QuorelAuxiliary::FromProjectFileBytes(file.readAll())
                            .contains(QStringLiteral("<Value value=\"5\"/>")));
            }
            else
            {
                QCOMPARE(other->GetLayouts()->size(), std::size_t(1));
            }
            QVERIFY(!other->m_page.isNull());
            QCOMPARE(other->m_lookups, 1);
            QVERIFY(!other->IsModified());
            other->Release();
        }
    }

    // Every module holds its own load of the report-manager library: a
    // module released first must not unload it under the others.
    void reportManagerOutlivesTheFirstModule()
    {
        const QString appModules = qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/Modules");
        if (!QFile::exists(appModules + QStringLiteral("/QuorelReportManager.so")))
            QSKIP("the report manager is not built");
        // The program's Modules folder linked into an application folder of
        // the test's own, never beside the test program.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString here = folder.filePath(QStringLiteral("Modules"));
        QVERIFY(QFile::link(appModules, here));
        QuorelAuxiliary::SetApplicationDir(folder.path());

        auto* first = new CTestModule(&m_parent);
        auto* second = new CTestModule(&m_parent);
        first->AddRef();
        second->AddRef();
        QVERIFY(first->CreateLayout(&m_project, Holder()));
        QVERIFY(second->CreateLayout(&m_project, Holder()));
        QVERIFY(first->GetReportManager());
        QVERIFY(second->GetReportManager());
        first->Release();
        // Still mapped: a call through the second module's manager works.
        second->GetReportManager()->AddRef();
        second->GetReportManager()->Release();
        second->Release();
        QuorelAuxiliary::SetApplicationDir(QString());
        QFile::remove(here);
    }
};

QTEST_MAIN(TestModuleSkeleton)
#include "tst_module_skeleton.moc"
