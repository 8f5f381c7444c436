/*
 * Offers the automation objects to other programs over D-Bus. handleMessage weighs a call and puts
 * it in its client's queue; RunQueued later takes it on the window thread and passes it to
 * Dispatch, which picks the factory, property, add-in or object handler and turns what an object
 * throws into an error reply. A call that waits for a worker processes events, so RunQueued can be
 * entered again inside it; depth_ and running_ decide what may start then. Objects belong to the
 * bus name that created them. Once none are left a timer runs, and LastObjectGone is emitted when
 * it ends with no job or queued call remaining.
 */
#include "automation_server/untTalvikCommService.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QMetaObject>
#include <QThread>

#include <dlfcn.h>
#include <exception>
#include <vector>

namespace {

const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString IntrospectableInterface = QStringLiteral("org.freedesktop.DBus.Introspectable");
const QString ErrorFailed = QStringLiteral("org.freedesktop.DBus.Error.Failed");
const QString ErrorAccessDenied = QStringLiteral("org.freedesktop.DBus.Error.AccessDenied");
const QString ErrorUnknownObject = QStringLiteral("org.freedesktop.DBus.Error.UnknownObject");
const QString ErrorUnknownMethod = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
const QString ErrorUnknownInterface = QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface");
const QString ErrorUnknownProperty = QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty");
const QString ErrorInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
const QString ErrorReadOnly = QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly");
const QString ErrorLimitsExceeded = QStringLiteral("org.freedesktop.DBus.Error.LimitsExceeded");
// Has its own name, apart from the general Failed, so that a client can tell "try again later"
// from a real failure.
const QString ErrorBusy = QString::fromLatin1(TTalvikCommService::BusyError);

const char* const FactoryXml = R"(  <interface name="Vertlink.ClassFactory">
    <method name="CreateInstance">
      <arg name="object" type="o" direction="out"/>
    </method>
    <method name="Release">
      <arg name="object" type="o" direction="in"/>
    </method>
  </interface>
)";

// Written by hand and not checked against the handlers: the argument types here have to match the
// signatures they compare. Translate's s, i, i, for example, is the "sii" tested in ObjectCall.
const char* const ObjectXml = R"(  <interface name="Vertlink.ITalvikCommQorv">
    <property name="Direction" type="i" access="readwrite"/>
    <method name="Translate">
      <arg name="AppDoc" type="s" direction="in"/>
      <arg name="AppId" type="i" direction="in"/>
      <arg name="Selection" type="i" direction="in"/>
    </method>
    <method name="ShowOptions">
      <arg name="AppId" type="i" direction="in"/>
    </method>
    <method name="TestProc"/>
    <property name="FFTextIn" type="s" access="write"/>
    <property name="FFTextOut" type="s" access="read"/>
    <method name="FFInit"/>
    <method name="FFFinish"/>
    <property name="FFStop" type="i" access="read"/>
    <property name="FFHTMLTextIn" type="s" access="write"/>
    <property name="FFHTMLTextOut" type="s" access="read"/>
  </interface>
  <interface name="Vertlink.IDTExtensibility2">
    <method name="OnConnection">
      <arg name="Application" type="s" direction="in"/>
      <arg name="ConnectMode" type="i" direction="in"/>
      <arg name="AddInInst" type="s" direction="in"/>
      <arg name="custom" type="av" direction="in"/>
    </method>
    <method name="OnDisconnection">
      <arg name="RemoveMode" type="i" direction="in"/>
      <arg name="custom" type="av" direction="in"/>
    </method>
    <method name="OnAddInsUpdate">
      <arg name="custom" type="av" direction="in"/>
    </method>
    <method name="OnStartupComplete">
      <arg name="custom" type="av" direction="in"/>
    </method>
    <method name="OnBeginShutdown">
      <arg name="custom" type="av" direction="in"/>
    </method>
  </interface>
)";

// The standard Get method answers with a variant. Without this wrapping an integer would go out as
// type i instead of v, and clients would reject the reply.
QVariant Boxed(const QVariant& value) {
    return QVariant::fromValue(QDBusVariant(value));
}

