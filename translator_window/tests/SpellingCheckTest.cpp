// The interactive spelling check on a Polish text, offscreen: a timer plays
// the user, answering the dialog's questions and the shared dialog's
// messages, and records what it was asked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untSUDodaj.h"
#include "foundation/qt/untControlText.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untTransTeksty.h"
#include "lookup/untPisowniaFunkcje.h"
#include "platform/core/tests/TempRegistry.h"
#include "platform/qt/QtSyncDispatcher.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untFindOptions.h"
#include "settings/untTransUstawienia.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/untPisownia2.h"
#include "translator_window/untPisowniaOpcje.h"
#include "translator_window/untPisowniaThread.h"
#include "translator_window/untTranslationWindow.h"

namespace {

// Drives whole runs of the spelling check over known texts and compares the words asked about, the
// messages shown and the text left behind. Most tests fill the fixture's edit, describe the user's
// answers in a TUser and hand it to Check, which blocks in the dialog's Execute while a timer
// presses the buttons. The timer finds the open question through the global ActiveSpellingThread
// and collects what it sees in the TUser, which the test reads once Check has returned. Settings
// and dictionaries are global too, so SetUp loads a known set before each test.
TDirectionId PlEs() { return LanguagesToDirection(LangPolish, LangSpanish); }

// What the played user does and what it saw.
struct TUser {
    // Answers the open question; false while it is not ready to (the
    // question is then offered again).
    std::function<bool(TfrmPisownia2&)> Answer = [](TfrmPisownia2& dialog) {
        // Ignoring leaves the text as it is, so a test that sets no answer just collects the
        // words.
        dialog.btnIgnoruj->click();
        return true;
    };
    // The reply to a yes/no box, which the player takes to be the question whether to check the
    // rest of the text.
    bool RestYes = true;
    std::vector<QString> Asked;      // the words asked about, in order
    std::vector<QString> Selections; // the edit's selection at each question
    QStringList Messages;            // the shared dialog's texts
    int RestQuestions = 0;
};

class SpellingCheckTest : public TTempRegistryTest {
  protected:
    void SetUp() override {
        TTempRegistryTest::SetUp();
        InstallQtSyncDispatcher();
        const std::filesystem::path user = dir_ / "user";
        std::filesystem::create_directories(user);
        SetDictionaryDataFolder(VERTANIX_BUILD_DIR "/spelling-dictionaries/");
        Settings().InitDefaults(AppModeTrans);
        // Has to be set before the loading below, where the file name of the user dictionary is
        // built from this folder.
        Settings().DataFolder = user.string() + "/";
        Settings().LoadDictionarySet(LangPolish, LangSpanish, true, true);
        DictionarySets().SetOfPair(LangPolish, LangSpanish)
            .UserDictionaries.LoadFromRegistry(AppFunctions().PairRegKeyOfLangs(LangPolish, LangSpanish),
                                               DictionaryFileName(DictUser, LangPolish, LangSpanish,
                                                                  Settings().DataFolder),
                                               "", true);
        Settings().ReloadUserDictionaries();
        Settings().JezykInterfejsu = LangPolish;
        Settings().ApplyUILanguage();
        edit.resize(480, 200);
    }
    void TearDown() override {
        // An empty function takes away the word test that some tests install. One of those
        // captures a local vector by reference, which no longer exists at this point.
        SetKnownWordTest({});
        SetDictionaryDataFolder("");
        TTempRegistryTest::TearDown();
    }

