/*
 * Puts the words of a dictionary meaning into the grammatical form of a source word and builds the
 * text and labels shown for it. The translating functions share one path: decode the form code,
 * fit the entry to the form with AdaptMeaningsToForm, take the first suitable meaning, generate
 * its words, then fill the labels. The entry must be adapted before a meaning is looked up,
 * because the meaning found is a pointer into that same entry. Failure is a false answer or an
 * empty text, and labels are written only once a translation exists.
 */
#include "morphology/untOdmianaOkna.h"

#include <charconv>
#include <cmath>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXKonwersje.h"
#include "dictionaries/untGenXNazwy.h"
#include "foundation/untUtils.h"
#include "morphology/untFormyPolskie.h"
#include "morphology/untHiszpFormy.h"
#include "morphology/untHiszpTabela.h"
#include "morphology/untOdmianaZnaczen.h"

namespace {

// Degree is fixed at 0, so a block cannot ask the Polish generator for another degree.
TPolishForm PolishFormOf(const TFormBlock& block) {
    TPolishForm form;
    form.Case = block.Case;
    form.Number = block.Number;
    form.Gender = block.Gender;
    form.VerbGender = block.VerbGender;
    form.Number2 = block.Number2;
    form.TenseMood = block.TenseMood;
    form.Person = block.Person;
    form.Degree = 0;
    form.Voice = block.Voice;
    return form;
}

// Nothing is converted here: TenseMood goes over as the Spanish tense and Number2 as VerbNumber,
// so a caller with a Polish source must have run ConvertTenseCode first. Case is dropped.
TSpanishForm SpanishFormOf(const TFormBlock& block) {
    TSpanishForm form;
    form.Gender = block.Gender;
    form.Number = block.Number;
    form.Person = block.Person;
    form.Tense = block.TenseMood;
    form.Voice = block.Voice;
    form.VerbGender = block.VerbGender;
    form.VerbNumber = block.Number2;
    return form;
}

// The value rounded to nine significant digits, written with two decimals
// and grouped thousands. std::to_chars never reads the process locale.
std::string GroupedNumber(double value, TLanguageId uiLang) {
    // The longest finite double has 309 digits before the point. With a sign, the point and two
    // decimals that makes 313 characters, so neither conversion can run out of the 400.
    char buffer[400];
    if (std::isfinite(value) && value != 0) {
        // Precision 8 in scientific notation means one digit before the point and eight after it,
        // nine in all. Reading the text back makes the rounding part of the value: 12345678.912
        // becomes 1.23456789e+07 and is then printed as 12345678.90.
        const auto sci = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 8);
        std::from_chars(buffer, sci.ptr, value);
    }
    const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string_view text(buffer, static_cast<std::size_t>(fixed.ptr - buffer));
    // A value that rounds to zero is written without a sign: "-0,00" reads
    // as a different number.
    if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string_view::npos) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return std::string(text); // inf, nan
    const char groupSign = uiLang == LangEnglish ? ',' : '.';
    const char decimalSign = uiLang == LangEnglish ? '.' : ',';
    // The index of the first digit, past a minus sign, so that the sign does not count towards a
    // group.
    const std::size_t digits = text.front() == '-' ? 1 : 0;
    std::string r(text.substr(0, digits));
    for (std::size_t i = digits; i < point; ++i) {
        // The distance to the point decides the grouping: for "1234.50" point is 4, and at i = 1
        // three digits remain, so the separator goes before the 2. The first test keeps a
        // separator from opening a number such as "123456.00", where six digits remain at the
        // start.
        if (i > digits && (point - i) % 3 == 0) r.push_back(groupSign);
        r.push_back(text[i]);
    }
    r.push_back(decimalSign);
    r += text.substr(point + 1);
    return r;
}

bool IsOneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

// Bits are counted from 0 at the low end: flags of 0x800000 answer true for 23.
bool HasDerivation(TRuleFlags flags, int n) {
    return ((flags >> n) & 1u) != 0;
}

// What a form code says, in the terms both source languages share.
struct TDecodedForm {
    // Stays false for a language other than Spanish and Polish. Test it first, since the other
    // fields mean nothing without it.
    bool Ok = false;
    int Person = 0;
    int Tense = 0;
    // A negative Gender or Number makes InflectedFormLabels leave out GenderNumber altogether,
    // while 0 counts as a value.
    int Gender = -1;
    int Number = -1;
    int Case = 0;
    // Filled from Spanish codes only. For Polish it stays empty, and the labels fall back on
    // Person.
    std::bitset<256> Persons;
    bool PreferPerfective = false;
    bool PreferImperfective = false;
};

