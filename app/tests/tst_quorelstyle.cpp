#include "QuorelStyle.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace
{

// Whether one of Qt's image-format plug-ins is mapped into this process.
bool ImageFormatPluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

QImage Picture(const QIcon& icon, int size)
{
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestQuorelStyle : public QObject
{
    Q_OBJECT

private slots:
    // Runs first, in a process that has read no picture yet: a window with
    // a menu bar shows without any image-format plug-in; the menu bar's
    // extension button gets the style's own icon when it is asked for.
    void windowShowsWithoutImagePlugins()
    {
        QVERIFY2(!ImageFormatPluginLoaded(), "an image-format plug-in was loaded before the test");
        QApplication::setStyle(new Quorel::CQuorelStyle(QStyleFactory::create(QStringLiteral("Windows"))));
        QCOMPARE(QApplication::style()->objectName(), QStringLiteral("windows"));

        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Открыть"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(!ImageFormatPluginLoaded(), "showing the window loaded an image-format plug-in");

        auto* extension = window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(extension);
        std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Windows")));
        const QIcon expected =
            plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, window.menuBar());
        QVERIFY(!expected.isNull());
        QVERIFY(!extension->icon().isNull());
        QCOMPARE(Picture(extension->icon(), 16), Picture(expected, 16));
    }

    // Every standard icon is the chosen style's, in its sizes.
    void iconsAreTheStyles_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("extension arrow") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("critical message") << int(QStyle::SP_MessageBoxCritical);
        QTest::newRow("OK button") << int(QStyle::SP_DialogOkButton);
        QTest::newRow("file") << int(QStyle::SP_FileIcon);
        QTest::newRow("close title button") << int(QStyle::SP_TitleBarCloseButton);
        QTest::newRow("arrow up") << int(QStyle::SP_ArrowUp);
    }

    void iconsAreTheStyles()
    {
        QFETCH(int, which);
        const auto pixmap = QStyle::StandardPixmap(which);
        std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
        Quorel::CQuorelStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        QCOMPARE(style.objectName(), QStringLiteral("fusion"));
        const QIcon expected = plain->standardIcon(pixmap);
        const QIcon icon = style.standardIcon(pixmap);
        QCOMPARE(icon.isNull(), expected.isNull());
        QCOMPARE(icon.availableSizes(), expected.availableSizes());
        for (int size : {16, 32, 64})
            QCOMPARE(Picture(icon, size), Picture(expected, size));
        // With an option the icon is made at once, the same.
        QStyleOption option;
        QCOMPARE(Picture(style.standardIcon(pixmap, &option), 32), Picture(expected, 32));
    }

    // An icon first asked for after its style is gone is the one of the
    // style in use then.
    void iconOutlivesItsStyle()
    {
        auto style = std::make_unique<Quorel::CQuorelStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
        const QIcon icon = style->standardIcon(QStyle::SP_MessageBoxWarning);
        style.reset();
        const QIcon current = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        QVERIFY(!icon.isNull());
        QCOMPARE(Picture(icon, 32), Picture(current, 32));
    }
};

QTEST_MAIN(TestQuorelStyle)
#include "tst_quorelstyle.moc"
