/*
 * Builds a borderless splash window around a single picture and puts it on the screen at once. The
 * constructor settles the picture, either a bitmap beside the program or the one DrawnPicture
 * paints, and fixes the window to its size. ShowNow relies on that size to centre the window, then
 * forces the painting itself.
 */
#include "main_window/untIntro.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "foundation/untSystemInfo.h"
#include "settings/qt/untTransUstawieniaQt.h"

namespace {

constexpr int DesignWidth = 287;
constexpr int DesignHeight = 403;

// "Loading dictionaries" in the interface language, which the settings know
// before the windows are made.
constexpr int LoadingText = 2273;

// The built-in picture: the product's name over a calm gradient.
QPixmap DrawnPicture() {
    QPixmap picture(DesignWidth, DesignHeight);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, DesignHeight);
    gradient.setColorAt(0, QColor(0xB0, 0x1E, 0x23));
    gradient.setColorAt(0.55, QColor(0xF2, 0xC1, 0x3D));
    gradient.setColorAt(1, QColor(0xFF, 0xFF, 0xFF));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPointSize(26);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(0, 90, DesignWidth, 50), Qt::AlignCenter, QStringLiteral("Vertana"));
    QFont line = painter.font();
    line.setPointSize(11);
    line.setBold(false);
    painter.setFont(line);
    painter.setPen(QColor(0x30, 0x30, 0x30));
    painter.drawText(QRect(0, 300, DesignWidth, 30), Qt::AlignCenter, QStringLiteral("español ⇄ polski"));
    painter.drawText(QRect(0, 340, DesignWidth, 30), Qt::AlignCenter, UiTextQ(LoadingText) + QChar(0x2026));
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // The one-pixel pen draws on the right and bottom edge as well, so a rectangle of the full
    // size would lose two sides. Shrunk by one, it ends at column 286 and row 402, the last ones
    // of a 287 by 403 picture.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

} // namespace

TfrmIntro::TfrmIntro(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmIntro"));
    setWindowTitle(UiTextQ(LoadingText));
    imgWinieta = new QLabel(this);
    imgWinieta->setObjectName(QStringLiteral("imgWinieta"));
    // The picture takes no input (a disabled label would grey it).
    imgWinieta->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QPixmap picture;
    const QString own = QString::fromStdString(AppDir()) + QStringLiteral("winieta.bmp");
    // Both tests must pass. A file that exists but does not load as an image leaves OwnPicture
    // false, and the drawn picture takes its place.
    if (QFileInfo(own).isFile() && picture.load(own)) OwnPicture = true;
    if (!OwnPicture) picture = DrawnPicture();
    imgWinieta->setPixmap(picture);
    imgWinieta->resize(picture.size());
    setFixedSize(picture.size());
}

void TfrmIntro::ShowNow() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    show();
    repaint();
    // Lets the window system's events through, while key presses and clicks stay queued until the
    // main loop runs.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