TDecodedForm DecodeForm(TLanguageId sourceLang, const TOdwolanie& form, const TZnajdzOpcje& options) {
    TDecodedForm d;
    if (sourceLang == LangSpanish) {
        TSpanishFormCode values;
        d.Ok = DecodeSpanishFormCode(form.Code, values);
        d.Person = values.Person;
        d.Tense = values.Tense;
        d.Gender = values.Gender;
        d.Number = values.Number;
        d.Persons = values.PersonSet;
        // Completed events prefer the perfective meaning, ongoing ones the
        // imperfective.
        d.PreferPerfective = IsOneOf(d.Tense, {3, 4, 5, 27, 28, 31}) || (d.Tense >= 9 && d.Tense <= 19);
        d.PreferImperfective = IsOneOf(d.Tense, {1, 2, 6, 7, 8, 25});
        // A Spanish code without a tense is refused here and a code with one in TranslateCaseForm,
        // so the two functions divide the Spanish forms between them.
        d.Ok = d.Ok && d.Tense > 0;
    } else if (sourceLang == LangPolish) {
        TFormCodeInfo info;
        d.Ok = DecodeFormCode(form.Code, info);
        d.Person = info.Person;
        d.Tense = info.TenseMood;
        d.Gender = info.Spare;
        // The pattern's first case and the group it belongs to.
        d.Case = info.PatternDigit;
        d.Number = info.PatternGroup;
        d.Ok = d.Ok && (HasDerivation(options.RuleFlags, 23) || HasDerivation(options.RuleFlags, 31));
    }
    return d;
}

// The preferred meaning of the first sub-record whose class the form
// allows and that has meanings; none when no sub-record fits.
const TTransSlownikZnaczenie* FittingMeaning(TLanguageId sourceLang, const TTransSlownikSlowo& entry,
                                             const TOdwolanie& form, std::uint32_t allowed, bool preferPerfective,
                                             bool preferImperfective) {
    for (int i = 0; i < entry.SubRecords.Count(); ++i) {
        const TTransSlownikPodrekord* sub = entry.SubRecords.Get(i);
        const TWordClassId subClass = GrammarCodeToPos(sub->Code, sourceLang, true, form.Form, false);
        // Classes from 32 up are skipped before the shift, since shifting a 32-bit value that far
        // is undefined. Sub-records without meanings are passed over too, so PreferredIndex is
        // asked only about a list that has something in it.
        if (subClass >= 32 || ((allowed >> subClass) & 1u) == 0 || sub->Meanings.Count() == 0) continue;
        // The first fit ends the search: the preference chooses among the meanings of this
        // sub-record and does not look into later ones.
        return sub->Meanings.Get(sub->Meanings.PreferredIndex(preferPerfective, preferImperfective));
    }
    return nullptr;
}

void AppendPerson(std::string& list, int n) {
    if (!list.empty()) list += ", ";
    list += std::to_string(n);
}

} // namespace

std::string InflectMeaningItems(const TCustomSlownikZnaczenieSTL& items, const TFormBlock& block,
                                TLanguageId lang) {
    if (lang != LangPolish && lang != LangSpanish) return {};
    std::string r;
    for (int i = 0; i < items.Count(); ++i) {
        if (lang == LangPolish)
            r += GeneratePolishForm(items.Item(i), PolishFormOf(block));
        else
            r += GenerateSpanishForm(items.ItemWord(i), items.ItemRest(i), SpanishFormOf(block));
        // The blank is added even after an item whose form came out empty. Trimming at the end
        // therefore leaves the empty text, which callers test for, when no item gives a form.
        r += ' ';
    }
    return TrimBlanks(r);
}

std::string InflectMeaningEntry(const TTransSlownikZnaczenie& meaning, const TFormBlock& block, TLanguageId lang) {
    TCustomSlownikZnaczenieSTL items("*");
    items.SplitWords(meaning.TextWithCodes());
    return InflectMeaningItems(items, block, lang);
}

std::string NumberWithUnitForm(int unitCode, const TFormBlock& block, TLanguageId lang, double value,
                               TLanguageId uiLang) {
    TCustomSlownikZnaczenieSTL items("*");
    items.SplitWords(MeasureUnitWord(unitCode, lang));
    // The unit follows lang while the number follows uiLang, so an English interface can show
    // 1,234.50 before a Polish unit.
    const std::string unit = InflectMeaningItems(items, block, lang);
    const std::string number = GroupedNumber(value, uiLang);
    return unit.empty() ? number : number + ' ' + unit;
}

