/*
 * Checks the spelling and agreement helpers that join words into phrases in particular languages:
 * prepositions with an added vowel, articles, elision, numerals, pronoun forms and candidate base
 * spellings. Most helpers take words in the encoding of their language, so the tests pass literals
 * through Lit, and the expected texts too where they contain accented letters. The helpers return
 * a decision, a suffix or a finished text, and an empty text usually means that no rule applied.
 * MarkSharedWords stands apart, as it rewrites both of its arguments in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "dictionaries/untGenXJezyki.h"
#include "foundation/untLiteral.h"

namespace {

// These wrappers fix the language for Lit, so that arguments and expected texts go through the
// same conversion.
std::string Pl(const char* s) { return Lit(s, LangPolish); }
std::string Es(const char* s) { return Lit(s, LangSpanish); }
std::string It(const char* s) { return Lit(s, LangItalian); }
std::string Fr(const char* s) { return Lit(s, LangFrench); }
std::string Ru(const char* s) { return Lit(s, LangRussian); }

TEST(PlPrepositionVowel, VowelFormsOfPolishPrepositions) {
    // The first letters of the word decide. After "w" a second consonant calls for the vowel, so
    // "wtorek" has it and "wodzie" does not, and the "i" in "wiośnie" counts as a vowel. After "z"
    // the pair "sz" needs another consonant behind it, as "szkoły" shows against "szafą". A word
    // that ends too early, "w" or "sz", gets no vowel. Spaces around the preposition and the case
    // of the word make no difference.
    struct {
        const char* Preposition;
        const char* Word;
        bool Vowel;
    } cases[] = {
        {"w", "wtorek", true},     {"w", "Wrocławiu", true},  {"w", "Francji", true},   {"w", "względzie", true},
        {"w", "wschodzie", true},  {"w", "Lwowie", true},     {"w", "mnie", true},      {"w", "wodzie", false},
        {"w", "wiośnie", false},   {"w", "w", false},         {"w", "domu", false},     {"z", "szkoły", true},
        {"z", "stołu", true},      {"z", "zdjęcia", true},    {"z", "źródła", true},    {"z", "wszech", true},
        {"z", "wspólnego", true},  {"z", "mną", true},        {"z", "Mną", true},       {"z", "szafą", false},
        {"z", "sokiem", false},    {"z", "żoną", false},      {"z", "sz", false},       {"z", "domu", false},
        {"bez", "mnie", true},     {"bez", "wody", false},    {"przez", "mnie", true},  {"na", "mnie", false},
        {"z powodu w", "wtorek", true},  // judged by its last word
        {" w ", "wtorek", true},
        {"", "wtorek", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlPrepositionVowel(Pl(c.Preposition), Pl(c.Word)), c.Vowel) << c.Preposition << " " << c.Word;
}

TEST(RuPrepositionVowel, VowelsOfRussianPrepositions) {
    // The result is the suffix to add, in Latin letters, and not a plain yes or no, because "о"
    // has two longer forms: "b" before "этом" and "bo" before "мне". The other prepositions take
    // "o" or nothing. They do not share one list: "под" changes before "всем", but "перед" stays
    // as it is before "всеми".
    struct {
        const char* Preposition;
        const char* Word;
        const char* Base;
        const char* Result;
    } cases[] = {
        {"о", "этом", "этот", "b"},        {"о", "мне", "я", "bo"},          {"о", "доме", "дом", ""},
        {"в", "вторник", "вторник", "o"},  {"в", "Франции", "Франция", "o"}, {"в", "воде", "вода", ""},
        {"в", "многом", "многое", "o"},    {"с", "стола", "стол", "o"},     {"с", "сыром", "сыр", ""},
        {"к", "всему", "всё", "o"},        {"к", "мне", "я", "o"},           {"к", "дому", "дом", ""},
        {"под", "льдом", "лёд", "o"},      {"под", "всем", "весь", "o"},    {"под", "столом", "стол", ""},
        {"над", "мной", "я", "o"},         {"над", "столом", "стол", ""},   {"перед", "всеми", "весь", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RuPrepositionVowel(Ru(c.Preposition), Ru(c.Word), Ru(c.Base)), c.Result)
            << c.Preposition << " " << c.Word;
}

TEST(Articles, ItalianAndSpanish) {
    // Italian "il" becomes "lo" before "z", before "s" with a consonant and before "i" with a
    // vowel, and "l'" before a vowel or "h". An article that already fits is returned as given, as
    // with "un amico". Spanish "la" becomes "el" before a stressed "a" and the plural "las" is
    // left alone. The French row shows that an article in a language without rules here also comes
    // back unchanged.
    struct {
        TLanguageId Lang;
        const char* Article;
        const char* Word;
        const char* Result;
    } cases[] = {
        {LangItalian, "il", "zio", "lo"},      {LangItalian, "il", "studente", "lo"}, {LangItalian, "il", "amico", "l'"},
        {LangItalian, "il", "hotel", "l'"},    {LangItalian, "una", "amica", "un'"},  {LangItalian, "i", "amici", "gli"},
        {LangItalian, "i", "gnomi", "gli"},    {LangItalian, "un", "psicologo", "uno"}, {LangItalian, "il", "libro", "il"},
        {LangItalian, "il", "iato", "lo"},     {LangItalian, "la", "scuola", "la"},   {LangItalian, "un", "amico", "un"},
        {LangSpanish, "la", "agua", "el"},     {LangSpanish, "la", "área", "el"},     {LangSpanish, "la", "hacha", "el"},
        {LangSpanish, "la", "alma", "el"},     {LangSpanish, "la", "amiga", "la"},    {LangSpanish, "la", "acción", "la"},
        {LangSpanish, "las", "aguas", "las"},  {LangFrench, "le", "ami", "le"},
    };
    for (const auto& c : cases) {
        // Arguments and expected text are converted with the language of the row, since the table
        // mixes three languages.
        auto lit = [&c](const char* s) { return Lit(s, c.Lang); };
        EXPECT_EQ(ArticleBeforeWord(lit(c.Article), lit(c.Word), c.Lang), lit(c.Result)) << c.Article << " " << c.Word;
    }
}

TEST(Articles, SpanishStressedA) {
    // The first syllable must hold the stressed "a", after an optional silent "h". A written
    // accent settles it at once: "área" passes, while the accent in "acción" lies on a later
    // vowel.
    for (const char* w : {"agua", "área", "hacha", "alma", "Águila", "hambre", "aula", "ha"})
        EXPECT_TRUE(EsStressedAWord(Es(w))) << w;
    // Beginning with "a" is not enough. "aula" above passes but "ayuda" fails, so a "y" after the
    // "a" must not be treated like the "u" of a diphthong.
    for (const char* w : {"amiga", "acción", "abeja", "hola", "casa", "", "almohada", "ayuda", "ayuntamiento"})
        EXPECT_FALSE(EsStressedAWord(Es(w))) << w;
}

TEST(Elision, ItalianAndFrench) {
    // "ci" elides before "e" and "i", with or without an accent and in either case of its own
    // first letter, but not before "a" or "h". "lo" has a wider rule and does elide before
    // "hotel".
    EXPECT_TRUE(ItElides("ci", It("era")));
    EXPECT_TRUE(ItElides("Ci", It("è")));
    EXPECT_TRUE(ItElides("ci", It("irrita")));
    EXPECT_FALSE(ItElides("ci", It("andiamo")));
    EXPECT_FALSE(ItElides("ci", It("ho")));
    EXPECT_TRUE(ItElides("lo", It("hotel")));
    // There is nothing to elide before, so an empty word gives false.
    EXPECT_FALSE(ItElides("lo", It("")));
    EXPECT_TRUE(ItElisionBeforeWord("la", It("amica"), LangItalian));
    // The rule is tied to Italian, so the same two words do not elide when the language is French.
    EXPECT_FALSE(ItElisionBeforeWord("la", It("amica"), LangFrench));

    // Vowels elide, accented or not. A word in "h" elides unless it is on the list of aspirated
    // words, which is why "homme" and "haricot" differ.
    EXPECT_TRUE(FrElidesBefore(Fr("ami")));
    EXPECT_TRUE(FrElidesBefore(Fr("école")));
    EXPECT_TRUE(FrElidesBefore(Fr("à")));
    EXPECT_TRUE(FrElidesBefore(Fr("homme")));
    EXPECT_FALSE(FrElidesBefore(Fr("haricot")));
    EXPECT_FALSE(FrElidesBefore(Fr("Hâtivement")));  // the list is tested ignoring case
    EXPECT_FALSE(FrElidesBefore(Fr("hache de guerre")));  // judged by the first word
    EXPECT_FALSE(FrElidesBefore(Fr("livre")));
    EXPECT_FALSE(FrMuteH(Fr("")));
    // The flag asks for a match of the whole word. The inflected "hâblais" therefore fails with
    // true and passes with false, where a shared beginning is enough.
    EXPECT_TRUE(FrHAspireWord(Fr("hâbler"), true));
    EXPECT_FALSE(FrHAspireWord(Fr("hâblais"), true));
    EXPECT_TRUE(FrHAspireWord(Fr("hâblais"), false));
    EXPECT_TRUE(FrHAspireWord(Fr("ha"), false));
    EXPECT_FALSE(FrHAspireWord(Fr("homme"), false));
    EXPECT_FALSE(FrHAspireWord(Fr("abler"), true));
}

TEST(PolishNumerals, AgreementClass) {
    // A quantity word decides by itself whatever the value: "dużo" is class 1 with 2 and with 0.
    // Otherwise the number decides. 2, 22 and 104 are class 0, while 12 is class 1 in spite of its
    // last digit, and 1 is class 0 but 21 and 1001 are class 1. Round thousands such as 3000 are
    // class 2 and fractions class 3. The value 1e30 is too large for a 64-bit integer and must
    // still get a class.
    struct {
        const char* Word;
        double Value;
        int Class;
    } cases[] = {
        {"dużo", 2, 1},   {"dużo", 0, 1},   {"za mało", 3, 1}, {"troje", 3, 2},   {"czternaścioro", 14, 2},
        {"większość", 0, 2}, {"1", 1, 0},   {"2", 2, 0},       {"22", 22, 0},     {"104", 104, 0},
        {"5", 5, 1},      {"12", 12, 1},    {"21", 21, 1},     {"1001", 1001, 1}, {"3000", 3000, 2},
        {"2,5", 2.5, 3},  {"-3", -3, 0},    {"1e30", 1e30, 2}, {"0", 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlNumeralAgreementClass(Pl(c.Word), c.Value), c.Class) << c.Word;
}

TEST(PolishNumerals, OrdinalsAndCollectives) {
    // Polish and Spanish words share one lookup, which is case-sensitive: "Dwa" finds nothing and
    // gives an empty text.
    EXPECT_EQ(NumeralPairLookup("dwa"), "drugi");
    EXPECT_EQ(NumeralPairLookup("dos"), "segundo");
    EXPECT_EQ(NumeralPairLookup("Dwa"), "");
    EXPECT_EQ(PlCollectiveNumeral("dwa"), "dwoje");
    EXPECT_EQ(PlCollectiveNumeral(Pl("czternaście")), Pl("czternaścioro"));
    EXPECT_EQ(PlCollectiveNumeral(Pl("pięćdziesiąt")), Pl("pięćdziesięcioro"));
    // A numeral without a collective form gives an empty text, so the caller has to keep its own
    // word.
    EXPECT_EQ(PlCollectiveNumeral("sto"), "");
}

TEST(SpanishOutput, AmericanFormsAndInterrogatives) {
    // The third argument is the Polish word being translated, and "wy" or "wasz" is needed for the
    // change; with "ty" the pronoun "vosotros" stays. The last argument must be 1 for any
    // replacement seen here.
    EXPECT_EQ(EsAmericanPronounForm("vosotros", "", "wy", 1), "ustedes");
    EXPECT_EQ(EsAmericanPronounForm("os", "", "wy", 1), "les");
    EXPECT_EQ(EsAmericanPronounForm("el vuestro", "", "wasz", 1), "el suyo");
    // An article decides between the long and short possessive, whether it is passed separately as
    // here or stands inside the text as above. Without one, "vuestro" becomes "su".
    EXPECT_EQ(EsAmericanPronounForm("vuestro", "el", "wasz", 1), "suyo");
    EXPECT_EQ(EsAmericanPronounForm("vuestro", "", "wasz", 1), "su");
    // The spelling with "x" is not applied when the source word is "wy", though it is for "ty"
    // below.
    EXPECT_EQ(EsAmericanPronounForm("mejicano", "", "wy", 1), "mejicano");
    EXPECT_EQ(EsAmericanPronounForm("vosotros", "", "ty", 1), "vosotros");
    EXPECT_EQ(EsAmericanPronounForm("mejicanas", "", "ty", 1), "mexicanas");
    EXPECT_EQ(EsAmericanPronounForm("vosotros", "", "wy", 0), "vosotros");
    EXPECT_EQ(EsAmericanPronounForm("mejicano", "", "", 2), "mejicano");

    EXPECT_EQ(EsInterrogativeAccent("cuando"), Es("cuándo"));
    EXPECT_EQ(EsInterrogativeAccent("quien"), Es("quién"));
    // The match is case-sensitive, so a capitalised word keeps its spelling.
    EXPECT_EQ(EsInterrogativeAccent("Como"), "Como");
}

TEST(SpellingCandidates, EnglishAndFrench) {
    // The result is one text of quoted words separated by commas, and their order is part of what
    // is checked. A doubled final consonant adds the shortened word in front: "stopp" gives
    // "stop", then itself, then the form with "e".
    EXPECT_EQ(EnCandidatesDoubledConsonant("stopp"), "\"stop\",\"stopp\",\"stoppe\"");
    EXPECT_EQ(EnCandidatesDoubledConsonant("hop"), "\"hope\",\"hop\"");
    EXPECT_EQ(EnCandidatesDoubledConsonant("walk"), "\"walk\",\"walke\"");
    EXPECT_EQ(EnCandidatesDoubledConsonant("play"), "\"play\",\"playe\"");
    // One letter is too short for a candidate.
    EXPECT_EQ(EnCandidatesDoubledConsonant("h"), "");
    EXPECT_EQ(EnCandidatesIToY("studi"), "\"study\",\"studie\",\"studi\"");
    // A capital "I" is not turned into "y". The word is handled as in the doubled-letter function,
    // which is also what happens to "hop".
    EXPECT_EQ(EnCandidatesIToY("skII"), "\"skI\",\"skII\",\"skIIe\"");
    EXPECT_EQ(EnCandidatesIToY("hop"), "\"hope\",\"hop\"");
    // The word comes first, then without its "e", then with "y" in place of "ie". A word still
    // ending in "s", in either case, gives no candidates.
    EXPECT_EQ(EnCandidatesPlural("studie"), "\"studie\",\"studi\",\"study\"");
    EXPECT_EQ(EnCandidatesPlural("house"), "\"house\",\"hous\"");
    EXPECT_EQ(EnCandidatesPlural("dog"), "\"dog\"");
    EXPECT_EQ(EnCandidatesPlural("bus"), "");
    EXPECT_EQ(EnCandidatesPlural("BUS"), "");
    EXPECT_EQ(EnCandidatesPlural("e"), "");
    // Just the last "é" becomes "è"; without one there is no candidate.
    EXPECT_EQ(FrCandidatesGraveE(Fr("réglé")), "\"" + Fr("réglè") + "\"");
    EXPECT_EQ(FrCandidatesGraveE("regle"), "");
}

TEST(MarkSharedWords, NumbersAndNamesSharedByBothTexts) {
    std::string sentence = Pl("Jan kupił 12 jabłek, a Anna 3.");
    std::string translation = "Jan compró 12 manzanas y Anna 3.";
    // Both strings are overwritten, with the shared word moved into the tekst attribute of a tag
    // whose typ tells numbers from names.
    MarkSharedWords(sentence, translation);
    // The first word is never a name; 3 ends the sentence before the full stop.
    EXPECT_EQ(sentence, Pl("Jan kupił <info tekst=\"12\" typ=\"%number%\"> jabłek, a "
                           "<info tekst=\"Anna\" typ=\"%propname%\"> <info tekst=\"3\" typ=\"%number%\">."));
    EXPECT_EQ(translation,
              "Jan compró <info tekst=\"12\" typ=\"%number%\"> manzanas y <info tekst=\"Anna\" typ=\"%propname%\"> "
              "<info tekst=\"3\" typ=\"%number%\">.");

    std::string s2 = "Mam 5 kotów i 7 psów";
    std::string t2 = "Tengo 7 perros y 5 gatos";
    MarkSharedWords(s2, t2);
    // 5 is found after 7 in the translation; 7 is not searched for before that mark.
    EXPECT_EQ(s2, "Mam <info tekst=\"5\" typ=\"%number%\"> kotów i 7 psów");
    EXPECT_EQ(t2, "Tengo 7 perros y <info tekst=\"5\" typ=\"%number%\"> gatos");

    std::string s3 = "Mam 5x";
    std::string t3 = "5x";
    MarkSharedWords(s3, t3);
    // Not a number; a leading digit counts as upper case, so it is marked as a name.
    EXPECT_EQ(s3, "Mam <info tekst=\"5x\" typ=\"%propname%\">");
    // An empty sentence has nothing to share and must stay empty.
    std::string s4 = "";
    std::string t4 = "x";
    MarkSharedWords(s4, t4);
    EXPECT_EQ(s4, "");
}

TEST(HuGovernmentCase, WholeSuffixesOnly) {
    // The result is a case number, and 0 when the text is not exactly a known suffix. A trailing
    // space is enough to miss, as "be " shows.
    EXPECT_EQ(HuGovernmentCase(Lit("ből", LangHungarian)), 13);
    EXPECT_EQ(HuGovernmentCase("ben"), 12);
    EXPECT_EQ(HuGovernmentCase("t"), 2);
    EXPECT_EQ(HuGovernmentCase(Lit("képpen", LangHungarian)), 19);
    EXPECT_EQ(HuGovernmentCase("be "), 0);
    EXPECT_EQ(HuGovernmentCase(""), 0);
}

TEST(RuSourceWordCode, PolishCodesForTranslationsOfRussianEntries) {
    TAttributeSet none;
    TAttributeSet name;
    // Attribute 169 selects the treatment of the two surnames in the table, where "Iwanow" gets
    // "02" while the ordinary noun "dom" with the same code "10" gets "0".
    name.Add(169);
    // Rows point at the two sets above instead of holding copies, so those sets must outlive the
    // table. The ending of the word can override the code: "dom" with "10" gives "0", but "tato"
    // with "10" gives nothing, and "dobra" gets no code where "nowy" gets "5".
    struct {
        const char* Word;
        const char* Code;
        const TAttributeSet* Attributes;
        const char* Result;
    } cases[] = {
        {"Iwanowa", "20", &name, "2"},   {"Iwanow", "10", &name, "02"},  {"polski", "7", &none, "5"},
        {"nowy", "7", &none, "5"},       {"dobra", "7", &none, ""},      {"dom", "10", &none, "0"},
        {"kot", "11", &none, "1"},       {"koń", "11", &none, "1"},      {"mama", "20", &none, "2"},
        {"miłość", "21", &none, "2"},    {"okno", "3", &none, "3"},      {"pole", "3", &none, "3"},
        {"drzwi", "4", &none, ""},       {"tato", "10", &none, ""},      {"iść", "5", &none, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RuSourceWordCode(LangRussian, false, Pl(c.Word), c.Code, *c.Attributes), c.Result) << c.Word;
    // These two inputs would give "0" in the table. Setting the second argument, or a source
    // language other than Russian, turns the result into an empty text.
    EXPECT_EQ(RuSourceWordCode(LangRussian, true, "dom", "10", none), "");
    EXPECT_EQ(RuSourceWordCode(LangSpanish, false, "dom", "10", none), "");
}

}  // namespace