// The bus library stops reading a connection while the messages it has
// read and not yet freed pass a limit (63 MiB), and starts again when the
// last of them is freed; a message freed on the window thread asks for
// that from the wrong thread, and the connection stays deaf for good. One
// call of 100 MB did it. The limit is lifted (calls are weighed here, see
// MaxTextLength); the library is the one the bus module already uses.
void LiftReadLimit(const QDBusConnection& connection) {
    using TSetLimit = void (*)(void*, long);
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so no second copy
    // is brought in. If it is not there, the limit stays as it is and the service still starts.
    void* library = ::dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return;
    const auto setLimit = reinterpret_cast<TSetLimit>(::dlsym(library, "dbus_connection_set_max_received_size"));
    // The value is 2147483647, the largest signed 32-bit number. The internal pointer is the bus
    // library's own connection, which the looked-up function expects as its first argument.
    if (setLimit && connection.internalPointer()) setLimit(connection.internalPointer(), 0x7fffffffL);
    ::dlclose(library);
}

// The characters of the texts a call carries, also inside a variant.
qsizetype TextLength(const QDBusMessage& message) {
    qsizetype length = 0;
    for (const QVariant& argument : message.arguments()) {
        // Setting a property carries the text inside a variant (signature "ssv"). Unwrapping it
        // makes a Set of FFTextIn to "abc" count those 3 characters besides the two names.
        const QVariant value = argument.metaType().id() == qMetaTypeId<QDBusVariant>()
                                   ? argument.value<QDBusVariant>().variant()
                                   : argument;
        if (value.metaType().id() == QMetaType::QString) length += value.toString().size();
    }
    return length;
}

// Two bytes for a UTF-16 character plus a fixed share, so that calls without text weigh something
// too: 1000 characters give 2000 + CallBytes. Admit and Discharge must use the same weight for a
// message, or the client's total would drift.
qsizetype CallWeight(const QDBusMessage& message) {
    return 2 * TextLength(message) + TTalvikCommService::CallBytes;
}

} // namespace

// Runs on whichever thread delivers the message, while Discharge runs with the queue on the window
// thread; the mutex guards load_ between them.
bool TTalvikCommService::Admit(const QString& client, qsizetype bytes) {
    std::lock_guard<std::mutex> guard(loadMutex_);
    TLoad& load = load_[client];
    // The new call is counted in before comparing: with a limit of 10, the tenth waiting call is
    // admitted and the eleventh refused. Either limit is enough to refuse.
    if (load.Calls + 1 > MaxQueuedCalls.load() || load.Bytes + bytes > MaxQueuedBytes.load()) {
        // The lookup above made an entry if the client had none. A refused first call must not
        // leave it behind, or the map would grow with names that have nothing waiting.
        if (load.Calls == 0) load_.erase(client);
        return false;
    }
    ++load.Calls;
    load.Bytes += bytes;
    return true;
}

void TTalvikCommService::Discharge(const QDBusMessage& message) {
    std::lock_guard<std::mutex> guard(loadMutex_);
    const auto it = load_.find(message.service());
    if (it == load_.end()) return;
    it->second.Calls -= 1;
    it->second.Bytes -= CallWeight(message);
    // The entry goes with the last waiting call, so load_ holds just the clients that have calls
    // waiting.
    if (it->second.Calls <= 0) load_.erase(it);
}

// Needs the queued messages to know their weights, so it has to run before the client's queue is
// erased.
void TTalvikCommService::DischargeAll(const QString& client) {
    const auto it = queued_.find(client);
    if (it == queued_.end()) return;
    for (const QDBusMessage& message : it->second)
        Discharge(message);
}

TTalvikCommService::TTalvikCommService(TTalvikCommControl& control, const QDBusConnection& connection,
                                       const QString& serviceName, QObject* parent)
    : QDBusVirtualObject(parent), control_(control), connection_(connection), serviceName_(serviceName),
      watcher_(
          new QDBusServiceWatcher(QString(), connection, QDBusServiceWatcher::WatchForUnregistration, this)) {
    // The watcher starts with no names; FactoryCall adds a client when it creates an object, and
    // Release or ClientLeft takes it off.
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this,
            [this](const QString& name) { ClientLeft(name); });
    linger_.setSingleShot(true);
    connect(&linger_, &QTimer::timeout, this, [this] { LingerEnded(); });
}

TTalvikCommService::~TTalvikCommService() {
    // The name and the path are given up first, so that no new calls are accepted while the
    // objects are being destroyed.
    if (registered_) {
        connection_.unregisterService(serviceName_);
        connection_.unregisterObject(QString::fromLatin1(FactoryPath));
    }
    // The objects go before the control they call.
    objects_.clear();
}

