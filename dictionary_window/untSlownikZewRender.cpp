// The entry renderer of the dictionary window: one parsed entry written part
// by part into the entry view, hidden parts recorded as ranges.
#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXNazwy.h"
#include "dictionaries/untSlowniki.h"
#include "dictionaries/untSlownikiWyswietlane.h"
#include "dictionaries/untTransSlownikSlowo.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untNotatki.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untTransTeksty.h"
#include "lookup/untDictionaryLookup.h"
#include "morphology/untOdmianaZnaczen.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"

namespace {

// The kind numbers travel with the text into WriteEntryPart and into WrittenParts, so renumbering
// one changes what both receive. KindHidden is the one kind that Put itself treats differently.
constexpr int KindHeadword = 0;
constexpr int KindSourceWord = 1;
constexpr int KindReflexive = 2;
constexpr int KindUserMark = 3;
constexpr int KindNoteHeading = 4;
constexpr int KindMeaning = 5;
constexpr int KindHidden = 6;
constexpr int KindOldSpelling = 7;
constexpr int KindDerivedMeaning = 8;
constexpr int KindPartOfSpeech = 9;
constexpr int KindGender = 10;
constexpr int KindGovernment = 11;
constexpr int KindBracket = 12;

// Labels and the bracketed comments of meanings are Polish in this product.
constexpr TLanguageId LabelLanguage = LangPolish;
constexpr TLanguageId CommentLanguage = LangPolish;

// Read from the settings at each call, so a changed interface language takes effect with the next
// part that is written.
TLanguageId UiLang() { return Settings().JezykInterfejsu; }

// Polish letters that a Spanish reader's code page lacks: a meaning word
// holding one is Polish text even in the Spanish column.
bool HasPolishOnlyLetter(std::string_view word) {
    static constexpr unsigned char letters[] = {140, 143, 156, 159, 163, 165, 175, 179, 185, 198, 202, 230, 234};
    // Going through unsigned char matters: where char is signed, a byte above 127 would be
    // negative and could not equal a value from the table.
    for (unsigned char c : word)
        for (unsigned char l : letters)
            if (c == l) return true;
    return false;
}

// "¿" or "¡" in front of a Spanish text that ends with "?" or "!".
std::string WithOpeningMark(std::string_view text, std::string_view whole, TLanguageId lang) {
    // The ending is looked up in whole while the mark goes to text, so the two may differ: for the
    // first word "qué" of "qué tal?" the final "?" of the whole decides. An empty whole returns
    // early, since back() needs at least one character.
    if (lang != LangSpanish || whole.empty()) return std::string(text);
    const char last = whole.back();
    if (last != '?' && last != '!') return std::string(text);
    return AddSpanishOpeningMark(text, std::string_view(&whole.back(), 1), lang);
}

bool HasBlank(std::string_view s) { return s.find(' ') != std::string_view::npos; }

// Drops a digit tail from a preposition: "auf4" becomes "auf", and a string made of digits alone
// becomes empty.
std::string WithoutTrailingDigits(std::string_view s) {
    while (!s.empty() && s.back() >= '0' && s.back() <= '9') s.remove_suffix(1);
    return std::string(s);
}

// Government is shown only where its placeholders read naturally.
bool GovernmentShown(TLanguageId source, TLanguageId target) {
    // Three groups of directions pass: the five western languages into Polish, Polish and Russian
    // in any combination, and Polish into English. Other pairs, such as English into Spanish, give
    // false and WriteGovernment then writes nothing.
    const bool westernSource = source == LangEnglish || source == LangFrench || source == LangGerman ||
                               source == LangItalian || source == LangSpanish;
    if (westernSource && target == LangPolish) return true;
    if ((source == LangPolish || source == LangRussian) && (target == LangPolish || target == LangRussian))
        return true;
    return source == LangPolish && target == LangEnglish;
}

} // namespace

// characterCount also counts the closing paragraph separator, so an empty document has a count of
// 1 and an end position of 0.
int TfrmSlownikZew::EndPosition() const { return redSlownik->document()->characterCount() - 1; }

