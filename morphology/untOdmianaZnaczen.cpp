#include "morphology/untOdmianaZnaczen.h"

#include <array>
#include <charconv>
#include <iterator>
#include <vector>

#include "dictionaries/untGenXFunkcje.h"
#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untFormyPolskie.h"

// ---------------------------------------------------------------------------
// CleanOutputWord

namespace {

// Homonym keys whose numbers are dropped for showing, per language; the
// Russian keys are written in the internal Latin form.
const char* const PolishKeys =
    "<aby1><ani1><ani2><bardzo1><bardzo2><by1><by11><być1><być2><były1><były2><chcieć2><ci1><ci2><ci3><czy2>"
    "<czy3><czy4><dość2><godzina1><ich2><ich3><im2><ja0><ja1><jak0><jak1><jak2><jaki0><jaki0S><jaki1><jaki2>"
    "<jaki4><jaki4S><je1><je2><jego2><jego3><jej2><jej3><który0><który1><który2><który3><który4><ma2><między1>"
    "<między2><może1><może2><może3><można1><my0><na1><na2><nad1><nad2><należało1><należy1><niczym2><nie1><nie2>"
    "<nie3><nie4><nie5><nie6><nim2><o1><o1G><o2><o3><on0><on2><on30><on31><ona0><ona2><ona30><ona31><oni0><ono0>"
    "<ono3><ono32><ono4><pan1><pan2><pan3><pan4><pani1><pani2><pani3><pani4><panstwo00><panstwo01><Panstwo1>"
    "<Panstwo2><Panstwo3><Panstwo4><po1><po2><pod1><pod2><przed1><przed2><przez1><raz1><raz2><sam2><tak1><tak2>"
    "<temu2><tensam><to1><to2><to30><to31><to32><to4><trzeba1><ty0><tym2><w1><w2><we1><we2><wolno11><wolno12>"
    "<wolno21><wolno22><wolno3><wolno4><wy0><z1><z2><z3><z4><z5><z6><za1><za2><za3><za4><za5><za6><za7>"
    "<zostać2><zostawać2><żeby1><mój1><mój2><twój1><twój2><nasz1><nasz2><wasz1><wasz2><swój1><swój2>";
const char* const EnglishKeys =
    "<a1><a2><about1><about2><all2><am2><and2><any2><anybody2><anylonger2><anyone2><anything2><anywhere2><as1>"
    "<at1><be able to><be allowed to><be to><bore1><both2><both3><bound1><can1><cost1><dare1><do1><do1 away>"
    "<do1 away with><do1 out><do1 up><due1><due2><either1><either2><fail1><fell1><find1><found1><get1><ground1>"
    "<had2><had3><had4><has2><has3><have1><have1 on><have1 out><have1 up><have2><have3><havegot0><help1><her1>"
    "<her2><if1><if2><it1><it2><keep1><lead2><left0><left4><lest1><let1><lie1><lie1 about><lie1 around>"
    "<lie1 back><lie1 by><lie1 down><lie1 over><lie1 up><lie2><like1><like2><like3><like4><May1><might1><more1>"
    "<most1><must1><must2><need1><neither1><no1><no2><nolonger1><nolonger2><nomore1><one1><own2><provided2>"
    "<RELAT><RELAT2><ring1><ring1 back><ring1 in><ring1 off><ring1 out><ring1 up><ring2><rose1><saw2><self1>"
    "<self2><shall1><slew1><some1><some2><some3><spit1><spit2><that1><that2><that3><that4><that5><that6><the2>"
    "<the3><the more><the most><themore1><themore2><themore3><themost1><too1><too2><unhang1><unless1>"
    "<verymuch1><well2><what2><who1><whom1><will1><will2><wind1><wind1 down><wind1 off><wind1 up><wind2>"
    "<would1><you1><you2><CONJ1><PRON1><who2><some4>";
const char* const FrenchKeys =
    "<à1><à2><à3><à4><ce1><ce2><de1><de10><de11><de2><de3><de4><de5><de6><de7><de8><de9><des0><en1><en2><en3>"
    "<à11><à12><l'1><l'2><la1><la2><le1><le2><les1><les2><leur1><leur2><me2><ne2><nous0><nous1><nous2><on1>"
    "<pas1><pas2><point1><que1><que2><que3><que4><que5><qui1><qui2><qui3><si2><son1><son2><te2><un2><une2>"
    "<vous0><vous1><vous2>";
const char* const GermanKeys =
    "<als1><als2><als3><als4><an1><an2><auf1><auf2><bis1><bis2><bis3><bis4><da1><da2><da3><damit1><damit2>"
    "<damit3><denen1><denen4><denn1><denn2><denn3><der1><der2><der3><der4><der5><deren1><deren4><derer1>"
    "<derer4><dessen1><dessen4><ein1><einer1><gerade1><gerade2><hinter1><hinter2><ihr1><ihr10><Ihr11><ihr2>"
    "<ihr3><ihr301><ihr302><ihr303><ihr4><ihr5><ihr6><ihr7><Ihr8><Ihr9><immer1><in1><in2><indes1><indes2>"
    "<indes3><indessen1><indessen2><indessen3><lassen1><Laut0><laut1><laut2><mögen2><nach1><nach2><nach3>"
    "<nach4><nach5><nach6><neben1><neben2><nicht2><noch2><ohne2><praep1><rund1><seit1><seit2><seit3><sein2>"
    "<seitdem1><seitdem2><seitdem3><selbst1><selbst2><selbst3><selbst4><Sie1><sie1><Sie11><Sie2><sie2><Sie3>"
    "<Sie4><sie5><sie501><sie502><sie503><sie551><sie554><Sie6><sie6><Sie7><Sie8><sie9><so1><solange1>"
    "<solange2><solange3><soweit1><soweit2><soweit3><statt1><statt2><statt3><statt4><trotzdem1><trotzdem2>"
    "<trotzdem3><über1><über2><um1><um2><um so1><unter1><unter2><von1><von2><von3><vor1><vor2><während1>"
    "<während2><während3><wenn1><werden1><wie3><wo1><zu2><zwischen1><zwischen2>";
const char* const SpanishKeys = "<a1><a2><a3><a4><a5><a6><de1><de2><de3><de4><de5><de6><de7><en2><que1><que11>"
                                "<que2><qué2><que3><que4><que5><si2>";
const char* const RussianKeys =
    "<byt' možet2><v1><v2><vo1><vo2><ego2><ego23><ego3><eë2><eë23><eë3><eë4><za1><za2><ih2><ih23><ih3><ih4>"
    "<možet byt'2><na1><na2><nado1><nado2><ne1><ne2><ne3><ne4><ne5><ne6><net2><o1><o2><o3><po1><po2><po3>"
    "<pod1><pod2><podo1><podo2><s1><s2><s3><s4><so1><so2><so3><so4><čto1><čto2>";

const std::string& HomonymKeys(TLanguageId lang) {
    static const std::array<std::string, 7> lists = {
        Lit(PolishKeys, LangPolish),  Lit(EnglishKeys, LangEnglish), Lit(FrenchKeys, LangFrench),
        Lit(GermanKeys, LangGerman),  std::string(),                 Lit(SpanishKeys, LangSpanish),
        // The internal form of Russian is Latin letters with Polish diacritics.
        Lit(RussianKeys, LangPolish),
    };
    static const std::string none;
    return lang < lists.size() ? lists[lang] : none;
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string CleanOutputWord(std::string_view text, TLanguageId lang) {
    if (IsWordInList(text, "<jaki0S><jaki4S><o1G>", TCase::Exact, false)) return DropLastChars(text, 2);
    if (text == "tensam") return "ten sam";
    const std::string& keys = HomonymKeys(lang);
    std::string result(text);
    if (keys.empty() || !IsWordInList(text, keys, TCase::Exact, false)) return result;
    // From the end: drop the digits that end each blank-separated word.
    int i = static_cast<int>(result.size()) - 1;
    while (i >= 0) {
        if (IsAsciiDigit(result[i])) {
            result.erase(static_cast<std::size_t>(i), 1);
            --i;
            continue;
        }
        while (i >= 0 && result[i] != ' ') --i;
        while (i >= 0 && result[i] == ' ') --i;
    }
    return result;
}

// ---------------------------------------------------------------------------
// AdaptMeaningsToForm

namespace {

using TMeaning = TTransSlownikZnaczenie;

bool HasDerivation(TRuleFlags set, int n) {
    return n >= 0 && n < 64 && ((set >> n) & 1u);
}

// A request with every category 0: the callers below set what they need and
// let the generator's defaults stand for the rest.
TPolishForm ZeroForm() {
    TPolishForm f;
    f.Case = f.Number = f.Gender = f.VerbGender = f.Number2 = f.TenseMood = f.Person = f.Degree = f.Voice = 0;
    return f;
}

std::string WithCode(const TMeaning& m, int i) {
    return m.Word(i) + " *" + m.WordCodeBare(i);
}

int FirstWordWithText(const TMeaning& m) {
    int i = 0;
    while (i < m.WordCount() && m.Word(i).empty()) ++i;
    return i;
}

int LastWordWithText(const TMeaning& m) {
    int i = m.WordCount() - 1;
    while (i >= 0 && m.Word(i).empty()) --i;
    return i;
}

struct TMeaningContext {
    TLanguageId Lang;
    TRuleFlags Derivations;
    int Number;
    int Gender;
};

// Nouns and adjectives from word `from` on put in a case (Polish forms are
// generated; German and Russian words only lose their codes).
void PutMeaningInCase(TMeaning& m, int caseNo, int from, TLanguageId lang) {
    if (caseNo <= 0 || (lang != LangPolish && lang != LangGerman && lang != LangRussian)) return;
    for (int i = from < 0 ? 0 : from; i < m.WordCount(); ++i) {
        if (m.Word(i).empty()) continue;
        const std::string code = m.WordCodeBare(i);
        const TWordClassId pos = GrammarCodeToPos(code, lang, true);
        if (pos != PosNoun && pos != PosAdjective) continue;
        if (lang == LangPolish) {
            TPolishForm f = ZeroForm();
            f.Case = caseNo;
            f.Number = GrammarCodeNumber(code, LangPolish);
            f.Gender = f.VerbGender = -1;
            m.SetWord(i, GeneratePolishForm(WithCode(m, i), f));
        }
        m.SetWordCode(i, "");
    }
}

// Derivation 18: the quality of being what the meaning says.
void AdaptForQualityNoun(TMeaning& m, const TMeaningContext& c) {
    if (!HasDerivation(c.Derivations, 18) || c.Lang != LangPolish) return;
    const int first = FirstWordWithText(m);
    if (first >= m.WordCount()) return;
    if (first == m.WordCount() - 1) {
        const std::string word = m.Word(first);
        if (m.WordCode(first) == "*5" && (word.back() == 'y' || word.back() == 'i')) {
            m.SetWord(first, AdjectiveNounForm(word, "5"));
            m.SetWordCode(first, "*2");
        }
        return;
    }
    m.InsertWord(first, "bycie", "*3");
    TPolishForm f = ZeroForm();
    f.Case = 5;
    f.Number = c.Number;
    f.Gender = c.Gender;
    f.VerbGender = -1;
    f.TenseMood = 7; // declined passive participle
    for (int i = first + 1; i < m.WordCount(); ++i) {
        m.SetWord(i, GeneratePolishForm(WithCode(m, i), f));
        m.SetWordCode(i, "");
    }
}

void AdaptForEnglishLittle(TMeaning& m, const TMeaningContext& c) {
    if (HasDerivation(c.Derivations, 23) && c.Lang == LangEnglish) m.InsertWord(0, "little", "");
}

struct TVerbDerivationRow {
    int Derivation;
    int TenseMood; // form of the verb words
    int Case;
    int Case2;
    const char* Code;       // new code of the verb words
    const char* Insert[2];  // words put before the meaning, "word *code"
};

// The first row whose derivation is in the set applies.
constexpr TVerbDerivationRow PolishVerbDerivations[] = {
    {8, 9, 1, 0, "*3", {nullptr, nullptr}},
    {24, 61, 1, 0, "*05", {nullptr, nullptr}},
    {17, 73, 1, 0, "*6", {nullptr, nullptr}},
    {15, 61, 1, 0, "*588", {nullptr, nullptr}},
    {16, 7, 1, 0, "*588", {nullptr, nullptr}},
    {6, 9, 2, 0, "", {"możliwy *5", "do *75"}},
    {9, 7, 5, 5, "", {"bycie *3", nullptr}},
    {19, 9, 2, 2, "", {"mający *588", "cechę"}},
    {11, 61, 1, 0, "", {"w *75", "sposób"}},
    {12, 7, 1, 0, "", {"w *75", "sposób"}},
    {13, 9, 2, 0, "", {"pozbawiać *8", nullptr}},
    {14, 9, 2, 2, "", {"dotyczący *588", nullptr}},
    {7, 9, 2, 2, "", {"do *75", nullptr}},
    {10, 9, 2, 2, "", {"o *75", "charakterze"}},
};

constexpr std::size_t PolishVerbDerivationCount = std::size(PolishVerbDerivations);

// The inserted words of each row in 8-bit text, made once.
const std::array<std::vector<std::string>, PolishVerbDerivationCount>& PolishVerbDerivationInserts() {
    static const auto inserts = [] {
        std::array<std::vector<std::string>, PolishVerbDerivationCount> t;
        for (std::size_t r = 0; r < PolishVerbDerivationCount; ++r)
            for (const char* item : PolishVerbDerivations[r].Insert)
                if (item) t[r].push_back(Lit(item, LangPolish));
        return t;
    }();
    return inserts;
}

void AdaptForVerbDerivations(TMeaning& m, const TMeaningContext& c) {
    static constexpr int admitting[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 24};
    bool admitted = false;
    for (int d : admitting) admitted = admitted || HasDerivation(c.Derivations, d);
    if (!admitted) return;

    std::vector<std::string> insert; // "word *code" items
    if (c.Lang == LangEnglish) {
        std::string code;
        if (HasDerivation(c.Derivations, 8) || HasDerivation(c.Derivations, 24)) code = "*1";
        else if (HasDerivation(c.Derivations, 6)) insert = {"able *4", "to *51"};
        int first = FirstWordWithText(m);
        if (m.Word(first) == "to") m.DeleteWord(first);
        first = FirstWordWithText(m);
        if (!code.empty()) m.SetWordCode(first, code);
    } else if (c.Lang == LangGerman) {
        if (HasDerivation(c.Derivations, 8))
            for (int i = 0; i < m.WordCount(); ++i)
                if (GrammarCodeToPos(m.WordCodeBare(i), LangGerman, true) == PosVerb) m.SetWordCode(i, "*3");
    } else if (c.Lang == LangPolish) {
        for (const TVerbDerivationRow& row : PolishVerbDerivations) {
            if (!HasDerivation(c.Derivations, row.Derivation)) continue;
            for (int i = 0; i < m.WordCount(); ++i) {
                if (GrammarCodeToPos(m.WordCodeBare(i), LangPolish, false) != PosVerb) continue;
                m.SetWord(i, GeneratePolishFormSimple(WithCode(m, i), row.Case, 1, 1, row.TenseMood, 3, 0, 0));
                m.SetWordCode(i, row.Code);
            }
            if (row.Case2 > 0) PutMeaningInCase(m, row.Case2, 0, c.Lang);
            const std::size_t r = static_cast<std::size_t>(&row - PolishVerbDerivations);
            insert = PolishVerbDerivationInserts()[r];
            break;
        }
    }
    int at = 0;
    for (const std::string& item : insert) {
        std::string word, code;
        SplitAtStarMark(item, word, code, false);
        m.InsertWord(at++, word, code);
    }
}

// Pieces of an affix text split at blanks; each keeps its blank at the end
// (atEnd) or at the start. Pieces of blanks alone are dropped.
std::vector<std::string> AffixPieces(std::string_view text, bool blankAtEnd) {
    std::vector<std::string> pieces;
    std::string piece;
    auto flush = [&] {
        if (!TrimBlanks(piece).empty()) pieces.push_back(piece);
        piece.clear();
    };
    for (char ch : text) {
        if (ch == ' ' && !blankAtEnd) flush();
        piece += ch;
        if (ch == ' ' && blankAtEnd) flush();
    }
    flush();
    return pieces;
}

int DecimalOrZero(std::string_view s) {
    int n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    return ec == std::errc() && end == s.data() + s.size() ? n : 0;
}

void AttachPrefix(TMeaning& m, std::string_view prefix, TLanguageId lang) {
    int i = FirstWordWithText(m);
    if (i >= m.WordCount()) return;
    const std::vector<std::string> pieces = AffixPieces(prefix, true);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::string& x = pieces[k];
        std::string code;
        if (x.back() == ' ' && k + 1 < pieces.size() && pieces[k + 1][0] == '*') code = TrimBlanks(pieces[++k]);
        if (x[0] == '$') {
            std::string number = x;
            RemoveCharsInSetVar(number, TCharSet{' ', '$'});
            PutMeaningInCase(m, DecimalOrZero(number), i, lang);
        } else if (x.back() == ' ') {
            m.InsertWord(i, TrimBlanks(x), code);
            ++i;
        } else {
            m.SetWord(i, x + m.Word(i));
        }
    }
}

void AttachSuffix(TMeaning& m, std::string_view suffix) {
    int i = LastWordWithText(m);
    if (i < 0) return;
    const std::vector<std::string> pieces = AffixPieces(suffix, false);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::string& x = pieces[k];
        std::string code;
        if (k + 1 < pieces.size() && pieces[k + 1].rfind(" *", 0) == 0) code = TrimBlanks(pieces[++k]);
        if (x[0] == ' ') {
            ++i;
            m.InsertWord(i, TrimBlanks(x), code);
        } else {
            m.SetWord(i, m.Word(i) + x);
        }
        if (!code.empty()) m.SetWordCode(i, code);
    }
}

} // namespace

