/*
 * Puts QSystemTrayIcon behind the TTrayIcon interface: MakeTrayIcon uses the replaceable maker
 * when one is set and otherwise builds the desktop's icon.
 */
#include "dictionary_window/untTrayIcon.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace {

constexpr int TipLength = 63;

class TSystemTrayIcon : public TTrayIcon {
  public:
    explicit TSystemTrayIcon(QMenu* menu) {
        icon_.setContextMenu(menu);
        QObject::connect(&icon_, &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
            // OnDoubleClick is tested at each click, so it may be set after construction or stay
            // empty.
            if (reason == QSystemTrayIcon::DoubleClick && OnDoubleClick) OnDoubleClick();
        });
    }
    bool Available() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
    void Add(const QIcon& icon, const QString& tip) override {
        icon_.setIcon(icon);
        icon_.setToolTip(tip);
        icon_.show();
    }
    void Remove() override { icon_.hide(); }
    bool Added() const override { return icon_.isVisible(); }

  private:
    QSystemTrayIcon icon_;
};

TTrayIconMaker& Maker() {
    static TTrayIconMaker maker;
    return maker;
}

} // namespace

void SetTrayIconMaker(TTrayIconMaker maker) { Maker() = std::move(maker); }

std::unique_ptr<TTrayIcon> MakeTrayIcon(QMenu* menu) {
    if (Maker()) return Maker()(menu);
    return std::make_unique<TSystemTrayIcon>(menu);
}

// The cut counts UTF-16 units: a title of 70 keeps its first 63, a shorter one stays whole.
QString TrayTip(const QString& title) { return title.left(TipLength); }