    // Runs the check from the caret (0-based) over the edit, as the user
    // plays it; fails instead of hanging.
    void Check(TUser& user, int caret = 0, int selection = 0) {
        // The edit helpers count from 1, so caret 13 is passed as 14.
        SetEditSelStart(&edit, caret + 1);
        SetEditSelLength(&edit, selection);
        TfrmPisownia2& dialog = frmPisownia2();
        // True once the open question has been noted. The player ticks many times during one
        // question, and without this flag the word would be listed again on each tick.
        bool recorded = false;
        QTimer player;
        QObject::connect(&player, &QTimer::timeout, [&] {
            // The shared dialog comes first: while one of its boxes is up, the spelling dialog is
            // left alone and the tick ends with the return below.
            if (auto* box = qobject_cast<TfrmPytanie*>(QApplication::activeModalWidget()); box && box->isVisible()) {
                user.Messages << box->lblPytanie->text();
                if (box->Kind() == TfrmPytanie::KindYesNo) {
                    ++user.RestQuestions;
                    (user.RestYes ? box->btnTak : box->btnNie)->click();
                } else {
                    box->btnTak->click();
                }
                return;
            }
            // A question is new until it is answered: the next one may open
            // before the player looks again.
            TSprawdzPisownieThread* worker = ActiveSpellingThread;
            // Answered stays part of the test because an answered question can still be open on
            // the next tick; without it the same word would be recorded and answered twice.
            if (!worker || !worker->QuestionOpen() || worker->Answered || worker->Terminated()) return;
            if (!recorded) {
                recorded = true;
                user.Asked.push_back(dialog.lblSlowo->text());
                // Read before the answer is given, since a correction changes the text and with it
                // the selection.
                user.Selections.push_back(GetEditSubTextW(&edit, EditSelStart(&edit), EditSelLength(&edit)));
            }
            // On false the flag stays set, so the next tick offers the same question again without
            // recording it a second time.
            if (user.Answer(dialog)) recorded = false;
        });
        // Both timers must be started before Execute, which returns only when the check is over;
        // they fire from the event loop that runs inside it.
        player.start(2);
        QTimer guard;
        guard.setSingleShot(true);
        bool stuck = false;
        // After 20 seconds the check is asked to stop instead of being abandoned, so that Execute
        // can return and the test fails on stuck.
        QObject::connect(&guard, &QTimer::timeout, [&] {
            stuck = true;
            if (ActiveSpellingThread) ActiveSpellingThread->RequestStop();
        });
        guard.start(20000);
        dialog.Execute(&edit, PlEs());
        EXPECT_FALSE(stuck);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(ActiveSpellingThread, nullptr);
        // Every question selected exactly the word it asked about.
        EXPECT_EQ(user.Selections, user.Asked);
    }

    void SetText(const char* utf8) { SetEditTextW(&edit, QString::fromUtf8(utf8)); }
    // Paragraph breaks come back as \r although the tests set them as \n, so expected texts are
    // written with \r.
    QString Text() const { return EditTextW(&edit); }
    static QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
    static std::vector<QString> Words(std::initializer_list<const char*> words) {
        std::vector<QString> r;
        for (const char* w : words) r.push_back(Q(w));
        return r;
    }
    // An answer that changes the word (once or everywhere) into the text.
    static std::function<bool(TfrmPisownia2&)> ChangeTo(std::map<QString, QString> changes, bool all = false) {
        // Both values are captured by copy, because the returned function is called long after
        // ChangeTo has ended.
        return [changes, all](TfrmPisownia2& dialog) {
            // The word must match a key exactly, capitals included; a word without an entry is
            // ignored.
            const auto change = changes.find(dialog.lblSlowo->text());
            if (change == changes.end()) {
                dialog.btnIgnoruj->click();
            } else {
                // The field is filled before either button is pressed, so that the change is made
                // with this text and not with what the dialog had put there.
                dialog.edtZmien->setText(change->second);
                (all ? dialog.btnZmienAll : dialog.btnZmien)->click();
            }
            return true;
        };
    }