void AdaptMeaningsToForm(TLanguageId /*sourceLang*/, TLanguageId meaningLang, TTransSlownikSlowo& entry,
                         const TZnajdzOpcje& options) {
    const TRuleFlags derivations = options.RuleFlags;
    const std::string& prefix = options.RuleMeaningText1;
    const std::string& suffix = options.RuleMeaningText2;
    if (derivations == 0 && prefix.empty() && suffix.empty()) return;
    TMeaningContext c{meaningLang, derivations, 0, -1};
    for (int s = 0; s < entry.SubRecords.Count(); ++s) {
        TTransSlownikPodrekord* sub = entry.SubRecords.Get(s);
        for (int k = 0; k < sub->Meanings.Count(); ++k) {
            TMeaning& m = *sub->Meanings.Get(k);
            if (m.Text().empty()) continue;
            // The first word whose code tells a gender or number gives both.
            c.Gender = -1;
            for (int i = 0; i < m.WordCount(); ++i) {
                const TGenderNumber gn = GrammarCodeGenderNumber(m.WordCode(i), meaningLang, true);
                c.Number = gn.Number;
                c.Gender = gn.Gender == GenderNone ? -1 : gn.Gender;
                if (c.Gender >= 0 || c.Number > 0) break;
            }
            AdaptForQualityNoun(m, c);
            AdaptForEnglishLittle(m, c);
            AdaptForVerbDerivations(m, c);
            if ((prefix.empty() && suffix.empty()) || m.Text().empty()) continue;
            if (!prefix.empty()) AttachPrefix(m, prefix, meaningLang);
            if (!suffix.empty()) AttachSuffix(m, suffix);
        }
    }
}

void InsertSpanishDe(TLanguageId sourceLang, TLanguageId targetLang, TTransSlownikSlowo& entry) {
    if (sourceLang != LangPolish || targetLang != LangSpanish) return;
    for (int s = 0; s < entry.SubRecords.Count(); ++s) {
        TTransSlownikPodrekord* sub = entry.SubRecords.Get(s);
        for (int k = 0; k < sub->Meanings.Count(); ++k) {
            TMeaning& m = *sub->Meanings.Get(k);
            if (!m.Attributes.Has(223)) continue;
            for (int i = 0; i < m.WordCount(); ++i) m.SetWordCode(i, "");
            const int first = FirstWordWithText(m);
            if (first < m.WordCount()) m.InsertWord(first, "de", "");
        }
    }
}
