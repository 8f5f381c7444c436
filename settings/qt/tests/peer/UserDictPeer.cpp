// A small copy of the program for the tests of the messages between running
// copies: it opens the Spanish-Polish dictionary set like the program, with
// the real question dialog, wait box and session-bus messenger, and takes
// commands on standard input, one a line; it answers on standard output.
//
//   userdict-peer MODE-SWITCH USER-FOLDER DICTIONARY-FOLDER
//
// Commands:
//   add HEADWORD TRANSLATION [HOLD-MS]  adds a user entry (the change is saved
//       and announced as in the program), then, with HOLD-MS, keeps the event
//       loop away that long, so messages of other copies wait  -> "ADDED"
//   import FILE                         imports the exchange text of the
//       file (TAB before the translations, "," between them) into the user
//       dictionary as the import window does     -> "IMPORTED COUNT" (entries)
//   post PRODUCT MODE                   posts a message of that product/mode
//                                       with this copy's identity -> "POSTED"
//   words                               -> "WORDS [w1,w2,...]" (user dictionary)
//   answer yes|no                       how the hook answers from now on
//                                       -> "ANSWER"
//   load                                loads the settings as the program
//                                       starts                  -> "LOADED"
//   profile NAME                        adds a text profile     -> "PROFILE"
//   dict NAME                           lists a user dictionary NAME in the
//                                       user folder             -> "DICT"
//   save                                saves the settings and user data as
//                                       the options dialog does -> "SAVED"
//   lists                               -> "PROFILES [p1,...]" and "DICTS [d1,...]"
//                                       (user profiles and the dictionaries'
//                                       file names)
//   close                               saves as the program does at exit and
//                                       ends                    -> "CLOSED"
//   quit
// Unasked lines: "READY IDENTITY" at start; "ASKED TEXT" when a Yes/No
// question comes up (the hook answers Yes unless told otherwise); "HEARD
// SENDER PRODUCT MODE ACTION" for every message that reached this copy.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untQXRConsts.h"
#include "platform/core/FileIO.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransUstawieniaZdarzeniaQt.h"
#include "settings/qt/untUserDictMessenger.h"
#include "settings/untProfileTekstu.h"
#include "settings/untTransUstawienia.h"

namespace {

void Say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

const char* ActionName(TUserDictMessageAction action) {
    switch (action) {
    case TUserDictMessageAction::OtherProduct:
        return "OtherProduct";
    case TUserDictMessageAction::NotListening:
        return "NotListening";
    case TUserDictMessageAction::OwnMessage:
        return "OwnMessage";
    case TUserDictMessageAction::Declined:
        return "Declined";
    case TUserDictMessageAction::Reloaded:
        return "Reloaded";
    case TUserDictMessageAction::Gathered:
        return "Gathered";
    }
    return "?";
}

bool answerYes = true;

TZestawSlownikow& Set() {
    return DictionarySets().SetOfPair(LangSpanish, LangPolish);
}

void Run(const std::string& line, TUserDictMessengerDBus* messenger) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    if (command == "add") {
        std::string headword, translation;
        int holdMs = 0;
        in >> headword >> translation >> holdMs;
        Set()
            .SubSet(ClientKeyOtherWindows)
            .UserView.AddEntry(headword, translation, 0, TCharSet(), false, false, "", false, "", "");
        if (holdMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        Say("ADDED");
    } else if (command == "import") {
        std::string path;
        in >> path;
        std::string text;
        TTransSlownikGlowny& view = Set().SubSet(ClientKeyOtherWindows).UserView;
        if (ReadWholeFile(path, text) == TFileRead::Ok) {
            TCustomSlownikHasloItems none(0, 0);
            view.ImportEntries({"\t", ","}, ExchangeTextLines(text), none, 0);
        }
        Say("IMPORTED " + std::to_string(view.Count()));
    } else if (command == "post") {
        int product = 0, mode = 0;
        in >> product >> mode;
        if (messenger) messenger->Post({product, mode, messenger->Identity()});
        Say("POSTED");
    } else if (command == "words") {
        TTransSlownikGlowny& view = Set().SubSet(ClientKeyOtherWindows).UserView;
        std::string words;
        for (int i = 0; i < view.Count(); ++i)
            words += (i ? "," : "") + view.EntryKey(i);
        Say("WORDS [" + words + "]");
    } else if (command == "answer") {
        std::string answer;
        in >> answer;
        answerYes = answer != "no";
        Say("ANSWER");
    } else if (command == "load") {
        Settings().Load();
        Say("LOADED");
    } else if (command == "profile") {
        std::string name;
        in >> name;
        Settings().Profiles().AddProfile(name, 131);
        Say("PROFILE");
    } else if (command == "dict") {
        std::string name;
        in >> name;
        Set().UserDictionaries.Add(Settings().DataFolder + name, name, true);
        Say("DICT");
    } else if (command == "save" || command == "close") {
        Settings().SaveTranslatorModes();
        if (command == "save") {
            Say("SAVED");
        } else {
            Say("CLOSED");
            QCoreApplication::quit();
        }
    } else if (command == "lists") {
        std::string profiles, dicts;
        for (const TProfilTekstu& profile : Settings().Profiles().Profiles())
            if (profile.Code > LastNamedProfileCode) profiles += (profiles.empty() ? "" : ",") + profile.Name;
        const TSlownikiUzytkownika& list = Set().UserDictionaries;
        for (int i = 0; i < list.Count(); ++i) {
            const std::string& path = list.Get(i)->Path;
            dicts += (i ? "," : "") + path.substr(path.rfind('/') + 1);
        }
        Say("PROFILES [" + profiles + "]");
        Say("DICTS [" + dicts + "]");
    } else if (command == "quit") {
        QCoreApplication::quit();
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // No main window here: the question closing must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 4) {
        std::fprintf(stderr, "usage: userdict-peer MODE-SWITCH USER-FOLDER DICTIONARY-FOLDER\n");
        return 2;
    }
    Settings().InitDefaults(AppModeTrans, {argv[1]});
    Settings().DataFolder = argv[2];
    SetDictionaryDataFolder(argv[3]);
    InstallSettingsUi();
    std::shared_ptr<TUserDictMessengerDBus> messenger = InstallUserDictMessenger();
    if (messenger)
        messenger->OnMessage = [](const TUserDictMessage& m) {
            const TUserDictMessageAction action = Settings().HandleUserDictMessage(m);
            Say("HEARD " + m.Sender + " " + std::to_string(m.Product) + " " + std::to_string(m.Mode) + " " +
                ActionName(action));
        };
    Settings().LoadDictionarySet(LangSpanish, LangPolish, true, false);

    // The test hook: whatever Yes/No question comes up is reported and
    // answered Yes.
    QTimer hook;
    QObject::connect(&hook, &QTimer::timeout, [] {
        auto* dialog = qobject_cast<TfrmPytanie*>(QApplication::activeModalWidget());
        if (!dialog || dialog->Kind() != TfrmPytanie::KindYesNo || !dialog->isVisible()) return;
        Say("ASKED " + dialog->lblPytanie->text().toStdString());
        (answerYes ? dialog->btnTak : dialog->btnNie)->click();
    });
    hook.start(10);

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
            Run(line, messenger.get());
        }
    });
    Say("READY " + (messenger ? messenger->Identity() : std::string("-")));
    const int result = app.exec();
    SetUserDictMessenger(nullptr);
    SetSettingsUi(nullptr);
    return result;
}
