// The rules of the target language on outputs given word by word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tests/EngineFixture.h"
#include "engine/untTransTargetRules.h"
#include "foundation/untLiteral.h"

using namespace engine_test;

namespace {

// Accented literals pass through Lit with the language of the text they are set in or compared
// with; plain ASCII ones are used as they stand.
std::string Es(const char* utf8) { return Lit(utf8, LangSpanish); }
std::string Pl(const char* utf8) { return Lit(utf8, LangPolish); }

} // namespace

// In these cases the word count does not change: the first word takes the joined form and the
// second keeps its place with an empty output, so the indexes hold.
TEST(TargetRules, SpanishContractions) {
    struct TCase {
        std::vector<std::string> Outputs;
        std::vector<std::string> Expected;
    };
    // The article may be a word of its own, stand inside one output or head a longer one: "a" with
    // "el coche" gives "al" and "coche", so only the article is cut. A comma word before "Que"
    // turns into a blank, and "del" before "el" stays, being contracted already.
    const TCase cases[] = {
        {{"de", "el"}, {"del", ""}},
        {{"A", "el"}, {"Al", ""}},
        {{"de el libro"}, {"del libro"}},
        {{"vengo de", "el"}, {"vengo del", ""}},
        {{"a", "el coche"}, {"al", "coche"}},
        {{"vengo", ",", "Que"}, {"vengo", " ", "Que"}},
        // A name after the contraction keeps its capitals.
        {{"de el Prado"}, {"del Prado"}},
        {{"del", "el"}, {"del", "el"}},
        // "todos" before the article.
        {{"Los todos", "archivos"}, {"Todos los", "archivos"}},
        {{"de", "las todas claves"}, {"de", "todas las claves"}},
    };
    for (const TCase& c : cases) {
        TTestText t(LangPolish, LangSpanish);
        TCustomWypSlowa& words = WithOutputs(t, c.Outputs);
        t.Utterance().SpanishContractions();
        EXPECT_EQ(Outputs(words), c.Expected) << c.Outputs[0];
    }
}

// A masculine singular before its noun loses its last vowel; a word of
// another group, a feminine or a word before no noun keeps it.
TEST(TargetRules, SpanishShortFormsBeforeANoun) {
    struct TCase {
        const char* Modifier;
        bool NounAfter;
        bool SameGroup;
        const char* Result;
    };
    // In an output of several words only the last is shortened: "el primero" gives "el primer".
    // "ninguno" also gains an accent, since the stress then falls on a final syllable ending in n.
    const TCase cases[] = {
        {"ninguno", true, true, "ningún"}, {"el primero", true, true, "el primer"},
        {"Bueno", true, true, "Buen"},     {"cualquiera", true, true, "cualquier"},
        {"buena", true, true, "buena"},    {"ninguno", false, true, "ninguno"},
        {"primero", true, false, "primero"},
    };
    for (const TCase& c : cases) {
        TTestText t(LangPolish, LangSpanish);
        // The middle word is empty and switched off, so the rule must look past it to find the
        // noun.
        TCustomWypSlowa& words = WithOutputs(t, {Es(c.Modifier), "", "archivo"});
        words.GetWord(1).OutputOn = false;
        words.GetWord(2).WordClass = c.NounAfter ? PosNoun : PosAdjective;
        // SetLast(2) stretches the group from the modifier to the noun; without this call the two
        // share no group and "primero" keeps its vowel.
        if (c.SameGroup) words.GetGroup(words.AddGroup(0, 0)).SetLast(2);
        t.Utterance().SpanishContractions();
        EXPECT_EQ(words.GetWord(0).OutputText, Es(c.Result)) << c.Modifier;
    }
}

TEST(TargetRules, SpanishEnclitics) {
    struct TCase {
        const char* Verb;
        const char* Pronoun;
        int VerbForm;
        const char* Joined;
    };
    // Form 55 drops the d of "amad" before "os", and form 54 the s of "vamos" before "nos";
    // "comprad" with no form and "lo" keeps its d. An accent appears where the stressed syllable
    // becomes the third from the end, as in "cómpralo"; "decirlo" needs none, and "dame", already
    // joined once, gives "dámelo".
    const TCase cases[] = {
        {"amad", "os", 55, "amaos"},       {"partid", "os", 55, "partíos"}, {"vamos", "nos", 54, "vámonos"},
        {"diga", "me", 0, "dígame"},       {"di", "me", 0, "dime"},         {"haciendo", "lo", 0, "haciéndolo"},
        {"decir", "lo", 0, "decirlo"},     {"compra", "lo", 0, "cómpralo"}, {"dame", "lo", 0, "dámelo"},
        {"está", "lo", 0, "estálo"},       {"comprad", "lo", 0, "compradlo"},
    };
    for (const TCase& c : cases) {
        TTestText t(LangPolish, LangSpanish);
        TCustomWypSlowa& words = WithOutputs(t, {Es(c.Verb), Es(c.Pronoun)});
        words.GetWord(0).PosCode = 1;
        words.GetWord(1).PronounRole = 4;
        // VerbForm belongs to the group, so a row with form 0 gets no group and the rule must
        // manage a verb outside one.
        if (c.VerbForm) words.GetGroup(words.AddGroup(0, 1)).VerbForm = c.VerbForm;
        t.Utterance().SpanishEnclitics();
        EXPECT_EQ(Outputs(words), (std::vector<std::string>{Es(c.Joined), ""})) << c.Verb;
    }
    // Not joined: an empty verb output, a pronoun of another role, a word
    // that is no verb.
    for (auto [output, role, code] : {std::tuple{"", 4, 1}, {"diga", 3, 1}, {"diga", 4, 60}}) {
        TTestText t(LangPolish, LangSpanish);
        TCustomWypSlowa& words = WithOutputs(t, {output, "me"});
        words.GetWord(0).PosCode = code;
        words.GetWord(1).PronounRole = static_cast<std::uint8_t>(role);
        t.Utterance().SpanishEnclitics();
        EXPECT_EQ(Outputs(words), (std::vector<std::string>{output, "me"})) << output << role << code;
    }
}