bool TTalvikCommService::Start() {
    if (registered_) return true;
    if (!connection_.isConnected()) return false;
    const QString root = QString::fromLatin1(FactoryPath);
    // SubPath sends calls for the factory path and for the paths below it to this one handler.
    // Objects therefore need no registration of their own; an entry in objects_ is enough.
    if (!connection_.registerVirtualObject(root, this, QDBusConnection::SubPath)) return false;
    // The name comes after the path, so a client that sees the name appear finds the factory
    // answering. If the name cannot be had, the path is withdrawn and Start can be called again.
    if (!connection_.registerService(serviceName_)) {
        connection_.unregisterObject(root);
        return false;
    }
    registered_ = true;
    LiftReadLimit(connection_);
    // The timer runs from the start, so a service from which nobody creates an object also reaches
    // LastObjectGone.
    StartLinger();
    return true;
}

// Returning true tells Qt that the message is taken care of here; for a queued call the reply
// follows later. False leaves the message to Qt's own handling.
bool TTalvikCommService::handleMessage(const QDBusMessage& message, const QDBusConnection&) {
    // Introspection is answered from introspect().
    if (message.interface() == IntrospectableInterface) return false;
    // A text the size of a book is refused at once: kept queued it would
    // hold the bus library's buffers.
    if (TextLength(message) > MaxTextLength) {
        ReplyError(message, ErrorLimitsExceeded,
                   QStringLiteral("The call holds more than %1 characters").arg(MaxTextLength));
        return true;
    }
    // One client's calls that wait are bounded: a client that sends faster
    // than it is served is told so, rather than the service growing.
    if (!Admit(message.service(), CallWeight(message))) {
        // Counts the calls refused for a full queue, not those refused above for their length.
        ++refused_;
        ReplyError(message, ErrorLimitsExceeded,
                   QStringLiteral("Too many calls of this client wait to be run (at most %1 calls, %2 bytes)")
                       .arg(MaxQueuedCalls.load())
                       .arg(MaxQueuedBytes.load()));
        return true;
    }
    // The call runs from the event loop, outside the bus library's delivery.
    if (QThread::currentThread() != thread()) {
        // queued_ has no lock and is touched on the window thread alone, so a call from another
        // thread is carried over with a copy of its message. Posted events keep their order, and
        // with it the order of a client's calls. The load was already counted in Admit.
        QMetaObject::invokeMethod(
            this,
            [this, message] {
                queued_[message.service()].push_back(message);
                Wake();
            },
            Qt::QueuedConnection);
        return true;
    }
    queued_[message.service()].push_back(message);
    Wake();
    return true;
}

// A call that is being run has left its queue and is not counted.
int TTalvikCommService::QueuedCalls() const {
    std::size_t count = 0;
    for (const auto& [client, calls] : queued_)
        count += calls.size();
    return static_cast<int>(count);
}

void TTalvikCommService::Wake() {
    // Keeps at most one RunQueued waiting in the event loop, however many calls arrive. RunQueued
    // clears the flag as it begins, so a call arriving during a long one can post a new turn.
    if (wakePosted_) return;
    wakePosted_ = true;
    QMetaObject::invokeMethod(this, [this] { RunQueued(); }, Qt::QueuedConnection);
}