TInflectedFormLabels InflectedFormLabels(TLanguageId sourceLang, int tense, int person, std::bitset<256> persons,
                                         int gender, int number, TWordClassId formClass) {
    TInflectedFormLabels labels;
    labels.TenseName = TenseNameGenitive(sourceLang, tense);
    // The set is a copy, so adding the single person does not reach the caller. A set that is not
    // empty wins over person, and the range test keeps set() from throwing on an index outside the
    // 256 bits.
    if (person > 0 && person < 256 && persons.none()) persons.set(static_cast<std::size_t>(person));
    // Bits 1 to 3 are the singular persons and 4 to 6 the plural ones, both written as 1 to 3:
    // bits 1, 3 and 4 give "1, 3" and "1".
    for (int n = 1; n <= 3; ++n) {
        if (persons.test(static_cast<std::size_t>(n))) AppendPerson(labels.PersonsSingular, n);
        if (persons.test(static_cast<std::size_t>(n + 3))) AppendPerson(labels.PersonsPlural, n);
    }
    if (gender >= 0 && number >= 0) {
        // Only the letter depends on the class. A caller that wants the number alone passes gender
        // 0 with class 0, which gets past the outer test without producing a letter. The limit of
        // 255 keeps the cast from cutting the value.
        if (formClass != 0 && gender <= 255) {
            labels.GenderNumber = GenderLetter(sourceLang, static_cast<std::uint8_t>(gender));
            if (!labels.GenderNumber.empty()) labels.GenderNumber += ' ';
        }
        if (number == 0) labels.GenderNumber += "sing/plur";
        else if (number == 1) labels.GenderNumber += "sing";
        else if (number == 2) labels.GenderNumber += "plur";
    }
    return labels;
}

bool TranslateInflectedForm(TLanguageId sourceLang, TLanguageId meaningLang, const TOdwolanie& form,
                            TTransSlownikSlowo& entry, TZnajdzOpcje options, std::string& translation,
                            TInflectedFormLabels& labels) {
    const TDecodedForm d = DecodeForm(sourceLang, form, options);
    const TWordClassId formClass = GrammarNumberToPos(form.Code, sourceLang);
    const std::uint32_t allowed = ClassMaskFromDerivations(options.RuleFlags, formClass);
    // The caller's entry, translation and labels are untouched up to here, so a code that does not
    // decode leaves them all as given.
    if (!d.Ok) return false;

    translation.clear();
    AdaptMeaningsToForm(sourceLang, meaningLang, entry, options);
    if (const TTransSlownikZnaczenie* meaning =
            FittingMeaning(sourceLang, entry, form, allowed, d.PreferPerfective, d.PreferImperfective)) {
        // For a meaning in another language the entry has already been adapted, but translation
        // stays empty and the test below answers false.
        if (meaningLang == LangPolish) {
            TPolishForm target;
            target.Case = d.Case;
            target.Number = d.Number;
            // Case, number and person pass through as decoded; gender and tense need converting
            // because their codes depend on the language.
            target.Gender = ConvertGenderCode(sourceLang, LangPolish, d.Gender);
            target.VerbGender = 0;
            target.Number2 = 0;
            target.TenseMood = ConvertTenseCode(sourceLang, LangPolish, d.Tense, 0, 0, 0, false);
            target.Person = d.Person;
            for (int w = 0; w < meaning->WordCount(); ++w)
                translation += ' ' + GeneratePolishForm(meaning->WordWithCode(w), target);
            translation = TrimBlanks(translation);
        }
    }
    if (translation.empty()) return false;
    labels = InflectedFormLabels(sourceLang, d.Tense, d.Person, d.Persons, d.Gender, d.Number, formClass);
    return true;
}

