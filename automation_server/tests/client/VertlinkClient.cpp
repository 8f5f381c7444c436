// A client process of the automation service for the tests: it reads one
// command a line from its standard input, calls the service on the session
// bus and answers one line, "OK [value]" or "ERR <error name> <message>".
// Texts are escaped on both sides: "\\" for a backslash, "\r" and "\n".
//
//   vertlink-client [SERVICE]
//   create                  CreateInstance; the new object becomes current
//   use PATH                another object becomes current (not created here)
//   release [PATH]          Release of the current object or of PATH
//   get NAME                Properties.Get of the current object
//   set NAME i N | s TEXT   Properties.Set
//   call METHOD [i:N|s:TEXT]...
//   quit                    ends the process without releasing anything
//   batch N                 the next N lines are commands sent at once, not
//                           waiting for answers; then one line of the answers
//                           in the order they came, "<index> <answer>" each,
//                           joined by " | "
//   flood N METHOD          N calls of the method without arguments sent at
//                           once; "OK <answers that were no error>"
//   setbig NAME N           Properties.Set of a text of N letters
//
// It also exports host documents of its own, as the browser integration
// and a mail client do, and serves their calls while it waits for an
// answer of the service:
//   name                    its unique bus name
//   export page|frames|mail|stall  a fixed document (see Export)
//   show PATH               "title|body" of a page, "subject|body|calls" of a mail item
//   calls                   every call that changed a document, in order: "PATH MEMBER,..."
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QEventLoop>
#include <QStringList>

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const QString Factory = QStringLiteral("/TalvikCommQorv");
const QString FactoryInterface = QStringLiteral("Vertlink.ClassFactory");
const QString ObjectInterface = QStringLiteral("Vertlink.ITalvikCommQorv");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString AddInInterface = QStringLiteral("Vertlink.IDTExtensibility2");
// Translate answers when its job has ended.
constexpr int CallTimeout = 10 * 60 * 1000;

