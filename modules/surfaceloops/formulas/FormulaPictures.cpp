// Draws the formula pictures of the surface-heating reports into
// <folder>/QuorelWarmFloor/, <folder>/QuorelWarmWall/ and
// <folder>/QuorelWarmSquare/ (form1.bmp to form9.bmp): each formula set as
// rich text on a white picture. The hydraulic formulas (form3 to form9) are
// the same in every report.

#include "PictureKit.h"

namespace
{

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

// Snow melting: the upward heat-flux density of an open area and its terms
// (snow heating and melting, melt water, evaporation, convection,
// radiation). Both stand left of the legend between the heading and the
// input data, on the sheet as in the preview: form1 within 70 pixels of
// height, form2 within 78, neither wider than 570; little white around them.
#define QUOREL_LINE "<p style='margin-top:0px; margin-bottom:2px'>"
#define QUOREL_LAST_LINE "<p style='margin-top:0px; margin-bottom:0px'>"
const char* const Square[][2] = {
    {"form1.bmp",
     QUOREL_LINE "q<sub>в</sub> = q<sub>нагр</sub> + q<sub>пл</sub> + q<sub>тал</sub> + q<sub>исп</sub> + "
     "q<sub>конв</sub> + M · q<sub>изл</sub></p>"
     QUOREL_LAST_LINE "q<sub>конв</sub> = ( 2,26 · (t<sub>п</sub> − t<sub>р</sub>)<sup>1/3</sup> + 2,6 · v<sub>р</sub> ) · "
     "(t<sub>п</sub> − t<sub>р</sub>);&nbsp;&nbsp;&nbsp;M = 0,7 − 0,25 / (2 · (v<sub>р</sub> + 0,25))</p>"},
    {"form2.bmp",
     QUOREL_LINE "q<sub>нагр</sub> = δ<sub>с</sub> · ρ<sub>с</sub> · c<sub>с</sub> · (0 − t<sub>р</sub>) / 3600;"
     "&nbsp;&nbsp;&nbsp;q<sub>пл</sub> = δ<sub>с</sub> · ρ<sub>с</sub> · r<sub>с,р</sub> / 3600</p>"
     QUOREL_LINE "q<sub>тал</sub> = δ<sub>с</sub> · ρ<sub>с</sub> · c<sub>в</sub> · t<sub>пл</sub> / (2 · 3600);"
     "&nbsp;&nbsp;&nbsp;q<sub>исп</sub> = i · ρ<sub>в</sub> · r<sub>в,исп</sub> / 3600</p>"
     QUOREL_LAST_LINE "q<sub>изл</sub> = ε · C<sub>0</sub> · [ ((t<sub>п</sub> + 273) / 100)<sup>4</sup> − "
     "((t<sub>р</sub> + 273) / 100)<sup>4</sup> ]</p>"}};
#undef QUOREL_LINE
#undef QUOREL_LAST_LINE

template <size_t N>
bool DrawAll(const QString& folder, const char* const (&formulas)[N][2], int pixelSize = 17, int padding = 8)
{
    for (const auto& formula : formulas)
        if (!QuorelPictures::DrawFormula(folder + QLatin1Char('/') + QLatin1String(formula[0]),
                                         QString::fromUtf8(formula[1]), pixelSize, padding))
            return false;
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    return QuorelPictures::RunPictureProgram(argc, argv, [](const QString& modules) {
        const QString floor = QuorelPictures::PluginFolder(modules, QStringLiteral("QuorelWarmFloor"));
        const QString wall = QuorelPictures::PluginFolder(modules, QStringLiteral("QuorelWarmWall"));
        const QString square = QuorelPictures::PluginFolder(modules, QStringLiteral("QuorelWarmSquare"));
        if (floor.isEmpty() || wall.isEmpty() || square.isEmpty())
            return false;
        return DrawAll(floor, Floor) && DrawAll(floor, Hydraulics) && DrawAll(wall, Wall)
            && DrawAll(wall, Hydraulics) && DrawAll(square, Square, 13, 4) && DrawAll(square, Hydraulics);
    });
}