// Asks whether a call may start inside another one that is waiting: true if it comes back at once,
// with a result or an error, without running a translation or opening a box. The answers rest on
// what TTalvikCommQorv refuses, so a change to its checks has to be followed here.
bool TTalvikCommService::ReturnsAtOnce(const QDBusMessage& message) const {
    const QString member = message.member();
    // Creating and releasing objects. (Releasing one whose job waits for no
    // worker ends that job, which processes events; nothing is started
    // inside it, since nothing runs two levels deep.)
    if (message.path() == QString::fromLatin1(FactoryPath)) return true;
    const auto it = objects_.find(message.path());
    // Unknown objects and other clients' objects get their error at once.
    if (it == objects_.end() || it->second.Owner != message.service()) return true;
    const TTalvikCommQorv& object = *it->second.Object;
    // A running job refuses Translate and ShowOptions, and another client's
    // job the members that would start, use or end one. A job whose client
    // has gone keeps them waiting instead: it ends soon, and they can then
    // be served.
    const bool winding = control_.JobAbandoned();
    // With an abandoned job winding down this is false, so Translate gets the answer false below
    // and stays queued instead of being told that the service is busy.
    const bool busy = control_.Busy() && !winding;
    const bool othersJob = busy && control_.JobOwner() != object.Id();
    if (message.interface() == PropertiesInterface) {
        // Set and GetAll just touch stored values, and a Get with too few arguments ends in an
        // error. The size test also protects the access to the second argument, the property's
        // name.
        if (member != QLatin1String("Get") || message.arguments().size() < 2) return true;
        const QString name = message.arguments().at(1).toString();
        if (name != QLatin1String("FFTextOut") && name != QLatin1String("FFHTMLTextOut")) return true;
        // Reading either of these texts runs a translation, which must not start inside another
        // call. During another object's job the read is refused, and that refusal is quick.
        return othersJob;
    }
    // These two work on the mail program's controls and so may take time; the other add-in members
    // have empty bodies.
    if (message.interface() == QLatin1String(AddInInterface))
        return member != QLatin1String("OnConnection") && member != QLatin1String("OnDisconnection");
    // Here the object's own job counts as well, since a running job refuses both members whoever
    // began it.
    if (member == QLatin1String("Translate") || member == QLatin1String("ShowOptions")) return busy;
    if (member == QLatin1String("FFInit") || member == QLatin1String("FFFinish")) return othersJob;
    // It shows a message box and returns when the user closes it.
    if (member == QLatin1String("TestProc")) return false;
    // Unknown members get their error at once.
    return true;
}

void TTalvikCommService::RunQueued() {
    wakePosted_ = false;
    // Inside a call that runs inside a waiting call nothing more is started.
    if (depth_ > 1) return;
    // The clients in turn, from the one after the client served last.
    std::vector<std::map<QString, std::deque<QDBusMessage>>::iterator> order;
    // With calls of A, B and C waiting and B served last, this loop gives C and the next one A and
    // B. A client with a long queue thus cannot keep the others from their turn.
    for (auto it = queued_.upper_bound(lastServed_); it != queued_.end(); ++it)
        order.push_back(it);
    for (auto it = queued_.begin(); it != queued_.end() && it->first <= lastServed_; ++it)
        order.push_back(it);
    for (const auto& it : order) {
        // One client's calls do not overlap: while one runs, its later calls wait, even those that
        // would return at once.
        if (it->second.empty() || running_.count(it->first)) continue;
        // Only the front call is looked at. If it has to wait, the calls behind it wait too, so a
        // client's calls are run in the order they came.
        if (depth_ > 0 && !ReturnsAtOnce(it->second.front())) continue;
        const QString client = it->first;
        // Copied out before the queue changes. Dispatch may process events that add or remove
        // queues, so the iterator is not used after it, and the function returns after one call
        // instead of going on through the list.
        const QDBusMessage message = it->second.front();
        it->second.pop_front();
        // The limits concern waiting calls, so the call gives back its share as it starts, not
        // when it ends.
        Discharge(message);
        if (it->second.empty()) queued_.erase(it);
        lastServed_ = client;
        running_.insert(client);
        ++depth_;
        Dispatch(message);
        --depth_;
        running_.erase(client);
        // One call a turn: the event loop gets its turn between calls.
        Wake();
        return;
    }
}

QString TTalvikCommService::introspect(const QString& path) const {
    if (path == QString::fromLatin1(FactoryPath)) return QString::fromLatin1(FactoryXml);
    if (objects_.count(path)) return QString::fromLatin1(ObjectXml);
    return QString();
}

void TTalvikCommService::Reply(const QDBusMessage& message, const QList<QVariant>& arguments) {
    // A caller may mark its message as wanting no answer; nothing is sent then. ReplyError keeps
    // to the same rule.
    if (message.isReplyRequired()) connection_.send(message.createReply(arguments));
}

void TTalvikCommService::ReplyError(const QDBusMessage& message, const QString& name, const QString& text) {
    if (message.isReplyRequired()) connection_.send(message.createErrorReply(name, text));
}