QString Escape(const QString& text) {
    QString out;
    for (QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out;
}

QString Unescape(const QString& text) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text[++i];
            out += next == QLatin1Char('r') ? QChar(u'\r') : next == QLatin1Char('n') ? QChar(u'\n') : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

QVariant Argument(const QString& typed) {
    if (typed.startsWith(QLatin1String("i:"))) return typed.mid(2).toInt();
    return Unescape(typed.mid(2));
}

QString Show(const QVariant& value) {
    const QVariant inner = value.canConvert<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
    if (inner.canConvert<QDBusObjectPath>() && inner.metaType().id() == qMetaTypeId<QDBusObjectPath>())
        return inner.value<QDBusObjectPath>().path();
    return Escape(inner.toString());
}

// One exported object: a page, a body element, a frame's browser or a mail item.
struct TNode {
    QString Interface;
    QString Title, Outer, Inner, Subject, Body;
    QString BodyPath, Target;
    QStringList Embedded;
    // The calls that changed the object, in order.
    QStringList Calls;
    // Calls to the object are never answered.
    bool Silent = false;
};

const QString DocumentInterface = QStringLiteral("Vertlink.Host.HtmlDocument");
const QString ElementInterface = QStringLiteral("Vertlink.Host.HtmlElement");
const QString BrowserInterface = QStringLiteral("Vertlink.Host.WebBrowser");
const QString MailInterface = QStringLiteral("Vertlink.Host.MailItem");

class THostDocuments : public QDBusVirtualObject {
  public:
    std::map<QString, TNode> Nodes;
    QStringList Log;

    void AddPage(const QString& path, const QString& title, const QString& tag, const QString& inner,
                 const QStringList& embedded = {}) {
        Nodes[path] = TNode{DocumentInterface, title, {}, {}, {}, {}, path + QStringLiteral("/Body"), {}, embedded, {}};
        Nodes[path + QStringLiteral("/Body")] = TNode{ElementInterface, {}, tag, inner, {}, {}, {}, {}, {}, {}};
    }
    // Fixed documents: "page" /Page without frames; "frames" /Frames, a
    // frameset of the frames /Frames/One and /Frames/Two; "mail" /Mail;
    // "stall" /Stall, a page none of whose calls is ever answered.
    bool Export(const QString& what) {
        if (what == QLatin1String("page")) {
            AddPage(QStringLiteral("/Page"), QStringLiteral("El perro."), QStringLiteral("<body>"),
                    QStringLiteral("<p>El gato.</p>"));
        } else if (what == QLatin1String("frames")) {
            AddPage(QStringLiteral("/Frames"), QStringLiteral("La casa."), QStringLiteral("<FRAMESET rows=\"*,*\">"),
                    QStringLiteral("<frame><frame>"), {QStringLiteral("/Frames/One"), QStringLiteral("/Frames/Two")});
            const QStringList inner{QStringLiteral("<p>El perro.</p>"), QStringLiteral("<p>El gato.</p>")};
            const QStringList frames{QStringLiteral("/Frames/One"), QStringLiteral("/Frames/Two")};
            for (int i = 0; i < 2; ++i) {
                Nodes[frames[i]] = TNode{BrowserInterface, {}, {}, {}, {}, {}, {}, frames[i] + QStringLiteral("/Doc"), {}, {}};
                AddPage(frames[i] + QStringLiteral("/Doc"), QString(), QStringLiteral("<body>"), inner[i]);
            }
        } else if (what == QLatin1String("stall")) {
            AddPage(QStringLiteral("/Stall"), QStringLiteral("El perro."), QStringLiteral("<body>"),
                    QStringLiteral("<p>El gato.</p>"));
            Nodes[QStringLiteral("/Stall")].Silent = true;
            Nodes[QStringLiteral("/Stall/Body")].Silent = true;
        } else if (what == QLatin1String("mail")) {
            Nodes[QStringLiteral("/Mail")] = TNode{MailInterface, {}, {}, {}, QStringLiteral("El perro."),
                                                   QStringLiteral("El gato.\r\nLa casa."), {}, {}, {}, {}};
        } else {
            return false;
        }
        return true;
    }
    QString Show(const QString& path) const {
        const auto it = Nodes.find(path);
        if (it == Nodes.end()) return QStringLiteral("-");
        const TNode& n = it->second;
        if (n.Interface == MailInterface)
            return n.Subject + QLatin1Char('|') + n.Body + QLatin1Char('|') + n.Calls.join(QLatin1Char(','));
        const auto body = Nodes.find(n.BodyPath);
        return n.Title + QLatin1Char('|') + (body == Nodes.end() ? QString() : body->second.Inner);
    }

    QString introspect(const QString& path) const override {
        const auto it = Nodes.find(path);
        if (it == Nodes.end()) return {};
        return QStringLiteral("<interface name=\"%1\"/>").arg(it->second.Interface);
    }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const auto it = Nodes.find(message.path());
        if (it == Nodes.end() || message.interface() != it->second.Interface) return false;
        TNode& n = it->second;
        // Taken, and left without an answer.
        if (n.Silent) return true;
        const QString member = message.member();
        const QVariantList args = message.arguments();
        const QString text = args.isEmpty() ? QString() : args.first().toString();
        QVariantList answer;
        const auto path = [](const QString& p) { return QVariant::fromValue(QDBusObjectPath(p.isEmpty() ? QStringLiteral("/") : p)); };
        if (member.startsWith(QLatin1String("Set"))) Log << message.path() + QLatin1Char(' ') + member;
        if (member == QLatin1String("GetTitle")) answer << n.Title;
        else if (member == QLatin1String("SetTitle")) n.Title = text;
        else if (member == QLatin1String("Body") && n.Interface == DocumentInterface) answer << path(n.BodyPath);
        else if (member == QLatin1String("FramesLength")) answer << static_cast<int>(n.Embedded.size());
        else if (member == QLatin1String("EnumObjects")) {
            QList<QDBusObjectPath> paths;
            for (const QString& p : n.Embedded)
                paths << QDBusObjectPath(p);
            answer << QVariant::fromValue(paths);
        } else if (member == QLatin1String("OuterHTML")) answer << n.Outer + n.Inner + QStringLiteral("</body>");
        else if (member == QLatin1String("InnerHTML")) answer << n.Inner;
        else if (member == QLatin1String("SetInnerHTML")) n.Inner = text;
        else if (member == QLatin1String("Document")) answer << path(n.Target);
        else if (member == QLatin1String("Subject")) answer << n.Subject;
        else if (member == QLatin1String("Body")) answer << n.Body;
        else if (member == QLatin1String("SetSubject") || member == QLatin1String("SetBody") ||
                 member == QLatin1String("Display")) {
            n.Calls << member;
            if (member == QLatin1String("SetSubject")) n.Subject = text;
            if (member == QLatin1String("SetBody")) n.Body = text;
        } else
            return false;
        connection.send(message.createReply(answer));
        return true;
    }
};

