#include "translator_window/untPaneBackup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVariant>

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <set>
#include <tuple>

#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untLanguages.h"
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

std::string MarkName(const std::string& copy) { return "panes-" + copy + ".hold"; }

// This copy's marks, by folder, held while it has backups there.
std::map<std::string, TFileHold>& Marks() {
    static auto* marks = new std::map<std::string, TFileHold>;
    return *marks;
}

// Holds this copy's mark in the folder before its first backup there is
// written, so no other copy takes that backup for one a copy left.
void MarkFolder(const std::string& folder) {
    TFileHold& hold = Marks()[folder];
    if (hold.Held()) return;
    const std::string path = folder + MarkName(CopyName());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    (void)hold.Take(path);
}

// A copy without backups has no mark.
void UnmarkFolders() {
    for (auto& [folder, hold] : Marks()) {
        hold.Release();
        DeleteRegularFile(folder + MarkName(CopyName()));
    }
    Marks().clear();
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
        if (WrittenFiles().empty()) UnmarkFolders();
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
    MarkFolder(folder);
    WrittenFiles()[TabNumber(pane)].insert(file);
    SaveEditLines(pane, QFile::decodeName(file.c_str()), false);
}

namespace {

bool LanguageOfCode(const QString& code, TLanguageId& lang) {
    for (TLanguageId id = 0; id < 8; ++id)
        if (QString::fromStdString(LangCode(id)) == code) {
            lang = id;
            return true;
        }
    return false;
}

} // namespace

void TLeftBackups::Find(const std::string& folder) {
    items_.clear();
    marks_.clear();
    if (folder.empty()) return;
    static const QRegularExpression pattern(
        QStringLiteral("^(top|bot)([a-z]{2})([a-z]{2})-([0-9]+-[0-9a-z]+)-([0-9]+)\\.rtf$"));
    const QDir dir(QFile::decodeName(folder.c_str()));
    // By copy, then by tab: the copy's mark was taken or not at all.
    std::map<std::string, std::map<std::tuple<int, TLanguageId, TLanguageId>, TLeftBackup>> copies;
    std::map<std::string, bool> left;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (!m.hasMatch()) continue;
        const std::string copy = m.captured(4).toStdString();
        if (copy == CopyName()) continue;
        TLeftBackup backup;
        if (!LanguageOfCode(m.captured(2), backup.Source) || !LanguageOfCode(m.captured(3), backup.Target)) continue;
        const auto known = left.find(copy);
        if (known == left.end()) {
            // A running copy holds its mark; one that ended lets it go, and
            // a copy that was never marked is no running one.
            TCopyMark mark{folder + MarkName(copy), TFileHold()};
            const TFileHoldResult taken = mark.Hold.Take(mark.Path);
            const bool gone = taken != TFileHoldResult::HeldElsewhere;
            left[copy] = gone;
            if (!gone) continue;
            marks_.push_back(std::move(mark));
        } else if (!known->second) {
            continue;
        }
        const int tab = m.captured(5).toInt();
        TLeftBackup& item =
            copies[copy].try_emplace(std::make_tuple(tab, backup.Source, backup.Target), backup).first->second;
        const std::string path = folder + QFile::encodeName(name).toStdString();
        (m.captured(1) == QLatin1String("top") ? item.Top : item.Bottom) = path;
    }
    for (auto& [copy, tabs] : copies)
        for (auto& [tab, item] : tabs) items_.push_back(item);
}

void TLeftBackups::Remove() {
    for (const TLeftBackup& item : items_)
        for (const std::string* file : {&item.Top, &item.Bottom})
            if (!file->empty()) DeleteRegularFile(*file);
    items_.clear();
    for (TCopyMark& mark : marks_) {
        DeleteRegularFile(mark.Path);
        mark.Hold.Release();
    }
    marks_.clear();
}
