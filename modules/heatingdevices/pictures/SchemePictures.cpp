// Draws the scheme pictures of the four system types of a heating branch into
// <folder>/QuorelHeatingDevices/1.png to 4.png: line drawings of the supply
// (red), return (blue) and, in one-pipe runs, cooled (violet) pipes, the
// radiators and the flow directions, with
// a short caption, sized for the branch dialog's picture (280 x 150).

#include "PictureKit.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>

namespace
{

const QSize PictureSize(280, 150);
const QColor Supply(192, 40, 40);
const QColor Return(40, 90, 180);
const QColor Mixed(130, 60, 130); // cooled water between the devices of a one-pipe run
const QColor Outline(60, 60, 60);
const qreal PipeWidth = 2.0;

void Pipe(QPainter& painter, const QColor& colour, const QVector<QPointF>& line)
{
    painter.setPen(QPen(colour, PipeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line.constData(), line.size());
}

// A filled arrow head at the middle of the segment, pointing from a to b.
void Arrow(QPainter& painter, const QColor& colour, QPointF a, QPointF b)
{
    const QLineF line(a, b);
    const QPointF tip = line.pointAt(0.5) + (b - a) / line.length() * 4.0;
    const qreal angle = qDegreesToRadians(line.angle());
    const QPointF back(-std::cos(angle) * 8.0, std::sin(angle) * 8.0);
    const QPointF side(-std::sin(angle) * 4.0, -std::cos(angle) * 4.0);
    QPolygonF head;
    head << tip << tip + back + side << tip + back - side;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(head);
}

// A sectional radiator with its top-left corner at (x, y).
void Radiator(QPainter& painter, qreal x, qreal y, qreal width, qreal height)
{
    painter.setPen(QPen(Outline, 1.2));
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRect(QRectF(x, y, width, height));
    for (qreal sx = x + 5; sx < x + width - 2; sx += 5)
        painter.drawLine(QPointF(sx, y + 2), QPointF(sx, y + height - 2));
}

void Caption(QPainter& painter, const QString& text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, PictureSize.height() - 20, PictureSize.width(), 18), Qt::AlignCenter, text);
}

// Two-pipe vertical: supply riser up on the left, return riser down on the
// right, every radiator between them on its own pair of connections.
void TwoPipeVertical(QPainter& painter)
{
    const qreal supplyX = 70, returnX = 210, bottom = 118, top = 26;
    Pipe(painter, Supply, {QPointF(supplyX - 30, bottom), QPointF(supplyX, bottom), QPointF(supplyX, top)});
    Pipe(painter, Return, {QPointF(returnX, top + 10), QPointF(returnX, bottom), QPointF(returnX + 30, bottom)});
    for (int floor = 0; floor < 3; ++floor)
    {
        const qreal y = 22 + floor * 32;
        Radiator(painter, 110, y, 60, 18);
        Pipe(painter, Supply, {QPointF(supplyX, y + 4), QPointF(110, y + 4)});
        Pipe(painter, Return, {QPointF(170, y + 14), QPointF(returnX, y + 14)});
    }
    Arrow(painter, Supply, QPointF(supplyX - 30, bottom), QPointF(supplyX, bottom));
    Arrow(painter, Supply, QPointF(supplyX, 100), QPointF(supplyX, 84));
    Arrow(painter, Return, QPointF(returnX, 84), QPointF(returnX, 100));
    Arrow(painter, Return, QPointF(returnX, bottom), QPointF(returnX + 30, bottom));
    Caption(painter, QStringLiteral("Двухтрубная вертикальная"));
}

