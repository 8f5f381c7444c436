/*
 * Carries user-dictionary messages between running copies as a D-Bus signal. Post packs a message
 * into the signal's three arguments, and Received unpacks one and hands it to OnMessage. A
 * successful Connect must come first: until then Post sends nothing and Identity is empty.
 */
#include "settings/qt/untUserDictMessenger.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include "settings/untTransUstawienia.h"

namespace {

QDBusConnection Bus() {
    return QDBusConnection::sessionBus();
}

} // namespace

TUserDictMessengerDBus::TUserDictMessengerDBus(QObject* parent) : QObject(parent) {
    OnMessage = [](const TUserDictMessage& message) { Settings().HandleUserDictMessage(message); };
}

TUserDictMessengerDBus::~TUserDictMessengerDBus() {
    if (connected_)
        Bus().disconnect(QString(), QLatin1String(ObjectPath), QLatin1String(Interface),
                         QLatin1String(UserDictMessageName), this, SLOT(Received(QDBusMessage)));
}

bool TUserDictMessengerDBus::Connect() {
    if (connected_) return true;
    QDBusConnection bus = Bus();
    if (!bus.isConnected()) return false;
    // The empty service name subscribes to the signal from every sender. The destructor must
    // repeat exactly these arguments, or the subscription is not matched.
    connected_ = bus.connect(QString(), QLatin1String(ObjectPath), QLatin1String(Interface),
                             QLatin1String(UserDictMessageName), this, SLOT(Received(QDBusMessage)));
    return connected_;
}

std::string TUserDictMessengerDBus::Identity() const {
    if (!connected_) return {};
    return Bus().baseService().toStdString();
}

bool TUserDictMessengerDBus::Post(const TUserDictMessage& message) {
    if (!connected_) return false;
    QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(ObjectPath), QLatin1String(Interface),
                                                     QLatin1String(UserDictMessageName));
    // Product goes in the upper 16 bits and Mode in the lower: product 3 with mode 2 gives 3 *
    // 65536 + 2 = 196610. Higher bits of either are cut off.
    const qint32 wParam = static_cast<qint32>((static_cast<quint32>(message.Product) & 0xFFFFu) << 16 |
                                              (static_cast<quint32>(message.Mode) & 0xFFFFu));
    signal << wParam << qint32(-1) << QString::fromStdString(message.Sender);
    return Bus().send(signal);
}

void TUserDictMessengerDBus::Received(const QDBusMessage& message) {
    // Anybody on the bus can send this signal: only the expected shape counts.
    if (message.signature() != QLatin1String("iis")) return;
    // The signature check guarantees three arguments, so the indexes 0 and 2 used below exist.
    const QList<QVariant> args = message.arguments();
    // Unsigned, so that the shift brings in zeros: a product of 0x8000 or more would otherwise
    // come back negative.
    const quint32 wParam = static_cast<quint32>(args.at(0).toInt());
    TUserDictMessage m;
    m.Product = static_cast<std::int32_t>(wParam >> 16);
    m.Mode = static_cast<std::int32_t>(wParam & 0xFFFFu);
    // The bus names the sending connection itself; that name is what a copy
    // compares with its own, whatever the sender wrote into the message.
    m.Sender =
        message.service().isEmpty() ? args.at(2).toString().toStdString() : message.service().toStdString();
    if (OnMessage) OnMessage(m);
}

std::shared_ptr<TUserDictMessengerDBus> InstallUserDictMessenger() {
    auto messenger = std::make_shared<TUserDictMessengerDBus>();
    // On failure the messenger is destroyed here and the settings never see it.
    if (!messenger->Connect()) return nullptr;
    SetUserDictMessenger(messenger);
    return messenger;
}