bool TranslateCaseForm(TLanguageId sourceLang, TLanguageId meaningLang, const TOdwolanie& form,
                       TTransSlownikSlowo& entry, const TZnajdzOpcje& options, std::string& translation,
                       TInflectedFormLabels& labels, int& caseNo) {
    TFormBlock block;
    int gender = -1;
    caseNo = 0;
    if (sourceLang == LangSpanish) {
        TSpanishFormCode values;
        if (!DecodeSpanishFormCode(form.Code, values) || values.Tense != 0 || values.Number < 0) return false;
        gender = values.Gender;
        // A Number of 0 is put into the singular like 1. The label is made from block.Number as
        // well, so it reads "sing" or "plur" here, not "sing/plur".
        block.Number = values.Number == 2 ? 2 : 1;
        block.Case = 1;
        if (meaningLang == LangPolish) block.Gender = ConvertGenderCode(sourceLang, LangPolish, gender);
    } else if (sourceLang == LangPolish) {
        TFormCodeInfo info;
        if (!DecodeFormCode(form.Code, info) || info.PatternDigit < 1 || info.PatternDigit > 7) return false;
        // Set before a meaning is looked for, so caseNo can hold a case even after a false answer;
        // read it only after a true one.
        caseNo = info.PatternDigit;
        block.Number = info.PatternGroup == 2 ? 2 : 1;
        block.Case = meaningLang == LangPolish ? caseNo : 1;
    } else {
        return false;
    }
    if (meaningLang != LangPolish && meaningLang != LangSpanish) return false;
    const TWordClassId formClass = GrammarNumberToPos(form.Code, sourceLang);
    AdaptMeaningsToForm(sourceLang, meaningLang, entry, options);
    const TTransSlownikZnaczenie* meaning =
        FittingMeaning(sourceLang, entry, form, ClassMaskFromDerivations(options.RuleFlags, formClass), false, false);
    if (!meaning) return false;
    translation = InflectMeaningEntry(*meaning, block, meaningLang);
    if (translation.empty()) return false;
    // A Polish form's gender is not in its code: the number alone.
    const bool withGender = sourceLang == LangSpanish && gender >= 0;
    labels = InflectedFormLabels(sourceLang, 0, 0, {}, withGender ? gender : 0, block.Number,
                                 withGender ? formClass : TWordClassId{0});
    return true;
}

bool TranslatePolishSlotForm(TLanguageId meaningLang, const TOdwolanie& form, TTransSlownikSlowo& entry,
                             const TZnajdzOpcje& options, std::string& translation,
                             TInflectedFormLabels& labels, int& caseNo) {
    caseNo = 0;
    const TPolishSlotForm* slot = FindPolishSlotForm(form.Code);
    // Both refusals come before AdaptMeaningsToForm, so the entry is still unchanged when they
    // answer false.
    if (slot == nullptr || (meaningLang != LangPolish && meaningLang != LangSpanish)) return false;
    const bool verb = slot->Tense != 0;
    AdaptMeaningsToForm(LangPolish, meaningLang, entry, options);
    // The mask holds the one class that the slot implies; unlike in the other two functions, the
    // derivation flags play no part in it.
    const std::uint32_t allowed = verb ? 1u << PosVerb : 1u << PosAdjective;
    const TTransSlownikZnaczenie* meaning = FittingMeaning(LangPolish, entry, form, allowed, false, false);
    if (!meaning) return false;
    TFormBlock block;
    block.Number = slot->Number == 2 ? 2 : 1;
    block.Case = 1;
    if (verb) {
        block.Person = slot->Person;
        block.TenseMood = meaningLang == LangPolish
                              ? slot->Tense
                              : ConvertTenseCode(LangPolish, meaningLang, slot->Tense, 0, 0, 0, false);
    } else if (meaningLang == LangPolish) {
        block.Case = slot->Case;
        // Slot genders are renumbered for the Polish generator: 2 becomes 3, 3 becomes 4 and the
        // rest 0. For Spanish, below, 2 stays 2 and the rest, 3 included, becomes 1.
        block.Gender = slot->Gender == 2 ? 3 : slot->Gender == 3 ? 4 : 0;
    } else {
        block.Gender = slot->Gender == 2 ? 2 : 1;
    }
    translation = InflectMeaningEntry(*meaning, block, meaningLang);
    // The plain text of the meaning stands in when the generator gives nothing, so the next line
    // fails only if that text is empty too.
    if (translation.empty()) translation = meaning->Text();
    if (translation.empty()) return false;
    if (verb) {
        // The two -1 values suppress GenderNumber. The number of a verb form shows in which person
        // list is filled: a Person of 5 is written as "2" in PersonsPlural.
        labels = InflectedFormLabels(LangPolish, slot->Tense, slot->Person, {}, -1, -1, PosVerb);
    } else {
        caseNo = slot->Case;
        labels = InflectedFormLabels(LangPolish, 0, 0, {}, 0, block.Number, TWordClassId{0});
    }
    return true;
}

// The labels are dropped, and the entry may have been adapted even when the result is empty.
std::string TranslateInflectedFormText(TLanguageId sourceLang, TLanguageId meaningLang, const TOdwolanie& form,
                                       TZnajdzOpcje options, TTransSlownikSlowo& entry) {
    std::string translation;
    TInflectedFormLabels labels;
    return TranslateInflectedForm(sourceLang, meaningLang, form, entry, std::move(options), translation, labels)
               ? translation
               : std::string();
}
