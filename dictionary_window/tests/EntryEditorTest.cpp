// The entry editor of the user dictionary, driven while its modal loop runs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <set>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionary_window/tests/UserDictTestTools.h"
#include "dictionary_window/untSUDodaj.h"
#include "foundation/untTransTeksty.h"
#include "settings/untProfileTekstu.h"

namespace {

// Positions of the part-of-speech boxes.
constexpr int PosNoun = 0, PosVerb = 1, PosAdverb = 3;

// The tests hand a lambda to the modal call, which runs it while the dialog's own loop is active,
// so widgets are read and set as a user would meet them. The lambda must click the button or
// reject the dialog, or the modal call does not come back. What was stored is then read through
// the user view of the direction.
class EntryEditor : public UserDictTest {
  protected:
    TfrmSUDodaj& dialog = frmSUDodaj();

    // Runs AddEntry with the word while `act` fills the dialog; act ends it.
    int Add(TDirectionId direction, const QString& word, const std::function<void()>& act) {
        // The result is the one AddEntry gives: the position of the entry that took the meaning,
        // or -1 after a cancel. Capturing by reference is fine because the call runs to its end
        // before Add returns.
        return WhileModal(dialog, act, [&] { return dialog.AddEntry(direction, word); });
    }
    void Type(const QString& word, const QString& translation) {
        // setText also works on a read-only QLineEdit, so without this test Type({}, ...) would
        // blank the headword that AddEntry was given.
        if (!dialog.edtWyraz->isReadOnly()) dialog.edtWyraz->setText(word);
        dialog.edtTlumaczenie->setText(translation);
    }
    // Positions count from 0 and are not checked here. Tests that pass on the result of Add assert
    // it first, so that a cancelled -1 does not reach EntryAt.
    const TTransSlownikPodrekord& Sub(TDirectionId direction, int entry, int sub) {
        return *UserView(direction).EntryAt(entry).SubRecords.Get(sub);
    }
};

TEST_F(EntryEditor, AddsTheMeaningWithTheGrammarOfBothSidesAndTheCheckedProfiles) {
    // The profile must exist before the editor opens, as the test expects it as the last row of
    // the list. Its code, 200, is what the stored set should hold.
    Settings().Profiles().AddProfile("mine", 200);
    const int index = Add(EsPl(), QString(), [&] {
        // An empty word passed to AddEntry leaves the headword open for typing; the adverb test
        // passes "bien" and finds the field locked.
        EXPECT_FALSE(dialog.edtWyraz->isReadOnly());
        EXPECT_EQ(dialog.btnDodaj->text(), QStringLiteral("&Dodaj"));
        Type(QStringLiteral("gato"), QStringLiteral("kocur"));
        dialog.cmbCzescMowyWyraz->setCurrentIndex(PosNoun);
        dialog.cmbRodzajWyraz->setCurrentIndex(0); // "męski"
        dialog.chbUwzgledniajFormy->setChecked(true);
        dialog.cmbCzescMowyTlum->setCurrentIndex(PosNoun);
        dialog.cmbRodzajTlum->setCurrentIndex(0);  // "męski"
        dialog.cmbOdmianaTlum->setCurrentIndex(4); // "ogon"
        // The user's own profile, the last row, and the first of the named.
        dialog.lsbProfile->item(dialog.lsbProfile->count() - 1)->setCheckState(Qt::Checked);
        dialog.lsbProfile->item(1)->setCheckState(Qt::Checked);
        // The picture is taken before the click, while the filled dialog is still up.
        WritePicture(dialog, QStringLiteral("user-entry-editor-pl"));
        dialog.btnDodaj->click();
    });
    ASSERT_EQ(index, 0);
    EXPECT_EQ(Contents(EsPl()), "gato: kocur");
    const TTransSlownikPodrekord& sub = Sub(EsPl(), 0, 0);
    // The source gender becomes the code of the sub-record, while the translation's gender goes to
    // the Qualifier of the meaning. Row 0 gives "1" in both places.
    EXPECT_EQ(sub.Code, "1");
    EXPECT_EQ(sub.Info.PartOfSpeech, 0);
    EXPECT_TRUE(sub.Info.Forms);
    const TTransSlownikZnaczenie& meaning = *sub.Meanings.Get(0);
    EXPECT_EQ(meaning.Info.Qualifier, "1");
    // Inflection codes do not follow the row numbers: row 4, "ogon", is stored as "1", while the
    // editing test sees a stored "0" shown as "aptekarz", which is row 0.
    EXPECT_EQ(meaning.Info.InflectionQualifier, "1");
    TProfilTekstu second;
    // Profile 1 is the counterpart of row 1 checked above, so its code is looked up instead of
    // being written into the test.
    ASSERT_TRUE(Settings().Profiles().GetProfile(1, second));
    TCharSet expected{200};
    // The cast hands the set a byte value from 0 to 255, the same form as the 200 already in it.
    expected.Add(static_cast<unsigned char>(second.Code));
    EXPECT_EQ(meaning.Qualifiers, expected);
}

TEST_F(EntryEditor, AnAdverbHasNoGenderAndTakesTheDefaultCode) {
    const int index = Add(EsPl(), QStringLiteral("bien"), [&] {
        EXPECT_TRUE(dialog.edtWyraz->isReadOnly());
        Type({}, QStringLiteral("dobrze"));
        dialog.cmbCzescMowyWyraz->setCurrentIndex(PosAdverb);
        dialog.cmbCzescMowyTlum->setCurrentIndex(PosAdverb);
        // Choosing the adverb empties the gender boxes, so there is no row from which a code could
        // come.
        EXPECT_EQ(dialog.cmbRodzajWyraz->count(), 0);
        EXPECT_EQ(dialog.cmbRodzajTlum->count(), 0);
        dialog.btnDodaj->click();
    });
    ASSERT_GE(index, 0);
    const TTransSlownikPodrekord& sub = Sub(EsPl(), index, 0);
    // With no gender to store, each side falls back to the default of its own language: Spanish
    // for the headword, Polish for the translation.
    EXPECT_EQ(sub.Code, DefaultGrammarCodeText(3, LangSpanish));
    EXPECT_EQ(sub.Meanings.Get(0)->Info.Qualifier, DefaultGrammarCodeText(3, LangPolish));
    // Nothing checked: the set of "no profile".
    EXPECT_EQ(sub.Meanings.Get(0)->Qualifiers, TCharSet{0});
}

// The three boxes of a side depend on each other in order: part of speech fills the genders, and
// both decide the inflection rows. The lists are therefore read again after each change.
TEST_F(EntryEditor, InflectionRowsFollowTheTranslationsLanguagePartOfSpeechAndGender) {
    Add(EsPl(), QString(), [&] {
        dialog.cmbCzescMowyTlum->setCurrentIndex(PosNoun);
        dialog.cmbRodzajTlum->setCurrentIndex(0);
        EXPECT_EQ(Items(dialog.cmbOdmianaTlum).join(QLatin1Char('|')),
                  QStringLiteral("aptekarz|adresat, alergolog|generał|albatros|ogon|list|(nie odmieniaj)"));
        dialog.cmbRodzajTlum->setCurrentIndex(3); // "męskoosobowy (liczba mnoga)"
        EXPECT_EQ(Items(dialog.cmbOdmianaTlum).join(QLatin1Char('|')), QStringLiteral("mieszkańcy|(nie odmieniaj)"));
        // For a verb the gender box holds the aspects instead, so the same widget has other rows
        // and another meaning.
        dialog.cmbCzescMowyTlum->setCurrentIndex(PosVerb);
        EXPECT_EQ(Items(dialog.cmbRodzajTlum).join(QLatin1Char('|')), QStringLiteral("niedokonany|dokonany"));
        EXPECT_EQ(Items(dialog.cmbOdmianaTlum).join(QLatin1Char('|')),
                  QStringLiteral("(jak czasownik)|(nie odmieniaj)"));
        // This first run is there to read the lists, so it ends without storing and its result is
        // dropped.
        dialog.reject();
    });

    // A Spanish translation has no patterns to offer; the code stored is empty.
    const int index = Add(PlEs(), QString(), [&] {
        EXPECT_EQ(dialog.lblWyraz->text(), QStringLiteral("&Wyraz polski:"));
        Type(QStringLiteral("kot"), QStringLiteral("gato"));
        dialog.cmbCzescMowyTlum->setCurrentIndex(PosNoun);
        EXPECT_EQ(Items(dialog.cmbRodzajTlum).size(), 6);
        // The one row left still has to map to a code, and the check after the click shows that it
        // is the empty string.
        EXPECT_EQ(Items(dialog.cmbOdmianaTlum), QStringList{QStringLiteral("(nie odmieniaj)")});
        dialog.btnDodaj->click();
    });
    ASSERT_GE(index, 0);
    EXPECT_EQ(Sub(PlEs(), index, 0).Meanings.Get(0)->Info.InflectionQualifier, "");
    // The test picks no gender here, so "1" comes from the row on which the box stood once the
    // noun was chosen.
    EXPECT_EQ(Sub(PlEs(), index, 0).Meanings.Get(0)->Info.Qualifier, "1");
}

TEST_F(EntryEditor, MeaningsOfTheSameSourceGenderShareOneSubRecord) {
    // The word is passed to AddEntry, so Type leaves it alone and just the translation and the
    // source gender vary. The result is the position of the headword, not of the meaning, which is
    // why the three calls below expect 0.
    const auto addNoun = [&](const QString& translation, int gender) {
        return Add(EsPl(), QStringLiteral("banco"), [&] {
            Type({}, translation);
            dialog.cmbRodzajWyraz->setCurrentIndex(gender);
            dialog.btnDodaj->click();
        });
    };
    EXPECT_EQ(addNoun(QStringLiteral("ławka"), 0), 0);
    EXPECT_EQ(addNoun(QStringLiteral("bank"), 0), 0);
    EXPECT_EQ(addNoun(QStringLiteral("ława"), 1), 0);
    const TTransSlownikSlowo& entry = UserView(EsPl()).EntryAt(0);
    // Gender row 0 is used twice and row 1 once: "ławka" and "bank" join under the first code, and
    // "ława" opens a second sub-record with code "2".
    ASSERT_EQ(entry.SubRecords.Count(), 2);
    EXPECT_EQ(entry.SubRecords.Get(0)->Meanings.Count(), 2);
    EXPECT_EQ(entry.SubRecords.Get(1)->Code, "2");
    // Contents runs through the sub-records in order and joins their translations, so the split
    // between them does not show here and is checked by the counts above.
    EXPECT_EQ(Contents(EsPl()), "banco: ławka, bank, ława");
}

TEST_F(EntryEditor, TheAddButtonWaitsForBothTextsAndCancelChangesNothing) {
    const int index = Add(EsPl(), QString(), [&] {
        EXPECT_FALSE(dialog.btnDodaj->isEnabled());
        Type(QStringLiteral("gato"), QString());
        EXPECT_FALSE(dialog.btnDodaj->isEnabled());
        // The headword is editable in this run, so the empty first argument really clears "gato"
        // and leaves the translation alone.
        Type(QString(), QStringLiteral("kot"));
        EXPECT_FALSE(dialog.btnDodaj->isEnabled());
        Type(QStringLiteral("gato"), QStringLiteral("kot"));
        EXPECT_TRUE(dialog.btnDodaj->isEnabled());
        // Escape comes while the button is enabled, so the -1 below is due to the cancel and not
        // to a missing text.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(index, -1);
    EXPECT_EQ(UserView(EsPl()).Count(), 0);
}

TEST_F(EntryEditor, EditingStoresTheTranslationSideAndNeverTheSourceSide) {
    Settings().Profiles().AddProfile("mine", 200);
    // The seeded values are ones the dialog can show: the first gender on both sides, the forms
    // box checked, inflection "0" for "aptekarz" and the profile with code 200.
    UserView(EsPl()).AddEntry("perro", "pies", 0, TCharSet{200}, false, false, "1", true, "1", "0");
    const bool ok = WhileModal(
        dialog,
        [&] {
            // Shown as stored.
            EXPECT_EQ(dialog.btnDodaj->text(), QStringLiteral("OK"));
            EXPECT_TRUE(dialog.edtWyraz->isReadOnly());
            EXPECT_EQ(dialog.edtWyraz->text(), QStringLiteral("perro"));
            EXPECT_EQ(dialog.edtTlumaczenie->text(), QStringLiteral("pies"));
            EXPECT_EQ(dialog.cmbCzescMowyWyraz->currentIndex(), PosNoun);
            EXPECT_EQ(dialog.cmbRodzajWyraz->currentText(), QStringLiteral("męski"));
            EXPECT_TRUE(dialog.chbUwzgledniajFormy->isChecked());
            EXPECT_EQ(dialog.cmbOdmianaTlum->currentText(), QStringLiteral("aptekarz"));
            EXPECT_EQ(dialog.lsbProfile->item(dialog.lsbProfile->count() - 1)->checkState(), Qt::Checked);
            // Changes on both sides; only the translation's count.
            dialog.cmbCzescMowyWyraz->setCurrentIndex(PosVerb);
            // This and the part of speech above belong to the source side. They are changed to
            // values unlike the stored ones, so that storing them by mistake would fail the checks
            // on sub.
            dialog.chbUwzgledniajFormy->setChecked(false);
            dialog.edtTlumaczenie->setText(QStringLiteral("psisko"));
            dialog.cmbRodzajTlum->setCurrentIndex(2); // "nijaki"
            dialog.lsbProfile->item(dialog.lsbProfile->count() - 1)->setCheckState(Qt::Unchecked);
            WritePicture(dialog, QStringLiteral("user-entry-editor-edit-pl"));
            dialog.btnDodaj->click();
        },
        [&] { return dialog.EditMeaning(EsPl(), 0, 0, 0) ? 1 : 0; });
    // EditMeaning answers with a bool, turned into 1 or 0 because the helper passes on an int.
    EXPECT_EQ(ok, 1);
    const TTransSlownikPodrekord& sub = Sub(EsPl(), 0, 0);
    EXPECT_EQ(sub.Code, "1");
    EXPECT_EQ(sub.Info.PartOfSpeech, 0);
    EXPECT_TRUE(sub.Info.Forms);
    EXPECT_EQ(Contents(EsPl()), "perro: psisko");
    EXPECT_EQ(sub.Meanings.Get(0)->Info.Qualifier, "3");
    // The test did not touch the inflection box. The stored "0" became "3" through the change of
    // gender to "nijaki", which brings its own rows.
    EXPECT_EQ(sub.Meanings.Get(0)->Info.InflectionQualifier, "3");
    // Unchecking the one profile leaves the same set as an entry added with nothing checked, {0}
    // and not an empty set.
    EXPECT_EQ(sub.Meanings.Get(0)->Qualifiers, TCharSet{0});
}

TEST_F(EntryEditor, SpeaksTheInterfaceLanguage) {
    // The direction is Polish to Spanish while the interface is Spanish, so the Polish genders
    // have to appear under Spanish names. That separates the language of the texts from the
    // language of the grammar.
    SetInterfaceLanguage(LangSpanish);
    Add(PlEs(), QStringLiteral("kot"), [&] {
        EXPECT_EQ(dialog.windowTitle(), QString::fromStdU16String(UiTextW(LangSpanish, 683, false)));
        // An ampersand marks a shortcut key in Qt captions but would show up as a plain character
        // in a list row.
        EXPECT_EQ(dialog.cmbCzescMowyWyraz->itemText(0).contains(QLatin1Char('&')), false);
        // The grammar choices of both sides speak it too.
        dialog.cmbCzescMowyWyraz->setCurrentIndex(PosNoun);
        dialog.cmbCzescMowyTlum->setCurrentIndex(PosNoun);
        EXPECT_EQ(Items(dialog.cmbRodzajWyraz).join(QLatin1Char('|')),
                  QStringLiteral("masculino|femenino|neutro|masculino personal (plural)|no masculino personal (plural)"));
        EXPECT_EQ(Items(dialog.cmbRodzajTlum).join(QLatin1Char('|')),
                  QStringLiteral("masculino|femenino|ambos géneros|plural masculino|plural femenino|"
                                 "plural de ambos géneros"));
        EXPECT_EQ(Items(dialog.cmbOdmianaTlum), QStringList{QStringLiteral("(no declinar)")});
        dialog.cmbCzescMowyWyraz->setCurrentIndex(PosVerb);
        EXPECT_EQ(Items(dialog.cmbRodzajWyraz).join(QLatin1Char('|')), QStringLiteral("imperfectivo|perfectivo"));
        // Back to the noun, so the picture shows the genders and not the aspects just checked.
        dialog.cmbCzescMowyWyraz->setCurrentIndex(PosNoun);
        WritePicture(dialog, QStringLiteral("user-entry-editor-es"));
        dialog.reject();
    });
}

// Every gender and every named inflection choice, on both sides of both
// directions, is an interface text of the interface language (the patterns
// named by a Polish model word aside).
TEST_F(EntryEditor, EveryGrammarChoiceIsAnInterfaceText) {
    SetInterfaceLanguage(LangSpanish);
    std::set<QString> spanish;
    // The interface texts go into a set first, so that an item can be looked up by its wording
    // alone, whatever its number.
    for (int n = 1; n <= 2291; ++n) spanish.insert(QString::fromStdU16String(UiTextW(LangSpanish, n, false)));
    for (const TDirectionId direction : {EsPl(), PlEs()}) {
        QStringList strangers;
        // With namedOnly just the rows that open with a bracket, such as "(no declinar)", are
        // looked up; "ogon" and the other model words stay Polish and would be reported wrongly.
        const auto check = [&](const QComboBox* box, bool namedOnly) {
            for (const QString& item : Items(box))
                if ((!namedOnly || item.startsWith(QLatin1Char('('))) && !spanish.count(item)) strangers << item;
        };
        Add(direction, QString(), [&] {
            for (int pos = 0; pos < dialog.cmbCzescMowyWyraz->count(); ++pos) {
                dialog.cmbCzescMowyWyraz->setCurrentIndex(pos);
                dialog.cmbCzescMowyTlum->setCurrentIndex(pos);
                check(dialog.cmbRodzajWyraz, false);
                check(dialog.cmbRodzajTlum, false);
                // An adverb has no genders, so the count is 0 and max makes it one pass. Setting
                // row 0 on an empty box does nothing, and the inflection rows still get checked
                // once.
                for (int gender = 0; gender < std::max(1, dialog.cmbRodzajTlum->count()); ++gender) {
                    dialog.cmbRodzajTlum->setCurrentIndex(gender);
                    check(dialog.cmbOdmianaTlum, true);
                }
            }
            dialog.reject();
        });
        // The same row comes up under several parts of speech and genders, so the failure message
        // would otherwise repeat it.
        strangers.removeDuplicates();
        EXPECT_TRUE(strangers.isEmpty()) << strangers.join(QLatin1Char('|')).toStdString();
    }
}

} // namespace
