// Forms views: the readings of an inflected form, and the affix rules that
// derive base forms the forms dictionary lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainViews.h"
#include "dictionaries/untSymulowaneDane.h"
#include "dictionaries/untTransSlownikOdwolan.h"

namespace {

// A forms dictionary for one test: the file with its lines and the view that reads them. The view
// is bound to the file by pointer, so the file is declared first and outlives it. The identity is
// set before binding, and Coded before any line is encoded. The lines are added as given, so a
// test has to list them in sorted order.
struct TFormsDictionary {
    TSlownikHaslaLocal File;
    TTransSlownikOdwolan View;

    TFormsDictionary(TLanguageId lang, TLanguageId lang2) : View(lang, lang2) {
        View.Coded = AppConst().ScrambledDictionaries;
        File.SetIdentity(AppProductNumber(), DictForms, lang, lang2);
        View.Bind(&File);
    }
    // Plain lines in their sorted order.
    TFormsDictionary(TLanguageId lang, const std::vector<std::string>& lines, TLanguageId lang2 = LangPolish)
        : TFormsDictionary(lang, lang2) {
        for (const std::string& line : lines)
            File.Add(View.EncodeLine(line));
    }
    // The data folder is a setting shared by the whole program, so it is set only for this load.
    // The result is stored first and the folder is reset on success and failure alike. A file with
    // unreadable lines counts as not loaded.
    bool LoadSample() {
        SetDictionaryDataFolder(SampleDictionaryFolder);
        const bool loaded = File.LoadFromFile(DictionaryFileNameOf(File, ""), false) && File.BadLines().empty();
        SetDictionaryDataFolder("");
        return loaded;
    }
};

// The fields of a reading that the tests compare, with the defaulted comparison for whole lists.
// The second code is not among them and is checked separately where it matters.
struct TRef {
    std::string Form;
    int Code;
    std::string Base;
    int Weight;
    bool operator==(const TRef&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TRef& r) {
    return out << r.Form << "/" << r.Code << "/" << r.Base << "/" << r.Weight;
}

// Copies the readings into plain values. The view refills its list with every search, so the copy
// is what a test can compare as one ordered list.
std::vector<TRef> Refs(const TOdwolania& list) {
    std::vector<TRef> refs;
    for (int i = 0; i < list.Count(); ++i) {
        const TOdwolanie& r = *list.Get(i);
        refs.push_back({r.Form, r.Code, r.BaseForm, r.Weight});
    }
    return refs;
}

// Puts the switches the tests vary most first and gives the others defaults. The order differs
// from that of InitFindOptions, so a bare true or false in a call has to be read against this
// signature: the fourth switch is the sentence start, the fifth ignores case and the sixth turns
// on prefix rules.
TZnajdzOpcje Options(const std::string& word, bool suffixRules, std::uint16_t langOptions = 0,
                     bool sentenceStart = false, bool ignoreCase = false, bool prefixRules = false) {
    TZnajdzOpcje o;
    InitFindOptions(word, sentenceStart, false, ignoreCase, langOptions, suffixRules, prefixRules, o);
    return o;
}

} // namespace

TEST(FormsView, ReadingsComeHeaviestFirstWithTheExactSpellingFirst) {
    // Keys compare equal without the blank that follows one form.
    TFormsDictionary d(LangSpanish, {"vela\\\x01vela\x86", "vela \\\x02velar+", "vela\\\x01vela+", "velo\\\x01velo"});
    int index = -1;
    // The index is that of the first matching line, while the readings are ordered by weight. The
    // first line has weight 30 and so comes last. The other two have 100, and "vela" goes before
    // "vela " because its spelling is exact.
    ASSERT_TRUE(d.View.FindFormsWord("vela", index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Refs(d.View.References),
              (std::vector<TRef>{{"vela", 1, "vela", 100}, {"vela ", 2, "velar", 100}, {"vela", 1, "vela", 30}}));
    EXPECT_FALSE(d.View.FindFormsWord("velas", index));
    // A failed search also empties the list, so readings of the previous word cannot be taken for
    // those of this one.
    EXPECT_EQ(d.View.References.Count(), 0);
    EXPECT_FALSE(d.View.FindFormsWord("", index));
}

// After the separator come a code byte, the base form and an optional weight mark. "+" gives 100,
// "*" 80, "@" 20, "#" 0, and no mark gives 50, as with "basez", where the z belongs to the base.
// The same byte 213 reads as 13 in English and stays 213 in Polish. Hungarian has a second code
// byte, elsewhere Code2 is 255. The literals are split because letters such as b and a would
// otherwise continue the hex escape.
TEST(FormsView, LineFieldsByLanguage) {
    const struct {
        TLanguageId Lang;
        std::string Line;
        TRef Expected;
        int Code2;
    } cases[] = {
        {LangEnglish, "x\\\xD5" "base", {"x", 13, "base", 50}, 255},
        {LangPolish, "x\\\xD5" "base", {"x", 213, "base", 50}, 255},
        {LangSpanish, "x\\\x0F" "base", {"x", 11, "base", 50}, 255},
        {LangSpanish, "x\\\x01" "base@", {"x", 1, "base", 20}, 255},
        {LangSpanish, "x\\\x01" "base\x87", {"x", 1, "base", 10}, 255},
        {LangSpanish, "x\\\x01" "base#", {"x", 1, "base", 0}, 255},
        {LangSpanish, "x\\\x01" "basez", {"x", 1, "basez", 50}, 255},
        {LangSpanish, "x\\\x01" "base\xF7" "1+", {"x", 1, "base\xF7" "1", 100}, 255},
        {LangHungarian, "x\\\x05\x07" "alap*", {"x", 5, "alap", 80}, 7},
        {LangSpanish, "xbase*", {"", 0, "base", 80}, 255}, // no separator
    };
    for (const auto& c : cases) {
        TFormsDictionary d(c.Lang, {c.Line});
        const TOdwolanie& r = d.View.ReferenceAt(0);
        EXPECT_EQ((TRef{r.Form, r.Code, r.BaseForm, r.Weight}), c.Expected) << c.Line;
        EXPECT_EQ(r.Code2, c.Code2) << c.Line;
        // Index 5 does not exist. The same address shows that the view hands back the reading it
        // already holds.
        EXPECT_EQ(&d.View.ReferenceAt(5), &r);
    }
}

TEST(FormsView, LinkedMainViewsKeepOnlyTheBasesTheyHold) {
    TFormsDictionary forms(LangSpanish, LangPolish);
    ASSERT_TRUE(forms.LoadSample());
    TMainDictionary main(SpanishPolishView());
    ASSERT_TRUE(main.LoadSample());
    int index = -1;
    ASSERT_TRUE(forms.View.FindFormsWord("casa", index));
    EXPECT_EQ(Refs(forms.View.References), (std::vector<TRef>{{"casa", 86, "casar", 100},
                                                              {"casa", 2, "casa", 100},
                                                              {"casa", 2, "casa", 30}}));
    // From here on a base form must exist in the linked dictionary. The sample main dictionary has
    // no casar, so that reading goes, while both casa readings stay with their weights. Once the
    // list is empty again, nothing is filtered and any base form counts as present.
    forms.View.LinkedViews.push_back(main.View.get());
    ASSERT_TRUE(forms.View.FindFormsWord("casa", index));
    EXPECT_EQ(Refs(forms.View.References),
              (std::vector<TRef>{{"casa", 2, "casa", 100}, {"casa", 2, "casa", 30}}));
    EXPECT_FALSE(forms.View.LinkedViewHas("casar"));
    forms.View.LinkedViews.clear();
    EXPECT_TRUE(forms.View.LinkedViewHas("casar"));
}

TEST(FormsView, ReferenceListOperations) {
    TOdwolania list;
    // Each code is the weight plus one, so the codes are 1, 11, 21, 31, 51 and 101, and a weight
    // can't be mistaken for a code in the checks below.
    for (int weight : {0, 10, 20, 30, 50, 100}) {
        TOdwolanie& r = *list.Get(list.Add());
        r.Weight = weight;
        r.Code = static_cast<std::uint8_t>(weight + 1);
        r.Code2 = 7;
    }
    TOdwolania copy;
    copy.Assign(list);
    copy.DeleteByWeights(TCharSet{0, 10, 20});
    ASSERT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.Get(0)->Weight, 30);
    EXPECT_EQ(list.Count(), 6);
    EXPECT_EQ(list.FindByCodes(TCharSet{31, 51}, TCharSet()), 3);
    // With two codes in use both sets have to match. The empty second set then fits nothing,
    // whereas it was ignored before. With 7 in it, the first match is index 3 again, whose code is
    // 31.
    list.TwoCodes = true;
    EXPECT_EQ(list.FindByCodes(TCharSet{31, 51}, TCharSet()), -1);
    EXPECT_EQ(list.FindByCodes(TCharSet{31, 51}, TCharSet{7}), 3);
    EXPECT_TRUE(list.Exchange(0, 5));
    EXPECT_EQ(list.Get(0)->Weight, 100);
    EXPECT_FALSE(list.Exchange(1, 1));
    EXPECT_FALSE(list.Exchange(1, 6));
    EXPECT_FALSE(list.Delete(6));
    EXPECT_EQ(list.Get(-1), nullptr);
}

// Readings whose code is outside the set are dropped, and the codes of the rest can then be
// changed. The list "1=40,3=41" maps single codes, and a number can be added to the code instead.
// The sum is kept in one byte: 2 + 255 = 257 becomes 1. If no reading passes the set, the search
// counts as failed.
TEST(FormsView, FilteredReadingsAreRecoded) {
    TFormsDictionary d(LangSpanish, {"x\\\x01" "a", "x\\\x02" "b", "x\\\x03" "c"});
    TZnajdzOpcje o = Options("x", false);
    EXPECT_TRUE(d.View.FindFormsFiltered(o, TCharSet{1, 3}, false, 0, 0, "", 0, 0, TCharSet()));
    EXPECT_EQ(Refs(d.View.References), (std::vector<TRef>{{"x", 1, "a", 50}, {"x", 3, "c", 50}}));
    EXPECT_TRUE(d.View.FindFormsFiltered(o, TCharSet{1, 3}, true, 0, 0, "1=40,3=41", 0, 0, TCharSet()));
    EXPECT_EQ(Refs(d.View.References), (std::vector<TRef>{{"x", 40, "a", 50}, {"x", 41, "c", 50}}));
    o = Options("x", false);
    EXPECT_TRUE(d.View.FindFormsFiltered(o, TCharSet{2}, false, 0, 255, "", 0, 0, TCharSet()));
    EXPECT_EQ(d.View.References.Get(0)->Code, 1); // 2 + 255 wraps
    o = Options("x", false);
    EXPECT_FALSE(d.View.FindFormsFiltered(o, TCharSet{9}, false, 0, 0, "", 0, 0, TCharSet()));
}

// The ending "ísimo" replaced by "o" turns altísimo into alto, which the forms dictionary knows.
// The options carry the result back: the searched word stays, while the base and the text to put
// before a meaning are filled in. TrySuffixRules is false afterwards, so options that are to be
// used again need it set anew.
TEST(AffixRules, SpanishSuperlativeFindsItsBase) {
    TFormsDictionary d(LangSpanish, LangPolish);
    ASSERT_TRUE(d.LoadSample());
    TZnajdzOpcje o = Options(Es("altísimo"), true);
    ASSERT_TRUE(d.View.FindForms(o));
    EXPECT_EQ(o.Word, Es("altísimo"));
    EXPECT_EQ(o.SearchedWord, Es("altísimo"));
    EXPECT_EQ(o.RuleInputWord, Es("altísimo"));
    EXPECT_EQ(o.RuleBaseWord, "alto");
    EXPECT_EQ(o.RuleMeaningText1, "bardzo ");
    EXPECT_EQ(o.RuleKinds, 1);
    EXPECT_FALSE(o.TrySuffixRules);
    EXPECT_EQ(Refs(d.View.References), (std::vector<TRef>{{"alto", 51, "alto", 50}}));

    // Without the fall-back, or for words of mixed case and single letters,
    // nothing is derived and the word stays.
    for (const std::string& word : {Es("altísimo"), Es("AltÍsimo"), std::string("x")}) {
        // Only the plain word has the rules switched off. The mixed-case word and the single
        // letter have them on and must fail all the same.
        TZnajdzOpcje plain = Options(word, word != Es("altísimo"));
        EXPECT_FALSE(d.View.FindForms(plain)) << word;
        EXPECT_EQ(plain.Word, word);
        EXPECT_EQ(plain.RuleKinds, 0);
    }
    // An upper-case word looked up with case ignored comes back lower case.
    TZnajdzOpcje upper = Options(Es("ALTÍSIMO"), true, 0, false, true);
    ASSERT_TRUE(d.View.FindForms(upper));
    EXPECT_EQ(upper.Word, Es("altísimo"));
}

// Removing "mente" gives the base, and the code of the form found decides which row accepts it.
// The rows are tried in order: 55 fits row 7, 57 and 61 fall through to row 8, and for boae an "e"
// is put back first. The derived reading always gets code 250, whichever form was stored.
TEST(AffixRules, SpanishAdverbRowsInOrder) {
    const struct {
        std::vector<std::string> Forms;
        std::string Word;
        bool Found;
        std::string Base;
    } cases[] = {
        {{"boa\\\x37" "boa"}, "boamente", true, "boa"},         // row 7: code 55
        {{"boa\\\x39" "boa"}, "boamente", true, "boa"},         // row 8: 57 is not for row 7
        {{"boae\\\x39" "boae"}, "boamente", true, "boae"},      // row 9
        {{"boa\\\x40" "boa"}, "boamente", false, ""},           // code 64 fits none
        {{"fuerte\\\x3D" "fuerte"}, "fuertemente", true, "fuerte"}, // row 8: code 61
    };
    for (const auto& c : cases) {
        TFormsDictionary d(LangSpanish, c.Forms);
        TZnajdzOpcje o = Options(c.Word, true);
        EXPECT_EQ(d.View.FindForms(o), c.Found) << c.Word << " " << c.Forms[0];
        // After a failed search there is no reading at index 0, so the checks below would have
        // nothing to read.
        if (!c.Found) continue;
        EXPECT_EQ(o.RuleBaseWord, c.Base);
        EXPECT_EQ(d.View.References.Get(0)->Code, 250);
        EXPECT_EQ(o.RuleFlags, (TRuleFlags{1} << 2) | (TRuleFlags{1} << 28));
    }
}

// The option 0x400 opens the row that accepts any code, which is why tenże depends on it and
// chodźże does not. A capital letter is accepted only at the start of a sentence, so Tenże fails
// without that flag even with the option set.
TEST(AffixRules, PolishParticleRows) {
    TFormsDictionary d(LangPolish, LangSpanish);
    ASSERT_TRUE(d.LoadSample());
    const struct {
        std::string Word;
        std::uint16_t LangOptions;
        bool SentenceStart;
        bool Found;
        std::string Base;
        int Code;
    } cases[] = {
        {Pl("chodźże"), 0, false, true, Pl("chodź"), 47}, // the row for imperatives
        {Pl("tenże"), 0x400, false, true, "ten", 100},    // the row for any code
        {Pl("tenże"), 0, false, false, "", 0},
        {Pl("Tenże"), 0x400, false, false, "", 0},
        {Pl("Tenże"), 0x400, true, true, "ten", 100},
        {Pl("xże"), 0x400, false, false, "", 0}, // no vowel group
    };
    for (const auto& c : cases) {
        TZnajdzOpcje o = Options(c.Word, true, c.LangOptions, c.SentenceStart);
        EXPECT_EQ(d.View.FindForms(o), c.Found) << c.Word;
        if (!c.Found) continue;
        EXPECT_EQ(o.RuleBaseWord, c.Base) << c.Word;
        EXPECT_EQ(d.View.References.Get(0)->Code, c.Code) << c.Word;
    }
}

// Taking off "nie" leaves duży, and "no " is the text that expresses the prefix in Spanish.
// RuleKinds is 4 here, where a suffix rule gave 1. The second search has suffix rules on and still
// fails, so prefixes need their own switch.
TEST(AffixRules, PolishPrefixForSpanish) {
    TFormsDictionary d(LangPolish, LangSpanish);
    ASSERT_TRUE(d.LoadSample());
    TZnajdzOpcje o = Options(Pl("nieduży"), true, 0, false, false, true);
    ASSERT_TRUE(d.View.FindForms(o));
    EXPECT_EQ(o.RuleBaseWord, Pl("duży"));
    EXPECT_EQ(o.RuleWordText1, "no ");
    EXPECT_EQ(o.RuleKinds, 4);
    TZnajdzOpcje noPrefixes = Options(Pl("nieduży"), true);
    EXPECT_FALSE(d.View.FindForms(noPrefixes));
}

TEST(AffixRules, TablesAndTheGeneratedAdjectiveRows) {
    EXPECT_EQ(AffixRuleCount(LangSpanish, LangPolish, 0), 43);
    EXPECT_EQ(AffixRuleCount(LangSpanish, LangPolish, 2), 2);
    EXPECT_EQ(AffixRuleCount(LangPolish, LangSpanish, 0), 169);
    EXPECT_EQ(AffixRuleCount(LangPolish, LangSpanish, 2), 16);
    EXPECT_EQ(AffixRuleCount(LangPolish, LangEnglish, 2), 0);
    EXPECT_EQ(AffixRuleCount(LangSpanish + 128, LangPolish, 0), 43);
    // The result is a bit mask with one bit per kind of rule. Polish to Spanish has rows of kind 0
    // and kind 2, so 1 + 4 = 5. A value of 15 means that four kinds are in use, and 0 that the
    // pair has no rules.
    EXPECT_EQ(AffixRuleKinds(LangPolish, LangSpanish), 5);
    EXPECT_EQ(AffixRuleKinds(LangPolish, LangPolish), 1);
    EXPECT_EQ(AffixRuleKinds(LangGerman, LangPolish), 15);
    EXPECT_EQ(AffixRuleKinds(LangSwedish, LangPolish), 0);

    // Each call starts with a fresh row. A number without a row leaves its target as it was, so a
    // shared row would still show the values of the call before.
    const auto row = [](TLanguageId lang, TLanguageId lang2, int kind, int n) {
        TSymulowaneDane r;
        AffixRuleRow(lang, lang2, kind, n, r);
        return r;
    };
    // The rows written out in full match the generated ones.
    EXPECT_EQ(row(LangPolish, LangSpanish, 0, 113).Replacements, "cyjny=cja,rski=r,yczny=yka,ncki=nt");
    // Each pair names an ending and what replaces it: "yczna=yka" turns polityczna into polityka.
    // The rows of this group repeat the same pairs for other endings of the adjective, as "yczny",
    // "yczne" and "ycznymi" show.
    EXPECT_EQ(row(LangPolish, LangSpanish, 0, 114).Replacements, "cyjna=cja,rska=r,yczna=yka,ncka=nt");
    EXPECT_EQ(row(LangPolish, LangSpanish, 0, 122).Replacements, "cyjnymi=cja,rskimi=r,ycznymi=yka,nckimi=nt");
    EXPECT_EQ(row(LangPolish, LangSpanish, 0, 115).Replacements, "cyjne=cja,rskie=r,yczne=yka,nckie=nt");
    EXPECT_EQ(row(LangPolish, LangSpanish, 0, 133).Replacements, "owy=a");
    EXPECT_EQ(row(LangPolish, LangSpanish, 0, 153).Replacements, Pl("ściowy=ść,owy=u"));
    EXPECT_EQ(row(LangPolish, LangSpanish, 0, 162).NewCode, 140);
    EXPECT_TRUE(row(LangPolish, LangSpanish, 0, 162).BaseCodes.Has(211));
    // Rows around the generated groups keep their place.
    EXPECT_EQ(row(LangPolish, LangSpanish, 0, 30).Affix, Pl("że"));
    // The same 0x400 that the particle test passes as a language option. Rows before, between and
    // after the generated groups are checked by number, because a group one row too long or too
    // short would shift all that follow.
    EXPECT_EQ(row(LangPolish, LangSpanish, 0, 31).Conditions, 0x400);
    EXPECT_EQ(row(LangPolish, LangSpanish, 0, 112).Replacements, Pl("ościach=y"));
    EXPECT_EQ(row(LangPolish, LangSpanish, 0, 163).NewCode, 168);
    EXPECT_EQ(row(LangPolish, LangSpanish, 0, 166).Replacements, "iemi=imi,emi=ymi");
    // The plural of men of a passive participle: "-ony" becomes "-eni".
    EXPECT_EQ(row(LangPolish, LangSpanish, 0, 168).Affix, "eni");
    EXPECT_EQ(row(LangPolish, LangSpanish, 0, 168).NewCode, 65);
    EXPECT_EQ(row(LangSpanish, LangPolish, 0, 10).Replacements, Es("quísimo=co,güísimo=guo,ísimo=o"));
    EXPECT_EQ(row(LangSpanish, LangPolish, 0, 29).MeaningText1[LangPolish], "najbardziej ");
    // Rows are counted from 1, so 43 is the last row of this table and 44 the first number without
    // one.
    EXPECT_EQ(row(LangSpanish, LangPolish, 0, 43).NewCode, 3);
    // No such row: the row stays as it was.
    TSymulowaneDane untouched;
    // A value set beforehand tells a row that was left alone from one that was cleared.
    untouched.Affix = "keep";
    AffixRuleRow(LangSpanish, LangPolish, 0, 44, untouched);
    EXPECT_EQ(untouched.Affix, "keep");
}
