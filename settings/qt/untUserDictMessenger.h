#pragma once
// "TransZmianaSU" between the running copies over the D-Bus session bus: a
// signal that carries the two numbers every copy reads (the product number
// times 65536 plus the sender's application mode, and -1) and the sender's
// identity, its unique name on the bus. Every copy that listens hears every
// copy's signal, its own included; it hands each one to OnMessage, by
// default the settings object's HandleUserDictMessage.
//
// Without a session bus Connect answers false and says nothing: the program
// then works alone. Lives on the user-interface thread.

#include <QObject>

#include <functional>
#include <memory>

#include "settings/untTransUstawieniaZdarzenia.h"

class QDBusMessage;

class TUserDictMessengerDBus : public QObject, public TUserDictMessenger {
    Q_OBJECT

  public:
    static constexpr const char* ObjectPath = "/org/vertanix/Vertana";
    static constexpr const char* Interface = "org.vertanix.Vertana.UserData";

    explicit TUserDictMessengerDBus(QObject* parent = nullptr);
    ~TUserDictMessengerDBus() override;

    // Connects to the session bus and starts listening; false without a bus.
    bool Connect();
    bool Connected() const { return connected_; }

    std::string Identity() const override;
    bool Post(const TUserDictMessage& message) override;

    // Every message heard, this copy's own included.
    std::function<void(const TUserDictMessage&)> OnMessage;

  private Q_SLOTS:
    void Received(const QDBusMessage& message);

  private:
    bool connected_ = false;
};

// Makes the messenger, connects it and installs it with the settings; with
// no session bus nothing is installed and nullptr comes back.
std::shared_ptr<TUserDictMessengerDBus> InstallUserDictMessenger();