void TTalvikCommService::Dispatch(const QDBusMessage& message) {
    // The factory belongs to no client, so it is handled ahead of the owner check.
    if (message.path() == QString::fromLatin1(FactoryPath)) {
        FactoryCall(message);
        return;
    }
    const auto it = objects_.find(message.path());
    if (it == objects_.end()) {
        ReplyError(message, ErrorUnknownObject, QStringLiteral("No object at ") + message.path());
        return;
    }
    // An object is reachable only through the client that created it.
    if (it->second.Owner != message.service()) {
        ReplyError(message, ErrorAccessDenied, QStringLiteral("The object belongs to another client"));
        return;
    }
    // Held while the call runs: the client may release it meanwhile.
    const std::shared_ptr<TTalvikCommQorv> object = it->second.Object;
    try {
        // The interface is optional in a D-Bus call. Without one, the member's name decides:
        // OnConnection goes to the add-in handler, FFInit to the object handler.
        if (message.interface() == PropertiesInterface)
            PropertyCall(message, *object);
        else if (message.interface() == QLatin1String(AddInInterface) ||
                 (message.interface().isEmpty() && message.member().startsWith(QLatin1String("On"))))
            AddInCall(message, *object);
        else
            ObjectCall(message, *object);
    } catch (const TJobBusy& e) {
        // TJobBusy derives from std::runtime_error, so its handler has to come ahead of the
        // general one, or a busy service would be reported as a plain failure.
        ReplyError(message, ErrorBusy, QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        ReplyError(message, ErrorFailed, QString::fromUtf8(e.what()));
    } catch (...) {
        ReplyError(message, ErrorFailed, QStringLiteral("Unexpected failure"));
    }
}

void TTalvikCommService::FactoryCall(const QDBusMessage& message) {
    if (!message.interface().isEmpty() && message.interface() != QLatin1String(FactoryInterface)) {
        ReplyError(message, ErrorUnknownInterface, message.interface());
        return;
    }
    const QString client = message.service();
    if (message.member() == QLatin1String("CreateInstance") && message.signature().isEmpty()) {
        // Numbers are not given out again, so a path kept after a Release does not come to mean a
        // newer object. Number 7 gets the factory path followed by "/7". The same number marks the
        // owner of the object's jobs.
        const TJobOwner id = nextId_++;
        const QString path = QString::fromLatin1(FactoryPath) + QLatin1Char('/') + QString::number(id);
        auto object = std::make_shared<TTalvikCommQorv>(control_, id);
        // The sender's unique name as the bus gives it; ResolveReference compares it with the
        // exporter of a document.
        object->Client = client.toStdString();
        // Entered before the reply goes out, so the client's next call finds the object.
        objects_[path] = TEntry{client, std::move(object)};
        linger_.stop();
        // One watch covers a client however many objects it creates.
        if (!watcher_->watchedServices().contains(client)) watcher_->addWatchedService(client);
        Reply(message, {QVariant::fromValue(QDBusObjectPath(path))});
        // A client that left before its watch was in place is never reported.
        if (!connection_.interface()->isServiceRegistered(client).value()) ClientLeft(client);
        return;
    }
    // The signature test guarantees that there is one argument and that it is an object path,
    // which the next line relies on.
    if (message.member() == QLatin1String("Release") && message.signature() == QLatin1String("o")) {
        const QString path = message.arguments().at(0).value<QDBusObjectPath>().path();
        const auto it = objects_.find(path);
        if (it == objects_.end()) {
            ReplyError(message, ErrorUnknownObject, QStringLiteral("No object at ") + path);
            return;
        }
        if (it->second.Owner != client) {
            ReplyError(message, ErrorAccessDenied, QStringLiteral("The object belongs to another client"));
            return;
        }
        Release(path);
        Reply(message);
        return;
    }
    ReplyError(message, ErrorUnknownMethod,
               message.member() + QLatin1Char('(') + message.signature() + QLatin1Char(')'));
}

// Handlers are chosen by name and signature together, so the arguments read by position are known
// to exist and to have the right type. Translate with "si" is answered as an unknown method.
void TTalvikCommService::ObjectCall(const QDBusMessage& message, TTalvikCommQorv& object) {
    if (!message.interface().isEmpty() && message.interface() != QLatin1String(ObjectInterface)) {
        ReplyError(message, ErrorUnknownInterface, message.interface());
        return;
    }
    const QString member = message.member();
    const QString signature = message.signature();
    const QList<QVariant> args = message.arguments();
    if (member == QLatin1String("Translate") && signature == QLatin1String("sii")) {
        object.Translate(args.at(0).toString().toStdString(), args.at(1).toInt(), args.at(2).toInt());
    } else if (member == QLatin1String("ShowOptions") && signature == QLatin1String("i")) {
        object.ShowOptions(args.at(0).toInt());
    } else if (member == QLatin1String("TestProc") && signature.isEmpty()) {
        object.TestProc();
    } else if (member == QLatin1String("FFInit") && signature.isEmpty()) {
        object.FFInit();
    } else if (member == QLatin1String("FFFinish") && signature.isEmpty()) {
        object.FFFinish();
    } else {
        ReplyError(message, ErrorUnknownMethod, member + QLatin1Char('(') + signature + QLatin1Char(')'));
        return;
    }
    // Sent after the member has returned. If it throws, this line is skipped and the error from
    // Dispatch is the one answer the client gets.
    Reply(message);
}

void TTalvikCommService::AddInCall(const QDBusMessage& message, TTalvikCommQorv& object) {
    const QString member = message.member();
    const QString signature = message.signature();
    const QList<QVariant> args = message.arguments();
    if (member == QLatin1String("OnConnection") && signature == QLatin1String("sisav")) {
        // The connect mode, the instance and the custom values are required by the signature but
        // not used. A reference that names nothing gives null, for which no bar is built and the
        // call still succeeds.
        object.OnConnection(object.ResolveReference(args.at(0).toString().toStdString()));
    } else if (member == QLatin1String("OnDisconnection") && signature == QLatin1String("iav")) {
        object.OnDisconnection();
    } else if (member == QLatin1String("OnAddInsUpdate") && signature == QLatin1String("av")) {
        object.OnAddInsUpdate();
    } else if (member == QLatin1String("OnStartupComplete") && signature == QLatin1String("av")) {
        object.OnStartupComplete();
    } else if (member == QLatin1String("OnBeginShutdown") && signature == QLatin1String("av")) {
        object.OnBeginShutdown();
    } else {
        ReplyError(message, ErrorUnknownMethod, member + QLatin1Char('(') + signature + QLatin1Char(')'));
        return;
    }
    Reply(message);
}

void TTalvikCommService::PropertyCall(const QDBusMessage& message, TTalvikCommQorv& object) {
    const QString member = message.member();
    const QString signature = message.signature();
    const QList<QVariant> args = message.arguments();
    // Sends the error itself when the name is foreign, so the callers just return. An empty
    // interface name is accepted as this object's own.
    const auto ourInterface = [&](const QString& name) {
        if (name.isEmpty() || name == QLatin1String(ObjectInterface)) return true;
        ReplyError(message, ErrorUnknownInterface, name);
        return false;
    };
    if (member == QLatin1String("GetAll") && signature == QLatin1String("s")) {
        if (!ourInterface(args.at(0).toString())) return;
        // Holds the two values that can be read without work. Reading FFTextOut or FFHTMLTextOut
        // would run a translation, and the two input texts can only be written.
        QVariantMap values;
        values.insert(QStringLiteral("Direction"), object.Direction());
        values.insert(QStringLiteral("FFStop"), object.FFStop());
        Reply(message, {QVariant::fromValue(values)});
        return;
    }
    if (member == QLatin1String("Get") && signature == QLatin1String("ss")) {
        if (!ourInterface(args.at(0).toString())) return;
        const QString name = args.at(1).toString();
        if (name == QLatin1String("Direction")) {
            Reply(message, {Boxed(object.Direction())});
        } else if (name == QLatin1String("FFStop")) {
            Reply(message, {Boxed(object.FFStop())});
        } else if (name == QLatin1String("FFTextOut")) {
            // The translation runs inside this read, and the reply waits for it. A TJobBusy thrown
            // here goes up to Dispatch.
            Reply(message, {Boxed(QString::fromStdU16String(object.FFTextOut()))});
        } else if (name == QLatin1String("FFHTMLTextOut")) {
            Reply(message, {Boxed(QString::fromStdU16String(object.FFHTMLTextOut()))});
        } else if (name == QLatin1String("FFTextIn") || name == QLatin1String("FFHTMLTextIn")) {
            ReplyError(message, ErrorInvalidArgs, name + QStringLiteral(" can only be written"));
        } else {
            ReplyError(message, ErrorUnknownProperty, name);
        }
        return;
    }
    if (member == QLatin1String("Set") && signature == QLatin1String("ssv")) {
        if (!ourInterface(args.at(0).toString())) return;
        const QString name = args.at(1).toString();
        const QVariant value = args.at(2).value<QDBusVariant>().variant();
        const bool isText = value.metaType().id() == QMetaType::QString;
        if (name == QLatin1String("Direction")) {
            // The type has to be exactly a signed 32-bit integer. An unsigned or 64-bit value is
            // refused rather than converted, even if it would fit.
            if (value.metaType().id() != QMetaType::Int) {
                ReplyError(message, ErrorInvalidArgs, QStringLiteral("Direction takes a 32-bit integer"));
                return;
            }
            object.SetDirection(value.toInt());
        } else if (name == QLatin1String("FFTextIn") || name == QLatin1String("FFHTMLTextIn")) {
            if (!isText) {
                ReplyError(message, ErrorInvalidArgs, name + QStringLiteral(" takes a string"));
                return;
            }
            if (name == QLatin1String("FFTextIn"))
                object.SetFFTextIn(value.toString().toStdU16String());
            else
                object.SetFFHTMLTextIn(value.toString().toStdU16String());
        } else if (name == QLatin1String("FFTextOut") || name == QLatin1String("FFHTMLTextOut") ||
                   name == QLatin1String("FFStop")) {
            // Properties that exist but cannot be written get a different error from names that do
            // not exist, so a client can tell the two mistakes apart.
            ReplyError(message, ErrorReadOnly, name);
            return;
        } else {
            ReplyError(message, ErrorUnknownProperty, name);
            return;
        }
        Reply(message);
        return;
    }
    ReplyError(message, ErrorUnknownMethod, member + QLatin1Char('(') + signature + QLatin1Char(')'));
}

void TTalvikCommService::Release(const QString& path) {
    const auto it = objects_.find(path);
    if (it == objects_.end()) return;
    // The copy shares the object, keeping it alive after the entry is erased, so that its id can
    // still be read in the last line.
    const TEntry entry = it->second;
    objects_.erase(it);
    // The watch is per client, not per object. For a client with objects 4 and 5, releasing 4
    // keeps the watch, as its leaving must still be noticed for 5.
    bool ownerHasMore = false;
    for (const auto& [p, other] : objects_)
        ownerHasMore = ownerHasMore || other.Owner == entry.Owner;
    if (!ownerHasMore) watcher_->removeWatchedService(entry.Owner);
    if (objects_.empty()) StartLinger();
    // Last: ending a job processes events, which may change the objects.
    control_.AbandonJob(entry.Object->Id());
}

void TTalvikCommService::ClientLeft(const QString& client) {
    // Its calls not yet run have nobody to answer.
    DischargeAll(client);
    queued_.erase(client);
    // Erasing an entry destroys its object, unless a running call in Dispatch still holds it. The
    // ids are gathered so that the job can be abandoned in that case too, without waiting for the
    // object's destructor.
    std::vector<TJobOwner> gone;
    for (auto it = objects_.begin(); it != objects_.end();) {
        if (it->second.Owner == client) {
            gone.push_back(it->second.Object->Id());
            // erase returns the next entry; stepping on from the erased one would be invalid.
            it = objects_.erase(it);
        } else {
            ++it;
        }
    }
    watcher_->removeWatchedService(client);
    if (objects_.empty()) StartLinger();
    // A job the client left running is stopped now, not when its call
    // returns; last, since ending a job processes events.
    ++depth_;
    // The raised depth holds while events are processed in here: a RunQueued entered from this
    // loop treats itself as nested and starts at most calls that return at once.
    for (TJobOwner id : gone)
        control_.AbandonJob(id);
    --depth_;
    // Calls of other clients that were held back meanwhile get a new turn.
    Wake();
}

void TTalvikCommService::StartLinger() {
    // Starting a timer that already runs begins its full time again.
    linger_.start(LingerTime);
}

void TTalvikCommService::LingerEnded() {
    // An object may have been created since the timer was started; the timer is started again when
    // the last one goes.
    if (!objects_.empty()) return;
    // A job left by a client that went is still ending, or calls wait to
    // be run: wait for them.
    if (control_.Busy() || control_.WorkerRunning() || !queued_.empty()) {
        StartLinger();
        return;
    }
    emit LastObjectGone();
}
