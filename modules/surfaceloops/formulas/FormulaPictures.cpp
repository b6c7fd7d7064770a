// Draws the formula pictures of the surface-heating reports into
// <folder>/QuorelWarmFloor/ and <folder>/QuorelWarmWall/ (form1.bmp to
// form9.bmp): each formula set as rich text on a white picture.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <cstdio>

namespace
{

struct CFormula
{
    const char* file;
    const char* html;
};

const char* const Hydraulics[][2] = {
    {"form3.bmp", "Δp = Δp<sub>лин</sub> + Δp<sub>кмс</sub>"},
    {"form4.bmp", "Δp<sub>лин</sub> = λ · l · ρ · v<sup>2</sup> / (2 · d<sub>р</sub>)"},
    {"form5.bmp", "Δp<sub>кмс</sub> = Σζ · ρ · v<sup>2</sup> / 2"},
    {"form6.bmp", "v = 4 · G / (ρ · π · d<sub>р</sub><sup>2</sup>);&nbsp;&nbsp;&nbsp;Re<sub>ф</sub> = v · d<sub>р</sub> / ν"},
    {"form7.bmp", "λ = 64 / Re<sub>ф</sub>&nbsp;&nbsp;&nbsp;при Re<sub>ф</sub> &lt; 2300"},
    {"form8.bmp", "b = 1 + lg Re<sub>ф</sub> / lg Re<sub>кв</sub>;&nbsp;&nbsp;&nbsp;Re<sub>кв</sub> = 500 · d<sub>р</sub> / K<sub>э</sub>"},
    {"form9.bmp",
     "λ = [ 0,5 · ( b/2 + 1,312 · (2 − b) · lg(3,7 · d<sub>р</sub>/K<sub>э</sub>) / (lg Re<sub>ф</sub> − 1) ) / "
     "lg(3,7 · d<sub>р</sub>/K<sub>э</sub>) ]<sup>2</sup>"}};

const char* const Floor[][2] = {
    {"form1.bmp",
     "t<sub>тн</sub> = t<sub>в</sub> + q<sub>в</sub> · ( R<sub>в,пр</sub> + (1 + a) · 0,01 · b · R<sub>тр,пр</sub> )"},
    {"form2.bmp",
     "t<sub>тн</sub> = t<sub>в</sub> + R<sub>в,пр</sub> · q<sub>в</sub> + 0,1365 · q<sub>в</sub><sup>0,909</sup> + "
     "(1 + a) · 0,01 · b · q<sub>в</sub> · R<sub>тр,пр</sub>"}};

const char* const Wall[][2] = {
    {"form1.bmp",
     "q = (t<sub>тн</sub> − t<sub>r</sub>) / ( R<sub>пр,r</sub> + 0,01 · b · R<sub>пр,тр</sub> · (1 + C) ),"
     "<br/>C = (t<sub>тн</sub> − t<sub>s</sub>) · R<sub>пр,r</sub> / ( (t<sub>тн</sub> − t<sub>r</sub>) · "
     "R<sub>пр,s</sub> )"},
    {"form2.bmp",
     "R<sub>пр,тр</sub> = ln(D<sub>дн</sub> / D<sub>вн</sub>) / (2π · λ<sub>ст</sub>) + 1 / (a<sub>вн</sub> · "
     "D<sub>вн</sub>)"}};

bool Draw(const QString& path, const char* html)
{
    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(17);
    font.setItalic(true);
    document.setDefaultFont(font);
    document.setHtml(QString::fromUtf8(html));
    document.setTextWidth(-1);
    const QSize size = document.size().toSize() + QSize(24, 16);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(12, 8);
        document.drawContents(&painter);
    }
    return image.save(path, "BMP");
}

template <size_t N>
bool DrawAll(const QString& folder, const char* const (&formulas)[N][2])
{
    for (const auto& formula : formulas)
        if (!Draw(folder + QLatin1Char('/') + QLatin1String(formula[0]), formula[1]))
            return false;
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s <Modules folder>\n", argv[0]);
        return 2;
    }
    const QString modules = QString::fromLocal8Bit(argv[1]);
    const QString floor = modules + QStringLiteral("/QuorelWarmFloor");
    const QString wall = modules + QStringLiteral("/QuorelWarmWall");
    if (!QDir().mkpath(floor) || !QDir().mkpath(wall))
        return 1;
    const bool ok = DrawAll(floor, Floor) && DrawAll(floor, Hydraulics) && DrawAll(wall, Wall)
        && DrawAll(wall, Hydraulics);
    return ok ? 0 : 1;
}
