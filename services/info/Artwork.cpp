#include "services/info/Artwork.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/draw/FontMap.h"

namespace orv {

namespace {

const QColor kInk(24, 46, 96);        // dark blue of the lettering
const QColor kGlass(150, 200, 235);   // crown glass
const QColor kFlint(95, 150, 205);    // flint glass

QImage Canvas(QSize size, const QColor& background) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    return image;
}

// A biconvex lens centred on c: height h, centre thickness t.
QPainterPath LensPath(QPointF c, double h, double t) {
    QPainterPath path;
    path.moveTo(c.x(), c.y() - h / 2);
    path.quadTo(c.x() + t, c.y(), c.x(), c.y() + h / 2);
    path.quadTo(c.x() - t, c.y(), c.x(), c.y() - h / 2);
    return path;
}

}  // namespace

QPixmap MakerLogoPicture(QSize size) {
    QImage image = Canvas(size, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = image.width(), h = image.height();
    // The lens at the left with a white ray split into three colours.
    const QPointF lens(h * 0.55, h / 2);
    QLinearGradient fill(lens.x() - h * 0.2, 0, lens.x() + h * 0.2, 0);
    fill.setColorAt(0, kGlass.lighter(115));
    fill.setColorAt(1, kFlint);
    p.setPen(QPen(kInk, std::max(1.0, h / 40)));
    p.setBrush(fill);
    p.drawPath(LensPath(lens, h * 0.8, h * 0.45));
    const QColor rays[] = {QColor(200, 30, 30), QColor(30, 150, 60), QColor(40, 70, 210)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(rays[i], std::max(1.0, h / 50)));
        p.drawLine(QPointF(lens.x(), h / 2), QPointF(h * 1.3, h * (0.3 + 0.2 * i)));
    }
    p.setPen(QPen(Qt::darkGray, std::max(1.0, h / 50)));
    p.drawLine(QPointF(0, h / 2), lens);
    // The name.
    QFont font = MakeFont(QStringLiteral("Arial"), 10, true);
    font.setPixelSize(std::max(6, int(h * 0.55)));
    font.setLetterSpacing(QFont::PercentageSpacing, 105);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(QRectF(h * 1.35, 0, w - h * 1.4, h), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Braxel"));
    return QPixmap::fromImage(image);
}

QPixmap GlassMapPicture(QSize size) {
    QImage image = Canvas(size, QColor(250, 250, 244));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = image.width(), h = image.height(), m = std::max(4.0, h * 0.1);
    // Axes: the Abbe number falls to the right and the index rises upwards, so crowns lie low at the
    // left and flints high at the right.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(m, m / 2), QPointF(m, h - m));
    p.drawLine(QPointF(m, h - m), QPointF(w - m / 2, h - m));
    // Glasses along the band where real glasses lie: high index with low Abbe number.
    p.setPen(Qt::NoPen);
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) & 0xFFFF) / 65535.0;
    };
    const double r = std::max(1.5, h / 45);
    for (int i = 0; i < 90; ++i) {
        const double t = next();
        const double spread = (next() - 0.5) * 0.35;
        const double x = m + (w - 1.5 * m) * (0.05 + 0.9 * t);
        const double y = (h - m) - (h - 1.5 * m) * (0.1 + 0.75 * t + spread * (0.4 + t));
        if (y < m / 2 || y > h - m) continue;
        p.setBrush(i % 7 == 0 ? QColor(40, 150, 70) : QColor(60, 90, 200));
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // The normal line and the current glass.
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    p.drawLine(QPointF(m, h - 1.4 * m), QPointF(w - m, m));
    p.setPen(QPen(QColor(210, 30, 30), std::max(1.0, h / 60)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(m + (w - 1.5 * m) * 0.58, h * 0.5), r * 2.6, r * 2.6);
    return QPixmap::fromImage(image);
}

QPixmap DispersionPicture(QSize size) {
    QImage image = Canvas(size, QColor(16, 22, 40));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = image.width(), h = image.height();
    const QPointF lens(w * 0.35, h / 2);
    const double lensH = h * 0.8;
    // Incoming white rays at three heights, each bent to a focus that depends on its colour.
    const QColor colours[] = {QColor(235, 60, 50), QColor(70, 200, 90), QColor(80, 120, 255)};
    const double focus[] = {0.92, 0.84, 0.76};
    for (double height : {-0.3, 0.3}) {
        const double y = h / 2 + height * lensH;
        p.setPen(QPen(QColor(235, 235, 235), std::max(1.0, h / 80)));
        p.drawLine(QPointF(0, y), QPointF(lens.x(), y));
        for (int c = 0; c < 3; ++c) {
            p.setPen(QPen(colours[c], std::max(1.0, h / 90)));
            const QPointF f(w * focus[c], h / 2);
            const QPointF start(lens.x(), y);
            // Continue a little past the focus.
            const QPointF end = f + (f - start) * 0.15;
            p.drawLine(start, end);
        }
    }
    QColor glass = kGlass;
    glass.setAlpha(170);
    p.setPen(QPen(QColor(220, 230, 255), 1));
    p.setBrush(glass);
    p.drawPath(LensPath(lens, lensH, w * 0.14));
    return QPixmap::fromImage(image);
}

QPixmap DoubletPicture(QSize size) {
    QImage image = Canvas(size, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = image.width(), h = image.height();
    const double top = h * 0.08, bottom = h * 0.92, mid = w * 0.5;
    // Crown: biconvex at the left; flint: the meniscus cemented to it at the right.
    QPainterPath crown;
    crown.moveTo(mid, top);
    crown.quadTo(w * 0.08, h / 2, mid, bottom);
    crown.quadTo(mid + w * 0.18, h / 2, mid, top);
    QPainterPath flint;
    flint.moveTo(mid, top);
    flint.quadTo(mid + w * 0.18, h / 2, mid, bottom);
    flint.lineTo(w * 0.84, bottom);
    flint.quadTo(w * 0.76, h / 2, w * 0.84, top);
    flint.closeSubpath();
    p.setPen(QPen(kInk, std::max(1.0, w / 50)));
    p.setBrush(kGlass);
    p.drawPath(crown);
    p.setBrush(kFlint);
    p.drawPath(flint);
    return QPixmap::fromImage(image);
}

}  // namespace orv
