// The whole way of a user through the wall-heating module, headless: a room
// with two heated walls, one on the street, is added and calculated through
// the room and wall dialogs, loops are added to both walls through the loop
// dialog, both reports are printed, and the project saved and opened again
// gives the same results and the same file.

#include "CQuorelWarmWall.h"
#include "CTab_01.h"
#include "CTab_02.h"
#include "CommonDatabaseSet.h"
#include "ModalAnswerer.h"
#include "ProjectFileText.h"
#include "ReportTestSupport.h"
#include "SL_LayerTable.h"

#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace QuorelWarmWall;

namespace
{

struct ModuleDeleter
{
    void operator()(CQuorelWarmWall* module) const { module->Release(); }
};
using ModulePtr = std::unique_ptr<CQuorelWarmWall, ModuleDeleter>;

template <class T>
T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

void Type(QWidget* d, const char* box, const QString& text)
{
    Child<QLineEdit>(d, box)->setText(text);
}

QString TestModules()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Modules");
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int PdfPages(const QString& file)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(QuorelTest::RunTool(QStringLiteral("pdfinfo"), {file}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// 45 → 35 °C, pipe 16 x 12 mm, 2 cm plaster in front, 20 cm brick behind,
// one zone of 15 cm and 3 m2.
void FillWall(QWidget* d, bool street)
{
    Child<QComboBox>(d, "m_pAfterWallCmb")->setCurrentIndex(street ? 0 : 1);
    Type(d, "m_pTemp2", QStringLiteral("45"));
    Type(d, "m_pTemp3", QStringLiteral("35"));
    QComboBox* pipes = Child<QComboBox>(d, "m_pPipeMaterialCmb");
    pipes->setCurrentIndex(pipes->findText(QStringLiteral("PE-Xa 16x2.0")));
    Child<QTableWidget>(d, "m_pLayerBeforeTable")->item(0, 1)->setText(QStringLiteral("2"));
    QTableWidget* after = Child<QTableWidget>(d, "m_pLayerAfterTable");
    if (after->rowCount() == 0)
    {
        after->setRowCount(1);
        QuorelSurfaceLoops::WriteLayerRow(after, 0, QStringLiteral("КИРПИЧ: Кирпич 1800"), 20.0, 0.7);
    }
    Child<QPushButton>(d, "m_pZoneAddBtn")->click();
    QTableWidget* zones = Child<QTableWidget>(d, "m_pZonesTable");
    zones->item(0, 0)->setText(QStringLiteral("15"));
    zones->item(0, 1)->setText(QStringLiteral("3"));
    Child<QPushButton>(d, "m_pCalculateBtn")->click();
    Child<QPushButton>(d, "okButton")->click();
}

void AnswerLoopDialog(double length)
{
    QuorelTest::AnswerNextDialog([length](QDialog* d) {
        d->findChild<QObject*>(QStringLiteral("loopLength"))->setProperty("value", length);
        d->findChild<QObject*>(QStringLiteral("collectorDiam"))->setProperty("value", 20);
        QMetaObject::invokeMethod(d, "slotCalculateClicked");
        QMetaObject::invokeMethod(d, "slotClickedOk");
    });
}

} // namespace

class TestWarmWallEndToEnd : public QObject
{
    Q_OBJECT

private:
    QTabWidget m_tabs;
    QuorelInterfaces::ProjectData m_project;
    std::unique_ptr<CCommonDatabaseSet> m_holder;
    QTemporaryDir m_dir;

    ModulePtr LaidOut()
    {
        ModulePtr module(new CQuorelWarmWall(&m_tabs));
        module->AddRef();
        if (!module->CreateLayout(&m_project, m_holder.get()))
            return ModulePtr();
        return module;
    }

    bool Save(CQuorelWarmWall& module, const QString& path)
    {
        return QuorelAuxiliary::AppendBytesToFile(path, "<root>\n") && module.SaveData(path)
            && QuorelAuxiliary::AppendBytesToFile(path, "</root>\n");
    }

private slots:
    void initTestCase()
    {
        if (!QuorelTest::HaveTool(QStringLiteral("pdfinfo")))
            QSKIP("poppler-utils is not installed");
        const QString app = qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/Modules");
        QDir(TestModules()).removeRecursively();
        QVERIFY(QDir().mkpath(TestModules() + QStringLiteral("/QuorelWarmWall")));
        QVERIFY(QFile::copy(app + QStringLiteral("/QuorelReportManager.so"),
                            TestModules() + QStringLiteral("/QuorelReportManager.so")));
        for (int i = 1; i <= 9; ++i)
        {
            const QString name = QStringLiteral("/QuorelWarmWall/form%1.bmp").arg(i);
            QVERIFY(QFile::copy(app + name, TestModules() + name));
        }
        m_holder.reset(new CCommonDatabaseSet(QStringLiteral(QUOREL_FIXTURE_DATABASE)));
    }

    void cleanupTestCase() { QDir(TestModules()).removeRecursively(); }

    void cleanup()
    {
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QuorelTest::ClearAnswers();
    }

    void userPath()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelTest::AnswerNextDialog([&](QDialog* room) {
            Type(room, "m_pRoomName", QStringLiteral("Спальня"));
            Type(room, "m_pTempInRoom", QStringLiteral("20"));
            QuorelTest::AnswerNextDialog([](QDialog* wall) { FillWall(wall, true); });
            Child<QPushButton>(room, "m_pAddWallBtn")->click();
            QuorelTest::AnswerNextDialog([](QDialog* wall) { FillWall(wall, false); });
            Child<QPushButton>(room, "m_pAddWallBtn")->click();
            Child<QPushButton>(room, "okButton")->click();
        });
        module->GetTab1()->OnBnClickedBtnRoomAdd();
        QCOMPARE(module->GetRooms().size(), std::size_t(1));
        // Street wall 290.67 W, wall to the neighbour 340.81 W (calculation table).
        QCOMPARE(module->GetTab1()->HeatIntoRoomsBox()->text(), QStringLiteral("631.48"));

        // A loop on each wall; both walls run 45 → 35 °C, so one collector serves both.
        CTab_02* loops = module->GetTab2();
        loops->OnActivated(1);
        AnswerLoopDialog(20.0);
        loops->OnBnClickedBtnLoopAdd();
        Child<QComboBox>(loops, "m_pWallNameCmb")->setCurrentIndex(1);
        AnswerLoopDialog(20.0);
        loops->OnBnClickedBtnLoopAdd();
        QCOMPARE(loops->Collectors().size(), std::size_t(1));
        QCOMPARE(loops->Collectors().begin()->Loops.size(), std::size_t(2));
        // 20 m of the street wall's pipe at (290.67 + 397.46)/20 W/m give its whole 688.13 W.
        const CHeatedWallData& street = *module->GetRooms().begin()->Walls.begin();
        QVERIFY(std::fabs(street.Loops.begin()->LoopHeatLoad - 688.13) < 0.01);

        const QString heat = m_dir.filePath(QStringLiteral("heat.pdf"));
        QuorelTest::AnswerNextFileDialog(heat);
        QuorelTest::AnswerNextMessageBox();
        module->GetTab1()->OnBnClickedBtnReportPDF();
        QCOMPARE(PdfPages(heat), 2);
        const QString hydraulic = m_dir.filePath(QStringLiteral("hydraulic.pdf"));
        QuorelTest::AnswerNextFileDialog(hydraulic);
        QuorelTest::AnswerNextMessageBox();
        loops->OnBnClickedBtnReportPDF();
        QCOMPARE(PdfPages(hydraulic), 2);

        const QString first = m_dir.filePath(QStringLiteral("first.xml"));
        QVERIFY(Save(*module, first));
        ModulePtr reopened = LaidOut();
        QVERIFY(reopened);
        QDomDocument document;
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadAll(first))));
        QVERIFY(reopened->LoadData(&document));
        const CWallRoomData& back = *reopened->GetRooms().begin();
        QCOMPARE(back.HeatFluxBefore2, module->GetRooms().begin()->HeatFluxBefore2);
        QCOMPARE(back.Walls.begin()->Loops.begin()->Expenditure, street.Loops.begin()->Expenditure);
        QCOMPARE(reopened->GetTab1()->HeatIntoRoomsBox()->text(), QStringLiteral("631.48"));
        QCOMPARE(reopened->GetTab2()->Collectors().begin()->PressureLoss, loops->Collectors().begin()->PressureLoss);
        const QString second = m_dir.filePath(QStringLiteral("second.xml"));
        QVERIFY(Save(*reopened, second));
        QCOMPARE(ReadAll(second), ReadAll(first));
    }
};

QTEST_MAIN(TestWarmWallEndToEnd)
#include "tst_warmwall_endtoend.moc"
