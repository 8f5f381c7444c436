#pragma once
// The application icon of both programs, for their windows and the
// notification area: the PNG sizes the build rendered into the program's
// resources, else the icon of the desktop's theme by the application id.

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QString>

inline QIcon ApplicationIcon() {
    const QString id = QStringLiteral(VERTANIX_APP_ID);
    QIcon icon;
    for (const QFileInfo& size : QDir(QStringLiteral(":/icons/hicolor")).entryInfoList(QDir::Dirs)) {
        const QString png = size.filePath() + QStringLiteral("/apps/") + id + QStringLiteral(".png");
        if (QFileInfo::exists(png)) icon.addFile(png);
    }
    return icon.isNull() ? QIcon::fromTheme(id) : icon;
}