// The call a command makes; false for a command that is no call.
bool MakeCall(const QString& service, const QString& command, QString& current, QDBusMessage& call) {
    const QString verb = command.section(QLatin1Char(' '), 0, 0);
    const QString rest = command.section(QLatin1Char(' '), 1);
    if (verb == QLatin1String("create")) {
        call = QDBusMessage::createMethodCall(service, Factory, FactoryInterface, QStringLiteral("CreateInstance"));
    } else if (verb == QLatin1String("release")) {
        call = QDBusMessage::createMethodCall(service, Factory, FactoryInterface, QStringLiteral("Release"));
        call << QVariant::fromValue(QDBusObjectPath(rest.isEmpty() ? current : rest));
    } else if (verb == QLatin1String("get")) {
        call = QDBusMessage::createMethodCall(service, current, Properties, QStringLiteral("Get"));
        call << ObjectInterface << rest;
    } else if (verb == QLatin1String("set")) {
        const QString name = rest.section(QLatin1Char(' '), 0, 0);
        const QString type = rest.section(QLatin1Char(' '), 1, 1);
        const QString value = rest.section(QLatin1Char(' '), 2);
        call = QDBusMessage::createMethodCall(service, current, Properties, QStringLiteral("Set"));
        call << ObjectInterface << name
             << QVariant::fromValue(QDBusVariant(type == QLatin1String("i") ? QVariant(value.toInt())
                                                                            : QVariant(Unescape(value))));
    } else if (verb == QLatin1String("setbig")) {
        const QString name = rest.section(QLatin1Char(' '), 0, 0);
        const qsizetype size = rest.section(QLatin1Char(' '), 1, 1).toLongLong();
        call = QDBusMessage::createMethodCall(service, current, Properties, QStringLiteral("Set"));
        call << ObjectInterface << name << QVariant::fromValue(QDBusVariant(QString(size, QLatin1Char('a'))));
    } else if (verb == QLatin1String("call")) {
        const QStringList parts = rest.split(QLatin1Char(' '));
        const QString method = parts.value(0);
        // The add-in members live on an interface of their own.
        call = QDBusMessage::createMethodCall(service, current,
                                              method.startsWith(QLatin1String("On")) ? AddInInterface : ObjectInterface,
                                              method);
        for (int i = 1; i < parts.size(); ++i)
            call << Argument(parts[i]);
        // The add-in members end with their array of custom values.
        if (method.startsWith(QLatin1String("On"))) call << QVariant::fromValue(QVariantList());
    } else {
        return false;
    }
    return true;
}

