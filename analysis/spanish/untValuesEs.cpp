// Articles and the agreement values of Spanish words: which words are
// articles, and each word's gender, number, person, tense and the sets of
// persons and tenses a form may have, from its text or its grammar code.
#include <map>
#include <string>
#include <utility>

#include "analysis/spanish/untCodesEs.h"
#include "analysis/spanish/untFeaturesEs.h"
#include "analysis/spanish/untTransWypTypyEs.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"

namespace {

// The lists are literals: each is converted once per thread, by its place.
bool InList(const std::string& text, std::string_view utf8List) {
    // The key is the literal's address and length, not its characters, so a repeated call finds
    // the converted list without converting again. This holds only for text that lives as long as
    // the program: a view of a reused buffer could match the key of an older list. One map per
    // thread means no lock is needed.
    thread_local std::map<std::pair<const char*, std::size_t>, std::string> converted;
    auto [list, added] = converted.try_emplace({utf8List.data(), utf8List.size()});
    if (added) list->second = Lit(utf8List, LangSpanish);
    return IsWordInList(text, list->second, TCase::Exact, false);
}

// "éstes" is kept beside "éstos": the lists have always held it.
constexpr std::string_view SingularPronouns = "<yo><me><mí><tú><te><tí><ti><le><él><lo><éste><ella><la><ésta>";
constexpr std::string_view PluralPronouns =
    "<nos><nosotros><nosotras><os><vosotros><vosotras><les><ellos><los><éstes><éstos><ellas><las><éstas>";
constexpr std::string_view MasculinePronouns = "<él><lo><éste><nosotros><vosotros><ellos><los><éstes><éstos>";
constexpr std::string_view FemininePronouns = "<ella><la><ésta><nosotras><vosotras><ellas><las><éstas>";

// Returns 1 for singular, 2 for plural and 0 where the code alone does not settle it. Codes 2, 6
// and 12 fall through to 0, and SetGenderNumber treats the same three as open when they occur
// among a noun's readings.
int NumberOfCode(int c) {
    switch (c) {
    case 1: case 5: case 11: case 31: case 35: case 51: case 55: case 61:
    case 181: case 191: case 192: case 195: case 196:
        return 1;
    case 3: case 7: case 8: case 13: case 33: case 37: case 43: case 53: case 57: case 63:
    case 182: case 193: case 194:
        return 2;
    default:
        return 0;
    }
}

// Returns 1 for masculine, 2 for feminine and 0 for undecided. A code can settle one value and not
// the other: 61 gives number 1 in NumberOfCode but gender 0 here.
int GenderOfCode(int c) {
    if (es::CodeIn(c, 1, 3) || es::CodeIn(c, 31, 33) || es::CodeIn(c, 51, 53) || c == 191 || c == 193) return 1;
    if (es::CodeIn(c, 5, 8) || es::CodeIn(c, 35, 37) || es::CodeIn(c, 55, 57) || c == 192 || c == 194) return 2;
    return 0;
}

} // namespace

