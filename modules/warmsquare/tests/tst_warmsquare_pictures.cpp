// The pictures of the snow-melting plug-in as the build draws them into the
// application directory: a sketch for every fence scheme of the reference
// table, found where the table says, and the nine formula pictures of the
// two reports, each loadable and drawn on.

#include "ProjectFileText.h"
#include "WS_Report.h"
#include "WS_Tables.h"

#include <QImage>
#include <QSet>
#include <QtTest>

using namespace QuorelWarmSquare;

namespace
{

QString AppDir()
{
    return qEnvironmentVariable("QUOREL_APP_DIR");
}

// Pixels that are not white.
int InkedPixels(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++inked;
    return inked;
}

} // namespace

class TestWarmSquarePictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!AppDir().isEmpty()); }

    // 18 schemes, each with a square sketch of its own; the canopy variant
    // differs from the scheme without canopy.
    void everySchemeHasItsSketch()
    {
        const CSquareTables tables(AppDir());
        QCOMPARE(tables.Schemes.size(), std::size_t(18));
        QSet<QByteArray> drawings;
        for (const CSquareSchemeData& scheme : tables.Schemes)
        {
            QCOMPARE(scheme.PicturePath, AppDir() + QStringLiteral("/Modules/QuorelWarmSquare/")
                                             + QString::number(scheme.SquareSchemaID) + QStringLiteral(".bmp"));
            const QImage image(scheme.PicturePath);
            QVERIFY2(!image.isNull(), qPrintable(scheme.PicturePath));
            QCOMPARE(image.width(), image.height());
            QVERIFY(image.width() >= 100);
            QVERIFY(InkedPixels(image) > image.width() * 10);
            const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
            drawings.insert(QByteArray(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()));
        }
        QCOMPARE(drawings.size(), 18);
    }

    // form1 and form2 (heat report) and form3 to form9 (hydraulic report)
    // in the folder the reports read. The two of the heat report stand left
    // of the legend (column P) between the heading and the input data (row
    // 19): form1 from 80 down to 150, form2 from 150 on. In the preview a
    // column is 43 units and a row 15 (legend at 645, row 19 at 270); on the
    // sheet positions are points, a picture pixel is 0.75 pt, a column 40
    // pixels (legend at 600 px) and a row 11.6 pt (row 19 at 208.8 pt).
    void formulaPictures()
    {
        QCOMPARE(PictureFolder(), QuorelAuxiliary::ApplicationDir() + QStringLiteral("/Modules/QuorelWarmSquare/"));
        const QString folder = AppDir() + QStringLiteral("/Modules/QuorelWarmSquare/");
        for (int i = 1; i <= 9; ++i)
        {
            const QString path = folder + QStringLiteral("form%1.bmp").arg(i);
            const QImage image(path);
            QVERIFY2(!image.isNull(), qPrintable(path));
            QVERIFY2(InkedPixels(image) > 200, qPrintable(path));
        }
        const QImage form1(folder + QStringLiteral("form1.bmp"));
        const QImage form2(folder + QStringLiteral("form2.bmp"));
        for (const QImage& form : {form1, form2})
        {
            QVERIFY(5 + form.width() < 645);
            QVERIFY(5 / 0.75 + form.width() < 600);
        }
        QVERIFY(80 + form1.height() <= 150);
        QVERIFY(80 + 0.75 * form1.height() <= 150);
        QVERIFY(150 + form2.height() <= 270);
        QVERIFY2(150 + 0.75 * form2.height() <= 18 * 11.6, qPrintable(QString::number(form2.height())));
    }
};

QTEST_MAIN(TestWarmSquarePictures)
#include "tst_warmsquare_pictures.moc"
