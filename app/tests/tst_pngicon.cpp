/*
 * Checks two icon makers, one that reads a PNG file and one that puts off making its icon until it
 * is needed, against pictures built directly with QImage. Each test is a pair: the _data function
 * fills a table, and QtTest runs the function of the same name once for each row, where QFETCH
 * reads the row's columns.
 */
#include "PngIcon.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// QImage's == calls two pictures of different pixel formats unequal, and a picture that went
// through a QPixmap may come back in another format than the one loaded from the file.
QImage Premultiplied(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestPngIcon : public QObject
{
    Q_OBJECT

private slots:
    // The icon answers with the picture of its file, in every mode and
    // copied; a file that is not there or is no PNG gives a null icon.
    void icons_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("valid");
        QFile resource(QStringLiteral(":/Images/Quorel.png"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        const QByteArray png = resource.readAll();
        QTest::newRow("PNG file") << png << true << true;
        QTest::newRow("no file") << QByteArray() << false << false;
        QTest::newRow("text in a .png file") << QByteArray("not a picture\n") << true << false;
        // A PNG signature takes 8 bytes and the IHDR chunk 25, so 40 bytes keep the whole header,
        // with the picture's size, but no pixels.
        QTest::newRow("PNG cut short") << png.left(40) << true << false;
        // Differs from "no file" only in present: here the file exists with no bytes in it.
        QTest::newRow("empty file") << QByteArray() << true << false;
    }

    void icons()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        QFETCH(bool, valid);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        if (present)
        {
            // Closed at the end of this block, so the bytes are written out before the icon reads
            // the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), qint64(content.size()));
        }
        const QIcon icon = Quorel::PngIcon(path);
        QCOMPARE(icon.isNull(), !valid);
        if (!valid)
        {
            QVERIFY(icon.pixmap(QSize(32, 32)).isNull());
            return;
        }
        QImage expected;
        QVERIFY(expected.loadFromData(content, "PNG"));
        QCOMPARE(icon.availableSizes(), QList<QSize>{expected.size()});
        QCOMPARE(icon.actualSize(QSize(64, 64)), expected.size());
        QCOMPARE(Premultiplied(icon.pixmap(expected.size()).toImage()), Premultiplied(expected));
        // Only its presence is checked, as the disabled look may have other pixels than the file.
        QVERIFY(!icon.pixmap(expected.size(), QIcon::Disabled).isNull());
        // Read once: the file may go, the icon and its copies stay.
        QVERIFY(QFile::remove(path));
        const QIcon copy = icon;
        QIcon detached = icon;
        // Changing a shared QIcon detaches it, which clones its engine; copy must still show the
        // file's picture afterwards.
        detached.addPixmap(QPixmap::fromImage(expected.scaled(16, 16)));
        QCOMPARE(Premultiplied(copy.pixmap(expected.size()).toImage()), Premultiplied(expected));
        QVERIFY(!detached.isNull());
    }

    // A deferred icon is made once, when it is first drawn or asked about,
    // and then answers as the icon made; copies made before share it.
    void deferredIcon_data()
    {
        QTest::addColumn<QString>("firstAsk");
        QTest::addColumn<bool>("empty");
        for (const char* ask : {"pixmap", "isNull", "availableSizes", "actualSize", "paint"})
        {
            QTest::newRow(ask) << QString::fromLatin1(ask) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, nothing made").arg(QLatin1String(ask))))
                << QString::fromLatin1(ask) << true;
        }
    }

    void deferredIcon()
    {
        QFETCH(QString, firstAsk);
        QFETCH(bool, empty);
        QImage red(8, 8, QImage::Format_ARGB32_Premultiplied);
        red.fill(Qt::red);
        int made = 0;
        // The maker captures by reference, so made, empty and red are declared before the icon and
        // outlive it.
        const QIcon icon = Quorel::DeferredIcon([&] {
            ++made;
            return empty ? QIcon() : QIcon(QPixmap::fromImage(red));
        });
        const QIcon copy = icon;
        QCOMPARE(made, 0);

        // Only one question is put to the icon in each row, so the count of 1 below belongs to
        // that question alone.
        if (firstAsk == QLatin1String("pixmap"))
            QCOMPARE(icon.pixmap(QSize(8, 8)).isNull(), empty);
        else if (firstAsk == QLatin1String("isNull"))
            QCOMPARE(icon.isNull(), empty);
        else if (firstAsk == QLatin1String("availableSizes"))
            QCOMPARE(icon.availableSizes(), empty ? QList<QSize>() : QList<QSize>{QSize(8, 8)});
        else if (firstAsk == QLatin1String("actualSize"))
            QCOMPARE(icon.actualSize(QSize(32, 32)), empty ? QSize() : QSize(8, 8));
        else
        {
            // White before painting: a red pixel afterwards proves the icon drew, a white one that
            // an empty icon drew nothing.
            QImage canvas(8, 8, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::white);
            QPainter painter(&canvas);
            icon.paint(&painter, canvas.rect());
            painter.end();
            QCOMPARE(canvas.pixel(4, 4), empty ? QColor(Qt::white).rgba() : QColor(Qt::red).rgba());
        }
        // Holds for the empty rows too: a null icon counts as made, and the later questions must
        // not run the maker again.
        QCOMPARE(made, 1);

        QCOMPARE(copy.isNull(), empty);
        QCOMPARE(icon.name(), QString());
        if (!empty)
            QCOMPARE(Premultiplied(copy.pixmap(QSize(8, 8)).toImage()), red);
        QCOMPARE(made, 1);
    }
};

QTEST_MAIN(TestPngIcon)
#include "tst_pngicon.moc"
