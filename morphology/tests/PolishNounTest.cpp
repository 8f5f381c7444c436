/*
 * Declines Polish nouns and compares the forms with expected ones written out in full. The fixture
 * turns a UTF-8 lemma into 8-bit text and hands it with its dictionary code to the noun engine,
 * which fills numbered slots; the slots are then read back as one UTF-8 string, with a comma
 * between slots and a slash between spellings. The engine keeps the state of the last word only,
 * so each check of a form, weight, marker or slot set has to follow the declension it belongs to.
 * A few checks go through the functions that return a single form.
 */
#include <gtest/gtest.h>

#include <string>

#include "dictionaries/untGenXNazwy.h"
#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "morphology/untFormyPolskie.h"
#include "morphology/untOdmianaPolski.h"
#include "morphology/untOdmianaPolskiRzeczownik.h"

namespace {

// Text for the engine has to pass through here, since the literals of the tests are UTF-8 and the
// engine works on 8-bit Polish text. Utf is the way back.
std::string Pl(const std::string& utf8) {
    return Lit(utf8, LangPolish);
}
// Results are converted before they are compared, so that a failure prints readable Polish and the
// expected strings can be written as they are spelt.
std::string Utf(const std::string& text) {
    return AnsiToUtf8Text(text, LangPolish);
}

// The first spellings of the given slots, joined with ","; further spellings
// follow their first one after "/".
std::string Slots(const TBaseModulOdmiany& m, int from, int to) {
    // The comma is written for every slot after the first, filled or not, so the number of fields
    // depends on the range alone. Seven empty slots give ",,,,,,", which the tests use as the
    // picture of a missing number.
    std::string out;
    for (int slot = from; slot <= to; ++slot) {
        if (slot > from) out += ',';
        for (int s = 1; s <= OdmSpellingCount; ++s) {
            const std::string& f = m.Form(slot, 0, s);
            // Empty spellings are passed over without ending the loop, so a later spelling would
            // still be shown.
            if (f.empty()) continue;
            // The slash depends on the number of the spelling and not on what has been written, so
            // a second spelling without a first would show up as "/form" and fail the comparison.
            if (s > 1) out += '/';
            out += Utf(f);
        }
    }
    return out;
}

// A lemma with its code and its seven singular and seven plural forms.
struct TParadigmCase {
    // All four texts are UTF-8. Singular and Plural are compared whole, so the order of the
    // spellings inside a slot is part of what is expected. Tests of nouns without a plural leave
    // Plural empty and look at the slot set instead.
    const char* Lemma;
    const char* Code;
    const char* Singular;
    const char* Plural;
};

// googletest builds a new fixture for each test, so options and leftover state do not pass from
// one test to another. Inside one test the engine is shared, and every Decline wipes out the word
// before.
struct PolishNounTest : ::testing::Test {
    TOdmianaPolski polish;
    // Bound to the engine inside polish, so polish has to be declared first: members are
    // initialised in the order of their declaration.
    TOdmianaPolskiRzeczownik& noun = *polish.Noun;