// Runs before SetWordValues, because code 216 set here is what sends a word into the article
// branch of SetGenderNumber.
void TWypowiedzenieEs::MarkArticles() {
    TCodeSet pronouns = es::CodeRanges({{201, 210}});
    for (int i = 0; i < words_.WordCount(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (w.HasFeature(es::FEnclitic)) {
            // An enclitic such as "la" or "lo" has the spelling of an article, so it is moved to a
            // pronoun reading and leaves the loop before the article test can see it.
            if (!es::CodeIn(w.PosCode, 201, 210)) w.SelectReadingByPosSet(pronouns, false);
            continue;
        }
        // "lo" is an article only before a word coded 51, 53, 61 or 63; anywhere else it keeps its
        // own code. The other forms count as articles by their text alone.
        if (w.HasFeature(es::FArticleOfAl) || WordInList(i, "<el><la><los><las><un><una><unos><unas>", true) ||
            (WordIs(i, "lo", true) && PosCodeIn(i + 1, TCodeSet{51, 53, 61, 63})))
            w.SetPosCodeAndSelect(216, true);
    }
}

// The order matters: SetGenderNumber writes gender and number for each word, SetPersonTense then
// refines them for codes 181, 182 and 191 to 198, and MarkNames last replaces the gender of first
// names.
void TWypowiedzenieEs::SetWordValues() {
    for (int i = 0; i < words_.WordCount(); ++i) {
        SetGenderNumber(i, true);
        SetPersonTense(i);
        MarkNames(i);
    }
}

// Zero in either value means open, so later steps may still decide it. With useReadings false a
// noun's other readings are ignored and its code alone decides, apart from a numeral before it.
// Both fields are overwritten on each call, so a later call drops what SetPersonTense or MarkNames
// stored there.
void TWypowiedzenieEs::SetGenderNumber(int i, bool useReadings) {
    if (!IsWordIndex(i)) return;
    TCustomWypSlowo& w = Word(i);
    const std::string text = PlLowerCase(w.Text);
    const int c = w.PosCode;
    int number = 0;
    int gender = 0;
    if (c == 216) {
        if (text == "el") {
            number = 1;
            // "el" also stands before feminine nouns with a stressed a ("el agua"), so there it
            // proves the number but not the gender.
            gender = NextIsStressedA(i) ? 0 : 1;
        } else if (text == "un" || text == "lo") {
            number = 1;
            gender = 1;
        } else if (text == "la" || text == "una") {
            number = 1;
            gender = 2;
        } else if (text == "los" || text == "unos") {
            number = 2;
            gender = 1;
        } else if (text == "las" || text == "unas") {
            number = 2;
            gender = 2;
        }
    } else if (es::CodeIn(c, 201, 210) || InList(text, "<que><cual><cuales><cuál><cuáles>")) {
        // Number and gender are looked up separately, since a pronoun may show only one: "yo" gets
        // number 1 and gender 0, "ellas" gets 2 and 2. "que" is in none of these lists and keeps 0
        // for both.
        if (InList(text, "<cual><cuál>"))
            number = 1;
        else if (InList(text, "<cuales><cuáles>"))
            number = 2;
        else if (InList(text, SingularPronouns))
            number = 1;
        else if (InList(text, PluralPronouns))
            number = 2;
        if (InList(text, MasculinePronouns))
            gender = 1;
        else if (InList(text, FemininePronouns))
            gender = 2;
    } else {
        bool numberOpen = false;
        bool genderOpen = false;
        // Only nouns with competing readings are opened up. When the first reading comes from the
        // user dictionary, its code is taken as final.
        if (useReadings && es::CodeIn(c, 1, 19) && w.Readings.Count() >= 2 && !w.Readings.Get(0).IsFromUserDictionary()) {
            const TCodeSet r = w.Readings.PosCodeSetsByPriority(false, false);
            // The number is open if one reading is already neutral, or if singular and plural
            // readings compete. Readings 1 and 3 leave the number open but not the gender;
            // readings 1 and 5 do the reverse.
            numberOpen = CodeSetsMeet(r, TCodeSet{2, 6, 12}) ||
                         (CodeSetsMeet(r, TCodeSet{1, 5, 11}) && CodeSetsMeet(r, TCodeSet{3, 7, 8, 13, 14}));
            genderOpen = CodeSetsMeet(r, es::CodeRanges({{11, 14}})) || (CodeSetsMeet(r, es::CodeRanges({{1, 3}})) && CodeSetsMeet(r, es::CodeRanges({{5, 8}})));
        }
        // A person's noun of one form for both sexes ("estudiante",
        // "periodista") takes its gender from its determiner.
        if (useReadings && es::CodeIn(c, 1, 19) && !genderOpen && GenderOfCode(c) == 1 &&
            (text.ends_with("ista") || text.ends_with("istas") || text.ends_with("nte") || text.ends_with("ntes")) &&
            !WomanFormOf(i).empty())
            genderOpen = true;
        // An open flag outranks the code, so a noun coded 1 that also reads as 3 gets number 0
        // here instead of 1.
        number = numberOpen ? 0 : NumberOfCode(c);
        gender = genderOpen ? 0 : GenderOfCode(c);
        // A number above one counts a plural, whatever else the form may
        // be ("dos maneras", "tres crisis").
        if (numberOpen && es::CodeIn(c, 1, 19) && PosCodeIs(i - 1, 215) &&
            !InList(PlLowerCase(Word(i - 1).Text), "<un><uno><una><1>"))
            number = 2;
    }
    w.SourceGender = gender;
    w.SourceNumber = number;
}

// Persons 1 to 3 are singular and 4 to 6 plural. Where a form is shared, SourcePerson and
// SourceTense hold one default, while FeatureSetA lists the possible persons and FeatureSetB the
// possible tenses. Codes not handled here leave all these fields as they were.
void TWypowiedzenieEs::SetPersonTense(int i) {
    if (!IsWordIndex(i)) return;
    TCustomWypSlowo& w = Word(i);
    const int c = w.PosCode;
    if (es::CodeIn(c, 201, 210)) {
        const std::string text = PlLowerCase(w.Text);
        if (InList(text, "<yo><me><mí>"))
            w.SourcePerson = 1;
        else if (InList(text, "<tú><te><tí><ti>"))
            w.SourcePerson = 2;
        else if (InList(text, "<le><él><lo><éste><ella><la><ésta>"))
            w.SourcePerson = 3;
        else if (InList(text, "<nos><nosotros><nosotras>"))
            w.SourcePerson = 4;
        else if (InList(text, "<os><vosotros><vosotras>"))
            w.SourcePerson = 5;
        else if (InList(text, "<les><ellos><los><éstes><éstos><ellas><las><éstas>"))
            w.SourcePerson = 6;
        else if (InList(text, "<sí><se>")) {
            // The reflexive does not show its number, so 3 is the default and the set also admits
            // 6.
            w.SourcePerson = 3;
            w.FeatureSetA = TCodeSet{3, 6};
        }
        return;
    }
    // Zero means "leave the field alone": an infinitive, code 80, gets tense 30 without any person
    // being written.
    const auto set = [&](int person, int tense) {
        if (person > 0) w.SourcePerson = person;
        if (tense > 0) w.SourceTense = tense;
    };
    switch (c) {
    case 80: set(0, 30); return;
    case 81: set(1, 1); return;
    case 82: set(2, 1); return;
    case 83: set(3, 1); return;
    case 84:
        set(3, 1);
        // The defaults are person 3 and tense 1; the sets add person 2 and tense 10, the pair that
        // code 92 stores outright.
        w.FeatureSetA = TCodeSet{2, 3};
        w.FeatureSetB = TCodeSet{1, 10};
        return;
    case 85: case 86: set(4, 1); return;
    case 87:
        set(4, 1);
        // The form is shared by two tenses, 1 and the 3 that codes 12x receive below; the person
        // is 4 in both.
        w.FeatureSetB = TCodeSet{1, 3};
        return;
    case 88: set(5, 1); return;
    case 89: set(6, 1); return;
    case 92: set(2, 10); return;
    case 95: set(5, 10); return;
    case 180: set(0, 25); return;
    case 181: case 182:
        set(0, 32);
        w.SourceGender = 0;
        w.SourceNumber = c == 181 ? 1 : 2;
        return;
    case 191: case 192: case 193: case 194:
    case 195: case 196: case 197: case 198: {
        set(0, c <= 194 ? 28 : 29);
        // The codes repeat in fours: masculine and feminine singular, then masculine and feminine
        // plural. For 197, k is 6 % 4 = 2, which gives gender 1 and number 2.
        const int k = (c - 191) % 4;
        w.SourceGender = k % 2 == 0 ? 1 : 2;
        w.SourceNumber = k < 2 ? 1 : 2;
        return;
    }
    default:
        break;
    }
    // The range keeps the index tens - 10 between 0 and 7, the bounds of the table. Code 134
    // splits into tens 13 and digit 4, so it gets tense 7 and person 4.
    if (!es::CodeIn(c, 101, 176)) return;
    static constexpr int tenseOfTens[] = {6, 2, 3, 7, 8, 4, 5, 9}; // 10x .. 17x
    const int tens = c / 10;
    const int digit = c % 10;
    const int tense = tenseOfTens[tens - 10];
    // Codes 12x and 15x have separate forms for the first and third person. Code 121 gives person
    // 1 alone, while 111 gives person 3 with the set {1, 3}; digit 3 outside these two rows stores
    // nothing, not even a tense.
    const bool ownFirstAndThird = tens == 12 || tens == 15;
    switch (digit) {
    case 1:
        if (ownFirstAndThird) {
            set(1, tense);
        } else {
            // Forms the first and the third person share.
            set(3, tense);
            w.FeatureSetA = TCodeSet{1, 3};
        }
        return;
    case 3:
        if (ownFirstAndThird) set(3, tense);
        return;
    case 2: case 4: case 5: case 6:
        set(digit, tense);
        return;
    default:
        return;
    }
}

// Needs the gender from SetGenderNumber to be in place already, because it overwrites it for
// names.
void TWypowiedzenieEs::MarkNames(int i) {
    if (!IsWordIndex(i)) return;
    TCustomWypSlowo& w = Word(i);
    if (InList(w.Text, "<quien><quién><quienes><quiénes>")) {
        w.SetFeature(es::FPersonWord);
        return;
    }
    // A woman's name that is also a common word ("Rosa", "Pilar",
    // "Dolores") names her where no noun it could label stands before it
    // ("la pestaña Luz" is a label); opening the sentence, only before a
    // verb or "y" ("Pilar vive en Madrid"). It is written as it stands.
    static constexpr std::string_view womensNames =
        "<rosa><pilar><dolores><blanca><luz><paloma><mercedes><consuelo><rocío><amparo><soledad><esperanza>"
        "<nieves><azucena><inmaculada><concepción><asunción><encarnación><remedios><milagros><angustias><socorro>"
        "<candelaria><montserrat><begoña><araceli><lourdes><fátima>";
    // A capital proves nothing at the start of a sentence, so an opening word is tested by what
    // follows it, and any other by what precedes it.
    const bool opening = i == 0 || w.SentenceStart;
    if ((w.CapitalInitial || IsFirstUpper(w.Text) || opening) && InList(PlLowerCase(w.Text), womensNames)) {
        const bool afterPerson = WordInList(
            i - 1,
            ES_LIT("<amiga><hermana><prima><tía><madre><abuela><hija><señora><doña><vecina><compañera><novia><esposa>"
                   "<mujer><sobrina><nieta><jefa><profesora><doctora><llama>"),
            true);
        // The list of women's relations and titles overrides the ban on a preceding noun: "amiga"
        // is a noun, yet "mi amiga Rosa" still names her.
        const bool named =
            opening ? (PosCodeIn(i + 1, es::FiniteVerbCodes()) || WordInList(i + 1, "<y><e><,>", true))
                    : afterPerson || (!PosCodeIn(i - 1, es::NounCodes()) &&
                                      !WordInList(i - 1, ES_LIT("<el><la><los><las><«><\"><'>"), true));
        if (named) {
            w.SourceGender = 2;
            w.SetFeature(es::FFirstName);
            w.SetFeature(es::FFirstNameFeminine);
            w.FixedText = CapitaliseWord(w.Text, false);
        }
        // A listed word that fails the test stays a common noun with its gender unchanged.
        return;
    }
    if (!WordInList(i, "<Juan><Gabriel><Maria>")) return;
    const bool maria = w.Text == "Maria";
    w.SourceGender = maria ? 2 : 1;
    w.SetFeature(es::FFirstName);
    w.SetFeature(maria ? es::FFirstNameFeminine : es::FFirstNameMasculine);
    const auto capitalised = [&](int k) {
        return IsWordIndex(k) && (IsFirstUpper(Word(k).Text) || Word(k).CapitalInitial != 0);
    };
    // Up to two capitalised words after the name are marked, the second only if the first is.
    // "Juan García López" marks both, "Juan vive en Madrid" neither.
    if (!capitalised(i + 1)) return;
    Word(i + 1).SetFeature(es::FAfterFirstName);
    if (capitalised(i + 2)) Word(i + 2).SetFeature(es::FAfterFirstName);
}
