// Draws the fence-scheme sketches of the snow-melting plug-in into
// <folder>/QuorelWarmSquare/: n.bmp for the nine schemes without canopy and
// (11 n).bmp for the same schemes with canopy. Each is a plan of the heated
// area (the long side lying horizontally, the pipe coil drawn in), its fences
// as heavy lines along the sides they close and, for the canopy variants,
// the canopy's dashed outline with its posts. Square, so that the step-1
// page's picture label can scale it down evenly.

#include "PictureKit.h"

#include <QPainter>
#include <QPainterPath>

namespace
{

const QSize PictureSize(200, 200);
const QRectF Area(34, 64, 132, 72); // the heated area, long side horizontal
const QColor Outline(70, 70, 70);
const QColor Pipe(200, 60, 60);
const QColor Fence(25, 25, 25);
const QColor Canopy(40, 80, 160);

enum ESide
{
    Top = 1,    // long side
    Bottom = 2, // long side
    Left = 4,   // short side
    Right = 8   // short side
};

// The sides each scheme closes, scheme n at index n - 1: no fence; one short;
// one long; two short; L-shaped (a long and a short side); two long;
// U-shaped closed along a long side; U-shaped closed along a short side;
// solid.
const int SchemeSides[9] = {0, Left, Top, Left | Right, Top | Left, Top | Bottom, Top | Left | Right,
                            Left | Top | Bottom, Top | Bottom | Left | Right};

void DrawArea(QPainter& painter)
{
    painter.setPen(QPen(Outline, 1.5));
    painter.setBrush(QColor(238, 241, 245));
    painter.drawRect(Area);

    // The pipe coil: runs across the short side, turning at the long sides.
    QPainterPath coil;
    const qreal top = Area.top() + 8;
    const qreal bottom = Area.bottom() - 8;
    qreal x = Area.left() + 10;
    coil.moveTo(x, bottom);
    bool up = true;
    while (x + 14 <= Area.right() - 10)
    {
        coil.lineTo(x, up ? top : bottom);
        x += 14;
        coil.lineTo(x, up ? top : bottom);
        up = !up;
    }
    coil.lineTo(x, up ? top : bottom);
    painter.setPen(QPen(Pipe, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(coil);
}

void DrawFences(QPainter& painter, int sides)
{
    const qreal gap = 5;
    const QRectF f = Area.adjusted(-gap, -gap, gap, gap);
    painter.setPen(QPen(Fence, 5, Qt::SolidLine, Qt::SquareCap));
    if (sides & Top)
        painter.drawLine(f.topLeft(), f.topRight());
    if (sides & Bottom)
        painter.drawLine(f.bottomLeft(), f.bottomRight());
    if (sides & Left)
        painter.drawLine(f.topLeft(), f.bottomLeft());
    if (sides & Right)
        painter.drawLine(f.topRight(), f.bottomRight());
}

void DrawCanopy(QPainter& painter)
{
    const QRectF roof = Area.adjusted(-18, -20, 18, 20);
    painter.setPen(QPen(Canopy, 1.5, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(roof);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Canopy);
    for (const QPointF& corner : {roof.topLeft(), roof.topRight(), roof.bottomLeft(), roof.bottomRight()})
        painter.drawRect(QRectF(corner - QPointF(3, 3), QSizeF(6, 6)));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(Canopy);
    painter.drawText(QRectF(0, 4, PictureSize.width(), 36), Qt::AlignCenter, QStringLiteral("навес"));
}

bool DrawScheme(const QString& folder, int scheme, bool withCover)
{
    const int number = withCover ? 11 * scheme : scheme;
    return QuorelPictures::DrawPicture(folder + QLatin1Char('/') + QString::number(number) + QStringLiteral(".bmp"),
                                       PictureSize, [scheme, withCover](QPainter& painter) {
                                           DrawArea(painter);
                                           DrawFences(painter, SchemeSides[scheme - 1]);
                                           if (withCover)
                                               DrawCanopy(painter);
                                       });
}

} // namespace

int main(int argc, char* argv[])
{
    return QuorelPictures::RunPictureProgram(argc, argv, [](const QString& modules) {
        const QString folder = QuorelPictures::PluginFolder(modules, QStringLiteral("QuorelWarmSquare"));
        if (folder.isEmpty())
            return false;
        for (int scheme = 1; scheme <= 9; ++scheme)
            if (!DrawScheme(folder, scheme, false) || !DrawScheme(folder, scheme, true))
                return false;
        return true;
    });
}
