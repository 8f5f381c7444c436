/*
 * Turns a name made of a bus name and an object path into a host object whose methods are D-Bus
 * calls to the exporting program. Resolve checks and splits the name, then MakeObject asks the
 * object for its interfaces and picks the wrapper class that fits. The wrappers' methods go
 * through TBusObject::Call to CallServed, which sends the message and runs an event loop until the
 * answer comes. Objects named in an answer are built the same way and share the connection, time
 * limit and list of silent programs of the object that led to them.
 */
#include "automation_server/untBusHosts.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QTimer>
#include <QXmlStreamReader>

#include <set>
#include <stdexcept>

// The programs that let a call go unanswered: every later call to them
// fails at once, so one page does not wait out its time limit call by call.
// Unique names are never given twice, so a name stays on the list.
struct TSilentPeers {
    // Holds the service names calls were addressed to. One list serves a provider and the objects
    // made through it, so a silence met by one object also stops the calls of the others.
    std::set<QString> Names;
};

namespace {

// Each name serves twice: MakeObject looks for it in the introspection answer, and the wrapper
// then sends its calls to it, so it must match the program's spelling exactly.
const QString DocumentInterface = QStringLiteral("Vertlink.Host.HtmlDocument");
const QString ElementInterface = QStringLiteral("Vertlink.Host.HtmlElement");
const QString BrowserInterface = QStringLiteral("Vertlink.Host.WebBrowser");
const QString MailInterface = QStringLiteral("Vertlink.Host.MailItem");

// Leaves out "-", which a bus name may hold but an object path may not; IsUniqueName lets it
// through itself.
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// ":" followed by dot-separated elements of [A-Za-z0-9_-].
bool IsUniqueName(std::string_view name) {
    if (name.size() < 2 || name.size() > 255 || name[0] != ':') return false;
    // True while the current element has no character yet. So ":1.42" passes, ":.1" and ":1..2"
    // fail at a dot, and ":1." fails at the end.
    bool empty = true;
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] == '.') {
            if (empty) return false;
            empty = true;
        } else if (IsNameChar(name[i]) || name[i] == '-') {
            empty = false;
        } else {
            return false;
        }
    }
    return !empty;
}

// "/" or "/" followed by "/"-separated elements of [A-Za-z0-9_].
bool IsObjectPath(std::string_view path) {
    if (path.empty() || path[0] != '/') return false;
    // The root path is the one path that may end in a slash; "/Page/" leaves empty true and is
    // refused below.
    if (path.size() == 1) return true;
    bool empty = true;
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (path[i] == '/') {
            if (empty) return false;
            empty = true;
        } else if (IsNameChar(path[i])) {
            empty = false;
        } else {
            return false;
        }
    }
    return !empty;
}

bool Split(std::string_view name, std::string_view& owner, std::string_view& path) {
    // A unique name can hold no slash, so the first one starts the path and stays part of it:
    // ":1.42/Page" gives ":1.42" and "/Page". Both views point into the caller's text and are set
    // even when the check then fails.
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) return false;
    owner = name.substr(0, slash);
    path = name.substr(slash);
    return IsUniqueName(owner) && IsObjectPath(path);
}

