// Draws the heat-loss module's pictures as plain line drawings:
//   form1.png        the formula of the required resistance for the step-1 report
//   delete_item.png  the icon of the "Удалить" buttons
// Run: QT_QPA_PLATFORM=offscreen hl_draw_pictures <output folder>
// The drawn files are kept in this folder; rerun after changing a drawing.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace
{

bool DrawFormula(const QString& path)
{
    QImage image(300, 96, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(Qt::black, 1.4));
    QFont big(QStringLiteral("DejaVu Serif"), 15);
    big.setItalic(true);
    QFont small(QStringLiteral("DejaVu Serif"), 9);
    small.setItalic(true);

    // R_req =
    p.setFont(big);
    p.drawText(QPointF(8, 55), QStringLiteral("R"));
    QFont upright(QStringLiteral("DejaVu Serif"), 9);
    p.setFont(upright);
    p.drawText(QPointF(22, 61), QString::fromUtf8("тр"));
    p.setFont(big);
    p.drawText(QPointF(46, 55), QStringLiteral("="));

    // numerator: n (t_int - t_ext)
    const double x = 68;
    p.drawText(QPointF(x + 4, 38), QStringLiteral("n (t"));
    p.setFont(small);
    p.drawText(QPointF(x + 44, 43), QStringLiteral("int"));
    p.setFont(big);
    p.drawText(QPointF(x + 66, 38), QString::fromUtf8("− t"));
    p.setFont(small);
    p.drawText(QPointF(x + 98, 43), QStringLiteral("ext"));
    p.setFont(big);
    p.drawText(QPointF(x + 122, 38), QStringLiteral(")"));

    // fraction bar
    p.drawLine(QPointF(x, 48), QPointF(x + 140, 48));

    // denominator: delta t_n * alpha_int
    p.drawText(QPointF(x + 22, 76), QString::fromUtf8("Δt"));
    p.setFont(small);
    p.drawText(QPointF(x + 46, 81), QStringLiteral("n"));
    p.setFont(big);
    p.drawText(QPointF(x + 58, 76), QString::fromUtf8("· α"));
    p.setFont(small);
    p.drawText(QPointF(x + 90, 81), QStringLiteral("int"));

    // thin frame
    p.setPen(QPen(QColor(90, 90, 90), 1.0));
    p.drawRect(QRectF(1.5, 1.5, image.width() - 3, image.height() - 3));
    p.end();
    return image.save(path);
}

bool DrawDeleteIcon(const QString& path)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // a sheet with a red cross over its corner
    p.setPen(QPen(QColor(70, 70, 70), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 1.5, 9, 12));
    p.setPen(QPen(QColor(120, 120, 120), 1.0));
    for (double y : {4.5, 7.0, 9.5})
        p.drawLine(QPointF(4.5, y), QPointF(9.5, y));
    p.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 8.5), QPointF(14, 14));
    p.drawLine(QPointF(14, 8.5), QPointF(8.5, 14));
    p.end();
    return image.save(path);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const bool ok = DrawFormula(folder.filePath(QStringLiteral("form1.png")))
                    && DrawDeleteIcon(folder.filePath(QStringLiteral("delete_item.png")));
    return ok ? 0 : 1;
}
