#pragma once
// The automation service of Vertlink on the D-Bus session bus.
//
// The factory object (FactoryPath, interface FactoryInterface) creates one
// automation object per call of CreateInstance and answers its path
// ("/TalvikCommQorv/<n>"); Release(path) frees it. Each object answers only
// the client (the unique bus name) that created it: any other sender gets
// an access error. An object goes when its client releases it or leaves the
// bus. LingerTime after the last object went (or after the start, when none
// came), LastObjectGone is emitted; the program then ends.
//
// Interface ObjectInterface of an object:
//   property Direction        i  readwrite
//   method   Translate(s AppDoc, i AppId, i Selection)  (answers when the job has ended)
//   method   ShowOptions(i AppId)
//   method   TestProc()
//   property FFTextIn         s  write
//   property FFTextOut        s  read   (translates the stored text)
//   method   FFInit()
//   method   FFFinish()
//   property FFStop           i  read
//   property FFHTMLTextIn     s  write
//   property FFHTMLTextOut    s  read   (translates the stored HTML text)
// A member that fails answers the error org.freedesktop.DBus.Error.Failed
// with the failure's message; a call refused because another job runs
// succeeds and does nothing. GetAll lists Direction and FFStop only, since
// reading the two translated texts starts a translation.
//
// Calls are taken off the bus in order and run on the window thread; a
// call that waits for a job keeps processing events, so other clients are
// served meanwhile and its answer goes out when the job has ended (clients
// set a long timeout).

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>

#include "automation_server/untTalvikCommQorv.h"

class QDBusMessage;
class QDBusServiceWatcher;

class TTalvikCommService : public QDBusVirtualObject {
    Q_OBJECT
  public:
    static constexpr const char* ServiceName = "Vertlink.TalvikCommQorv";
    static constexpr const char* ObjectInterface = "Vertlink.ITalvikCommQorv";
    static constexpr const char* FactoryInterface = "Vertlink.ClassFactory";
    static constexpr const char* FactoryPath = "/TalvikCommQorv";

    // serviceName: the bus name to take (tests take names of their own).
    TTalvikCommService(TTalvikCommControl& control, const QDBusConnection& connection,
                       const QString& serviceName = QString::fromLatin1(ServiceName),
                       QObject* parent = nullptr);
    ~TTalvikCommService() override;

    // Registers the objects and takes the bus name; false (with nothing
    // left registered) when the bus is not there or the name is taken.
    bool Start();
    int ObjectCount() const { return static_cast<int>(objects_.size()); }
    // Milliseconds; applies from the next start of the wait.
    int LingerTime = 3000;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QString introspect(const QString& path) const override;

  signals:
    void LastObjectGone();

  private:
    struct TEntry {
        QString Owner;
        std::shared_ptr<TTalvikCommQorv> Object;
    };

    void Dispatch(const QDBusMessage& message);
    void FactoryCall(const QDBusMessage& message);
    void ObjectCall(const QDBusMessage& message, TTalvikCommQorv& object);
    void PropertyCall(const QDBusMessage& message, TTalvikCommQorv& object);
    void Reply(const QDBusMessage& message, const QList<QVariant>& arguments = {});
    void ReplyError(const QDBusMessage& message, const QString& name, const QString& text);
    void Release(const QString& path);
    void ClientLeft(const QString& client);
    void StartLinger();
    void LingerEnded();

    TTalvikCommControl& control_;
    QDBusConnection connection_;
    QString serviceName_;
    bool registered_ = false;
    TJobOwner nextId_ = 1;
    std::map<QString, TEntry> objects_;
    QDBusServiceWatcher* watcher_;
    QTimer linger_;
};
