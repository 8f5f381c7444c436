// A small copy of the program for the tests of the user data that running
// copies share: it opens the Spanish-Polish dictionary set as the program
// does in its mode, with the real windows of the user data (offscreen), and
// takes commands on standard input, one a line; it answers on standard
// output.
//
//   userdata-peer MODE-SWITCH USER-FOLDER DICTIONARY-FOLDER
//
// Commands (each answered "DONE" when it is through):
//   add HEADWORD TRANSLATION  a user entry, saved as in the program
//   open ARCHIVE              reads the archive, as the backup window does
//                             before it lists the entries
//   restore                   the entries of the archive opened restored as
//                             the backup window restores them, then the
//                             user data read again ("DONE", or "FAILED" and
//                             the reason)
//   sentence TEXT TRANSLATION stored with the sentence archive's add dialog
//   word WORD                 added in the window of the words never
//                             translated
//   note HEADWORD TEXT        a note for the headword, typed in the notes
//                             window
//   quit
// Texts are single words. "READY" comes first.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "dictionaries/untZainstalowaneSlowniki.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untArchiwumZdanDodaj.h"
#include "dictionary_window/untNotatki.h"
#include "dictionary_window/untSlowaNietlumaczone.h"
#include "foundation/untQXRConsts.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/qt/untTransUstawieniaZdarzeniaQt.h"
#include "settings/untTransUstawienia.h"
#include "settings/untUserDataSync.h"

namespace {

void Say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

const TDirectionId EsPl = LanguagesToDirection(LangSpanish, LangPolish);

TZainstalowaneSlowniki& Archive() {
    static TZainstalowaneSlowniki archive;
    return archive;
}

void Run(const std::string& line) {
    std::istringstream in(line);
    std::string command, first, second;
    in >> command >> first >> second;
    if (command == "add") {
        DictionarySets()
            .SubSetOfPair(LangSpanish, LangPolish, ClientKeyOtherWindows)
            .UserView.AddEntry(first, second, 0, TCharSet(), false, false, "", false, "", "");
    } else if (command == "open") {
        if (!Archive().LoadFromFile(first)) {
            Say("FAILED " + Archive().LastError);
            return;
        }
    } else if (command == "restore") {
        const bool restored = RestoreUserDataArchive(Archive(), LangPolish);
        Settings().ReloadUserDictionaries();
        if (!restored) {
            Say("FAILED " + Archive().LastError);
            return;
        }
    } else if (command == "sentence") {
        TfrmArchiwumZdanDodaj& dialog = frmArchiwumZdanDodaj();
        dialog.SetPair(EsPl);
        dialog.edtZdanie->setText(QString::fromStdString(first));
        dialog.edtTlumaczenie->setText(QString::fromStdString(second));
        dialog.btnDodaj->click();
    } else if (command == "word") {
        TfrmSlowaNietlumaczone& window = frmSlowaNietlumaczone();
        window.ShowForPair(EsPl);
        window.edtSlowo->setText(QString::fromStdString(first));
        window.btnDodaj->click();
    } else if (command == "note") {
        TfrmNotatki& window = frmNotatki();
        window.ShowForPair(EsPl);
        window.AddNoteFor(first);
        window.memNotatki->setPlainText(QString::fromStdString(second));
    } else if (command == "quit") {
        QCoreApplication::quit();
        return;
    }
    Say("DONE");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 4) {
        std::fprintf(stderr, "usage: userdata-peer MODE-SWITCH USER-FOLDER DICTIONARY-FOLDER\n");
        return 2;
    }
    Settings().InitDefaults(AppModeTrans, {argv[1]});
    Settings().DataFolder = argv[2];
    SetDictionaryDataFolder(argv[3]);
    InstallSettingsUi();
    Settings().LoadDictionarySet(LangSpanish, LangPolish, true, false);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            Run(line);
        }
    });
    Say("READY");
    const int result = app.exec();
    SetSettingsUi(nullptr);
    return result;
}