// Two-pipe horizontal (radial): a supply and a return manifold, each
// radiator on its own pair of pipes from them.
void TwoPipeRadial(QPainter& painter)
{
    const qreal supplyX = 40, returnX = 52;
    Pipe(painter, Supply, {QPointF(supplyX, 122), QPointF(supplyX, 16)});
    Pipe(painter, Return, {QPointF(returnX, 18), QPointF(returnX, 122)});
    Arrow(painter, Supply, QPointF(supplyX, 124), QPointF(supplyX, 104));
    Arrow(painter, Return, QPointF(returnX, 104), QPointF(returnX, 124));
    for (int ray = 0; ray < 3; ++ray)
    {
        const qreal y = 18 + ray * 34;
        const qreal x = 140 + ray * 30;
        Radiator(painter, x, y, 60, 18);
        Pipe(painter, Supply, {QPointF(supplyX, y + 4), QPointF(x, y + 4)});
        Pipe(painter, Return, {QPointF(x, y + 14), QPointF(returnX, y + 14)});
        Arrow(painter, Supply, QPointF(supplyX + 20, y + 4), QPointF(x, y + 4));
        Arrow(painter, Return, QPointF(x, y + 14), QPointF(returnX, y + 14));
    }
    painter.setPen(QPen(Outline, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(supplyX - 8, 10, returnX - supplyX + 16, 118));
    Caption(painter, QStringLiteral("Двухтрубная горизонтальная (лучевая)"));
}

// One-pipe vertical: the riser goes up, the water comes down through the
// radiators one after another; each has a closing section beside it.
void OnePipeVertical(QPainter& painter)
{
    const qreal upX = 60, downX = 140, bottom = 118, top = 12;
    Pipe(painter, Supply, {QPointF(upX - 30, bottom), QPointF(upX, bottom), QPointF(upX, top), QPointF(downX, top),
                           QPointF(downX, 22)});
    Arrow(painter, Supply, QPointF(upX - 30, bottom), QPointF(upX, bottom));
    Arrow(painter, Supply, QPointF(upX, 80), QPointF(upX, 50));
    Arrow(painter, Supply, QPointF(upX, top), QPointF(downX, top));
    for (int floor = 0; floor < 3; ++floor)
    {
        const qreal y = 26 + floor * 30;
        const QColor colour = floor == 0 ? Supply : Mixed;
        Radiator(painter, 165, y, 60, 16);
        Pipe(painter, colour, {QPointF(downX, y - 4), QPointF(downX, y + 3), QPointF(165, y + 3)});
        Pipe(painter, colour, {QPointF(downX, y + 3), QPointF(downX, y + 22)});
        Pipe(painter, Mixed, {QPointF(225, y + 13), QPointF(232, y + 13), QPointF(232, y + 22), QPointF(downX, y + 22)});
        Arrow(painter, Mixed, QPointF(232, y + 22), QPointF(downX, y + 22));
        Arrow(painter, colour, QPointF(downX, y + 3), QPointF(downX, y + 22));
    }
    Pipe(painter, Mixed, {QPointF(downX, 108), QPointF(downX, bottom)});
    Pipe(painter, Return, {QPointF(downX, bottom), QPointF(downX + 110, bottom)});
    Arrow(painter, Return, QPointF(downX, bottom), QPointF(downX + 110, bottom));
    Caption(painter, QStringLiteral("Однотрубная вертикальная"));
}

// One-pipe horizontal: one pipe runs along the floor through the radiators
// one after another and comes back as the return.
void OnePipeHorizontal(QPainter& painter)
{
    const qreal pipeY = 86, returnY = 112;
    Pipe(painter, Supply, {QPointF(12, pipeY), QPointF(40, pipeY)});
    Arrow(painter, Supply, QPointF(12, pipeY), QPointF(40, pipeY));
    qreal x = 40;
    for (int device = 0; device < 3; ++device)
    {
        const qreal left = 50 + device * 72;
        const QColor colour = device == 0 ? Supply : Mixed;
        Radiator(painter, left, 34, 50, 22);
        Pipe(painter, colour, {QPointF(x, pipeY), QPointF(left - 4, pipeY), QPointF(left - 4, 40), QPointF(left, 40)});
        Pipe(painter, Mixed, {QPointF(left + 50, 50), QPointF(left + 54, 50), QPointF(left + 54, pipeY),
                                             QPointF(left + 68, pipeY)});
        Arrow(painter, colour, QPointF(left - 4, pipeY), QPointF(left - 4, 40));
        Arrow(painter, Mixed, QPointF(left + 54, 50), QPointF(left + 54, pipeY));
        x = left + 68;
    }
    Pipe(painter, Return, {QPointF(x - 14, pipeY), QPointF(262, pipeY), QPointF(262, returnY), QPointF(12, returnY)});
    Arrow(painter, Return, QPointF(262, returnY), QPointF(12, returnY));
    Caption(painter, QStringLiteral("Однотрубная горизонтальная"));
}

} // namespace

int main(int argc, char* argv[])
{
    return QuorelPictures::RunPictureProgram(argc, argv, [](const QString& modules) {
        const QString folder = QuorelPictures::PluginFolder(modules, QStringLiteral("QuorelHeatingDevices"));
        if (folder.isEmpty())
            return false;
        void (*const schemes[])(QPainter&) = {TwoPipeVertical, TwoPipeRadial, OnePipeVertical, OnePipeHorizontal};
        for (int type = 1; type <= 4; ++type)
            if (!QuorelPictures::DrawPicture(folder + QLatin1Char('/') + QString::number(type) + QStringLiteral(".png"),
                                             PictureSize, schemes[type - 1]))
                return false;
        return true;
    });
}