    QTextEdit edit;
};

// One unknown word in each paragraph: mma, jst and kto. The first paragraph has 12 characters and
// its break is at 12, so the second starts at 13; that one has 14 characters, so its break is at
// 27 and the third starts at 28.
const char* const ThreeParagraphs = "Kot mma dom.\nPies jst duży.\nDom ma kto.";

TEST_F(SpellingCheckTest, FromTheMiddleAsksTheRestOnceThenChecksToTheEndAndFromTheStart) {
    SetText(ThreeParagraphs);
    TUser user;
    Check(user, 13); // the start of the second paragraph
    // jst and kto lie behind position 13, mma before it, so this order shows that the check
    // reached the end first and then went back to the start.
    EXPECT_EQ(user.Asked, Words({"jst", "kto", "mma"}));
    EXPECT_EQ(user.RestQuestions, 1);
    // Calling last() on an empty list is not allowed, so the test stops here if no message came.
    ASSERT_FALSE(user.Messages.isEmpty());
    EXPECT_EQ(user.Messages.last(), UiTextQ(1079));

    // A selection in the middle: after it the rest to the end, then the start.
    TUser selected;
    Check(selected, 13, 14); // "Pies jst duży."
    EXPECT_EQ(selected.Asked, Words({"jst", "kto", "mma"}));
    // A single yes covers both remaining stretches, the one from 27 to the end and the one from 0
    // up to 13.
    EXPECT_EQ(selected.RestQuestions, 1);

    // No: the check ends with the part.
    TUser no;
    // The player now presses the No button, so kto and mma are never reached.
    no.RestYes = false;
    Check(no, 13, 14);
    EXPECT_EQ(no.Asked, Words({"jst"}));
}

TEST_F(SpellingCheckTest, FromTheStartOverTheWholeTextAsksNothingAtTheEnd) {
    SetText(ThreeParagraphs);
    TUser user;
    Check(user);
    EXPECT_EQ(user.Asked, Words({"mma", "jst", "kto"}));
    EXPECT_EQ(user.RestQuestions, 0);
    // The full list is compared, which also shows that no other box came up before the closing
    // message.
    EXPECT_EQ(user.Messages, QStringList{UiTextQ(1079)});
}

TEST_F(SpellingCheckTest, ChangeAllReplacesLaterOccurrencesWithoutAsking) {
    // Empty paragraphs count one character each; a word the ignore options
    // accept after a change keeps its own text.
    SetText("Pies jst XYZ duży.\n\nKot jst mały.\n\n\nTo jst dom.");
    TUser user;
    user.Answer = ChangeTo({{Q("jst"), Q("jest")}}, true);
    Check(user);
    EXPECT_EQ(user.Asked, Words({"jst"}));
    // jest is one character longer than jst, so each replacement shifts what follows. The second
    // jst moves from 24 to 25 and the third from 39 to 41; a miscounted empty paragraph would put
    // the replacement in the wrong place.
    EXPECT_EQ(Text(), Q("Pies jest XYZ duży.\r\rKot jest mały.\r\r\rTo jest dom."));
}

TEST_F(SpellingCheckTest, CorrectionsOfOtherLengthKeepTheNextSelectionsExact) {
    SetText("Ala mma kto i jst.\nKtoo ma dom.");
    TUser user;
    // The first change shortens the text by one and the second lengthens it by two, so kto moves
    // from 8 to 7, jst from 14 to 15 and Ktoo from 19 to 20. The last two have no entry here and
    // are ignored.
    user.Answer = ChangeTo({{Q("mma"), Q("ma")}, {Q("kto"), Q("kotek")}});
    Check(user);
    // The selections are compared with the words in Check.
    EXPECT_EQ(user.Asked, Words({"mma", "kto", "jst", "Ktoo"}));
    EXPECT_EQ(Text(), Q("Ala ma kotek i jst.\rKtoo ma dom."));
}

TEST_F(SpellingCheckTest, IgnoreOptionsAndOneLetterWords) {
    SetText("To KOTT i q ma x kota, kto.");
    TUser on;
    Check(on);
    EXPECT_EQ(on.Asked, Words({"kto"})); // "q" and "x" are never asked about

    // With the option off, KOTT is asked about as well, and before kto because it stands earlier
    // in the text. The one-letter words still raise no question.
    Settings().IgnorujWielkimi = false;
    TUser off;
    Check(off);
    EXPECT_EQ(off.Asked, Words({"KOTT", "kto"}));
    Settings().IgnorujWielkimi = true;
}

TEST_F(SpellingCheckTest, AWordBeforeAFullStopIsTestedWithItFirstAndCorrectedWithoutIt) {
    std::vector<std::string> tested;
    // Records each word and passes it on to IsKnownWord, so the verdicts stay those of the
    // dictionaries.
    SetKnownWordTest([&](std::string_view word, TDirectionId direction, bool sentenceStart) {
        tested.emplace_back(word);
        return IsKnownWord(word, direction, sentenceStart);
    });
    SetText("Kot itd. kto.");
    TUser user;
    user.Answer = ChangeTo({{Q("kto"), Q("kot")}});
    Check(user);
    // itd. is known with its full stop, so one test is enough. kto. is not, so kto is tried alone,
    // and the correction then replaces just those three letters and keeps the stop.
    EXPECT_EQ(tested, (std::vector<std::string>{"Kot", "itd.", "kto.", "kto"}));
    EXPECT_EQ(user.Asked, Words({"kto"}));
    EXPECT_EQ(Text(), Q("Kot itd. kot."));
}

TEST_F(SpellingCheckTest, AddOpensTheEntryEditorAndTheAddedWordIsKnownAfterwards) {
    SetText("Ala ma kotek.");
    TUser user;
    bool edited = false;
    user.Answer = [&](TfrmPisownia2& dialog) {
        // Queued before the click below, so that it runs from the event loop once the click has
        // opened the editor.
        QTimer::singleShot(0, [&] {
            TfrmSUDodaj& editor = frmSUDodaj();
            edited = editor.isVisible() && editor.edtWyraz->text() == Q("kotek");
            editor.edtTlumaczenie->setText(Q("gatito"));
            editor.btnDodaj->click();
        });
        dialog.btnDodaj->click();
        return true;
    };
    Check(user);
    EXPECT_TRUE(edited);
    EXPECT_EQ(user.Asked, Words({"kotek"}));

    // The text has not changed, so an empty list here can only come from kotek now being known.
    TUser again;
    Check(again);
    EXPECT_TRUE(again.Asked.empty());
}

TEST_F(SpellingCheckTest, ProposalsForAOneLetterTypoBeginWithTheWord) {
    SetText("Ala ma jst i zzzzq.");
    QStringList first;
    TUser user;
    user.Answer = [&](TfrmPisownia2& d) {
        // The list may still be empty when the question opens. Returning false makes the player
        // try again on its next tick; a word without proposals ends the wait too, since its list
        // then holds one line saying so.
        if (d.lsbZmien->count() == 0) return false;
        first << d.lsbZmien->item(0)->text();
        if (first.size() == 1) {
            d.lsbZmien->item(0)->setSelected(true);
            // Selecting an item in code does not emit itemClicked, so the signal is sent by hand
            // as a mouse click would.
            emit d.lsbZmien->itemClicked(d.lsbZmien->item(0));
            EXPECT_EQ(d.edtZmien->text(), Q("jest"));
            EXPECT_TRUE(d.btnZmien->isEnabled());
            EXPECT_TRUE(WritePicture(d, QStringLiteral("spelling-dialog-proposals")));
        } else {
            // "(brak propozycji korekty)" never goes into the correction.
            emit d.lsbZmien->itemClicked(d.lsbZmien->item(0));
            EXPECT_EQ(d.edtZmien->text(), Q("zzzzq"));
        }
        // Ignoring leaves the text alone and lets the check go on from jst to zzzzq.
        d.btnIgnoruj->click();
        return true;
    };
    Check(user);
    EXPECT_EQ(first, (QStringList{Q("jest"), UiTextQ(137)}));
}

TEST_F(SpellingCheckTest, StopWhileAQuestionIsOpenEndsTheCheck) {
    // The stop command of the main window reaches the check through
    // ActiveSpellingThread; the dialog's close button answers 4.
    const std::vector<std::function<void(TfrmPisownia2&)>> stops{
        [](TfrmPisownia2&) { ActiveSpellingThread->Terminate(); },
        [](TfrmPisownia2& dialog) { dialog.btnZamknij->click(); },
        [](TfrmPisownia2& dialog) { dialog.reject(); },
    };
    // Each way of stopping gets the same fresh text with three unknown words. Had the check gone
    // on after the first, jst and mma would appear in Asked.
    for (const auto& stop : stops) {
        SetText("Ala ma kto. Pies jst duży.\nKot mma dom.");
        TUser user;
        user.Answer = [&](TfrmPisownia2& dialog) {
            stop(dialog);
            return true;
        };
        Check(user);
        EXPECT_EQ(user.Asked, Words({"kto"}));
        // A stopped check still shows the closing message, exactly once.
        EXPECT_EQ(user.Messages, QStringList{UiTextQ(1079)});
    }
}

TEST_F(SpellingCheckTest, AFailureOfTheCheckEndsItAndSaysSo) {
    // kto is refused both as kto. and as kto, so it is asked about and ignored; the check then
    // goes on to jst, where the exception is thrown.
    SetKnownWordTest([](std::string_view word, TDirectionId, bool) -> bool {
        if (word == "jst") throw std::runtime_error("broken dictionary");
        return !word.starts_with("kto");
    });
    SetText("Ala ma kto. Pies jst duży.");
    TUser user;
    Check(user);
    EXPECT_EQ(user.Asked, Words({"kto"}));
    // Message 129 takes the place of the usual 1079. Check has also verified by now that the
    // dialog is closed and no thread is left active.
    EXPECT_EQ(user.Messages, QStringList{UiTextQ(129)});
}

TEST_F(SpellingCheckTest, OptionsDialogShowsAndStoresTheSixOptions) {
    TfrmPisowniaOpcje& options = frmPisowniaOpcje();
    // Both options start opposite to what the dialog is about to set, so the expectations after OK
    // cannot pass by chance.
    Settings().IgnorujPowtorzone = false;
    Settings().ProponujZSO = true;
    WhileModal(
        options,
        [&] {
            EXPECT_TRUE(options.chbIgnorujDuze->isChecked());
            EXPECT_FALSE(options.chbIgnorujPowtorzone->isChecked());
            EXPECT_TRUE(WritePicture(options, QStringLiteral("spelling-options")));
            options.chbIgnorujPowtorzone->setChecked(true);
            options.chbProponujZSO->setChecked(false);
            options.btnOK->click();
        },
        [&] { return options.exec(); });
    EXPECT_TRUE(Settings().IgnorujPowtorzone);
    EXPECT_FALSE(Settings().ProponujZSO);
    // The box is cleared but the dialog cancelled, so the option must keep the true stored by the
    // first round.
    WhileModal(
        options,
        [&] {
            options.chbIgnorujPowtorzone->setChecked(false);
            options.btnAnuluj->click();
        },
        [&] { return options.exec(); });
    EXPECT_TRUE(Settings().IgnorujPowtorzone);
    Settings().IgnorujPowtorzone = false;
    Settings().ProponujZSO = true;

    // Repeated words: accepted with the option on.
    SetText("Kot kto kto dom.");
    Settings().IgnorujPowtorzone = true;
    TUser user;
    Check(user);
    // The first kto is asked about; the second follows directly on the same word and is accepted.
    EXPECT_EQ(user.Asked, Words({"kto"}));
    Settings().IgnorujPowtorzone = false;
}

TEST_F(SpellingCheckTest, TheFrameChecksItsSourcePane) {
    TfraTranslationWindow frame;
    frame.SetDirection(PlEs());
    SetEditTextW(frame.redTop, Q("Pies jst duży."));
    SetEditSelStart(frame.redTop, 1);
    TUser user;
    user.Answer = ChangeTo({{Q("jst"), Q("jest")}});
    bool asked = false;
    // Check cannot be used here, as it calls Execute on the fixture's edit itself, while this test
    // needs the frame's own command to start the check on redTop. This smaller player just answers
    // and records no words.
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<TfrmPytanie*>(QApplication::activeModalWidget()); box && box->isVisible())
            box->btnTak->click();
        else if (ActiveSpellingThread && ActiveSpellingThread->QuestionOpen() && !ActiveSpellingThread->Answered) {
            asked = true;
            user.Answer(frmPisownia2());
        }
    });
    player.start(2);
    frame.CheckSpelling();
    EXPECT_TRUE(asked);
    EXPECT_EQ(EditTextW(frame.redTop), Q("Pies jest duży."));
}

