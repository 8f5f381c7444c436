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
// Interface AddInInterface of an object (the mail client's add-in
// connection; a reference names the mail client's application):
//   method   OnConnection(s Application, i ConnectMode, s AddInInst, av custom)
//   method   OnDisconnection(i RemoveMode, av custom)
//   method   OnAddInsUpdate(av custom), OnStartupComplete(av custom),
//            OnBeginShutdown(av custom)   (do nothing)
// A member that fails answers the error org.freedesktop.DBus.Error.Failed
// with the failure's message (a document job cut short: "error 2: the job
// stopped after 3 of 10 sentences: ..."); a call refused because another
// job runs answers BusyError and does nothing (try again later). GetAll lists Direction and FFStop only,
// since reading the two translated texts starts a translation. A call whose texts exceed MaxTextLength
// characters in all is refused with org.freedesktop.DBus.Error.LimitsExceeded, and so is a call that would
// make more than MaxQueuedCalls of its client's calls, or more than
// MaxQueuedBytes of their texts, wait to be run.
//
// Calls are taken off the bus as they come and run on the window thread,
// each client's in the order it sent them (a call starts when the client's
// previous call has been answered). A call that waits (a job, a box, the
// loading of the dictionaries) keeps processing events; meanwhile only the
// calls that return at once are run (properties, refusals of another
// client's job); those that would wait in turn stay queued until the
// waiting call has ended, so calls never nest more than one level deep
// however many come. Calls of other clients wait in the same way while a
// job whose client has gone winds down. The answer of a waiting call goes
// out when it has ended (clients set a long timeout).

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>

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
    static constexpr const char* AddInInterface = "Vertlink.IDTExtensibility2";
    // The error of a call refused because another job runs.
    static constexpr const char* BusyError = "Vertlink.Error.Busy";
    // The most characters the texts of one call may hold.
    static constexpr qsizetype MaxTextLength = 16 * 1024 * 1024;

    // serviceName: the bus name to take (tests take names of their own).
    TTalvikCommService(TTalvikCommControl& control, const QDBusConnection& connection,
                       const QString& serviceName = QString::fromLatin1(ServiceName),
                       QObject* parent = nullptr);
    ~TTalvikCommService() override;

    // Registers the objects and takes the bus name; false (with nothing
    // left registered) when the bus is not there or the name is taken.
    bool Start();
    int ObjectCount() const { return static_cast<int>(objects_.size()); }
    // Calls taken off the bus and not yet run.
    int QueuedCalls() const;
    // Calls refused since the start because their client's bounds were full.
    int RefusedCalls() const { return refused_.load(); }
    // Milliseconds; applies from the next start of the wait.
    int LingerTime = 3000;
    // What one client's calls waiting to be run may hold at most: calls,
    // and bytes (two a character of their texts, CallBytes a call besides).
    std::atomic<qsizetype> MaxQueuedCalls{32768};
    std::atomic<qsizetype> MaxQueuedBytes{64 * 1024 * 1024};
    static constexpr qsizetype CallBytes = 512;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QString introspect(const QString& path) const override;

  signals:
    void LastObjectGone();

  private:
    struct TEntry {
        QString Owner;
        std::shared_ptr<TTalvikCommQorv> Object;
    };

    // What a client's waiting calls hold.
    struct TLoad {
        qsizetype Calls = 0;
        qsizetype Bytes = 0;
    };
    // Counts the call as waiting; false (nothing counted) when it would
    // pass the client's bounds. Any thread.
    bool Admit(const QString& client, qsizetype bytes);
    // The call no longer waits (it runs, or its client has gone).
    void Discharge(const QDBusMessage& message);
    void DischargeAll(const QString& client);

    // Posts one run of RunQueued unless one is posted already.
    void Wake();
    std::atomic<int> refused_{0};
    // Runs the next call that may run now, then posts itself again.
    void RunQueued();
    // Whether the call returns without processing events.
    bool ReturnsAtOnce(const QDBusMessage& message) const;
    void Dispatch(const QDBusMessage& message);
    void AddInCall(const QDBusMessage& message, TTalvikCommQorv& object);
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
    // Calls not yet run, by client, each in the order it came.
    std::map<QString, std::deque<QDBusMessage>> queued_;
    // The clients with a call running.
    std::set<QString> running_;
    // The client served last: the next call is taken from the one after,
    // so a client that floods the service does not keep others waiting.
    QString lastServed_;
    // Calls and departures being handled (a waiting call and what runs
    // while it waits).
    int depth_ = 0;
    bool wakePosted_ = false;
    // By client: the calls taken off the bus and not yet run, also those
    // still on their way to the window thread.
    std::mutex loadMutex_;
    std::map<QString, TLoad> load_;
};