// Appends one part at the end of the document, wherever the user's cursor or selection was, and
// records it in WrittenParts. The colour pass afterwards touches just the text from start onwards,
// so earlier parts are not lightened a second time.
void TfrmSlownikZew::Put(std::string_view text, int kind, TLanguageId lang, bool lineBefore, bool lineAfter,
                         bool small) {
    QTextCursor end(redSlownik->document());
    end.movePosition(QTextCursor::End);
    redSlownik->setTextCursor(end);
    // An empty text leaves no record but still reaches WriteEntryPart, together with its line
    // flags.
    if (!text.empty()) WrittenParts.push_back({kind, lang, std::string(text)});
    const int start = end.position();
    WriteEntryPart(redSlownik, text, kind, lang, lineBefore, lineAfter, small);
    // On a dark background the parts' colours, chosen for white paper, are
    // lightened until they read; hidden text keeps the background's colour.
    const QColor base = redSlownik->palette().color(QPalette::Base);
    // Lightness runs from 0 to 255, so 128 splits dark from light backgrounds. Hidden text must
    // leave here, or the pass below would make it visible.
    if (kind == KindHidden || base.lightness() >= 128) return;
    const QColor ink = redSlownik->palette().color(QPalette::Text);
    struct TRecolour {
        int From, To;
        QColor Colour;
    };
    // The changes are collected first and applied after the walk, because merging a format can
    // split or join fragments and so upset the iterators in use.
    std::vector<TRecolour> recolour;
    for (QTextBlock block = redSlownik->document()->findBlock(start); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A fragment that ends at or before start is older text. One that began earlier and
            // runs past start is clipped with std::max further down, so its old half keeps its
            // colour.
            if (fragment.position() + fragment.length() <= start) continue;
            const QTextCharFormat format = fragment.charFormat();
            // A fragment without a foreground of its own is drawn in the palette's text colour, so
            // that colour is the one to measure.
            const QColor colour =
                format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : ink;
            // With a background lightness of 30, a colour of 126 or more is left alone and one of
            // 125 is lightened. The difference is signed, so a colour darker than the background
            // is handled too.
            if (colour.lightness() - base.lightness() >= 96) continue;
            QColor readable = colour.lightness() < 40 ? ink : colour;
            // lighter(140) scales the brightness by 1.4, which leaves pure black black; very dark
            // colours therefore start from the palette's ink. The limit of 8 rounds ends the loop
            // even when the wanted distance is never reached.
            for (int i = 0; i < 8 && readable.lightness() - base.lightness() < 96; ++i) readable = readable.lighter(140);
            recolour.push_back({std::max(start, fragment.position()), fragment.position() + fragment.length(), readable});
        }
    for (const TRecolour& r : recolour) {
        QTextCursor part(redSlownik->document());
        part.setPosition(r.From);
        part.setPosition(r.To, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(r.Colour);
        // Merging sets the foreground alone, so font, size and weight from WriteEntryPart stay as
        // they were.
        part.mergeCharFormat(format);
    }
}

// The end position is taken before and after the write, so the range covers exactly what was
// added: three characters written at 40 give "40:43". As text is appended, ranges come out in
// ascending order, which MoveSelectionOverHidden relies on. Anything inserted earlier in the
// document later on would make the stored positions stale.
void TfrmSlownikZew::PutHidden(std::string_view text, TLanguageId lang) {
    const int start = EndPosition();
    Put(text, KindHidden, lang, false, false, true);
    HiddenRanges << QStringLiteral("%1:%2").arg(start).arg(EndPosition());
}

void TfrmSlownikZew::NewLine() {
    QTextCursor end(redSlownik->document());
    end.movePosition(QTextCursor::End);
    // The new block takes over the block format of the one before it, margins included, which is
    // why WritePhrases sets its indent back to zero at the end.
    end.insertBlock();
    redSlownik->setTextCursor(end);
}

// Writes label, headword, grammar labels, numbered sub-records, notes and phrases in that order.
// Neither the document nor HiddenRanges is cleared here, so entries can be written one after
// another; ClearOutput is the place for a fresh start. WrittenParts does start anew, and a caller
// that needs the earlier parts has to save them.
void TfrmSlownikZew::RenderEntry(const TTransSlownikSlowo& source, TDictionaryType dictType,
                                 std::string_view group, std::uint8_t formCode, std::string_view label,
                                 bool showPhrases, bool small) {
    WrittenParts.clear();
    smallText_ = small;
    // The caller's entry is the view's own object; rendering works on a copy.
    TTransSlownikSlowo entry(source.DictType);
    entry.Assign(source);
    // Both KeepGroup and InsertSpanishDe alter the entry, which is why they run on the copy and
    // before anything is written.
    if (!group.empty()) entry.KeepGroup(group);
    if (TargetLanguage == LangSpanish) InsertSpanishDe(SourceLanguage, TargetLanguage, entry);

    if (!label.empty()) Put(label, KindHeadword, UiLang());
    WriteHeadword(entry.Headword, false);
    WriteHeadwordExtras(entry, dictType);
    NewLine();
    WritePronunciation(entry);

    const int count = entry.SubRecords.Count();
    if (count > 0) {
        // When the sub-records share one code, its labels stand once under the headword; otherwise
        // each sub-record written gets its own after its number. The two places exclude each other
        // through this flag.
        const bool one = EntryHasOneCode(entry);
        const TTransSlownikPodrekord& first = *entry.SubRecords.Get(0);
        if (one && !first.SpecialCode) WriteGrammarLabels(entry.Headword, first.Code, true);
        int number = 1;
        for (int i = 0; i < count; ++i) {
            const TTransSlownikPodrekord& sub = *entry.SubRecords.Get(i);
            // A form code narrows the entry to the word classes that the form can belong to. An
            // entry with a single sub-record is shown regardless, so it does not end up empty
            // through this filter.
            if (formCode != 0 && count > 1) {
                const std::uint32_t classes = GrammarNumberFeatures(formCode, SourceLanguage);
                const int pos = sub.PosOf(SourceLanguage);
                // The mask has one bit per word class: class 2 is tested against the value 4.
                // Classes from 32 up are refused first, since shifting a 32-bit value that far is
                // undefined.
                if (pos >= 32 || (classes & (1u << pos)) == 0) continue;
            }
            WriteSubRecord(entry, sub, number, !one);
            // Counts written sub-records, not visited ones, so skipped ones leave no gap: if the
            // first of three is filtered out, the others are still numbered 1 and 2.
            ++number;
        }
    }
    // Notes and phrases are written in normal size, and WriteDerivedFormLabel, which phrases call,
    // reads this member.
    smallText_ = false;
    NewLine();
    NewLine();
    if (mainRole_ && Settings().NotatkiPodHaslem) WriteNotes(entry);
    if (showPhrases) WritePhrases(entry);
    smallText_ = false;
}

void TfrmSlownikZew::WriteHeadword(std::string_view text, bool lineAfter) {
    Put(WithOpeningMark(text, text, SourceLanguage), KindHeadword, SourceLanguage, false, lineAfter, smallText_);
}

void TfrmSlownikZew::WriteHeadwordExtras(const TTransSlownikSlowo& entry, TDictionaryType dictType) {
    // The reflexive word is decided by the first sub-record alone; the null test below covers an
    // entry that yields none.
    const TTransSlownikPodrekord* first = entry.SubRecords.Get(0);
    if (SourceLanguage == LangPolish && first && first->Reflexive)
        Put(Lit(" się", LangPolish), KindReflexive, LangPolish);
    if (dictType == DictUser) Put("  [" + UiText(UiLang(), 1433) + "]", KindUserMark, UiLang());
}

void TfrmSlownikZew::WritePronunciation(const TTransSlownikSlowo&) {
    // Pronunciations are shown for English, French and Russian headwords
    // only; none of this product's directions has such a source.
}

// Compares the others with the first code, so an entry with no sub-record or just one counts as
// having one code.
bool TfrmSlownikZew::EntryHasOneCode(const TTransSlownikSlowo& entry) {
    const int count = entry.SubRecords.Count();
    for (int i = 1; i < count; ++i)
        if (entry.SubRecords.Get(i)->Code != entry.SubRecords.Get(0)->Code) return false;
    return true;
}

// Turns a grammar code into part-of-speech and gender labels. The byte 0x86 separates alternative
// codes; for German they are all shown, joined with " lub ", while for other source languages the
// code is cut at the first separator.
void TfrmSlownikZew::WriteGrammarLabels(std::string_view headword, std::string_view code, bool lineAfter) {
    std::string_view cut = code;
    if (SourceLanguage != LangGerman) cut = cut.substr(0, cut.find('\x86'));
    std::vector<std::string_view> alternatives;
    // Splits at the separator and runs at least once, so an empty code gives one empty
    // alternative. A code with one separator gives two pieces, the second reaching to the end.
    for (std::size_t from = 0;;) {
        const std::size_t at = cut.find('\x86', from);
        alternatives.push_back(cut.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    const TLanguageId ui = UiLang();
    std::set<std::pair<std::string, std::string>> written;
    for (std::string_view c : alternatives) {
        const TWordClassId pos = GrammarCodeToPos(c, SourceLanguage, true);
        std::string labelText;
        // The first matching rule wins, so the French and Italian codes come before the test for a
        // blank. A headword of several words with a class other than 1 gets no part-of-speech
        // label, though a gender may still follow.
        if (SourceLanguage == LangFrench && c == "81")
            labelText = UiText(ui, 2091);
        else if (SourceLanguage == LangItalian && c == "71")
            labelText = UiText(ui, 2092);
        else if (HasBlank(headword) && pos == 1)
            labelText = UiText(ui, 2091);
        else if (!HasBlank(headword))
            labelText = GrammarCodeAbbreviation(c, SourceLanguage, ui);
        if (!labelText.empty()) labelText += ' ';
        std::string gender = GenderNumberLabel(c, SourceLanguage);
        if (!gender.empty()) gender += ' ';
        if (labelText.empty() && gender.empty()) continue;
        // Different codes can lead to the same pair of labels; such a pair is written once. The
        // set also serves as the counter: from its second member on, " lub " goes in front.
        if (!written.insert({labelText, gender}).second) continue;
        if (written.size() > 1) Put(" lub ", KindBracket, ui, false, false, smallText_);
        Put(labelText, KindPartOfSpeech, ui, false, false, smallText_);
        Put(gender, KindGender, ui, false, false, smallText_);
    }
    if (lineAfter && !written.empty()) NewLine();
}

// Writes one numbered sub-record on a new line. The derived flag set by the form label is handed
// to each meaning, where it changes the kind they are written in.
void TfrmSlownikZew::WriteSubRecord(const TTransSlownikSlowo& entry, const TTransSlownikPodrekord& sub,
                                    int number, bool withLabels) {
    NewLine();
    Put(std::to_string(number) + ". ", KindMeaning, TargetLanguage, false, false, smallText_);
    if (withLabels && !sub.SpecialCode) WriteGrammarLabels(entry.Headword, sub.Code, false);
    bool derived = false;
    if (!sub.SpecialCode) WriteDerivedFormLabel(entry.Headword, sub.Code, sub.MarkerCode, "", derived);
    const int n = sub.Meanings.Count();
    for (int i = 0; i < n; ++i) {
        // The separator before a hidden last meaning is hidden as well, or a stray comma would
        // show. With three meanings and the last one marked, this is true for i = 1.
        const bool hide = i + 2 == n && sub.Meanings.Get(i + 1)->ProductMarked;
        WriteMeaning(entry, sub, *sub.Meanings.Get(i), i < n - 1, hide, derived);
    }
}

// Writes a form label in front of the meanings and tells the caller whether the code is one of 781
// to 786. derived is reset first and becomes true for Polish sources alone, even if no label text
// was found.
void TfrmSlownikZew::WriteDerivedFormLabel(std::string_view headword, std::string_view code,
                                           std::string_view specialCode, std::string_view extra,
                                           bool& derived) {
    derived = false;
    std::string text;
    TLanguageId lang = LabelLanguage;
    if (SourceLanguage == LangFrench && code != "71" && !extra.empty()) {
        lang = LangFrench;
        text = "(" + std::string(extra) + ") ";
    } else if (SourceLanguage == LangPolish) {
        lang = UiLang();
        if (code == "781")
            text = UiText(lang, 2101) + " " + UiText(lang, 2062);
        else if (code == "782")
            text = UiText(lang, 2102) + " " + UiText(lang, 2062);
        else if (code == "783")
            text = UiText(lang, 2103) + " " + UiText(lang, 2062);
        else
            text = DerivedFormLabel(headword, code, specialCode, lang);
        // The label needs exactly one space before the meaning that follows, and DerivedFormLabel
        // may already have supplied it.
        if (!text.empty() && text.back() != ' ') text += ' ';
        derived = code == "781" || code == "782" || code == "783" || code == "784" || code == "785" ||
                  code == "786";
    }
    if (!text.empty()) Put(text, KindGender, lang, false, false, smallText_);
}

// Writes one meaning word by word, then its government, then the separator. A marked meaning goes
// in as one hidden piece with its separator hidden too. The separator is written after the closing
// bracket of an old spelling.
void TfrmSlownikZew::WriteMeaning(const TTransSlownikSlowo& entry, const TTransSlownikPodrekord& sub,
                                  const TTransSlownikZnaczenie& meaning, bool separatorWanted,
                                  bool hideSeparator, bool derived) {
    int kind = KindMeaning;
    // No separator follows such a meaning, so an old spelling written next in brackets joins
    // directly on to it.
    if (meaning.HasOldTwin) separatorWanted = false;
    if (meaning.OldSpelling) kind = KindOldSpelling;
    // Tested last on purpose: a derived form outranks an old spelling when both apply.
    if (derived) kind = KindDerivedMeaning;
    const TLanguageId ui = UiLang();
    if (meaning.ProductMarked) {
        PutHidden(meaning.Text() + " ", TargetLanguage);
        hideSeparator = true;
    } else {
        TLanguageId wordLanguage = TargetLanguage;
        // A Polish headword repeated unchanged as its own meaning is treated as Polish text,
        // provided it has a letter from the table above.
        if (SourceLanguage == LangPolish && meaning.Text() == entry.Headword &&
            HasPolishOnlyLetter(meaning.Text()))
            wordLanguage = SourceLanguage;
        if (meaning.OldSpelling) Put(" [", kind, TargetLanguage, false, false, smallText_);
        const int words = meaning.WordCount();
        const std::string whole = meaning.Text();
        for (int i = 0; i < words; ++i) {
            const std::string word = meaning.Word(i);
            const std::string prefix = meaning.WordPrefix(i);
            const std::string suffix = meaning.WordSuffix(i);
            const bool further = i < words - 1;
            // The prefix gets its space just when something follows it, so a meaning made of a
            // prefix alone does not end in a blank.
            if (!prefix.empty())
                Put(prefix + (!word.empty() || !suffix.empty() || further ? " " : ""), kind, CommentLanguage,
                    false, false, smallText_);
            TLanguageId lang = wordLanguage;
            if (SourceLanguage == LangPolish &&
                (sub.Code == "781" || sub.Code == "782" || sub.Code == "783" || sub.Code == "784" ||
                 sub.Code == "785" || sub.Code == "786"))
                lang = SourceLanguage;
            if (SourceLanguage == LangPolish && TargetLanguage == LangSpanish && HasPolishOnlyLetter(word))
                lang = SourceLanguage;
            if (!word.empty()) {
                std::string shown = SplitStressMarks(word, TargetLanguage, true, false);
                // The opening mark belongs in front of the first word, but the closing one stands
                // at the end of the last, so the whole meaning is passed for the decision.
                if (i == 0) shown = WithOpeningMark(shown, whole, TargetLanguage);
                Put(shown, kind, lang, false, false, smallText_);
            }
            // Gender is shown for meanings of a single word, whose one word code is enough to name
            // it. The entry must also be a one-word headword of class 0.
            if (words == 1 && !meaning.OldSpelling) {
                std::string gender;
                const bool genderTarget = TargetLanguage == LangFrench || TargetLanguage == LangGerman ||
                                          TargetLanguage == LangItalian || TargetLanguage == LangSpanish ||
                                          TargetLanguage == LangRussian;
                const bool nounEntry = !HasBlank(entry.Headword) && sub.PosOf(SourceLanguage) == 0;
                const TLanguageId first = AppLanguage1();
                const bool firstIsGendered = first == LangFrench || first == LangGerman || first == LangItalian ||
                                             first == LangSpanish || first == LangRussian;
                // In the main role the first application language decides whether genders are
                // shown; elsewhere the target language does.
                if (nounEntry && ((!mainRole_ && genderTarget) || (mainRole_ && firstIsGendered)))
                    gender = GenderNumberLabel(meaning.WordCode(i), TargetLanguage, true);
                if (!gender.empty()) {
                    Put(" (", KindBracket, ui, false, false, smallText_);
                    Put(gender, KindGender, ui, false, false, smallText_);
                    Put(")", KindBracket, ui, false, false, smallText_);
                }
            }
            // The space after a word is a part of its own, in the word's language. A word with
            // suffix "x" and another word behind it gives the word, " ", "x " and then the next
            // word.
            if (!suffix.empty() || further) Put(" ", kind, lang, false, false, smallText_);
            if (!suffix.empty())
                Put(suffix + (further ? " " : ""), kind, CommentLanguage, false, false, smallText_);
        }
        if (!meaning.OldSpelling) {
            for (int g = 0; g < meaning.Government.Count(); ++g)
                WriteGovernment(entry.Headword, *const_cast<TTransSlownikZnaczenie&>(meaning).Government.Get(g));
        }
        if (meaning.OldSpelling) Put("]", kind, TargetLanguage, false, false, smallText_);
    }
    if (separatorWanted) {
        // A semicolon closes a group of meanings and a comma stands within one. A hidden separator
        // goes through PutHidden so that its range is recorded and copying can cut it out.
        const std::string separator = meaning.EndsGroup ? "; " : ", ";
        if (hideSeparator)
            PutHidden(separator, ui);
        else
            Put(separator, KindMeaning, ui, false, false, smallText_);
    }
}

// Polish names the case by its pronoun pair, cases 1 to 6 mapping to indexes 0 to 5, so 3 gives
// "komuś/czemuś". English, French, Italian and Spanish have a fixed text that needs a preposition
// to stand beside. Other languages return an empty string, which the caller must allow for.
std::string TfrmSlownikZew::GovernmentPlaceholder(TLanguageId lang, int caseNumber,
                                                  std::string_view preposition) {
    switch (lang) {
    case LangPolish: {
        static const char* const cases[] = {"ktoś/coś",   "kogoś/czegoś", "komuś/czemuś",
                                            "kogoś/coś", "kimś/czymś",   "kimś/czymś"};
        if (caseNumber >= 1 && caseNumber <= 6) return Lit(cases[caseNumber - 1], LangPolish);
        return {};
    }
    case LangEnglish: return preposition.empty() ? "" : "sb/sth";
    case LangFrench: return preposition.empty() ? "" : "q.";
    case LangItalian: return preposition.empty() ? "" : "qualcuno/qualche cosa";
    case LangSpanish: return preposition.empty() ? "" : "alguien/alguna cosa";
    default: return {};
    }
}

// Writes government as " (source: target)". For German "auf4" with Polish "na" and target case 4,
// the source side is "auf", as German has no placeholder, and the result is " (auf: na
// kogoś/coś)".
void TfrmSlownikZew::WriteGovernment(std::string_view, const TTransSlownikRekcja& item) {
    if (!GovernmentShown(SourceLanguage, TargetLanguage)) return;
    const std::string sp = WithoutTrailingDigits(item.SourcePreposition);
    const std::string& tp = item.TargetPreposition;
    int sc = item.SourceCase();
    const int tc = item.TargetCase();
    // Case numbers count for German from 1 to 4 and for Polish and Russian from 1 to 6. Any other
    // becomes 0, for which GovernmentPlaceholder finds no Polish case.
    const bool keep = (SourceLanguage == LangGerman && sc >= 1 && sc <= 4) ||
                      ((SourceLanguage == LangPolish || SourceLanguage == LangRussian) && sc >= 1 && sc <= 6);
    if (!keep) sc = 0;
    // Without a target case from 1 to 6 nothing is written, except into English, whose placeholder
    // depends on the preposition and not on a case.
    if (!((tc >= 1 && tc <= 6) || TargetLanguage == LangEnglish)) return;
    const std::string sourcePlaceholder = GovernmentPlaceholder(SourceLanguage, sc, sp);
    std::string opening = " (" + sp;
    if (!sp.empty() && !sourcePlaceholder.empty()) opening += ' ';
    opening += sourcePlaceholder;
    // The colon needs something on its left; with neither preposition nor placeholder the part
    // stays at " (".
    if (!sp.empty() || !sourcePlaceholder.empty()) opening += ": ";
    Put(opening, KindGovernment, SourceLanguage, false, false, smallText_);
    if (!tp.empty()) Put(tp + " ", KindGovernment, TargetLanguage, false, false, smallText_);
    Put(GovernmentPlaceholder(TargetLanguage, tc, tp) + ")", KindGovernment, TargetLanguage, false, false,
        smallText_);
}

void TfrmSlownikZew::WriteNotes(const TTransSlownikSlowo& entry) {
    // The language pair has to be set before NoteOf, so that the headword is looked up among the
    // notes of the current direction.
    frmNotatki().SetPair(Direction);
    const std::string note = frmNotatki().NoteOf(entry.Headword);
    if (note.empty()) return;
    const TLanguageId ui = UiLang();
    Put(UiText(ui, 1435), KindNoteHeading, ui, false, true);
    Put(note, KindMeaning, ui, false, true);
    NewLine();
}

void TfrmSlownikZew::WritePhrases(const TTransSlownikSlowo& entry) {
    const int count = entry.Phrases.Count();
    if (count == 0) return;
    // Formats just the last block of the document, so it must run once that block exists and
    // before the phrase is written into it.
    auto indent = [this](qreal left, qreal first) {
        QTextCursor cursor(redSlownik->document());
        cursor.movePosition(QTextCursor::End);
        QTextBlockFormat format = cursor.blockFormat();
        format.setLeftMargin(left);
        format.setTextIndent(first);
        cursor.setBlockFormat(format);
    };
    for (int i = 0; i < count; ++i) {
        const TTransSlownikZwrot& phrase = *const_cast<TTransSlownikSlowo&>(entry).Phrases.Get(i);
        indent(10, 5);
        const std::string key = SplitStressMarks(phrase.Key, SourceLanguage, true, false);
        Put(WithOpeningMark(key, key, SourceLanguage) + " ", KindNoteHeading, SourceLanguage);
        bool derived = false;
        WriteDerivedFormLabel(phrase.Key, phrase.Code, "", "", derived);
        // Hidden text may stand on both sides of the translation, but the later piece is written
        // just when the first one is there too.
        if (!phrase.MarkedFirst.empty()) PutHidden(phrase.MarkedFirst, TargetLanguage);
        TLanguageId lang = TargetLanguage;
        if (SourceLanguage == LangPolish && TargetLanguage == LangSpanish && HasPolishOnlyLetter(phrase.Translation))
            lang = SourceLanguage;
        const std::string translation = SplitStressMarks(phrase.Translation, TargetLanguage, true, false);
        Put(WithOpeningMark(translation, translation, TargetLanguage), KindMeaning, lang);
        if (!phrase.MarkedFirst.empty() && !phrase.MarkedLater.empty())
            PutHidden(phrase.MarkedLater, TargetLanguage);
        NewLine();
    }
    // The last NewLine passed the phrase indent on to the block now at the end; without this reset
    // the text that follows would be indented as well.
    indent(0, 0);
    NewLine();
}

// Lists the base entries that a looked-up form refers to, outside the main role and with a
// dictionary subset present. Filtering works on a copy, so the caller's references stay as they
// were, and nothing is written if none survive.
void TfrmSlownikZew::ListForms(const TOdwolania& references, const TZnajdzOpcje& options, const std::string& word,
                               bool foundBefore, bool batch, bool small) {
    if (mainRole_ || !SubSet) return;
    TDictionaryLookup lookup(*SubSet, SourceLanguage, TargetLanguage, Settings().FindOptionSettings());
    TOdwolania shown;
    shown.Assign(references);
    lookup.FilterFormReferences(shown);
    if (shown.Count() == 0) return;
    // Painting is held back during a batch and released at the end of the method; a return added
    // in between would leave the view frozen.
    if (batch) redSlownik->setUpdatesEnabled(false);
    redSlownik->moveCursor(QTextCursor::End);
    TTransSlownikGlowny& main = SubSet->MainView;
    // With no earlier hit for the word, the listing adds it to the history, moves the word list to
    // the first base form and writes the word as heading. The index found in the main dictionary
    // is converted to a position in the merged list before it is selected.
    if (!foundBefore) {
        AddToHistory(word);
        int index = -1;
        if (main.FindWord(CutAtGroupMark(shown.Get(0)->BaseForm), index))
            SelectPosition(SubSet->Displayed.MergedPositionOfEntry(SubSet->Displayed.IndexOfType(DictMain), index));
        Put(word, KindHeadword, SourceLanguage, false, true);
        NewLine();
    }
    const bool marked = ShowsWholeBaseEntry(options);
    const std::string label = UiText(UiLang(), 2062) + ": ";
    // Codes that the form fills alike (a form of two tenses with one
    // translation and one description) give one line, not one each.
    std::set<std::string> written;
    for (const TFormListItem& item : lookup.FormListItems(shown, word)) {
        TTransSlownikSlowo base(main.DictType);
        base.Assign(main.EntryAt(item.BaseEntry));
        if (!marked) {
            const TFormLineText text = lookup.FormLine(item.Reference, options, base, UiLang());
            // The key joins base, translation and description with line breaks, so two forms that
            // differ in any of them keep separate lines. Whole-entry listings skip this test.
            if (!written.insert(item.BareBase + '\n' + text.Translation + '\n' + text.Description).second)
                continue;
        }
        // Set again on each pass, because RenderEntry leaves it false when it returns.
        smallText_ = small;
        WriteFormLine(item.Reference, options, base, marked);
        if (marked) {
            // The renderer starts its own list of parts; the listing keeps all.
            std::vector<TEntryPart> before = std::move(WrittenParts);
            RenderEntry(base, DictMain, item.Group, item.Reference.Code, label, false, small);
            before.insert(before.end(), WrittenParts.begin(), WrittenParts.end());
            WrittenParts = std::move(before);
        }
        NewLine();
    }
    smallText_ = false;
    if (batch) redSlownik->setUpdatesEnabled(true);
}

// Writes the translation of a form, the base form it comes from, and its description. The base
// stands in brackets built from two parts, " (od: " in the interface language and the form with
// ")" in the source language. Without a translation the base is left out too, while a description
// is still written.
void TfrmSlownikZew::WriteFormLine(const TOdwolanie& reference, const TZnajdzOpcje& options,
                                   const TTransSlownikSlowo& base, bool marked) {
    if (!SubSet) return;
    TDictionaryLookup lookup(*SubSet, SourceLanguage, TargetLanguage, Settings().FindOptionSettings());
    const TFormLineText line = lookup.FormLine(reference, options, base, UiLang());
    if (!line.Translation.empty()) {
        Put(line.Translation, KindMeaning, TargetLanguage);
        if (marked || line.WithBase) {
            Put(" (od: " + line.PosAbbreviation, KindBracket, UiLang());
            std::string baseForm = CutAtGroupMark(reference.BaseForm);
            if (SourceLanguage == LangRussian) baseForm = SplitStressMarks(baseForm, SourceLanguage, true, true);
            Put(baseForm + ")", KindSourceWord, SourceLanguage);
        }
        NewLine();
        NewLine();
    }
    if (!line.Description.empty()) Put(line.Description, KindGender, UiLang(), false, true, smallText_);
}

// Either pointer may be null. The ranges are positions in the text, so text and ranges should be
// cleared together, or old ranges would point into new text.
void TfrmSlownikZew::ClearOutput(QTextEdit* edit, QStringList* ranges) {
    if (edit) edit->clear();
    if (ranges) ranges->clear();
    CurrentHeadword.clear();
}

// A hidden range is stored as "start:end"; anything else, or an empty or
// reversed range, is skipped.
static bool ParseHiddenRange(const QString& line, int& c, int& d) {
    const int colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0) return false;
    bool ok = false;
    c = line.left(colon).toInt(&ok);
    if (!ok) return false;
    d = line.mid(colon + 1).toInt(&ok);
    return ok && c < d;
}

// Converts a selection, b being its start and a its length, to positions in the text with the
// hidden ranges removed. It goes from the last range to the first, since a cut shifts only what
// lies behind it and the earlier ranges stay valid. The ranges must therefore be ascending and not
// overlap.
void MoveSelectionOverHidden(const QStringList& ranges, int& b, int& a) {
    for (int i = ranges.size() - 1; i >= 0; --i) {
        const QString& line = ranges[i];
        int c = 0, d = 0;
        if (!ParseHiddenRange(line, c, d)) continue;
        // The range lies wholly before the selection: with 10:13 and b = 20 the start moves to 17
        // and the length is unchanged.
        if (b >= d) {
            b -= d - c;
        } else if (b + a >= c) {
            // Three overlaps, shown for 10:13. Starting inside, b = 11 and a = 6 become 10 and 4.
            // Ending inside, b = 5 and a = 6 keep the start and shorten to 5. Spanning it, b = 5
            // and a = 10 shorten to 7.
            if (b >= c)
                a = a + b - d;
            else if (b + a < d)
                a = c - b;
            else
                a -= d - c;
            if (b >= c) b = c;
        }
    }
    // A selection wholly inside a hidden range comes out negative: b = 11 and a = 1 within 10:13
    // give -1, which becomes an empty selection.
    if (a < 0) a = 0;
}

// Cuts the hidden ranges out of a scratch copy, leaving the source as it is. With a target, the
// whole visible text goes there and the selection plays no part; without one, the selected piece
// goes to the clipboard, provided product feature 0 is present.
void TfrmSlownikZew::CopyVisibleText(QTextEdit* source, const QStringList& ranges, int b, int a,
                                     QTextEdit* target) {
    if (!source) return;
    if (!target && !HasProductFeature(0)) return;
    redSlownikUkryty->clear();
    {
        QTextCursor into(redSlownikUkryty);
        into.insertFragment(QTextDocumentFragment(source->document()));
    }
    for (int i = ranges.size() - 1; i >= 0; --i) {
        const QString& line = ranges[i];
        int c = 0, d = 0;
        if (!ParseHiddenRange(line, c, d)) continue;
        // One range at a time is passed on, so the selection and the scratch text are shortened in
        // step, again from the last range back.
        QStringList one{line};
        MoveSelectionOverHidden(one, b, a);
        QTextCursor cut(redSlownikUkryty);
        // Measured anew for each range because the text has just shrunk. The limit matters, as a
        // QTextCursor refuses a position beyond the end and would stay where it was.
        const int last = redSlownikUkryty->characterCount() - 1;
        cut.setPosition(std::min(c, last));
        cut.setPosition(std::min(d, last), QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    }
    if (target) {
        target->clear();
        QTextCursor into(target->document());
        into.insertFragment(QTextDocumentFragment(redSlownikUkryty));
    } else {
        QTextCursor selection(redSlownikUkryty);
        const int last = redSlownikUkryty->characterCount() - 1;
        // b and a now refer to the shortened text, so they fit the scratch document and not the
        // source.
        selection.setPosition(std::clamp(b, 0, last));
        if (a > 0) selection.setPosition(std::clamp(b + a, 0, last), QTextCursor::KeepAnchor);
        QApplication::clipboard()->setText(selection.selectedText());
    }
    redSlownikUkryty->clear();
}