// The check of a text without errors against the look-ups of its words.
TEST_F(SpellingCheckTest, SpeedOfACheckAgainstLookingTheWordsUp) {
    const char* vocabulary[] = {"Ala", "ma", "kota", "i", "dom", "a", "pies", "jest", "duży", "stary",
                                "ten", "kot", "czyta", "książka", "na", "mały", "to", "w", "z", "źródło"};
    QString text;
    std::vector<std::string> words;
    for (int i = 0; i < 2000; ++i) {
        // 7 and 20 have no common factor, so the index runs 0, 7, 14, 1 and so on through all 20
        // words before it repeats; each word occurs 100 times in the 2000.
        const char* word = vocabulary[(i * 7) % std::size(vocabulary)];
        words.push_back(Lit(word, LangPolish));
        text += Q(word);
        // A full stop and a break after each 100 words give 20 paragraphs, with a comma after each
        // tenth word in between.
        text += (i % 100 == 99) ? QStringLiteral(".\n") : (i % 10 == 9 ? QStringLiteral(", ") : QStringLiteral(" "));
    }
    SetEditTextW(&edit, text);
    TUser user;
    const auto started = std::chrono::steady_clock::now();
    Check(user);
    // The time includes opening the dialog and the wait until the player, ticking every 2 ms,
    // closes the final message.
    const double check = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_TRUE(user.Asked.empty());

    TPodZestawSlownikow& subSet = DictionarySets().SubSetOfDirection(PlEs(), ClientKeySpellCheck);
    const TFindOptionSettings settings = Settings().FindOptionSettings();
    const auto lookedUp = std::chrono::steady_clock::now();
    int known = 0;
    // Each known word adds 1, so the total of 2000 expected below proves that the timed look-ups
    // all succeeded.
    for (const std::string& word : words) known += DictionariesKnow(subSet, LangPolish, settings, word, false);
    const double lookups = std::chrono::duration<double>(std::chrono::steady_clock::now() - lookedUp).count();
    EXPECT_EQ(known, 2000);
    // The times are printed and not tested, since they depend on the machine.
    std::printf("spelling check of 2000 words: %.1f ms, their look-ups alone: %.1f ms, ratio %.1f\n", check * 1000,
                lookups * 1000, check / lookups);
}

} // namespace
