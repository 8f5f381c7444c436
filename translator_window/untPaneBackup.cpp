#include "translator_window/untPaneBackup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTextEdit>
#include <QVariant>

#include <map>
#include <set>

#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untQXRConsts.h"

namespace {

constexpr const char* TabNumberProperty = "paneBackupTab";

// This running copy among all: its process and when it started, so that a
// copy that reuses the number of a crashed one does not write over what the
// crashed one left.
const std::string& CopyName() {
    static const std::string name =
        std::to_string(QCoreApplication::applicationPid()) + "-" +
        QString::number(QDateTime::currentMSecsSinceEpoch(), 36).toStdString();
    return name;
}

// The backups written for each tab of this copy, by the tab's number. Never
// freed: a tab may be destroyed late in the program's end.
std::map<int, std::set<std::string>>& WrittenFiles() {
    static auto* files = new std::map<int, std::set<std::string>>;
    return *files;
}

// The pane's tab: the translation window that holds it (a pane of no tab
// is a tab of its own). Numbered on first use; its backups go with it.
int TabNumber(QTextEdit* pane) {
    QObject* tab = pane;
    for (QObject* o = pane; o; o = o->parent())
        if (o->inherits("TfraTranslationWindow")) {
            tab = o;
            break;
        }
    const QVariant number = tab->property(TabNumberProperty);
    if (number.isValid()) return number.toInt();
    static int last = 0;
    const int assigned = ++last;
    tab->setProperty(TabNumberProperty, assigned);
    QObject::connect(tab, &QObject::destroyed, [assigned] {
        const auto it = WrittenFiles().find(assigned);
        if (it == WrittenFiles().end()) return;
        for (const std::string& file : it->second) QFile::remove(QFile::decodeName(file.c_str()));
        WrittenFiles().erase(it);
    });
    return assigned;
}

} // namespace

std::string PaneBackupFileName(QTextEdit* pane, TLanguageId source, TLanguageId target, bool upper) {
    std::string name = AppFunctions().FrameRtfName(source, target, upper);
    const std::size_t dot = name.rfind('.');
    name.insert(dot == std::string::npos ? name.size() : dot,
                "-" + CopyName() + "-" + std::to_string(TabNumber(pane)));
    return name;
}

void BackUpPane(QTextEdit* pane, const std::string& folder, TLanguageId source, TLanguageId target, bool upper) {
    if (!pane || folder.empty()) return;
    const std::string file = folder + PaneBackupFileName(pane, source, target, upper);
    WrittenFiles()[TabNumber(pane)].insert(file);
    SaveEditLines(pane, QFile::decodeName(file.c_str()), false);
}