// Sends the call and waits for its answer at most timeout milliseconds,
// processing events meanwhile, so the service goes on serving its other
// clients; the answer, or the error that stands for it.
QDBusMessage CallServed(const QDBusConnection& connection, const QDBusMessage& call, int timeout,
                        TSilentPeers& silent) {
    if (silent.Names.count(call.service()))
        return call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
                                     QStringLiteral("The program did not answer before"));
    QDBusPendingCall pending = connection.asyncCall(call, timeout);
    // While the loop runs, other events of this thread are handled too, so code further up the
    // call chain can be entered again before this call returns.
    if (!pending.isFinished()) {
        QDBusPendingCallWatcher watcher(pending);
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        // The bus library ends the call with an error when its time is up.
        QTimer::singleShot(timeout + 1000, &loop, &QEventLoop::quit);
        // The timer leaves the library one second to report its own time-out: with a limit of
        // 25000 the loop ends after 26000 ms at the latest.
        loop.exec();
    }
    if (!pending.isFinished()) {
        silent.Names.insert(call.service());
        return call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
                                     QStringLiteral("The program did not answer in time"));
    }
    // Other errors do not put the program on the list: an error its own method returns is still an
    // answer, and later calls go out as usual.
    const QDBusMessage reply = pending.reply();
    if (reply.type() == QDBusMessage::ErrorMessage &&
        (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
         reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout")))
        silent.Names.insert(call.service());
    return reply;
}

// One object of the exporting program.
class TBusObject : public virtual THostObject {
  public:
    TBusObject(const QDBusConnection& connection, QString owner, QString path, QString interface, int timeout,
               std::shared_ptr<TSilentPeers> silent)
        : connection_(connection), owner_(std::move(owner)), path_(std::move(path)),
          interface_(std::move(interface)), timeout_(timeout), silent_(std::move(silent)) {}

  protected:
    // Gives the first value of the answer, or an empty QVariant when the method returns nothing.
    // An error answer becomes an exception that starts with the method's name, such as "GetTitle:
    // ...".
    QVariant Call(const QString& method, const QVariantList& arguments = {}) const {
        QDBusMessage call = QDBusMessage::createMethodCall(owner_, path_, interface_, method);
        call.setArguments(arguments);
        const QDBusMessage reply = CallServed(connection_, call, timeout_, *silent_);
        if (reply.type() != QDBusMessage::ReplyMessage)
            throw std::runtime_error((method + QStringLiteral(": ") + reply.errorMessage()).toStdString());
        return reply.arguments().isEmpty() ? QVariant() : reply.arguments().first();
    }
    // An answer that cannot be read as a string gives empty text, not an exception.
    std::u16string Text(const QString& method) const { return Call(method).toString().toStdU16String(); }
    // Waits for the answer although it has no value to give back, so that a refused change throws
    // here.
    void SetText(const QString& method, const std::u16string& text) const {
        Call(method, {QString::fromStdU16String(text)});
    }
    // An object path the answer names, as an object; nullptr for "/".
    THostRef Object(const QDBusObjectPath& path) const;

    QDBusConnection connection_;
    // Objects named in an answer are looked up under this same owner, since a path has meaning
    // only within the program that sent it.
    QString owner_;
    QString path_;
    QString interface_;
    int timeout_;
    // Shared ownership keeps the list alive for objects that outlive their provider.
    std::shared_ptr<TSilentPeers> silent_;
};

// Declared ahead because Object needs it, while its body needs the wrapper classes that derive
// from TBusObject.
THostRef MakeObject(const QDBusConnection& connection, const QString& owner, const QString& path, int timeout,
                    const std::shared_ptr<TSilentPeers>& silent);

// The path comes from the other program, so it is checked again. An answer of another type arrives
// as an empty path and gives nullptr too, as does an object with none of the four interfaces.
THostRef TBusObject::Object(const QDBusObjectPath& path) const {
    const std::string p = path.path().toStdString();
    if (p == "/" || !IsObjectPath(p)) return nullptr;
    return MakeObject(connection_, owner_, path.path(), timeout_, silent_);
}

class TBusHtmlDocument : public TBusObject, public IHtmlDocument, public IEmbeddingContainer {
  public:
    using TBusObject::TBusObject;
    std::u16string Title() override { return Text(QStringLiteral("GetTitle")); }
    void SetTitle(const std::u16string& title) override { SetText(QStringLiteral("SetTitle"), title); }
    THostRef Body() override { return Object(Call(QStringLiteral("Body")).value<QDBusObjectPath>()); }
    int FramesLength() override { return Call(QStringLiteral("FramesLength")).toInt(); }
    std::vector<THostRef> EnumObjects() override {
        const QVariant answer = Call(QStringLiteral("EnumObjects"));
        std::vector<THostRef> objects;
        // The list may still be packed in a QDBusArgument; qdbus_cast reads it in either form.
        const QList<QDBusObjectPath> paths = qdbus_cast<QList<QDBusObjectPath>>(answer);
        // Each valid path costs an introspection call, one after the other. For the answer "/a",
        // "/", "/b" the result has three entries, the middle one a plain THostObject.
        for (const QDBusObjectPath& path : paths) {
            // A path that names nothing still takes its place in the order.
            THostRef object = Object(path);
            objects.push_back(object ? object : std::make_shared<THostObject>());
        }
        return objects;
    }
};

class TBusHtmlElement : public TBusObject, public IHtmlElement {
  public:
    using TBusObject::TBusObject;
    std::u16string OuterHtml() override { return Text(QStringLiteral("OuterHTML")); }
    std::u16string InnerHtml() override { return Text(QStringLiteral("InnerHTML")); }
    void SetInnerHtml(const std::u16string& html) override { SetText(QStringLiteral("SetInnerHTML"), html); }
};

class TBusWebBrowser : public TBusObject, public IWebBrowser {
  public:
    using TBusObject::TBusObject;
    THostRef Document() override { return Object(Call(QStringLiteral("Document")).value<QDBusObjectPath>()); }
};

class TBusMailItem : public TBusObject, public IMailItem {
  public:
    using TBusObject::TBusObject;
    std::u16string Subject() override { return Text(QStringLiteral("Subject")); }
    void SetSubject(const std::u16string& text) override { SetText(QStringLiteral("SetSubject"), text); }
    std::u16string Body() override { return Text(QStringLiteral("Body")); }
    void SetBody(const std::u16string& text) override { SetText(QStringLiteral("SetBody"), text); }
    // The answer has to come within the time limit for a modal window too, or the program joins
    // the silent ones.
    void Display(bool modal) override { Call(QStringLiteral("Display"), {modal}); }
};

// The interfaces the object lists on the bus; none when it cannot say.
QStringList Interfaces(const QDBusConnection& connection, const QString& owner, const QString& path, int timeout,
                       TSilentPeers& silent) {
    const QDBusMessage call = QDBusMessage::createMethodCall(
        owner, path, QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    const QDBusMessage reply = CallServed(connection, call, timeout, silent);
    // A failed call gives an empty list and no exception, so a program that does not answer here
    // makes MakeObject return nullptr.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    QXmlStreamReader xml(reply.arguments().first().toString());
    QStringList names;
    // Only the object's own interfaces, not those of its children.
    int depth = 0;
    // Broken XML also ends the loop; the names read up to that point are kept.
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // The outer node is at depth 1 and its interfaces at 2; those of a child node stand at
            // 3 and are passed over.
            if (depth == 2 && xml.name() == QLatin1String("interface"))
                names << xml.attributes().value(QLatin1String("name")).toString();
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return names;
}

// The order of the tests decides for an object that lists several of the interfaces: document
// before element, browser and mail item.
THostRef MakeObject(const QDBusConnection& connection, const QString& owner, const QString& path, int timeout,
                    const std::shared_ptr<TSilentPeers>& silent) {
    const QStringList interfaces = Interfaces(connection, owner, path, timeout, *silent);
    if (interfaces.contains(DocumentInterface))
        return std::make_shared<TBusHtmlDocument>(connection, owner, path, DocumentInterface, timeout, silent);
    if (interfaces.contains(ElementInterface))
        return std::make_shared<TBusHtmlElement>(connection, owner, path, ElementInterface, timeout, silent);
    if (interfaces.contains(BrowserInterface))
        return std::make_shared<TBusWebBrowser>(connection, owner, path, BrowserInterface, timeout, silent);
    if (interfaces.contains(MailInterface))
        return std::make_shared<TBusMailItem>(connection, owner, path, MailInterface, timeout, silent);
    return nullptr;
}

} // namespace

TBusHostProvider::TBusHostProvider(const QDBusConnection& connection)
    : connection_(connection), silent_(std::make_shared<TSilentPeers>()) {}

// Split lets only ASCII through, so the Latin-1 conversion loses nothing. CallTimeout is copied
// into the object, and a later change reaches only objects resolved after it.
THostRef TBusHostProvider::Resolve(std::string_view name) {
    std::string_view owner, path;
    if (!Split(name, owner, path) || !connection_.isConnected()) return nullptr;
    return MakeObject(connection_, QString::fromLatin1(owner.data(), static_cast<qsizetype>(owner.size())),
                      QString::fromLatin1(path.data(), static_cast<qsizetype>(path.size())), CallTimeout, silent_);
}

// Works on the text alone, without a bus call. In "bus::1.42/Page" the first colon belongs to the
// prefix and the second to the name, so the result is ":1.42".
std::string BusReferenceOwner(std::string_view reference) {
    constexpr std::string_view Prefix = "bus:";
    if (reference.substr(0, Prefix.size()) != Prefix) return {};
    std::string_view owner, path;
    if (!Split(reference.substr(Prefix.size()), owner, path)) return {};
    return std::string(owner);
}
