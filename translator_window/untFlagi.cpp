/*
 * Paints small flags into a pixmap, mostly from plain filled stripes; one cross design also needs
 * antialiased lines. FlagBitmap takes the code from the name, lets Stripes or UnionFlag cover the
 * pixmap, and lays a grey frame on top last. A name that matches no branch ends in a null pixmap.
 * Nothing is kept between calls, so each call paints anew.
 */
#include "translator_window/untFlagi.h"

#include <QPainter>
#include <QPen>

namespace {

// Stripes of equal size, top to bottom or left to right.
void Stripes(QPainter& p, std::initializer_list<QColor> colours, bool vertical) {
    // Each stripe runs from edge i to edge i + 1, both rounded down, so no gap or overlap appears:
    // three upright stripes have edges 0, 16, 33 and 50, hence widths 16, 17 and 17.
    const int n = static_cast<int>(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        if (vertical)
            p.fillRect(QRect(FlagWidth * i / n, 0, FlagWidth * (i + 1) / n - FlagWidth * i / n, FlagHeight), c);
        else
            p.fillRect(QRect(0, FlagHeight * i / n, FlagWidth, FlagHeight * (i + 1) / n - FlagHeight * i / n), c);
        ++i;
    }
}

void UnionFlag(QPainter& p) {
    const QColor blue(1, 33, 105), red(200, 16, 46);
    p.fillRect(QRect(0, 0, FlagWidth, FlagHeight), blue);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 5));
    p.drawLine(0, 0, FlagWidth, FlagHeight);
    p.drawLine(0, FlagHeight, FlagWidth, 0);
    // The narrower red goes over the white already drawn on the same diagonals, which leaves a
    // white border on both sides.
    p.setPen(QPen(red, 2));
    p.drawLine(0, 0, FlagWidth, FlagHeight);
    p.drawLine(0, FlagHeight, FlagWidth, 0);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(FlagWidth / 2 - 4, 0, 8, FlagHeight), Qt::white);
    p.fillRect(QRect(0, FlagHeight / 2 - 4, FlagWidth, 8), Qt::white);
    p.fillRect(QRect(FlagWidth / 2 - 2, 0, 4, FlagHeight), red);
    p.fillRect(QRect(0, FlagHeight / 2 - 2, FlagWidth, 4), red);
}

} // namespace

QPixmap FlagBitmap(const QString& resourceName) {
    const QString name = resourceName.toUpper();
    if (!name.startsWith(QStringLiteral("FLAGA_"))) return {};
    const QString code = name.mid(6);
    // A new pixmap has undefined content, so every branch that returns it must paint its whole
    // area.
    QPixmap flag(FlagWidth, FlagHeight);
    QPainter p(&flag);
    if (code == u"PL") {
        Stripes(p, {Qt::white, QColor(220, 20, 60)}, false);
    } else if (code == u"EN") {
        UnionFlag(p);
    } else if (code == u"FR") {
        Stripes(p, {QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}, true);
    } else if (code == u"DE") {
        Stripes(p, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false);
    } else if (code == u"IT") {
        Stripes(p, {QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)}, true);
    } else if (code == u"ES") {
        // Red, yellow twice as high, red.
        Stripes(p, {QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0), QColor(170, 21, 27)}, false);
    } else if (code == u"RU") {
        Stripes(p, {Qt::white, QColor(0, 57, 166), QColor(213, 43, 30)}, false);
    } else if (code == u"HU") {
        Stripes(p, {QColor(206, 41, 57), Qt::white, QColor(71, 112, 80)}, false);
    } else {
        p.end();
        return {};
    }
    p.setPen(QColor(128, 128, 128));
    // A one-pixel pen outlines one pixel more than the given size, hence the less 1 to stay inside
    // the pixmap.
    p.drawRect(0, 0, FlagWidth - 1, FlagHeight - 1);
    return flag;
}
