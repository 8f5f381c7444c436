#pragma once
// The notification-area icon of the dictionary window, behind a small
// interface so that tests put a fake in its place. The desktop's icon is a
// QSystemTrayIcon whose context menu is the window's tray menu; whether a
// notification area exists is asked at run time, since offscreen, plain X
// servers and several Wayland desktops have none. Window thread only.

#include <QIcon>
#include <QString>

#include <functional>
#include <memory>

class QMenu;

class TTrayIcon {
  public:
    virtual ~TTrayIcon() = default;
    // Whether the desktop has a notification area now.
    virtual bool Available() const = 0;
    // Adds the icon, or renews its image and tip when it is there.
    virtual void Add(const QIcon& icon, const QString& tip) = 0;
    // Removes the icon; nothing when it is not there.
    virtual void Remove() = 0;
    virtual bool Added() const = 0;
    // A double click on the icon (set by the window).
    std::function<void()> OnDoubleClick;
};

// Makes the icon of a window whose tray menu is given (the menu stays the
// window's). Tests replace the maker; an empty maker puts the desktop's back.
using TTrayIconMaker = std::function<std::unique_ptr<TTrayIcon>(QMenu* menu)>;
void SetTrayIconMaker(TTrayIconMaker maker);
std::unique_ptr<TTrayIcon> MakeTrayIcon(QMenu* menu);

// The tip of the icon: the title, cut to the 63 characters a notification
// area is sure to show.
QString TrayTip(const QString& title);