    // Declines one lemma, passing it both as the first and as the third argument of Generate. The
    // result is what Generate returns; tests that expect a refused code, or that look at nothing
    // but the slots, leave it unread.
    bool Decline(const std::string& lemma, const std::string& code) {
        return noun.Generate(Pl(lemma), code, Pl(lemma), {}, {});
    }
    // The singular cases are slots 1 to 7 in the order nominative, genitive, dative, accusative,
    // instrumental, locative, vocative.
    std::string Singular() const { return Slots(noun, 1, 7); }
    // The plural repeats the order of the singular seven slots higher, so the genitive is 2 + 7 =
    // 9 and the instrumental 5 + 7 = 12.
    std::string Plural() const { return Slots(noun, 8, 14); }
    // The array is taken by reference so that its length is deduced, and a table can grow without
    // a count being kept beside it.
    template <std::size_t N>
    void ExpectParadigms(const TParadigmCase (&cases)[N]) {
        for (const TParadigmCase& c : cases) {
            SCOPED_TRACE(c.Lemma);
            // A fatal failure leaves only this helper. The rows after it are not tried, but the
            // test that called it goes on with its next statement.
            ASSERT_TRUE(Decline(c.Lemma, c.Code));
            EXPECT_EQ(Singular(), c.Singular);
            EXPECT_EQ(Plural(), c.Plural);
        }
    }
    // Works out the oblique stem of a masculine noun, the one its other cases are built on.
    // Decline comes first because MasculineObliqueStem takes the word from the engine's fields,
    // not from arguments. The marker it sets stays in noun.StemMarker, where the tests read it
    // right after the call.
    std::string Stem(const std::string& lemma, const std::string& code) {
        Decline(lemma, code);
        noun.MasculineObliqueStem();
        return Utf(noun.ObliqueStem);
    }
};

// A position in the listing is not the same as a slot number. The first fourteen agree, then slot
// 18, the archaic genitive plural, is put at position 15 to stand beside the other case forms, and
// slot 15 moves to position 16.
TEST_F(PolishNounTest, SlotsAreListedInTheirOrderWithTheirNames) {
    ASSERT_EQ(noun.SlotCount, 20);
    const char* names[] = {"nom",  "gen",  "dat",  "acc",       "ins", "loc", "voc", "pnom", "pgen",  "pdat",
                           "pacc", "pins", "ploc", "pgen-arch", "owy", "ski", "anin", "zdrob", "femin"};
    for (int p = 1; p <= 14; ++p) EXPECT_EQ(noun.SlotAt(p), p);
    EXPECT_EQ(noun.SlotAt(15), 18);
    EXPECT_EQ(noun.SlotAt(16), 15);
    // The feminine counterpart closes the list at position 20 although its slot number is 17, so
    // code that walks the listing must go through SlotAt.
    EXPECT_EQ(noun.SlotAt(20), 17);
    EXPECT_EQ(noun.SlotNameAt(15), "pgen-arch");
    EXPECT_EQ(noun.SlotNameAt(1), names[0]);
    EXPECT_EQ(noun.SlotNameAt(19), "zdrob");
}

// The syncretism records: one per inflection pattern 181..250 with its case
// letters as slots ("1".."7" singular, "A".."G" plural), the archaic
// genitive plural under 241, then the patterns 91..99 in the second field.
TEST_F(PolishNounTest, SyncretismRecordsFollowThePatternTexts) {
    // This code must stay within the range of the pattern records, 181 to 250, that the loop
    // checks below.
    EXPECT_EQ(noun.DefaultSyncCode, 183);
    int patterns = 0;
    bool archaic = false;
    int extras = 0;
    // Rebuilds the slot set of each record from the text of its pattern and compares the two, so a
    // table and a text that drift apart are caught.
    for (const TSyncEntry& e : noun.SyncTable) {
        const int code = e.Codes[0][0];
        const int extra = e.Codes[0][1];
        const TSlotSet& slots = e.Slots[0];
        // The archaic record has to be taken out before the comparison. The letters of a pattern
        // text reach slots 1 to 14 only, so no text could ever give slot 18.
        if (code == 241 && slots.Has(18)) {
            archaic = true;
            continue;
        }
        // A record carries its number in one of the two fields and zero in the other, so the one
        // that is not zero names the pattern.
        const std::string text = PlInflectionPatternText(static_cast<std::uint8_t>(code ? code : extra), -1);
        SCOPED_TRACE(std::to_string(code) + "/" + std::to_string(extra) + " " + text);
        if (code != 0) {
            EXPECT_GE(code, 181);
            EXPECT_LE(code, 250);
            EXPECT_EQ(extra, 0);
            ++patterns;
        } else {
            EXPECT_GE(extra, 91);
            EXPECT_LE(extra, 99);
            ++extras;
        }
        TSlotSet expected;
        for (char ch : text) {
            // A digit is the slot number itself, so "3" adds slot 3, the dative singular.
            if (ch >= '1' && ch <= '7') expected.Add(static_cast<unsigned char>(ch - '0'));
            // The letters go on from slot 8: "B" gives 8 + 1 = 9, the genitive plural, and "G"
            // gives 14. Characters outside both ranges are ignored.
            if (ch >= 'A' && ch <= 'G') expected.Add(static_cast<unsigned char>(8 + ch - 'A'));
        }
        // All 256 possible members are compared, so a slot too many in a record fails just as one
        // too few does.
        for (int slot = 0; slot < 256; ++slot)
            EXPECT_EQ(slots.Has(static_cast<unsigned char>(slot)), expected.Has(static_cast<unsigned char>(slot))) << slot;
    }
    // The loop would pass on an empty table. These three checks make sure that the archaic record,
    // the main patterns and the extra ones were all met.
    EXPECT_TRUE(archaic);
    EXPECT_GT(patterns, 0);
    EXPECT_GT(extras, 0);
}

// In every row the nominative, accusative and vocative are alike within each number. The rows
// differ in what the stem does: imię grows to imieni- and then imion-, okno gets a vowel in okien,
// morze changes its vowel in mórz, and muzeum stays the same throughout the singular.
TEST_F(PolishNounTest, NeuterNounsDeclineThroughEveryCase) {
    const TParadigmCase cases[] = {
        {"miasto", "3", "miasto,miasta,miastu,miasto,miastem,mieście,miasto",
         "miasta,miast,miastom,miasta,miastami,miastach,miasta"},
        {"imię", "3", "imię,imienia,imieniu,imię,imieniem,imieniu,imię",
         "imiona,imion,imionom,imiona,imionami,imionach,imiona"},
        {"zwierzę", "3", "zwierzę,zwierzęcia,zwierzęciu,zwierzę,zwierzęciem,zwierzęciu,zwierzę",
         "zwierzęta,zwierząt,zwierzętom,zwierzęta,zwierzętami,zwierzętach,zwierzęta"},
        {"morze", "3", "morze,morza,morzu,morze,morzem,morzu,morze",
         "morza,mórz,morzom,morza,morzami,morzach,morza"},
        {"okno", "3", "okno,okna,oknu,okno,oknem,oknie,okno", "okna,okien,oknom,okna,oknami,oknach,okna"},
        {"słowo", "3", "słowo,słowa,słowu,słowo,słowem,słowie,słowo",
         "słowa,słów,słowom,słowa,słowami/słowy,słowach,słowa"},
        {"muzeum", "3", "muzeum,muzeum,muzeum,muzeum,muzeum,muzeum,muzeum",
         "muzea,muzeów,muzeom,muzea,muzeami,muzeach,muzea"},
        {"oko", "3", "oko,oka,oku,oko,okiem,oku,oko",
         "oczy/oka,oczu/ok/oczów,oczom,oczy/oka,oczyma/oczami,oczach,oczy/oka"},
        {"jabłko", "3", "jabłko,jabłka,jabłku,jabłko,jabłkiem,jabłku,jabłko",
         "jabłka,jabłek,jabłkom,jabłka,jabłkami,jabłkach,jabłka"},
        {"zdanie", "3", "zdanie,zdania,zdaniu,zdanie,zdaniem,zdaniu,zdanie",
         "zdania,zdań,zdaniom,zdania,zdaniami,zdaniach,zdania"},
        {"jajo", "3", "jajo,jaja,jaju,jajo,jajem,jaju,jajo", "jaja,jaj,jajom,jaja,jajami,jajach,jaja"},
        {"krzesło", "3", "krzesło,krzesła,krzesłu,krzesło,krzesłem,krześle,krzesło",
         "krzesła,krzeseł,krzesłom,krzesła,krzesłami,krzesłach,krzesła"},
        // An adjectival neuter noun.
        {"dobre", "35", "dobre,dobrego,dobremu,dobre,dobrym,dobrym,dobre",
         "dobre,dobrych,dobrym,dobre,dobrymi,dobrych,dobre"},
    };
    // Rows with two spellings, such as słowami/słowy, also fix which of them comes first.
    ExpectParadigms(cases);
}

// There are two ways to stay undeclined: by the code, whatever the ending, or by an ending that
// the neuter rules do not know. Every case slot then holds the lemma and is not left empty.
TEST_F(PolishNounTest, IndeclinableCodesAndEndingsGiveTheLemmaEverywhere) {
    for (const char* code : {"300", "301", "302", "39"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(Decline("kakao", code));
        EXPECT_EQ(Singular(), "kakao,kakao,kakao,kakao,kakao,kakao,kakao");
        EXPECT_EQ(Plural(), "kakao,kakao,kakao,kakao,kakao,kakao,kakao");
    }
    // The loop ended on code "39", so the word is declined once more to look at the state that
    // "300" leaves behind.
    ASSERT_TRUE(Decline("kakao", "300"));
    // The first element of the set is compared as a whole, so one comparison covers all the slots
    // whose bits it holds: none of them is required for a word that has a single form.
    EXPECT_TRUE(noun.RequiredSlots[0].Bits[0] == 0);
    ASSERT_TRUE(Decline("tabu", "3")); // no neuter ending
    EXPECT_EQ(Singular(), "tabu,tabu,tabu,tabu,tabu,tabu,tabu");
}

// A missing plural shows in two ways. In the listing its slots are not present, and a request for
// one plural form gets the singular of the same case: the genitive plural asked for here comes
// back as mnóstwa, the genitive singular.
TEST_F(PolishNounTest, MnostwoHasNoPlural) {
    ASSERT_TRUE(Decline("mnóstwo", "3"));
    EXPECT_EQ(Singular(), "mnóstwo,mnóstwa,mnóstwu,mnóstwo,mnóstwem,mnóstwie,mnóstwo");
    EXPECT_FALSE(noun.PresentSlots[0].Has(8));
    TPolishForm plural;
    plural.Number = 2;
    plural.Case = 2;
    // This function takes the word and its code in one text, with the code after " *".
    EXPECT_EQ(Utf(GeneratePolishForm(Pl("mnóstwo *3"), plural)), "mnóstwa");
}

// The prefix is set aside while the noun is declined and put back on each form. Lemma is left
// without it, so code that reads Lemma gets the bare noun.
TEST_F(PolishNounTest, NiePrefixGoesOnEveryForm) {
    ASSERT_TRUE(Decline("nie miasto", "3"));
    EXPECT_EQ(Utf(noun.Form(2, 0, 1)), "nie miasta");
    EXPECT_EQ(Utf(noun.Form(13, 0, 1)), "nie miastach");
    EXPECT_EQ(Utf(noun.Lemma), "miasto");
}

// Checks how the digits of a code are taken apart. The class is not simply the first digit: "1"
// and "10" are different classes, 1 and 2, and so are "4" and "40", 5 and 6. An unknown code gives
// class -1.
TEST_F(PolishNounTest, CodesAreNormalisedBeforeTheyAreRead) {
    struct {
        const char* Code;
        int Class;
        int Subtype;
    } cases[] = {{"3", 4, 0}, {"32", 4, 0}, {"35ab", 4, 5}, {"2", 3, 0}, {"25", 3, 5},
                 {"10", 2, 0}, {"1", 1, 0}, {"0", 0, 0}, {"4", 5, 0},  {"40", 6, 0}, {"x", -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        // The result is not looked at, because the last row uses a code that is no noun code and
        // only the fields it leaves behind matter.
        Decline("okno", c.Code);
        EXPECT_EQ(noun.NounClass, c.Class);
        EXPECT_EQ(noun.NounSubtype, c.Subtype);
    }
    // A 2 or 3 after the neuter digit is no subtype, as the row for "32" shows with its subtype 0.
    // It sets the stem marker instead: 2 becomes 7 and 3 becomes 8.
    Decline("okno", "32");
    EXPECT_EQ(noun.StemMarker, 7);
    Decline("okno", "33");
    EXPECT_EQ(noun.StemMarker, 8);
}

// One request object is reused from step to step, so every field keeps its value until it is set
// again. The steps depend on their order.
TEST_F(PolishNounTest, NounFormClampsItsCategories) {
    TPolishForm f;
    std::string out;
    // A number out of range counts as singular. The genitive tells the two apart: okna is the
    // singular one, while the plural would be okien.
    f.Number = 5;
    f.Case = 2;
    EXPECT_TRUE(noun.NounForm(Pl("okno"), "3", f, out));
    EXPECT_EQ(Utf(out), "okna");
    f.Number = 2;
    // A case below 1 becomes the nominative, while the plural is kept: okna is the nominative
    // plural here.
    f.Case = 0;
    EXPECT_TRUE(noun.NounForm(Pl("okno"), "3", f, out));
    EXPECT_EQ(Utf(out), "okna");
    // A case above 7 becomes the nominative as well, so the singular gives back okno.
    f.Case = 8;
    f.Number = 1;
    EXPECT_TRUE(noun.NounForm(Pl("okno"), "3", f, out));
    EXPECT_EQ(Utf(out), "okno");
    f.Case = 6;
    // A compound's first part: the -owy adjective agreeing in the asked
    // case, or the genitive when it is the nominative as written.
    f.CompoundForm = true;
    // Locative singular is still asked for, so the adjective made from okno comes back in that
    // case, as oknowym and not as the basic oknowy. CompoundForm stays set for the rest of the
    // test.
    EXPECT_TRUE(noun.NounForm(Pl("okno"), "3", f, out));
    EXPECT_EQ(Utf(out), "oknowym");
    // In the gender the caller asks, whatever the noun's own class.
    f.Gender = 3;
    EXPECT_TRUE(noun.NounForm(Pl("okno"), "3", f, out));
    EXPECT_EQ(Utf(out), "oknowej");
    f.Gender = 0;
    f.Number = 2;
    f.Case = 1;
    // With Gender back at 0 the request is for the nominative plural, and the adjective comes back
    // as lampowi. The noun and its class change here, but the same request object goes on.
    EXPECT_TRUE(noun.NounForm(Pl("lampa"), "2", f, out));
    EXPECT_EQ(Utf(out), "lampowi");
    f.Number = 1;
    f.Case = 6;
    // A noun that does not decline goes into a compound unchanged, whatever case is asked.
    EXPECT_TRUE(noun.NounForm(Pl("menu"), "2", f, out));
    EXPECT_EQ(Utf(out), "menu");
    // The adjective does exist in slot 15, so the answer above comes from the noun being
    // undeclined and not from a missing adjective.
    EXPECT_EQ(Utf(noun.Form(15, 0, 1)), "menowy");
    // A refused code returns false but still puts the lemma into out, so a caller that ignores the
    // result shows the plain word.
    EXPECT_FALSE(noun.NounForm(Pl("okno"), "x", f, out));
    EXPECT_EQ(Utf(out), "okno");
    EXPECT_FALSE(noun.NounForm("", "3", f, out));
    // The output is overwritten on failure too: the okno of the step before is gone, and an empty
    // lemma gives an empty text.
    EXPECT_EQ(out, "");
}

// The marker tells what was done to the stem: 7 goes with an "e" that drops, as in pies and ps, 8
// with a changed vowel, as in dąb and dęb, and 0 with none. The code takes part in the choice: lew
// stays whole under "1" and becomes lw under "10".
TEST_F(PolishNounTest, MasculineObliqueStems) {
    struct {
        const char* Lemma;
        const char* Code;
        const char* Stem;
        int Marker;
    } cases[] = {
        {"pies", "10", "ps", 7},       {"orzeł", "10", "orł", 7},     {"kwiecień", "1", "kwietń", 7},
        {"dąb", "1", "dęb", 8},        {"stół", "1", "stoł", 8},     {"kamień", "17", "kamień", 0},
        {"lew", "1", "lew", 0},        {"lew", "10", "lw", 7},       {"król", "0", "król", 0},
        {"sweter", "1", "swetr", 7},   {"rower", "1", "rower", 0},   {"majster", "0", "majstr", 7},
        {"piec", "1", "piec", 0},     {"domek", "1", "domk", 7},
        {"człowiek", "0", "człowiek", 0}, {"lek", "1", "lek", 0},    {"koniec", "1", "końc", 7},
        {"wróg", "0", "wrog", 8},      {"sen", "1", "sn", 7},        {"Kowel", "1", "Kowl", 7},
        {"ogień", "1", "ogń", 7},      {"jeleń", "10", "jeleń", 0},
        {"dworzec", "1", "dworzc", 7}, {"wąż", "10", "węż", 8},       {"ksiądz", "0", "księdz", 8},
        // Words the exception lists decide.
        {"bęben", "1", "bębn", 7},     {"ocet", "11", "oct", 7},      {"kitel", "1", "kitl", 7},
        {"portfel", "1", "portfel", 0}, {"Jankiel", "0", "Jankiel", 0}, {"Perec", "0", "Perec", 0},
        {"Odrowąż", "0", "Odrowąż", 0}, {"jaskier", "1", "jaskr", 7},  {"piksel", "1", "piksel", 0},
        {"diesel", "1", "diesl", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Lemma) + " *" + c.Code);
        // Stem has to run before the marker is read, since the marker belongs to the last word
        // that was worked on.
        EXPECT_EQ(Stem(c.Lemma, c.Code), c.Stem);
        // For kamień the code "17" asks for a dropped "e", yet the expected marker is 0: a rule
        // that speaks for the word overrules its code.
        EXPECT_EQ(noun.StemMarker, c.Marker);
    }
    // Endings compare without regard to case, word lists and the "e" that
    // drops with it.
    struct {
        const char* Lemma;
        const char* Code;
        const char* Stem;
        int Marker;
    } capitals[] = {
        {"DĄB", "1", "DĘB", 8}, {"Stół", "1", "Stoł", 8}, {"KOTEK", "1", "KOTEK", 7},
        {"PIES", "10", "PIES", 0}, {"Orzeł", "10", "Orł", 7}, {"KRÓL", "0", "KRÓL", 0},
    };
    // KOTEK shows that marker and stem can part: its ending is recognised and gives marker 7, but
    // the capital "E" stays in the stem. PIES is not found among the listed words at all, so it
    // gets marker 0.
    for (const auto& c : capitals) {
        SCOPED_TRACE(c.Lemma);
        EXPECT_EQ(Stem(c.Lemma, c.Code), c.Stem);
        EXPECT_EQ(noun.StemMarker, c.Marker);
    }
    // A marker from the code stands when no row speaks for the word.
    EXPECT_EQ(Stem("rower", "17"), "rowr");
    // The chain is for masculine nouns only.
    EXPECT_EQ(Stem("pies", "10"), "ps");
    // Under "1" this word gives swetr. With the neuter class the stem is left as the lemma.
    EXPECT_EQ(Stem("sweter", "3"), "sweter");
}

// Plural-only nouns keep their forms in slots 8 to 14 and leave the singular slots empty. The code
// separates words that look alike: Niemcy under "40" are people, with the accusative Niemców like
// the genitive, and under "4" it has the accusative Niemcy, the genitive Niemiec and the locative
// Niemczech. Under "45" the ending decides the accusative: starsi takes starszych, nowe stays
// nowe.
TEST_F(PolishNounTest, PluralOnlyNouns) {
    struct {
        const char* Lemma;
        const char* Code;
        const char* Plural;
    } cases[] = {
        {"Państwo", "4", "Państwo,Państwa,Państwu,Państwa,Państwem,Państwu,Państwo"},
        {"Niemcy", "40", "Niemcy,Niemców,Niemcom,Niemców,Niemcami,Niemcach,Niemcy"},
        {"Niemcy", "4", "Niemcy,Niemiec,Niemcom,Niemcy,Niemcami,Niemczech,Niemcy"},
        {"nożyczki", "412", "nożyczki,nożyczek,nożyczkom,nożyczki,nożyczkami,nożyczkach,nożyczki"},
        {"drzwi", "44", "drzwi,drzwi,drzwiom,drzwi,drzwiami,drzwiach,drzwi"},
        {"okulary", "4", "okulary,okularów,okularom,okulary,okularami,okularach,okulary"},
        {"Beatles", "4", "Beatles,Beatles,Beatles,Beatles,Beatles,Beatles,Beatles"},
        {"Prusy", "4", "Prusy,Prusów,Prusom,Prusy,Prusami,Prusach/Prusiech,Prusy"},
        // Declined like plural adjectives.
        {"starsi", "45", "starsi,starszych,starszym,starszych,starszymi,starszych,starsi"},
        {"bliscy", "45", "bliscy,bliskich,bliskim,bliskich,bliskimi,bliskich,bliscy"},
        {"nowe", "45", "nowe,nowych,nowym,nowe,nowymi,nowych,nowe"},
        // A pattern-7 nominative that no pair fits keeps the whole lemma as its stem.
        {"Alpow", "47", "Alpow,Alpowów,Alpowom,Alpow,Alpowami,Alpowach,Alpow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Lemma) + " *" + c.Code);
        ASSERT_TRUE(Decline(c.Lemma, c.Code));
        EXPECT_EQ(Plural(), c.Plural);
        // Six commas stand for seven empty slots. The loop after it asks the slot set too, because
        // an empty form and an absent slot are kept separately.
        EXPECT_EQ(Singular(), ",,,,,,");
        for (int slot = 1; slot <= 7; ++slot) EXPECT_FALSE(noun.PresentSlots[0].Has(static_cast<unsigned char>(slot)));
    }
    // A single form can be asked without setting Number. A noun that has only a plural still
    // answers with the case that was asked, here the dative Państwu, and not with an empty text.
    TPolishForm singular;
    singular.Case = 3;
    EXPECT_EQ(Utf(GeneratePolishForm(Pl("Państwo *4"), singular)), "Państwu");
}


// The rows cover stems in -a, stems in a consonant such as noc and kość, the noun pani and the
// adjectival nouns. Among the last, księgowa keeps its nominative as vocative while królowa and
// teściowa take -o, although all three have the code "25".
TEST_F(PolishNounTest, FeminineNounsDeclineThroughEveryCase) {
    const TParadigmCase cases[] = {
        {"matka", "2", "matka,matki,matce,matkę,matką,matce,matko",
         "matki,matek,matkom,matki,matkami,matkach,matki"},
        {"noc", "2", "noc,nocy,nocy,noc,nocą,nocy,nocy", "noce,nocy,nocom,noce,nocami,nocach,noce"},
        {"droga", "2", "droga,drogi,drodze,drogę,drogą,drodze,drogo",
         "drogi,dróg,drogom,drogi,drogami,drogach,drogi"},
        {"ręka", "2", "ręka,ręki,ręce,rękę,ręką,ręce/ręku,ręko",
         "ręce,rąk,rękom,ręce,rękami/rękoma/ręcami,rękach,ręce"},
        {"księgowa", "25", "księgowa,księgowej,księgowej,księgową,księgową,księgowej,księgowa",
         "księgowe,księgowych,księgowym,księgowe,księgowymi,księgowych,księgowe"},
        {"królowa", "25", "królowa,królowej,królowej,królową,królową,królowej,królowo",
         "królowe,królowych,królowym,królowe,królowymi,królowych,królowe"},
        {"Teściowa", "25", "Teściowa,Teściowej,Teściowej,Teściową,Teściową,Teściowej,Teściowo",
         "Teściowe,Teściowych,Teściowym,Teściowe,Teściowymi,Teściowych,Teściowe"},
        {"kobieta", "2", "kobieta,kobiety,kobiecie,kobietę,kobietą,kobiecie,kobieto",
         "kobiety,kobiet,kobietom,kobiety,kobietami,kobietach,kobiety"},
        {"ziemia", "2", "ziemia,ziemi,ziemi,ziemię,ziemią,ziemi,ziemio", "ziemie,ziem,ziemiom,ziemie,ziemiami,ziemiach,ziemie"},
        {"kość", "2", "kość,kości,kości,kość,kością,kości,kości", "kości,kości,kościom,kości,kośćmi,kościach,kości"},
        {"pani", "2", "pani,pani,pani,panią,panią,pani,pani", "panie,pań,paniom,panie,paniami,paniach,panie"},
        {"wojna", "2", "wojna,wojny,wojnie,wojnę,wojną,wojnie,wojno",
         "wojny,wojen,wojnom,wojny,wojnami,wojnach,wojny"},
        {"babcia", "2", "babcia,babci,babci,babcię,babcią,babci,babciu",
         "babcie,babć,babciom,babcie,babciami,babciach,babcie"},
    };
    ExpectParadigms(cases);
    // The helper has left the engine on its last row, so ręka is declined again before its weights
    // are read.
    ASSERT_TRUE(Decline("ręka", "2"));
    // The third spelling of the instrumental plural is ręcami, as the row above shows. Its weight
    // of 0 still keeps it in the list of spellings.
    EXPECT_EQ(noun.FormWeight(12, 0, 3), 0);
    ASSERT_TRUE(Decline("historia", "2"));
    EXPECT_EQ(Utf(noun.Form(2, 0, 1)), "historii");
    EXPECT_EQ(Utf(noun.Form(18, 0, 1)), "historyj");
    // The archaic genitive plural has a slot of its own and a low weight, so it never shows among
    // the spellings of slot 9.
    EXPECT_EQ(noun.FormWeight(18, 0, 1), 20);
}

// One row per exception list of the feminine declension, with a word the
// list does not hold beside it where the rules would take it the other way.
TEST_F(PolishNounTest, FeminineExceptionListsOverrideTheEndingRules) {
    // Close pairs show that a list and not the ending decides: Ola gives Olu but Ala gives Alo,
    // osoba gives osób but metoda metod, and gęś has the plural gęsi while kiść has kiście. A word
    // moved into or out of a list changes its row here.
    struct {
        const char* Lemma;
        int Slot;
        const char* Forms;
    } cases[] = {
        {"Gdynia", 2, "Gdyni"},          {"Hiszpania", 2, "Hiszpanii"},   {"ziemia", 2, "ziemi"},
        {"chemia", 2, "chemii"},         {"Lucia", 2, "Lucii"},           {"Kasia", 2, "Kasi"},
        {"Ola", 7, "Olu"},               {"babcia", 7, "babciu"},         {"Ala", 7, "Alo"},
        {"siostra", 9, "sióstr"},        {"osoba", 9, "osób"},            {"metoda", 9, "metod"},
        {"kawiarnia", 9, "kawiarni/kawiarń"}, {"kopalnia", 9, "kopalni/kopalń"},
        {"sypialnia", 9, "sypialni/sypialń"}, {"kapela", 9, "kapel/kapeli"},
        {"kontrola", 9, "kontroli/kontrol"},  {"motela", 9, "moteli"}, {"tabela", 9, "tabel"},
        {"kalumnia", 9, "kalumnii"},
        // The dative of -a nouns, and the nominative plural of the others.
        {"wataha", 3, "wataże/watadze/watasze"}, {"wiara", 3, "wierze"}, {"mucha", 3, "musze"},
        {"siostra", 3, "siostrze"},      {"mama", 3, "mamie"},            {"róża", 3, "róży"},
        {"idea", 3, "idei"},             {"statua", 3, "statui"},         {"gęś", 8, "gęsi"},
        {"odpowiedź", 8, "odpowiedzi"},  {"pieśń", 8, "pieśni"},          {"krew", 8, "krwi"},
        {"kiść", 8, "kiście"},           {"rzecz", 8, "rzeczy"},          {"postać", 8, "postacie/postaci"},
        {"twarz", 8, "twarze"},          {"sól", 2, "soli"},              {"brew", 2, "brwi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lemma);
        ASSERT_TRUE(Decline(c.Lemma, "2"));
        // With the same slot as start and end there is no comma, only the spellings of that slot
        // joined by slashes.
        EXPECT_EQ(Slots(noun, c.Slot, c.Slot), c.Forms);
    }
}

// The genitive plural of feminine and neuter nouns picks one of many rules
// by the word: one word for each (spellings joined by "/").
TEST_F(PolishNounTest, GenitivePluralRules) {
    // The order of two spellings is part of each rule. For gęba the form with the changed vowel
    // comes first, gąb/gęb, while for doza it comes second, doz/dóz. Swapping them would change
    // which form is taken when only the first is used.
    struct {
        const char* Lemma;
        const char* Code;
        const char* Forms;
    } cases[] = {
        // Feminine.
        {"gęba", "2", "gąb/gęb"},         {"doza", "2", "doz/dóz"},          {"głębia", "2", "głębi"},
        {"msza", "2", "mszy"},            {"walka", "2", "walk"},            {"szkoła", "2", "szkół"},
        {"studnia", "2", "studzien/studni"}, {"owca", "2", "owiec"},         {"topola", "2", "topoli/topól"},
        {"klamra", "2", "klamer/klamr"},  {"brzytwa", "2", "brzytew/brzytw"}, {"bitwa", "2", "bitw/bitew"},
        {"pomarańcza", "2", "pomarańczy/pomarańcz"}, {"cegła", "2", "cegieł"}, {"wojna", "2", "wojen"},
        {"gra", "2", "gier"},             {"kropla", "2", "kropli/kropel"},  {"pełnia", "2", "pełni"},
        {"kuźnia", "2", "kuźni/kuźń"},    {"aleja", "2", "alei/alej"},       {"szyja", "2", "szyj"},
        {"nadzieja", "2", "nadziei"},     {"linia", "2", "linii"},           {"foka", "2", "fok"},
        {"córka", "2", "córek"},          {"łódka", "2", "łódek"},           {"Kaśka", "2", "Kasiek"},
        // Neuter.
        {"faksymile", "3", "faksymiliów"}, {"wnętrze", "3", "wnętrz"},       {"bożyszcze", "3", "bożyszcz/bożyszczy"},
        {"stulecie", "3", "stuleci"},     {"wojsko", "3", "wojsk"},          {"łóżko", "3", "łóżek"},
        {"biuro", "3", "biur"},           {"mydło", "3", "mydeł"},           {"wiadro", "3", "wiader"},
        {"szkło", "3", "szkieł"},         {"koło", "3", "kół"},              {"święto", "3", "świąt"},
        {"zboże", "3", "zbóż"},           {"nazwisko", "3", "nazwisk"},      {"piętro", "3", "pięter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Lemma) + " *" + c.Code);
        ASSERT_TRUE(Decline(c.Lemma, c.Code));
        // Slot 9 is the genitive plural, and the whole list of its spellings is compared, so a
        // surplus second form fails as well.
        EXPECT_EQ(Slots(noun, 9, 9), c.Forms);
    }
}

// For Nowakową only the genitive differs from the lemma. The other six cases repeat it, the same
// as all seven do for menu.
TEST_F(PolishNounTest, IndeclinableFeminineCodesChangeOnlyTheGenitive) {
    ASSERT_TRUE(Decline("menu", "2"));
    EXPECT_EQ(Singular(), "menu,menu,menu,menu,menu,menu,menu");
    ASSERT_TRUE(Decline("Nowakową", "2945"));
    EXPECT_EQ(Singular(), "Nowakową,Nowakowej,Nowakową,Nowakową,Nowakową,Nowakową,Nowakową");
    // As with the undeclined neuters, none of the slots held in this element is marked as
    // required.
    EXPECT_TRUE(noun.RequiredSlots[0].Bits[0] == 0);
}


// The table of compounds is looked up with regard to capitals. Wielkanoc is found there, gets both
// the forms with two changing parts and those with one, and has no plural; wielkanoc is not found,
// follows the rules for noc and has one.
TEST_F(PolishNounTest, CompoundsWithTwoDecliningPartsComeFromTheirTable) {
    ASSERT_TRUE(Decline("Wielkanoc", "2"));
    EXPECT_EQ(Singular(), "Wielkanoc,Wielkiejnocy/Wielkanocy,Wielkiejnocy/Wielkanocy,Wielkanoc,Wielkąnocą/Wielkanocą,"
                          "Wielkiejnocy/Wielkanocy,Wielkanocy");
    EXPECT_FALSE(noun.PresentSlots[0].Has(8));
    ASSERT_TRUE(Decline("wielkanoc", "2")); // the plain noun declines by the rules
    EXPECT_EQ(Utf(noun.Form(2, 0, 1)), "wielkanocy");
    EXPECT_TRUE(noun.PresentSlots[0].Has(8));
    // Here only the part before the hyphen changes, and the ending goes inside the word:
    // Gwinei-Bissau.
    ASSERT_TRUE(Decline("Gwinea-Bissau", "2"));
    EXPECT_EQ(Singular(), "Gwinea-Bissau,Gwinei-Bissau,Gwinei-Bissau,Gwineę-Bissau,Gwineą-Bissau,Gwinei-Bissau,"
                          "Gwineo-Bissau");
    ASSERT_TRUE(Decline("Rzeczpospolita", "2"));
    EXPECT_EQ(Utf(noun.Form(2, 0, 1)), "Rzeczypospolitej");
    // Reads the second spelling of the instrumental plural, so the table can hold variants in the
    // plural as well.
    EXPECT_EQ(Utf(noun.Form(12, 0, 2)), "Rzeczpospolitymi");
}

// Calls the foreign-name rules directly, with the gender as a number, 1 for masculine and 3 for
// feminine. What comes before the last letter matters: the "y" of Harry follows a consonant and
// gives Harry'ego, the "y" of Grey follows a vowel and gives Greya. Words that no rule fits, such
// as Pablo or Carmen, come back unchanged.
TEST_F(PolishNounTest, ApostropheFormsOfForeignNames) {
    struct {
        const char* Word;
        int Kind;
        int Case;
        const char* Form;
    } cases[] = {
        // -y after a consonant takes the adjectival endings, after a vowel the noun ones.
        {"Harry", 1, 2, "Harry'ego"}, {"Harry", 1, 3, "Harry'emu"}, {"Harry", 1, 4, "Harry'ego"},
        {"Harry", 1, 5, "Harrym"},    {"Harry", 1, 6, "Harrym"},    {"Grey", 1, 2, "Greya"},
        {"Grey", 1, 5, "Greyem"},     {"Grey", 1, 6, "Greyu"},
        // -e after a consonant is not pronounced: the ending follows an apostrophe.
        {"Mike", 1, 2, "Mike'a"},     {"Mike", 1, 3, "Mike'owi"},   {"Mike", 1, 5, "Mike'em"},
        {"Mike", 1, 6, "Mike"},
        // A final consonant takes the plain endings; the locative by the consonant.
        {"John", 1, 2, "Johna"},      {"John", 1, 6, "Johnie"},     {"Clark", 1, 5, "Clarkiem"},
        {"Bush", 1, 6, "Bushu"},      {"Peter", 1, 6, "Peterze"},   {"Bradford", 1, 6, "Bradfordzie"},
        {"Hollywood", 1, 6, "Hollywoodzie"}, {"Kurt", 1, 6, "Kurcie"}, {"Craig", 1, 5, "Craigiem"},
        // A final vowel or point stops the masculine endings.
        {"Pablo", 1, 2, "Pablo"},     {"Bush'a", 1, 2, "Bush'a"},   {"Jr.", 1, 2, "Jr."},
        // Feminine names in -a.
        {"Monika", 3, 3, "Monice"},   {"Monika", 3, 2, "Moniki"},   {"Maria", 3, 3, "Marii"},
        {"Tina", 3, 3, "Tinie"},      {"Tina", 3, 2, "Tiny"},       {"Tina", 3, 4, "Tinę"},
        {"Tina", 3, 5, "Tiną"},       {"Olga", 3, 6, "Oldze"},      {"Carmen", 3, 2, "Carmen"},
        // A case outside 1..7 is the nominative.
        {"Harry", 1, 9, "Harry"},     {"Tina", 3, 0, "Tina"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Word) + " " + std::to_string(c.Kind) + " " + std::to_string(c.Case));
        std::string out;
        // The result is true even where the word stays as it is, so it cannot be used to tell
        // whether an ending was added.
        EXPECT_TRUE(noun.ApostropheForm(Pl(c.Word), c.Kind, c.Case, out));
        EXPECT_EQ(Utf(out), c.Form);
    }
    // The free function takes the same arguments without an engine and returns the form. An empty
    // word gives an empty text.
    EXPECT_EQ(PolishApostropheForm("", 1, 2), "");
}

// Goes through the two roads that leave a noun without a plural: the option for foreign names, and
// the surnames in -ko that decline like feminine nouns. The Plural column is empty in both tables
// and is not compared.
TEST_F(PolishNounTest, ForeignNamesAndEnkoSurnamesAreSingularOnly) {
    const TParadigmCase cases[] = {
        {"Harry", "0", "Harry,Harry'ego,Harry'emu,Harry'ego,Harrym,Harrym,Harry", ""},
        {"Tina", "2", "Tina,Tiny,Tinie,Tinę,Tiną,Tinie,Tina", ""},
        {"Mike", "1", "Mike,Mike,Mike,Mike,Mike,Mike,Mike", ""}, // only personal and feminine names decline
    };
    // The option is a field of the engine and is read when a word is declined, so it has to be set
    // before Decline and stays on for the words that follow.
    noun.ModuleOptions = 1; // the listing's "decline as a foreign name"
    for (const TParadigmCase& c : cases) {
        SCOPED_TRACE(c.Lemma);
        ASSERT_TRUE(Decline(c.Lemma, c.Code));
        EXPECT_EQ(Singular(), c.Singular);
        EXPECT_FALSE(noun.PresentSlots[0].Has(8));
    }
    // A single form is declined by the rules whatever the last listing asked.
    TPolishForm f;
    f.Case = 2;
    std::string out;
    // The option is still 1 here. If it were obeyed, noc would be handled as a foreign name; the
    // genitive nocy shows that a request for a single form goes by the ordinary rules.
    EXPECT_TRUE(noun.NounForm(Pl("noc"), "2", f, out));
    EXPECT_EQ(Utf(out), "nocy");

    // Switched off again before the surnames, so that their forms are known to come from the
    // ordinary masculine rules.
    noun.ModuleOptions = 0;
    const TParadigmCase surnames[] = {
        {"Szewczenko", "0",
         "Szewczenko,Szewczenki,Szewczence,Szewczenkę,Szewczenką,Szewczence,Szewczenko", ""},
        {"Kościuszko", "0", "Kościuszko,Kościuszki,Kościuszce,Kościuszkę,Kościuszką,Kościuszce,Kościuszko", ""},
    };
    for (const TParadigmCase& c : surnames) {
        SCOPED_TRACE(c.Lemma);
        ASSERT_TRUE(Decline(c.Lemma, c.Code));
        EXPECT_EQ(Singular(), c.Singular);
        EXPECT_FALSE(noun.PresentSlots[0].Has(8));
    }
    // Only a capitalised personal noun is such a surname.
    Decline("Szewczenko", "1");
    EXPECT_NE(Utf(noun.Form(2, 0, 1)), "Szewczenki");
    Decline("szewczenko", "0");
    EXPECT_NE(Utf(noun.Form(2, 0, 1)), "szewczenki");
}

// Each row looks at one derived word. Where a person or place has an adjective of its own, slot 15
// gives that one: Kraków has Krakowski both there and in slot 19. An empty text in the table means
// that the word has no such derivative.
TEST_F(PolishNounTest, DerivedWords) {
    struct {
        const char* Lemma;
        const char* Code;
        int Slot;
        const char* Forms;
    } cases[] = {
        // The -owy adjective: from the genitive, by the lemma's ending, or
        // the adjective of a person or place.
        {"stół", "11", 15, "stołowy"},           {"lampa", "2", 15, "lampowy"},           {"historia", "2", 15, "historyczny/historyjny"},
        {"telewizja", "2", 15, "telewizyjny"},   {"nauczyciel", "0", 15, "nauczycielski"},
        {"pan", "0", 15, "pański"},              {"Kraków", "1", 15, "Krakowski"},
        {"państwo", "3", 15, "pański"},       {"miesiąc", "1", 15, "miesięczny"},
        {"muzyka", "2", 15, "muzyczny"},         {"energia", "2", 15, "energiczny/energijny"},
        // The -ski adjective keeps the capital; Białystok comes from its table.
        {"Białystok", "1", 19, "Białostocki"},   {"Kraków", "1", 19, "Krakowski"},
        {"Gdynia", "2", 19, "Gdyński"},          {"Warszawa", "2", 19, "Warszawski"},
        // The inhabitant noun.
        {"Kraków", "1", 20, "Krakowianin"},      {"Gdańsk", "1", 20, "Gdańszczanin"},
        {"Warszawa", "2", 20, "Warszawianin"},   {"Lublin", "1", 20, "Lublinianin"},
        // Masculine diminutives from the oblique stem, and with a fleeting
        // e a second pass from the lemma.
        {"pies", "10", 16, "psek/psik/piesek/piesik"}, {"stół", "11", 16, "stołek/stolik"},
        {"kot", "10", 16, "kotek/kocik"},        {"piec", "1", 16, "piecyk"},
        // Diminutives of feminine and neuter nouns, from the genitive plural.
        {"ręka", "2", 16, "rączka"},             {"matka", "2", 16, "mateczka"},
        {"historia", "2", 16, "historyjka"},
        {"okno", "3", 16, "okienko"},            {"kawiarnia", "2", 16, "kawiarenka"},
        {"jabłko", "3", 16, "jabłeczko"},           {"kość", "2", 16, ""},
        // Feminine counterparts of personal and animate masculine nouns.
        {"nauczyciel", "0", 17, "nauczycielka"}, {"pan", "0", 17, "pani/panka"},
        {"Polak", "0", 17, "Polaczka"},          {"mistrz", "0", 17, "mistrzyni"},
        {"Amerykanin", "0", 17, "Amerykanka"},   {"stół", "1", 17, ""},
        {"lekarz", "0", 15, "lekarski"},         {"lekarz", "0", 17, "lekarka"},
        {"student", "0", 17, "studentka"},       {"kot", "10", 17, "kotka"},
        {"dom", "11", 16, "domek/domik"},        {"brat", "0", 16, "bratek/bracik"},
        {"piwo", "3", 16, "piwko"},
        // No diminutive or feminine counterpart for a plural-only noun.
        {"nożyczki", "412", 16, ""},             {"Niemcy", "40", 17, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Lemma) + " *" + c.Code + " slot " + std::to_string(c.Slot));
        Decline(c.Lemma, c.Code);
        EXPECT_EQ(Slots(noun, c.Slot, c.Slot), c.Forms);
        // A derived slot is present exactly when it has a form, so the expected text answers both
        // questions at once.
        EXPECT_EQ(noun.PresentSlots[0].Has(static_cast<unsigned char>(c.Slot)), *c.Forms != '\0');
        // Even a derivative that was formed is not marked as required, unlike what a case form may
        // be.
        EXPECT_FALSE(noun.RequiredSlots[0].Has(static_cast<unsigned char>(c.Slot)));
    }
}

// The five derived words side by side, for one word of each ending that
// picks its own rule: -owy (slot 15), diminutive (16), feminine (17), -ski
// (19) and inhabitant noun (20).
TEST_F(PolishNounTest, DerivedWordsByEnding) {
    struct {
        const char* Lemma;
        const char* Code;
        const char* Derived; // slots 15, 16, 17, 19, 20
    } cases[] = {
        {"Polak", "0", "Polacki/Polaczny,Polaczek,Polaczka,Polacki,Polaczanin"},
        {"Piotr", "0", "Piotrski,Piotrek/Piotrzyk,Piotrka,Piotrski,Piotrianin"},
        {"student", "0", "studencki,studentek/studencik,studentka,studencki,studencianin"},
        {"kaleka", "0", "kalecki/kaleczny,,kaleka,kalecki,kalczanin/kalekczanin"},
        {"sierota", "0", "sierocki,,sierotka,sierocki,sierocianin"},
        {"gołąb", "10", "gołębiowy,,gołąbka,gołąbski,gołąbianin"},
        {"koń", "10", "koniowy,,końka,koński,konianin"},
        {"Gdańsk", "1", "Gdańscki/Gdańsczny,Gdańsczek,,Gdańscki,Gdańszczanin"},
        {"Wrocław", "1", "Wrocławiowy,,,Wrocławski,Wrocławianin"},
        {"cel", "11", "celowy,celek/celik,,celski,celanin"},
        {"pokój", "11", "pokojowy,pokojek,,pokójski,pokójianin"},
        {"Warszawa", "2", "Warszawowy,Warszawka,,Warszawski,Warszawianin"},
        {"Hania", "2", "Hański,Hańka/Hanijka/Hanyjka,,Hański,Hanianin"},
        {"babcia", "2", "babcyjny/babcyczny,babćka/babcijka/babcyjka,,babcki,babczanin"},
        {"świnia", "2", "świniczny/świnijny,świńka/świnijka/świnyjka,,świński,świnianin"},
        {"woda", "2", "wodowy,wódka,,wodzki,wodzianin"},
        {"księga", "2", "księgowy,książka,,księski,księżanin"},
        {"szkoła", "2", "szkołowy,szkółka,,szkolski,szkołianin"},
        {"noga", "2", "nogowy,nóżka,,noski,nożanin"},
        {"poczekalnia", "2", "poczekalniany,poczekalenka,,poczekalński,poczekalnianin"},
        {"morela", "2", "morelowy,morelika,,morelski,morelanin"},
        {"pizza", "2", "pizzowy,pizzka,,pizski,pizzianin"},
        {"Zakopane", "3", "Zakopański,Zakopanko,,Zakopański,Zakopanianin"},
        {"serce", "3", "sercowy,sercko,,sercki,serczanin"},
        {"mieszkanie", "3", "mieszkaniowy,mieszkańko/mieszkanko,,mieszkański,mieszkanianin"},
        {"nasienie", "3", "nasieniowy,nasionko,,nasieński,nasienianin"},
        {"zdrowie", "3", "zdrowiowy,,,zdrowski,zdrowianin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Lemma) + " *" + c.Code);
        ASSERT_TRUE(Decline(c.Lemma, c.Code));
        EXPECT_EQ(Slots(noun, 15, 17) + "," + Slots(noun, 19, 20), c.Derived);
    }
}

// Shows how class, ending and tables share the work. Nouns such as kolega and poeta take feminine
// endings in the singular and masculine ones in the plural. Both rows with the code "03" have a
// nominative plural in -owie, ojcowie and poetowie, while the two with "02" have koledzy and
// mieszkańcy. Człowiek takes its whole plural from another stem.
TEST_F(PolishNounTest, MasculineNounsDeclineThroughEveryCase) {
    const TParadigmCase cases[] = {
        {"ojciec", "03", "ojciec,ojca,ojcu/ojcowi,ojca,ojcem,ojcu,ojcze",
         "ojcowie,ojców,ojcom,ojców,ojcami,ojcach,ojcowie"},
        {"kolega", "02", "kolega,kolegi,koledze,kolegę,kolegą,koledze,kolego",
         "koledzy,kolegów,kolegom,kolegów,kolegami,kolegach,koledzy"},
        {"poeta", "03", "poeta,poety,poecie,poetę,poetą,poecie,poeto",
         "poetowie,poetów,poetom,poetów,poetami,poetach,poetowie"},
        {"mężczyzna", "0", "mężczyzna,mężczyzny,mężczyźnie,mężczyznę,mężczyzną,mężczyźnie,mężczyzno",
         "mężczyźni,mężczyzn,mężczyznom,mężczyzn,mężczyznami,mężczyznach,mężczyźni"},
        {"pies", "10", "pies,psa,psu,psa,psem,psie,psie", "psy,psów,psom,psy,psami,psach,psy"},
        {"stół", "11", "stół,stołu,stołowi,stół,stołem,stole,stole", "stoły,stołów,stołom,stoły,stołami,stołach,stoły"},
        {"koń", "10", "koń,konia,koniowi,konia,koniem,koniu,koniu",
         "konie,koni/koniów,koniom,konie,końmi,koniach,konie"},
        {"gołąb", "10", "gołąb,gołębia,gołębiowi,gołębia,gołębiem,gołębiu,gołębiu",
         "gołębie,gołębi/gołębiów,gołębiom,gołębie,gołębiami,gołębiach,gołębie"},
        {"las", "11", "las,lasu,lasowi,las,lasem,lesie,lesie", "lasy,lasów,lasom,lasy,lasami,lasach,lasy"},
        {"człowiek", "0", "człowiek,człowieka,człowiekowi,człowieka,człowiekiem,człowieku,człowieku/człowiecze",
         "ludzie,ludzi,ludziom,ludzi,ludźmi,ludziach,ludzie"},
        {"Amerykanin", "0", "Amerykanin,Amerykanina,Amerykaninowi,Amerykanina,Amerykaninem,Amerykaninie,Amerykaninie",
         "Amerykanie,Amerykanów/Amerykan,Amerykanom,Amerykanów/Amerykan,Amerykanami,Amerykanach,Amerykanie"},
        {"mieszkaniec", "02", "mieszkaniec,mieszkańca,mieszkańcowi,mieszkańca,mieszkańcem,mieszkańcu,mieszkańcu/mieszkańcze",
         "mieszkańcy,mieszkańców,mieszkańcom,mieszkańców,mieszkańcami,mieszkańcach,mieszkańcy"},
        {"hrabia", "0", "hrabia,hrabiego/hrabi,hrabiemu/hrabi,hrabiego/hrabię,hrabią/hrabim,hrabi/hrabim,hrabio",
         "hrabiowie,hrabiów,hrabiom,hrabiów,hrabiami,hrabiach,hrabiowie"},
        {"Kowalski", "05", "Kowalski,Kowalskiego,Kowalskiemu,Kowalskiego,Kowalskim,Kowalskim,Kowalski",
         "Kowalscy,Kowalskich,Kowalskim,Kowalskich,Kowalskimi,Kowalskich,Kowalscy"},
        {"uczony", "05", "uczony,uczonego,uczonemu,uczonego,uczonym,uczonym,uczony",
         "uczeni,uczonych,uczonym,uczonych,uczonymi,uczonych,uczeni"},
        {"deszcz", "11", "deszcz,deszczu/dżdżu,deszczowi/dżdżowi,deszcz,deszczem/dżdżem,deszczu/dżdżu,deszczu/dżdżu",
         "deszcze/dżdże,deszczów/dżdżów/deszczy/dżdży,deszczom/dżdżom,deszcze/dżdże,deszczami/dżdżami,"
         "deszczach/dżdżach,deszcze/dżdże"},
        {"Max", "0", "Max,Maxa/Maksa,Maxowi/Maksowi,Maxa/Maksa,Maxem/Maksem,Maxie/Maksie,Maxie/Maksie",
         "Maxy/Maksy,Maxów/Maksów,Maxom/Maksom,Maxów/Maksów,Maxami/Maksami,Maxach/Maksach,Maxy/Maksy"},
    };
    ExpectParadigms(cases);
    ASSERT_TRUE(Decline("mieszkaniec", "02"));
    // The second vocative mieszkańcze is kept with the weight 20, so it is listed but marked as
    // rare. The word is declined anew above because the helper ended on another one.
    EXPECT_EQ(noun.FormWeight(7, 0, 2), 20);
}

// Masculine cases that tables and word lists take from the ending rules,
// one slot at a time (spellings joined by "/").
TEST_F(PolishNounTest, MasculineCasesFromTablesAndLists) {
    // Each row gives the slot that a table or list decides. Where both genitive endings are
    // allowed the order tells the preferred one, and it differs by word: kotleta/kotletu has -a
    // first, baru/bara has -u first. The locatives show vowel changes that the ending alone would
    // not give, as in anioł and aniele or sąsiad and sąsiedzie.
    struct {
        const char* Lemma;
        const char* Code;
        int Slot;
        const char* Forms;
    } cases[] = {
        {"kozioł", "10", 2, "kozła"},         {"kozioł", "10", 3, "kozłu/kozłowi"},
        {"marzec", "1", 2, "marca"},          {"przechodzień", "0", 2, "przechodnia"},
        {"hyundai", "1", 2, "hyundaia"},      {"kotlet", "1", 2, "kotleta/kotletu"},
        {"bar", "1", 2, "baru/bara"},         {"wół", "10", 2, "wołu"},
        {"bawół", "10", 2, "bawoła/bawołu"},  {"sen", "11", 3, "snu/snowi"},
        {"sen", "11", 6, "śnie"},             {"anioł", "0", 6, "aniele"},
        {"świat", "1", 6, "świecie"},         {"sąsiad", "0", 6, "sąsiedzie"},
        {"powiat", "1", 6, "powiecie/powiacie"}, {"oddział", "11", 6, "oddziale/oddziele"},
        {"Cygan", "0", 8, "Cyganie"},         {"awans", "11", 8, "awanse/awansy"},
        {"konwój", "1", 9, "konwojów/konwoi"}, {"miś", "10", 9, "misiów/misi"},
        {"Maciej", "0", 9, "Maciejów/Maciei"}, {"garaż", "11", 9, "garaży/garażów"},
        {"kosz", "11", 9, "koszów/koszy"},    {"tysiąc", "1", 9, "tysięcy"},
        {"koala", "10", 9, "koali"},          {"rok", "11", 12, "latami/laty"},
        {"brat", "0", 8, "bracia"},           {"brat", "0", 12, "braćmi"},
        {"ksiądz", "0", 7, "księże"},         {"Bóg", "0", 7, "Boże"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Lemma) + " *" + c.Code + " slot " + std::to_string(c.Slot));
        ASSERT_TRUE(Decline(c.Lemma, c.Code));
        EXPECT_EQ(Slots(noun, c.Slot, c.Slot), c.Forms);
    }
}

TEST_F(PolishNounTest, MasculineAccusativeFollowsAnimacy) {
    // Inanimate: accusative = nominative in both numbers; animate: singular
    // accusative = genitive, plural = nominative; personal: both = genitive.
    const struct {
        const char* Lemma;
        const char* Code;
        const char* Accusatives;
    } cases[] = {
        {"zeszyt", "11", "zeszyt,zeszyty"},
        {"kot", "10", "kota,koty"},
        {"student", "02", "studenta,studentów"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lemma);
        ASSERT_TRUE(Decline(c.Lemma, c.Code));
        // Slots 4 and 11 are the two accusatives, so the row for kot reads "kota,koty": the
        // singular as in the genitive, the plural as in the nominative.
        EXPECT_EQ(Slots(noun, 4, 4) + "," + Slots(noun, 11, 11), c.Accusatives);
    }
}

// The three names lose their plural for different reasons, one as a foreign name, one as a surname
// in -ko and one as a single name, but all must end the same way, with empty slots that are also
// marked as absent.
TEST_F(PolishNounTest, MasculineNounsWithoutAPlural) {
    for (const char* lemma : {"Harry", "Kościuszko", "Jezus"}) {
        SCOPED_TRACE(lemma);
        ASSERT_TRUE(Decline(lemma, "0"));
        EXPECT_EQ(Plural(), ",,,,,,");
        EXPECT_FALSE(noun.PresentSlots[0].Has(8));
    }
    // The option for foreign names is not set in this test, and the forms are still those with the
    // apostrophe, the same as with the option on.
    ASSERT_TRUE(Decline("Harry", "0"));
    EXPECT_EQ(Singular(), "Harry,Harry'ego,Harry'emu,Harry'ego,Harrym,Harrym,Harry");
    // A surname in -o declines like a feminine noun and keeps its k soft.
    ASSERT_TRUE(Decline("Kościuszko", "0"));
    EXPECT_EQ(Singular(), "Kościuszko,Kościuszki,Kościuszce,Kościuszkę,Kościuszką,Kościuszce,Kościuszko");
}

TEST_F(PolishNounTest, UndeclinedMasculineNouns) {
    // The first pair is written with its type so that the plain braces after it can be read as
    // pairs too; without it the list would have no type to deduce.
    for (const auto& [lemma, code] : {std::pair{"Bonifacy", "09"}, {"guru", "0"}, {"Goethe", "0"}}) {
        SCOPED_TRACE(lemma);
        ASSERT_TRUE(Decline(lemma, code));
        const std::string l = lemma;
        EXPECT_EQ(Singular(), l + "," + l + "," + l + "," + l + "," + l + "," + l + "," + l);
    }
    // A noun in -e declines with subtype 5 like an adjective, or with an
    // apostrophe when it is listed.
    ASSERT_TRUE(Decline("Goethe", "05"));
    // With "0" the same name stayed undeclined in the loop above, so the 5 in the code alone
    // brings the adjectival endings. They are joined without an apostrophe.
    EXPECT_EQ(Slots(noun, 2, 3), "Goethego,Goethemu");
    ASSERT_TRUE(Decline("Shakespeare", "0"));
    // The listed name takes an apostrophe in four of its cases, but not in the locative and
    // vocative, where the end of the stem itself changes to -rze.
    EXPECT_EQ(Singular(), "Shakespeare,Shakespeare'a,Shakespeare'owi,Shakespeare'a,Shakespeare'em,Shakespearze,"
                          "Shakespearze");
}

// A multiword entry: the adjectives agree with the noun in case, number and
// the noun's class; a hyphenated second noun declines beside the first.
TEST_F(PolishNounTest, AdjectivesAndSecondNounAgreeWithTheNoun) {
    // The sign in front of the code tells where the adjective stands: "<" before the noun, ">"
    // after it. A hyphen between two codes declines both nouns, each by its own class. Where a
    // case has two spellings the whole phrase is repeated for each, as in "młodych lekarzy/młodych
    // lekarzów", so a spelling can be used as it stands.
    const TParadigmCase cases[] = {
        {"biała róża", "<2", "biała róża,białej róży,białej róży,białą różę,białą różą,białej róży,biała różo",
         "białe róże,białych róż,białym różom,białe róże,białymi różami,białych różach,białe róże"},
        {"kwas solny", ">11", "kwas solny,kwasu solnego,kwasowi solnemu,kwas solny,kwasem solnym,kwasie solnym,"
                              "kwasie solny",
         "kwasy solne,kwasów solnych,kwasom solnym,kwasy solne,kwasami solnymi,kwasach solnych,kwasy solne"},
        // Personal: the plural adjective takes the personal forms, and the
        // accusative is the genitive.
        {"młody lekarz", "<0", "młody lekarz,młodego lekarza,młodemu lekarzowi,młodego lekarza,młodym lekarzem,"
                               "młodym lekarzu,młody lekarzu",
         "młodzi lekarze,młodych lekarzy/młodych lekarzów,młodym lekarzom,młodych lekarzy/młodych lekarzów,"
         "młodymi lekarzami,młodych lekarzach,młodzi lekarze"},
        {"kobieta-kierowca", "2-02",
         "kobieta-kierowca,kobiety-kierowcy,kobiecie-kierowcy,kobietę-kierowcę,kobietą-kierowcą,"
         "kobiecie-kierowcy,kobieto-kierowco",
         // Each part takes its own class's accusative.
         "kobiety-kierowcy,kobiet-kierowców,kobietom-kierowcom,kobiety-kierowców,kobietami-kierowcami,"
         "kobietach-kierowcach,kobiety-kierowcy"},
    };
    ExpectParadigms(cases);
    // Plural-only nouns: the adjective takes the plural of their class.
    ASSERT_TRUE(Decline("biały drzwi", "<44"));
    EXPECT_EQ(Plural(), "białe drzwi,białych drzwi,białym drzwiom,białe drzwi,białymi drzwiami,białych drzwiach,"
                        "białe drzwi");
    // The class "40" is personal, so the same kind of adjective takes the personal plural starzy,
    // and its accusative follows the genitive, starych rodziców.
    ASSERT_TRUE(Decline("stary rodzice", "<40"));
    EXPECT_EQ(Plural(), "starzy rodzice,starych rodziców,starym rodzicom,starych rodziców,starymi rodzicami,"
                        "starych rodzicach,starzy rodzice");
    // Only the first word declines after "%"; the rest is kept as written.
    ASSERT_TRUE(Decline("dom mody", "%11"));
    // Without the "%" a second word would need a sign of its own; here mody is carried along
    // untouched behind domu.
    EXPECT_EQ(Slots(noun, 2, 2), "domu mody");
}

// Words that the fixed tables and word lists of the declensions take away
// from the ending rules, each with its whole paradigm.
TEST_F(PolishNounTest, TablesAndListsOverrideTheEndingRules) {
    // Whole paradigms are compared because one table entry often touches several slots. Rok takes
    // all its plural from lat-, tydzień changes its stem to tygodn-, and in koszt the second form
    // koszta appears in the nominative, accusative and vocative plural alike, so a change to one
    // of the three without the others fails.
    const TParadigmCase cases[] = {
        // Masculine: irregular genitives, datives, vocatives and plurals.
        {"pan", "03", "pan,pana,panu,pana,panem,panu,panie", "panowie,panów,panom,panów,panami,panach,panowie"},
        {"dzień", "1", "dzień,dnia,dniowi,dzień,dniem,dniu,dniu",
         "dni/dnie,dni/dniów,dniom,dni/dnie,dniami,dniach,dni/dnie"},
        {"tydzień", "1", "tydzień,tygodnia,tygodniowi,tydzień,tygodniem,tygodniu,tygodniu",
         "tygodnie,tygodni/tygodniów,tygodniom,tygodnie,tygodniami,tygodniach,tygodnie"},
        {"Polak", "0", "Polak,Polaka,Polakowi,Polaka,Polakiem,Polaku,Polaku",
         "Polacy,Polaków,Polakom,Polaków,Polakami,Polakach,Polacy"},
        {"rok", "11", "rok,roku,rokowi,rok,rokiem,roku,roku", "lata,lat,latom,lata,latami/laty,latach,lata"},
        {"koszt", "11", "koszt,kosztu,kosztowi,koszt,kosztem,koszcie,koszcie",
         "koszty/koszta,kosztów,kosztom,koszty/koszta,kosztami,kosztach,koszty/koszta"},
        {"biolog", "0", "biolog,biologa,biologowi,biologa,biologiem,biologu,biologu",
         "biolodzy/biologowie,biologów,biologom,biologów,biologami,biologach,biolodzy/biologowie"},
        {"Rosjanin", "0", "Rosjanin,Rosjanina,Rosjaninowi,Rosjanina,Rosjaninem,Rosjaninie,Rosjaninie",
         "Rosjanie,Rosjan,Rosjanom,Rosjan,Rosjanami,Rosjanach,Rosjanie"},
        {"książę", "0", "książę,księcia,księciu,księcia,księciem,księciu,książę",
         "książęta,książąt,książętom,książąt,książętami,książętach,książęta"},
        {"tata", "0", "tata,taty,tacie,tatę,tatą,tacie,tato", "tatowie,tatów,tatom,tatów,tatami,tatach,tatowie"},
        {"dom", "11", "dom,domu,domowi,dom,domem,domu,domu", "domy,domów,domom,domy,domami,domach,domy"},
        {"kwiat", "11", "kwiat,kwiatu,kwiatowi,kwiat,kwiatem,kwiecie,kwiecie",
         "kwiaty,kwiatów,kwiatom,kwiaty,kwiatami,kwiatach,kwiaty"},
        {"nóż", "1", "nóż,noża,nożowi,nóż,nożem,nożu,nożu", "noże,noży/nożów,nożom,noże,nożami,nożach,noże"},
        {"klucz", "1", "klucz,klucza,kluczowi,klucz,kluczem,kluczu,kluczu",
         "klucze,kluczy/kluczów,kluczom,klucze,kluczami,kluczach,klucze"},
        {"hotel", "11", "hotel,hotelu,hotelowi,hotel,hotelem,hotelu,hotelu",
         "hotele,hoteli/hotelów,hotelom,hotele,hotelami,hotelach,hotele"},
        // Feminine.
        {"myśl", "2", "myśl,myśli,myśli,myśl,myślą,myśli,myśli", "myśli,myśli,myślom,myśli,myślami,myślach,myśli"},
        {"wieś", "2", "wieś,wsi,wsi,wieś,wsią,wsi,wsi", "wsie,wsi,wsiom,wsie,wsiami,wsiach,wsie"},
        {"gwiazda", "2", "gwiazda,gwiazdy,gwieździe,gwiazdę,gwiazdą,gwieździe,gwiazdo",
         "gwiazdy,gwiazd,gwiazdom,gwiazdy,gwiazdami,gwiazdach,gwiazdy"},
        {"ulica", "2", "ulica,ulicy,ulicy,ulicę,ulicą,ulicy,ulico", "ulice,ulic,ulicom,ulice,ulicami,ulicach,ulice"},
        {"kuchnia", "2", "kuchnia,kuchni,kuchni,kuchnię,kuchnią,kuchni,kuchnio",
         "kuchnie,kuchni/kuchen,kuchniom,kuchnie,kuchniami,kuchniach,kuchnie"},
        {"gałąź", "2", "gałąź,gałęzi,gałęzi,gałąź,gałęzią,gałęzi,gałęzi",
         "gałęzie,gałęzi,gałęziom,gałęzie,gałęziami/gałęźmi,gałęziach,gałęzie"},
        // Neuter.
        {"dziecko", "3", "dziecko,dziecka,dziecku,dziecko,dzieckiem,dziecku,dziecko",
         "dzieci,dzieci,dzieciom,dzieci,dziećmi,dzieciach,dzieci"},
        {"ucho", "3", "ucho,ucha,uchu,ucho,uchem,uchu,ucho", "uszy/ucha,uszu/uch,uszom,uszy/ucha,uszami/uszyma,uszach,uszy/ucha"},
        {"pole", "3", "pole,pola,polu,pole,polem,polu,pole", "pola,pól,polom,pola,polami,polach,pola"},
        {"życie", "3", "życie,życia,życiu,życie,życiem,życiu,życie", "życia,żyć,życiom,życia,życiami,życiach,życia"},
        {"radio", "3", "radio,radia,radiu,radio,radiem,radiu,radio", "radia,radiów,radiom,radia,radiami,radiach,radia"},
        {"południe", "3", "południe,południa,południowi/południu,południe,południem,południu,południe",
         "południa,południ,południom,południa,południami,południach,południa"},
    };
    ExpectParadigms(cases);
    // Slots 9 and 18 are read from the same declension: the current genitive plural lekcji and the
    // archaic lekcyj must not be mixed in one slot.
    ASSERT_TRUE(Decline("lekcja", "2"));
    EXPECT_EQ(Slots(noun, 9, 9), "lekcji");
    EXPECT_EQ(Slots(noun, 18, 18), "lekcyj");
    ASSERT_TRUE(Decline("żołądź", "2"));
    EXPECT_EQ(Slots(noun, 2, 2), "żołędzi/żołędzia");
    // The second accusative equals the second genitive, żołędzia. The first spellings keep to the
    // feminine pattern, with the accusative like the nominative.
    EXPECT_EQ(Slots(noun, 4, 4), "żołądź/żołędzia");
    // All three words have the code "0", so the different vocatives come from the words and not
    // from the class: Kozak takes -cze, syn takes -u and chłopiec loses its "e" as well.
    for (const auto& [lemma, vocative] : {std::pair{"Kozak", "Kozacze"}, {"syn", "synu"}, {"chłopiec", "chłopcze"}}) {
        ASSERT_TRUE(Decline(lemma, "0"));
        EXPECT_EQ(Slots(noun, 7, 7), vocative) << lemma;
    }
    // These words are declined as things, with the foreign-name option off, and still get the
    // foreign endings: Tony'ego after a consonant and "y", cowboya after a vowel and "y", remake'a
    // after a silent "e".
    for (const auto& [lemma, genitive] : {std::pair{"Tony", "Tony'ego"}, {"cowboy", "cowboya"}, {"remake", "remake'a"}}) {
        ASSERT_TRUE(Decline(lemma, "1"));
        EXPECT_EQ(Slots(noun, 2, 2), genitive) << lemma;
    }
}

// The plural-only stems by their pattern digits, and nouns declined like
// plural adjectives.
TEST_F(PolishNounTest, PluralOnlyStemsFollowThePattern) {
    // The digits after the 4 choose how the genitive is made, with an inserted vowel in sanek and
    // skrzypiec and a changed one in wrót. Under "45" the stem of the adjective has to be won back
    // from the softened personal plural: weseli gives wesoł- for wesołych, wysocy gives wysok- for
    // wysokich and święci gives święt- for świętych.
    struct {
        const char* Lemma;
        const char* Code;
        const char* Plural;
    } cases[] = {
        {"sanki", "412", "sanki,sanek,sankom,sanki,sankami,sankach,sanki"},
        {"skrzypce", "413", "skrzypce,skrzypiec,skrzypcom,skrzypce,skrzypcami,skrzypcach,skrzypce"},
        {"wrota", "418", "wrota,wrót,wrotom,wrota,wrotami,wrotach,wrota"},
        {"Włochy", "4", "Włochy,Włochów,Włochom,Włochy,Włochami,Włoszech,Włochy"},
        {"rodzice", "40", "rodzice,rodziców,rodzicom,rodziców,rodzicami,rodzicach,rodzice"},
        {"mali", "45", "mali,małych,małym,małych,małymi,małych,mali"},
        {"weseli", "45", "weseli,wesołych,wesołym,wesołych,wesołymi,wesołych,weseli"},
        {"wysocy", "45", "wysocy,wysokich,wysokim,wysokich,wysokimi,wysokich,wysocy"},
        {"święci", "45", "święci,świętych,świętym,świętych,świętymi,świętych,święci"},
        {"Beatlesi", "49", "Beatlesi,Beatlesi,Beatlesi,Beatlesi,Beatlesi,Beatlesi,Beatlesi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Lemma) + " *" + c.Code);
        ASSERT_TRUE(Decline(c.Lemma, c.Code));
        EXPECT_EQ(Plural(), c.Plural);
    }
}

// The prefix must not hide the noun from the word tables: the irregular genitive plural przyjaciół
// is still found, and the prefix is set before it afterwards.
TEST_F(PolishNounTest, NiePrefixOnAMasculineNoun) {
    ASSERT_TRUE(Decline("nie przyjaciel", "0"));
    EXPECT_EQ(Slots(noun, 2, 2), "nie przyjaciela");
    EXPECT_EQ(Slots(noun, 9, 9), "nie przyjaciół");
    TPolishForm form;
    form.Case = 5;
    form.Number = 2;
    // The free function takes its word and code from the text, so the noun declined above has no
    // influence. Case 5 in the plural is the instrumental, the form that slot 5 + 7 = 12 holds in
    // the listing.
    EXPECT_EQ(Utf(GeneratePolishForm(Pl("pies *10"), form)), "psami");
}

} // namespace
