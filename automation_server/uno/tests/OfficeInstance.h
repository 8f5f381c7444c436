#pragma once
// A headless LibreOffice of the tests' own: started with an argument list,
// a private profile folder and a pipe named after the test process, and
// ended with the tests. Tests skip with Why when it is not there.

#include <gtest/gtest.h>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <csignal>
#include <string>
#include <unistd.h>

#include "automation_server/uno/untUnoConnection.h"
#include "automation_server/uno/untUnoHosts.h"
#include "automation_server/untHostObjects.h"
#include "settings/qt/untPytanie.h"

namespace uno_test {

namespace css = com::sun::star;

// As in the program: a write to a pipe the office has closed fails, it does
// not end the process.
inline const bool gPipeSignalIgnored = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}();
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;

inline css::uno::Sequence<css::beans::PropertyValue> Properties(const char* name, const css::uno::Any& value) {
    css::uno::Sequence<css::beans::PropertyValue> properties(1);
    properties.getArray()[0].Name = OUString::createFromAscii(name);
    properties.getArray()[0].Value = value;
    return properties;
}

class TOffice {
  public:
    // Seconds the office may take to answer on its pipe (a first start
    // makes its profile).
    static constexpr int StartTimeout = 120;

    // name: the start of the pipe's name (tests that stop or kill their
    // office take one of their own).
    explicit TOffice(const std::string& name = "vertanix-test") {
        const QString program = QDir(QString::fromStdString(UnoProgramFolder())).filePath(QStringLiteral("soffice"));
        if (!QFileInfo::exists(program)) {
            Why = "LibreOffice is not installed (" + program.toStdString() + ")";
            return;
        }
        Pipe = name + "-" + std::to_string(::getpid());
        const QStringList args{
            QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile_.path()).toString(),
            QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--nologo"),
            QStringLiteral("--norestore"), QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck"),
            QStringLiteral("--accept=pipe,name=") + QString::fromStdString(Pipe) + QStringLiteral(";urp;")};
        process_.start(program, args);
        if (!process_.waitForStarted(10000)) {
            Why = "LibreOffice did not start";
            return;
        }
        QElapsedTimer timer;
        timer.start();
        while (!Desktop.is() && timer.elapsed() < StartTimeout * 1000) {
            try {
                Desktop = css::frame::Desktop::create(ConnectUno(Pipe));
            } catch (const css::uno::Exception&) {
                QThread::msleep(250);
            }
        }
        if (!Desktop.is()) Why = "LibreOffice did not answer on its pipe in time";
    }
    ~TOffice() {
        if (Desktop.is()) {
            try {
                Desktop->terminate();
            } catch (const css::uno::Exception&) {
                // It went while it was told to.
            }
        }
        if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(20000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    TOffice(const TOffice&) = delete;
    TOffice& operator=(const TOffice&) = delete;

    bool Ok() const { return Why.empty(); }
    // The office's process (0 when it is not running).
    qint64 Pid() const { return process_.processId(); }
    // A file URL in the office's temporary folder of this run.
    std::string Url(const QString& name) const {
        return QUrl::fromLocalFile(QDir(files_.path()).filePath(name)).toString().toStdString();
    }
    // The host reference of an open document.
    std::string HostReference(const std::string& url) const { return "uno:" + Pipe + ":" + url; }

    // A new hidden document: "private:factory/swriter", "scalc", "simpress".
    css::uno::Reference<css::frame::XModel> Open(const std::string& url) {
        css::uno::Reference<css::frame::XComponentLoader> loader(Desktop, UNO_QUERY_THROW);
        return css::uno::Reference<css::frame::XModel>(
            loader->loadComponentFromURL(OUString::createFromAscii(url.c_str()), OUString("_blank"), 0,
                                         Properties("Hidden", css::uno::Any(true))),
            UNO_QUERY_THROW);
    }
    static void SaveAs(const css::uno::Reference<css::frame::XModel>& model, const std::string& url, const char* filter) {
        css::uno::Reference<css::frame::XStorable>(model, UNO_QUERY_THROW)
            ->storeAsURL(OUString::createFromAscii(url.c_str()),
                         Properties("FilterName", css::uno::Any(OUString::createFromAscii(filter))));
    }
    static void Save(const css::uno::Reference<css::frame::XModel>& model) {
        css::uno::Reference<css::frame::XStorable>(model, UNO_QUERY_THROW)->store();
    }
    static void Close(const css::uno::Reference<css::frame::XModel>& model) {
        css::uno::Reference<css::util::XCloseable>(model, UNO_QUERY_THROW)->close(true);
    }

    std::string Why;
    std::string Pipe;
    css::uno::Reference<css::frame::XDesktop2> Desktop;

  private:
    QTemporaryDir profile_;
    QTemporaryDir files_;
    QProcess process_;
};

// One office for a suite of tests, its documents the host objects a client
// reaches; each test is skipped, with the reason, when it could not start.
class TOfficeSuite : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        office_ = new TOffice;
        RegisterHostProvider(UnoHostProviderName, std::make_shared<TUnoHostProvider>());
    }
    static void TearDownTestSuite() {
        RegisterHostProvider(UnoHostProviderName, nullptr);
        delete office_;
        office_ = nullptr;
    }
    void SetUp() override {
        if (!office_->Ok()) GTEST_SKIP() << office_->Why;
    }
    void TearDown() override { frmPytanie().hide(); }

    static inline TOffice* office_ = nullptr;
};

} // namespace uno_test
