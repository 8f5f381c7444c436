#include "automation_server/untTalvikCommService.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QMetaObject>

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

const char* const FactoryXml = R"(  <interface name="Vertlink.ClassFactory">
    <method name="CreateInstance">
      <arg name="object" type="o" direction="out"/>
    </method>
    <method name="Release">
      <arg name="object" type="o" direction="in"/>
    </method>
  </interface>
)";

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
)";

QVariant Boxed(const QVariant& value) {
    return QVariant::fromValue(QDBusVariant(value));
}

} // namespace

TTalvikCommService::TTalvikCommService(TTalvikCommControl& control, const QDBusConnection& connection,
                                       const QString& serviceName, QObject* parent)
    : QDBusVirtualObject(parent), control_(control), connection_(connection), serviceName_(serviceName),
      watcher_(
          new QDBusServiceWatcher(QString(), connection, QDBusServiceWatcher::WatchForUnregistration, this)) {
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this,
            [this](const QString& name) { ClientLeft(name); });
    linger_.setSingleShot(true);
    connect(&linger_, &QTimer::timeout, this, [this] { LingerEnded(); });
}

TTalvikCommService::~TTalvikCommService() {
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
    if (!connection_.registerVirtualObject(root, this, QDBusConnection::SubPath)) return false;
    if (!connection_.registerService(serviceName_)) {
        connection_.unregisterObject(root);
        return false;
    }
    registered_ = true;
    StartLinger();
    return true;
}

bool TTalvikCommService::handleMessage(const QDBusMessage& message, const QDBusConnection&) {
    // Introspection is answered from introspect().
    if (message.interface() == IntrospectableInterface) return false;
    // The call runs from the event loop, outside the bus library's delivery,
    // in the order the calls came.
    QMetaObject::invokeMethod(
        this, [this, message] { Dispatch(message); }, Qt::QueuedConnection);
    return true;
}

QString TTalvikCommService::introspect(const QString& path) const {
    if (path == QString::fromLatin1(FactoryPath)) return QString::fromLatin1(FactoryXml);
    if (objects_.count(path)) return QString::fromLatin1(ObjectXml);
    return QString();
}

void TTalvikCommService::Reply(const QDBusMessage& message, const QList<QVariant>& arguments) {
    if (message.isReplyRequired()) connection_.send(message.createReply(arguments));
}

void TTalvikCommService::ReplyError(const QDBusMessage& message, const QString& name, const QString& text) {
    if (message.isReplyRequired()) connection_.send(message.createErrorReply(name, text));
}

void TTalvikCommService::Dispatch(const QDBusMessage& message) {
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
        if (message.interface() == PropertiesInterface)
            PropertyCall(message, *object);
        else
            ObjectCall(message, *object);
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
        const TJobOwner id = nextId_++;
        const QString path = QString::fromLatin1(FactoryPath) + QLatin1Char('/') + QString::number(id);
        auto object = std::make_shared<TTalvikCommQorv>(control_, id);
        object->Client = client.toStdString();
        objects_[path] = TEntry{client, std::move(object)};
        linger_.stop();
        if (!watcher_->watchedServices().contains(client)) watcher_->addWatchedService(client);
        Reply(message, {QVariant::fromValue(QDBusObjectPath(path))});
        // A client that left before its watch was in place is never reported.
        if (!connection_.interface()->isServiceRegistered(client).value()) ClientLeft(client);
        return;
    }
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
    Reply(message);
}

void TTalvikCommService::PropertyCall(const QDBusMessage& message, TTalvikCommQorv& object) {
    const QString member = message.member();
    const QString signature = message.signature();
    const QList<QVariant> args = message.arguments();
    const auto ourInterface = [&](const QString& name) {
        if (name.isEmpty() || name == QLatin1String(ObjectInterface)) return true;
        ReplyError(message, ErrorUnknownInterface, name);
        return false;
    };
    if (member == QLatin1String("GetAll") && signature == QLatin1String("s")) {
        if (!ourInterface(args.at(0).toString())) return;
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
    const TEntry entry = it->second;
    objects_.erase(it);
    bool ownerHasMore = false;
    for (const auto& [p, other] : objects_)
        ownerHasMore = ownerHasMore || other.Owner == entry.Owner;
    if (!ownerHasMore) watcher_->removeWatchedService(entry.Owner);
    if (objects_.empty()) StartLinger();
    // Last: ending a job processes events, which may change the objects.
    control_.AbandonJob(entry.Object->Id());
}

void TTalvikCommService::ClientLeft(const QString& client) {
    std::vector<TJobOwner> gone;
    for (auto it = objects_.begin(); it != objects_.end();) {
        if (it->second.Owner == client) {
            gone.push_back(it->second.Object->Id());
            it = objects_.erase(it);
        } else {
            ++it;
        }
    }
    watcher_->removeWatchedService(client);
    if (objects_.empty()) StartLinger();
    // A job the client left running is stopped now, not when its call
    // returns; last, since ending a job processes events.
    for (TJobOwner id : gone)
        control_.AbandonJob(id);
}

void TTalvikCommService::StartLinger() {
    linger_.start(LingerTime);
}

void TTalvikCommService::LingerEnded() {
    if (!objects_.empty()) return;
    // A job left by a client that went is still ending: wait for it.
    if (control_.Busy() || control_.WorkerRunning()) {
        StartLinger();
        return;
    }
    emit LastObjectGone();
}