// The answer line of a reply.
std::string AnswerOf(const QDBusMessage& reply, bool create, QString& current) {
    if (reply.type() == QDBusMessage::ErrorMessage)
        return "ERR " + reply.errorName().toStdString() + ' ' + Escape(reply.errorMessage()).toStdString();
    QString shown;
    if (!reply.arguments().isEmpty()) shown = Show(reply.arguments().first());
    if (create) current = shown;
    return "OK" + std::string(shown.isEmpty() ? "" : " ") + shown.toStdString();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString service =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Vertlink.TalvikCommQorv");
    QDBusConnection bus = QDBusConnection::sessionBus();
    QString current;
    THostDocuments documents;
    bool exported = false;
    std::string line;
    while (std::getline(std::cin, line)) {
        const QString command = QString::fromUtf8(line);
        const QString verb = command.section(QLatin1Char(' '), 0, 0);
        const QString rest = command.section(QLatin1Char(' '), 1);
        QDBusMessage call;
        if (verb == QLatin1String("quit")) {
            return 0;
        } else if (verb == QLatin1String("name")) {
            std::cout << "OK " << bus.baseService().toStdString() << std::endl;
            continue;
        } else if (verb == QLatin1String("export")) {
            if (!exported)
                exported = bus.registerVirtualObject(QStringLiteral("/"), &documents, QDBusConnection::SubPath);
            std::cout << (exported && documents.Export(rest) ? "OK" : "ERR export") << std::endl;
            continue;
        } else if (verb == QLatin1String("show")) {
            std::cout << "OK " << Escape(documents.Show(rest)).toStdString() << std::endl;
            continue;
        } else if (verb == QLatin1String("calls")) {
            std::cout << "OK " << documents.Log.join(QLatin1Char(',')).toStdString() << std::endl;
            continue;
        } else if (verb == QLatin1String("use")) {
            current = rest;
            std::cout << "OK" << std::endl;
            continue;
        } else if (verb == QLatin1String("batch") || verb == QLatin1String("flood")) {
            const bool batch = verb == QLatin1String("batch");
            const int count = rest.section(QLatin1Char(' '), 0, 0).toInt();
            std::vector<QDBusPendingCall> calls;
            for (int i = 0; i < count; ++i) {
                QString each = QStringLiteral("call ") + rest.section(QLatin1Char(' '), 1);
                if (batch) {
                    std::string next;
                    std::getline(std::cin, next);
                    each = QString::fromUtf8(next);
                }
                QDBusMessage message;
                if (!MakeCall(service, each, current, message)) break;
                calls.push_back(bus.asyncCall(message, CallTimeout));
            }
            // Answers as they come, with the events served meanwhile.
            std::string answers;
            int ok = 0;
            std::size_t left = calls.size();
            std::vector<std::unique_ptr<QDBusPendingCallWatcher>> watchers;
            for (std::size_t i = 0; i < calls.size(); ++i) {
                watchers.push_back(std::make_unique<QDBusPendingCallWatcher>(calls[i]));
                QObject::connect(watchers.back().get(), &QDBusPendingCallWatcher::finished, [&, i] {
                    --left;
                    const QDBusMessage reply = calls[i].reply();
                    ok += reply.type() != QDBusMessage::ErrorMessage;
                    if (batch)
                        answers += (answers.empty() ? "" : " | ") + std::to_string(i) + ' ' +
                                   AnswerOf(reply, false, current);
                });
            }
            while (left > 0)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            std::cout << (batch ? answers : "OK " + std::to_string(ok)) << std::endl;
            continue;
        } else if (!MakeCall(service, command, current, call)) {
            std::cout << "ERR unknown-command " << line << std::endl;
            continue;
        }
        // Waits with an event loop: the service may call this process's
        // documents before it answers.
        QDBusPendingCall pending = bus.asyncCall(call, CallTimeout);
        QDBusPendingCallWatcher watcher(pending);
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        if (!pending.isFinished()) loop.exec();
        std::cout << AnswerOf(pending.reply(), verb == QLatin1String("create"), current) << std::endl;
    }
    return 0;
}
