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
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QStringList>

#include <iostream>
#include <string>

namespace {

const QString Factory = QStringLiteral("/TalvikCommQorv");
const QString FactoryInterface = QStringLiteral("Vertlink.ClassFactory");
const QString ObjectInterface = QStringLiteral("Vertlink.ITalvikCommQorv");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString service =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Vertlink.TalvikCommQorv");
    QDBusConnection bus = QDBusConnection::sessionBus();
    QString current;
    std::string line;
    while (std::getline(std::cin, line)) {
        const QString command = QString::fromUtf8(line);
        const QString verb = command.section(QLatin1Char(' '), 0, 0);
        const QString rest = command.section(QLatin1Char(' '), 1);
        QDBusMessage call;
        if (verb == QLatin1String("quit")) {
            return 0;
        } else if (verb == QLatin1String("use")) {
            current = rest;
            std::cout << "OK" << std::endl;
            continue;
        } else if (verb == QLatin1String("create")) {
            call = QDBusMessage::createMethodCall(service, Factory, FactoryInterface,
                                                  QStringLiteral("CreateInstance"));
        } else if (verb == QLatin1String("release")) {
            call =
                QDBusMessage::createMethodCall(service, Factory, FactoryInterface, QStringLiteral("Release"));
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
        } else if (verb == QLatin1String("call")) {
            const QStringList parts = rest.split(QLatin1Char(' '));
            call = QDBusMessage::createMethodCall(service, current, ObjectInterface, parts.value(0));
            for (int i = 1; i < parts.size(); ++i)
                call << Argument(parts[i]);
        } else {
            std::cout << "ERR unknown-command " << line << std::endl;
            continue;
        }
        const QDBusMessage reply = bus.call(call, QDBus::Block, CallTimeout);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            std::cout << "ERR " << reply.errorName().toStdString() << ' '
                      << Escape(reply.errorMessage()).toStdString() << std::endl;
            continue;
        }
        QString shown;
        if (!reply.arguments().isEmpty()) shown = Show(reply.arguments().first());
        if (verb == QLatin1String("create")) current = shown;
        std::cout << "OK" << (shown.isEmpty() ? "" : " ") << shown.toStdString() << std::endl;
    }
    return 0;
}