TEST(TargetRules, PolishVowelPrepositionsSkipHiddenWords) {
    struct TCase {
        std::vector<std::string> Outputs;
        std::vector<std::string> Expected;
    };
    const TCase cases[] = {
        {{"w", "", "wtorek"}, {"we", "", "wtorek"}},
        {{"W", "wtorek"}, {"We", "wtorek"}},
        {{"z", Pl("szkoły")}, {"ze", Pl("szkoły")}},
        {{"w", "domu"}, {"w", "domu"}},
        {{"w"}, {"w"}},
    };
    for (const TCase& c : cases) {
        TTestText t(LangSpanish, LangPolish);
        TCustomWypSlowa& words = WithOutputs(t, c.Outputs);
        // Only the three-word case has a hidden word. The preposition is chosen by the next word
        // written out, so "w" becomes "we" because of "wtorek", not because of the empty output
        // between them.
        if (words.WordCount() == 3) words.GetWord(1).OutputOn = 0;
        t.Utterance().PolishVowelPrepositions();
        EXPECT_EQ(Outputs(words), c.Expected) << c.Outputs.back();
    }
}

TEST(TargetRules, OpeningMarks) {
    // The mark goes after the blanks that part a sentence from the one
    // before, and never twice.
    struct TCase {
        const char* Leading;
        const char* Trailing;
        const char* Expected;
    };
    // A sentence closed by "?!" gets a single opening mark, "¡". In "\n  (" the mark lands after
    // the blanks but before the bracket, and a full stop asks for no mark.
    for (const TCase& c : std::vector<TCase>{{"", "?!", "¡"},
                                            {"", "?", "¿"},
                                            {" ", "?", " ¿"},
                                            {"\n  (", "!", "\n  ¡("},
                                            {" ¿", "?", " ¿"},
                                            {" ", ".", " "}}) {
        TTestText t(LangPolish, LangSpanish);
        TCustomWypSlowa& words = WithOutputs(t, {"Vienes"});
        words.LeadingText = Es(c.Leading);
        words.TrailingText = c.Trailing;
        t.Utterance().CommonTargetRules();
        EXPECT_EQ(words.LeadingText, Es(c.Expected)) << c.Leading << "|" << c.Trailing;
    }
    // Towards Polish the rule works the other way: opening marks are taken out, both at the start
    // of the sentence and before a later word.
    TTestText t(LangSpanish, LangPolish);
    TCustomWypSlowa& words = t.Words();
    AddTestWord(words, Es("Qué"), Es("¿"), "");
    AddTestWord(words, "dices", Es(" ¡"), "!");
    words.TrailingText = "?";
    t.Utterance().CommonTargetRules();
    EXPECT_EQ(words.LeadingText, "");
    // Only the mark goes; the blank beside it must stay or the two words would run together.
    EXPECT_EQ(words.GetPrzedPo(1).Before, " ");
}

TEST(TargetRules, CommaBeforeASubordinateClause) {
    TTestText t(LangSpanish, LangPolish);
    TCustomWypSlowa& words = WithOutputs(t, {"wiem", Pl("że"), "idzie", ",", Pl("że")});
    // Feature 182 asks for a comma before the word. Word 0 has nothing before it and word 4
    // already follows a comma word, so only word 1 gets one.
    for (int i : {0, 1, 4}) words.GetWord(i).SetFeature(182);
    words.GetWord(3).SetRawText(",");
    t.Utterance().CommonTargetRules();
    EXPECT_EQ(words.GetWord(0).BeforeText, "");
    EXPECT_EQ(words.GetWord(1).BeforeText, ", ");
    EXPECT_EQ(words.GetWord(4).BeforeText, "");
}

TEST(TargetRules, WhatTheRulesWriteIsWhatTheUtteranceWritesOut) {
    TTestText t(LangPolish, LangSpanish);
    TCustomWypSlowa& words = t.Words();
    AddOutputWord(words, "z", {{"de"}});
    AddOutputWord(words, "kina", {{"cine *1"}}, "");
    words.TrailingText = ".";
    // The group supplies a definite masculine singular article, "el", which then has to merge with
    // the "de" of the word before. The expected "del cine." therefore needs both the generation of
    // the article and the contraction after it.
    TCustomWypGrupa& group = words.GetGroup(words.AddGroup(1, 0));
    group.Definiteness = 1;
    group.ArticleGender = 1;
    group.ArticleNumber = 1;
    t.Utterance().TransferAndGenerate();
    std::string text = words.LeadingText;
    for (int i = 0; i < words.WordCount(); ++i) text += words.GetWord(i).FullText();
    EXPECT_EQ(text + words.TrailingText, "del cine.");
}

// The first argument is the verb alone, which shows where the stress lies; the second is the
// joined form to be accented. "diga" is stressed on "di", third from the end in "digame", so it
// gets an accent, while "da" is only second from the end in "dame".
TEST(TargetRules, CliticAccentNeedsTheThirdSyllableFromTheEnd) {
    EXPECT_EQ(SpanishWithCliticAccent("diga", "digame"), Es("dígame"));
    EXPECT_EQ(SpanishWithCliticAccent("DIGA", "DIGAME"), Es("DÍGAME"));
    EXPECT_EQ(SpanishWithCliticAccent("da", "dame"), "dame");
    EXPECT_EQ(SpanishWithCliticAccent("oye", "oyeme"), Es("óyeme"));
}
