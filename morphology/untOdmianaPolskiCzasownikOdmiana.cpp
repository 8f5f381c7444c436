// The conjugation of a Polish verb: the infinitive is classified by its
// ending, the third person singular of the present is derived through
// ordered lists of ending replacements and exception words, and every other
// form is derived from the infinitive, that present form or the past form, so
// that an exception entered once reaches every form built on it.
#include <array>
#include <string>
#include <string_view>

#include "foundation/untLanguages.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untOdmianaPolskiCzasownik.h"
#include "morphology/untOdmianaPolskiRzeczownikTables.h"

#define PL(utf8) PL_TEXT(utf8)

namespace {

constexpr int Persons = 6;
// The enum interleaves gendered slots (VbP1, VbP1f, VbP2), so a person's slot cannot be computed
// as VbP1 plus an offset; these two tables are indexed by person less one instead.
constexpr int PresentSlot[Persons] = {VbP1, VbP2, VbP3, VbP4, VbP5, VbP6};
constexpr int FutureSlot[Persons] = {VbF1, VbF2, VbF3, VbF4, VbF5, VbF6};

bool Ends(std::string_view word, std::string_view list) {
    return EndsWithAnyOf(word, list, TCase::Ignore);
}

// A form built from a past form and a fixed text (the particle before it or
// the ending after it).
struct TPastRow {
    int Slot;
    // The past slot is always a third person one in the tables below (VbI3m, VbI3f, VbI3n, VbI6m
    // or VbI6f), because the person is carried by Text.
    int From;
    const char* Text;
};

// texts[i] belongs to rows[i]; FromPast depends on the two arrays keeping the same order and
// length. Both callers hold the result in a static, so the conversion runs once.
template <std::size_t N>
std::array<std::string, N> RowTexts(const TPastRow (&rows)[N]) {
    std::array<std::string, N> texts;
    for (std::size_t i = 0; i < N; ++i) texts[i] = Lit(rows[i].Text, LangPolish);
    return texts;
}

enum class TTextPlace { Before, After };

// The generator's working view of the module: the cells of variant 0 and the
// tests on the lemma.
class TConjugation {
  public:
    // L is a reference to the module's Lemma, not a copy. It is stale until Run has split the
    // entry and lower-cased the word; from then on every test on L sees the final lemma.
    explicit TConjugation(TOdmianaPolskiCzasownik& m) : M(m), L(m.Lemma) {}

    void Run();

  private:
    TOdmianaPolskiCzasownik& M;
    const std::string& L;
    bool Perfective = false;
    // Digits found after the first character of the code. The rules below look only at 1 and 2.
    std::array<bool, 10> Digit{};
    TCaseStyle Style = CaseStyleLower; // of a capitalised or upper-case lemma

    // Returns a copy, so a caller may overwrite the same slot while still holding the old text.
    std::string Cell(int slot, int spelling = 1) const { return M.Form(slot, 0, spelling); }
    void Put(int slot, std::string_view text, int spelling = 1) { M.SetForm(slot, 0, spelling, text); }
    // Empty second and third texts are skipped, so those spellings keep what they had.
    void Set(int slot, std::string_view a, std::string_view b = {}, std::string_view c = {}) {
        Put(slot, a, 1);
        if (!b.empty()) Put(slot, b, 2);
        if (!c.empty()) Put(slot, c, 3);
    }
    bool EndsIn(std::string_view ending) const { return EndsWithText(L, ending, TCase::Ignore); }
    bool LemmaEnds(std::string_view list) const { return Ends(L, list); }
    // Whole words match with exact case, unlike the ending tests. Capitalised lemmas are still
    // found because Run lower-cases them first.
    bool Is(std::string_view list) const { return IsWordInList(L, list, TCase::Exact, false); }
    // The first pair of the list whose old ending ends word, applied, into the
    // cell; false (the cell untouched) when none applies.
    bool Pairs(std::string_view word, std::string_view list, int slot, int spelling = 1) {
        std::string out;
        // The list is tried in order and the first match wins, so a longer ending must stand
        // before a shorter one it contains: with "snąć=śnie" ahead of "nąć=nie", "zasnąć" gives
        // "zaśnie" and not "zasnie".
        if (!ReplaceEndingFromList(word, list, out, TCase::Ignore)) return false;
        Put(slot, out, spelling);
        return true;
    }
    // A rule on the lemma into spelling 1; when it applies, the further lists
    // write spellings 2 and 3.
    bool Rule(int slot, std::string_view list, std::string_view list2 = {}, std::string_view list3 = {}) {
        // The further lists are tried only when the first one matched, and each may miss: "piec"
        // matches the first list of its rule but has no pair in the second, so it keeps one
        // spelling. A true result is what lets callers chain rules from special to general.
        if (!Pairs(L, list, slot)) return false;
        if (!list2.empty()) Pairs(L, list2, slot, 2);
        if (!list3.empty()) Pairs(L, list3, slot, 3);
        return true;
    }
    // A key=value table on the whole lemma.
    bool Exact(int slot, std::string_view list, int spelling = 1) {
        std::string value;
        if (!ListValueOfKey(L, list, value)) return false;
        Put(slot, value, spelling);
        return true;
    }
    // The first empty spelling of the slot after spelling k, 0 when none.
    int NextFree(int slot, int k) const {
        // Spelling k itself is not looked at; the search starts just after it.
        for (int s = k + 1; s <= OdmSpellingCount; ++s)
            if (Cell(slot, s).empty()) return s;
        return 0;
    }
    // A rule on the lemma into the next free spelling after k, unless it
    // gives a spelling the slot already has ("chodzić": "chodź" twice).
    void Next(int slot, int k, std::string_view list) {
        const int s = NextFree(slot, k);
        std::string out;
        if (s == 0 || !ReplaceEndingFromList(L, list, out, TCase::Ignore)) return;
        for (int i = 1; i < s; ++i)
            if (Cell(slot, i) == out) return;
        Put(slot, out, s);
    }
    // Verbs with two conjugations: the digit d1 of the code chooses list1, d2
    // list2, neither both (list2 first when secondFirst).
    void ByDigit(int slot, int d1, std::string_view list1, int d2, std::string_view list2, bool secondFirst) {
        // If a code holds both digits, d1 wins. For "boleć", called with 2 and 1, digit 2 gives
        // "boli", digit 1 "boleje", and no digit gives "boli" as spelling 1 and "boleje" as
        // spelling 2.
        if (Digit[d1]) Rule(slot, list1);
        else if (Digit[d2]) Rule(slot, list2);
        else if (secondFirst) Rule(slot, list2, list1);
        else Rule(slot, list1, list2);
    }

    // Each row's slot := its text and every spelling of its past slot.
    template <std::size_t N>
    void FromPast(const TPastRow (&rows)[N], const std::array<std::string, N>& texts, TTextPlace place) {
        // The spelling number is carried over, so spelling 2 of a derived form always comes from
        // spelling 2 of the past, and a missing past spelling leaves the derived one untouched.
        for (std::size_t i = 0; i < N; ++i)
            for (int k = 1; k <= OdmSpellingCount; ++k) {
                const std::string past = Cell(rows[i].From, k);
                if (!past.empty()) Put(rows[i].Slot, place == TTextPlace::Before ? texts[i] + past : past + texts[i], k);
            }
    }

    void SlotSets();
    void Powinien();
    void PresentThird();
    void PresentThirdA();
    void PresentThirdE();
    void PresentThirdC();
    void PresentOthers();
    void PastThird();
    void PastOthers();
    void Imperative();
    void ImperativeOf(const std::string& p3, int k);
    void AbyMood();
    void Future();
    void Conditional();
    void Participles();
    void PassiveParticiple();
    void VerbalNoun();
    void RestoreCase();
    void Assemble();
};

// The order of the steps is a dependency chain. The present third person comes first because the
// other persons, the past of verbs in "-ść" and "-c", and the imperative read it; the past feeds
// the "aby" mood, the future and the conditional; participles need both. Case is restored before
// the negation and surrounding texts are added, since it finds the verb by its place in the cell.
void TConjugation::Run() {
    // "nie" followed by the verb: the verb conjugates with the negation.
    M.SplitMultiword();
    M.Negated = false;
    if (M.Word == "nie" && !M.FixedSuffix.empty()) {
        // The verb is cut out of the suffix and the rest keeps its leading space: a suffix "
        // czytać książkę" yields the word "czytać" and the suffix " książkę". If nothing but
        // spaces follows, "nie" itself stays the word.
        const std::size_t start = M.FixedSuffix.find_first_not_of(' ');
        if (start != std::string::npos) {
            M.FixedSuffix.erase(0, start);
            const std::size_t end = M.FixedSuffix.find(' ');
            M.Word = M.FixedSuffix.substr(0, end);
            M.FixedSuffix = end == std::string::npos ? std::string() : M.FixedSuffix.substr(end);
            M.Negated = true;
        }
    }
    M.SplitWord = M.Word;
    M.Lemma = StripTrailingDigits(M.Word);
    // A capitalised (or upper-case) lemma conjugates as its lower-case form,
    // so that the exceptions find it; its letter case goes back on the verb's
    // own word of every form.
    Style = DetectCaseStyle(M.Lemma);
    // A lemma in mixed case is neither lowered nor restored: it is conjugated as written and Style
    // falls back to lower, which makes RestoreCase return at once.
    if (Style == CaseStyleUpper || Style == CaseStyleCapitalised)
        M.Lemma = PlLowerCase(M.Lemma);
    else
        Style = CaseStyleLower;
    M.ModuleFlags[0] = M.ModuleFlags[1] = M.ModuleFlags[2] = 0;
    if (!M.Code.empty()) {
        // The aspect digit may follow a "%". The digit scan starts at index 1, so in "92" only the
        // 2 is recorded, while "%92" records 9 and 2; the extra 9 is harmless because no rule asks
        // for it.
        Perfective = StartsWithAnyOf(M.Code, "9,%9", TCase::Exact);
        for (std::size_t i = 1; i < M.Code.size(); ++i)
            if (M.Code[i] >= '0' && M.Code[i] <= '9') Digit[M.Code[i] - '0'] = true;
    }
    // Published through the module because Perfective() is asked again by FormOf after this object
    // is gone.
    M.ModuleFlags[2] = Perfective ? 1 : 0;
    // Must run before Participles, which adds VbNoto and VbAlny to the sets built here.
    SlotSets();
    Put(VbInf, L);
    if (L == "powinien" || L == "winien") {
        Powinien();
    } else {
        PresentThird();
        PresentOthers();
        PastThird();
        PastOthers();
        Imperative();
        AbyMood();
        Future();
        Conditional();
        Participles();
    }
    RestoreCase();
    Assemble();
}

void TConjugation::SlotSets() {
    TSlotSet& present = M.PresentSlots[0];
    present = TSlotSet{};
    if (L == "powinien" || L == "winien") {
        present.AddRange(VbP1, VbI6f);
    } else {
        // The verb starts with every slot and loses those it cannot have. The gendered present
        // belongs only to "powinien" and "winien"; VbNoto and VbAlny come back in Participles once
        // a form has been built.
        present.AddRange(VbInf, VbAlny);
        for (int s : {VbP1f, VbP2f, VbP3f, VbP3n, VbP4f, VbP5f, VbP6f, VbNoto, VbAlny})
            present.Remove(static_cast<unsigned char>(s));
        const TSlotSet pastFutures =
            TSlotSet{VbF1m, VbF1f, VbF2m, VbF2f, VbF3m, VbF3f, VbF3n, VbF4m, VbF4f, VbF5m, VbF5f, VbF6m, VbF6f};
        // "być" loses only the future with the past form, and so keeps both adverbial participles.
        // Other verbs lose one of the two by aspect.
        if (L == PL("być")) {
            present = present - pastFutures;
        } else if (!Perfective) {
            present.Remove(VbPpds);
        } else {
            // A perfective verb has no present, yet its present cells are still filled: the simple
            // future, the imperative and the participles are built from them, and FormOf reads
            // them as the future. Only the slot set says they are not forms of their own.
            present = present - TSlotSet{}.AddRange(VbP1, VbP6f) - pastFutures;
            present.Remove(VbPpd).Remove(VbPpa);
        }
    }
    TSlotSet& required = M.RequiredSlots[0];
    required = present - TSlotSet{VbPpa, VbPp, VbRzeczodsl, VbAlny};
    M.RecheckSlots[0] = TSlotSet{};
    // With the option at 0, forms made of several words stop being required: the "aby" mood, the
    // imperatives with "niech" and, for an imperfective verb, the whole future. "być" keeps its
    // future because it is a single word.
    if (M.Owner && M.Owner->CompoundVerbSlotsOption == 0) {
        required = required - TSlotSet{}.AddRange(VbPt1m, VbPt6f) - TSlotSet{VbIv1, VbIv3, VbIv6};
        if (!Perfective && L != PL("być")) required = required - TSlotSet{}.AddRange(VbF1, VbF6f);
    }
    const TSlotSet nominal{VbPpa, VbPp, VbRzeczodsl};
    // A double difference gives the intersection of the two sets. AfterParadigm uses it to decide
    // which participles and verbal noun to list.
    M.SubParadigmSlots[0] = present - (present - nominal);
}

// "powinien" and "winien" have a present and a past of their own.
void TConjugation::Powinien() {
    static const char* const forms[] = {
        "powinienem", "powinnam", "powinieneś", "powinnaś", "powinien", "powinna", "powinno",
        "powinniśmy", "powinnyśmy", "powinniście", "powinnyście", "powinni", "powinny",
        "powinienem był", "powinnam była", "powinieneś był", "powinnaś była", "powinien był", "powinna była",
        "powinno było", "powinniśmy byli", "powinnyśmy były", "powinniście byli", "powinnyście były",
        "powinni byli", "powinny były"};
    static const auto converted = [] {
        std::array<std::string, std::size(forms)> t;
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = Lit(forms[i], LangPolish);
        return t;
    }();
    // "winien" drops the leading "po".
    const std::size_t from = L == "winien" ? 2 : 0;
    // The 26 texts stand in the order of the enum from VbP1 to VbI6f, 13 for the present and 13
    // for the past. Moving a slot or a text without the other shifts every later form.
    for (int slot = VbP1; slot <= VbI6f; ++slot) Put(slot, converted[slot - VbP1].substr(from));
}

// The third person singular of the present.
void TConjugation::PresentThird() {
    // Endings are tested from the narrow to the wide: "-ować", "-iwać" and "-ywać" must be caught
    // before plain "-ać". A mistake here spreads, because nearly all other forms derive from this
    // cell, while an exception added here corrects them together.
    constexpr int p3 = VbP3;
    if (EndsIn(PL("ować"))) {
        // In these verbs the "w" belongs to the stem, so "chować" gives "chowa"; elsewhere the
        // suffix is replaced, as in "budować" to "buduje".
        if (Is(PL("<chować><dochować><knować><odchować><pochować><podchować><przechować><schować><uchować>"
                  "<wychować><zachować>")))
            Rule(p3, PL("ać=a"));
        else
            Rule(p3, PL("ować=uje"));
    } else if (EndsIn(PL("iwać"))) {
        if (Is(PL("<kiwać><okpiwać><podkpiwać><podrwiwać><pokiwać><pokpiwać><wydrwiwać><wykiwać><wykpiwać>")))
            Rule(p3, PL("ać=a"));
        else if (!Rule(p3, PL("strzeliwać=strzeliwuje,kaszliwać=kaszluje,myśliwać=myśliwuje"),
                       PL("kaszliwać=kaszliwa,myśliwać=myśliwa")))
            Rule(p3, PL("iwać=uje"));
    } else if (EndsIn(PL("ywać"))) {
        // Verbs settled by this rule or by the word list return before the weights are set, so a
        // plain "-ywa" such as "używa" is not marked as rare.
        if (Rule(p3,
                 PL("żywać=żywa,grywać=grywa,krywać=krywa,szywać=szywa,poczywać=poczywa,supływać=supłuje,"
                    "pływać=pływa"),
                 PL("supływać=supływa")))
            return;
        if (Is(PL("<bywać><dobywać><dogorywać><domywać><grywać><nabywać><nadrywać><narywać><nazrywać><nazwywać>"
                  "<obmywać><oborywać><obrywać><odbywać><odmywać><odrywać><omywać><podmywać><podrywać><pomywać>"
                  "<poobrywać><porywać><pozrywać><pozmywać><pozywać><przemywać><przebywać><przerywać><przezywać>"
                  "<przybywać><przypozywać><przyzywać><pływać><rozmywać><rozrywać><ubywać><umywać><urywać>"
                  "<wydobywać><wymywać><wyrywać><wyzywać><wzywać><zarywać><zbywać><zdobywać><zmywać><zrywać>"
                  "<obywać><odzywać><pozbywać><wyzbywać><nazywać><podobywać><poprzybywać><zapływać><ponazywać>"
                  "<zapozywać>"))) {
            Rule(p3, PL("ywać=ywa"));
            return;
        }
        // "pokonywać" receives "pokonuje", "pokonywa" and "pokonywuje" as spellings 1 to 3.
        // Weights are then given to all six persons although only the third is filled yet;
        // PresentOthers later writes the other persons under the same spelling numbers.
        Rule(p3, PL("konywać=konuje,równywać=równuje,ywać=uje"),
             PL("domniemywać=domniemywa,konywać=konywa,równywać=równywa"), PL("konywać=konywuje"));
        // The forms in "-ywa" beside "-uje" are the rarer ones.
        for (int slot = VbP1; slot <= VbP6; ++slot)
            for (int s = 2; s <= 3; ++s) M.SetFormWeight(slot, 0, s, 20);
    } else if (EndsIn(PL("ać"))) {
        PresentThirdA();
    } else if (EndsIn(PL("ąć"))) {
        if (!Rule(p3, PL("marznąć=marznie,rznąć=rznie,znąć=źnie,snąć=śnie,nąć=nie")))
            Rule(p3, PL("wziąć=weźmie,obciąć=obetnie,objąć=obejmie,dciąć=detnie,dgiąć=degnie,djąć=dejmie,"
                        "zciąć=zetnie,wzdąć=wezdmie,rozdąć=rozedmie,zpiąć=zepnie,skląć=zeklnie,wspiąć=wespnie,"
                        "spiąć=zepnie,odpiąć=odepnie,ściąć=zetnie,wszcząć=weszcznie,wciąć=wetnie,wgiąć=wegnie,"
                        "wpiąć=wepnie,zgiąć=zegnie,zdjąć=zdejmie,zmiąć=zemnie,zżąć=zeżnie,jąć=jmie,dąć=dmie,"
                        "ciąć=tnie,iąć=nie,ąć=nie"));
    } else if (EndsIn(PL("eć"))) {
        PresentThirdE();
    } else if (EndsIn(PL("ić"))) {
        // The listed verbs have a vowel stem, "bić" to "bije"; the rest only lose the "ć", "robić"
        // to "robi". PassiveParticiple later tells the two groups apart by this "ije".
        if (L == PL("ognić"))
            Set(p3, PL("ogni"), PL("ognije"));
        else if (Is(PL("<bić><dobić><dognić><dopić><gnić><nabić><nadgnić><nadpić><nagnić><napić><obić><odbić>"
                       "<odgnić><odpić><opić><pić><pobić><podbić><podgnić><podpić><popić><powić><przebić>"
                       "<przegnić><przepić><przybić><przypić><rozbić><rozpić><rozpowić><spić><spowić><ubić>"
                       "<upić><uwić><wbić><wić><wpić><wybić><wygnić><wypić><wzbić><zabić><zapić><zbić><zgnić>")))
            Rule(p3, PL("ić=ije"));
        else
            Rule(p3, PL("ić=i"));
    } else if (EndsIn(PL("yć"))) {
        // The bare "być" must be tested first, since the next rule matches it too and would give
        // "będzie". Compounds do take that rule: "przybyć" becomes "przybędzie".
        if (L == PL("być"))
            Put(p3, "jest");
        else if (Rule(p3, PL("być=będzie")))
            return;
        else if (Is(PL("<szyć><naszyć><obszyć><podszyć><poszyć><przeszyć><przyszyć><uszyć><wszyć><wyszyć>"
                       "<zaszyć><zeszyć><zszyć><dożyć><nadużyć><odżyć><ożyć><pożyć><przeżyć><spożyć><użyć>"
                       "<zużyć><współżyć><wyżyć><wżyć><zażyć><zżyć><żyć>")) ||
                 LemmaEnds(PL("myć,ryć,tyć,wyć")))
            Rule(p3, PL("yć=yje"));
        else
            Rule(p3, PL("yć=y"));
    } else if (EndsIn(PL("uć"))) {
        Rule(p3, PL("uć=uje"));
    } else if (EndsIn(PL("ść"))) {
        if (Is(PL("<podupaść><przypaść><wpaść><przepaść>")))
            Rule(p3, PL("paść=padnie"));
        else if (L == PL("paść"))
            Rule(p3, Perfective ? PL("paść=padnie") : PL("paść=pasie"));
        else if (Is(PL("<spaść><odpaść><wypaść><upaść><napaść><zapaść><dopaść><opaść><podpaść><popaść>"
                       "<rozpaść>")))
            ByDigit(p3, 1, PL("paść=padnie"), 2, PL("paść=pasie"), false);
        else if (!Rule(p3, PL("paść=padnie"), PL("paść=pasie")))
            Rule(p3, PL("jść=jdzie,iść=idzie,jeść=je,kraść=kradnie,kłaść=kładzie,róść=rośnie,bóść=bodzie,"
                        "gnieść=gniecie,nieść=niesie,wieść=wiedzie,mieść=miecie,pleść=plecie,siąść=siądzie,"
                        "trząść=trzęsie,prząść=przędzie,ść=sie"));
    } else if (EndsIn(PL("źć"))) {
        Rule(p3, PL("grząźć=grzęźnie,naleźć=najdzie,źć=zie"));
    } else if (EndsIn("c")) {
        PresentThirdC();
    }
}

void TConjugation::PresentThirdA() {
    // Rules run from exceptions to the general "ać=a", and the first that applies ends the method.
    // A new exception has to go above every wider ending that would also match it.
    constexpr int p3 = VbP3;
    if (Exact(p3, PL("szczepać=szczepa,stąpać=stąpa"))) return;
    if (Rule(p3, PL("spać=śpi,ćpać=ćpa,pać=pie"))) return;
    if (L == PL("bać")) return Put(p3, "boi");
    // Placed before "bać=bie", which would otherwise turn "dba" into "dbie"; "skubać" does go on
    // to "skubie".
    if (LemmaEnds(PL("dbać,bimbać,chybać,podobać"))) return void(Rule(p3, PL("ać=a")));
    if (Rule(p3, PL("bać=bie"))) return;
    if (LemmaEnds(PL("krawać,pawać,igrawać"))) return void(Rule(p3, PL("awać=awa")));
    if (Rule(p3, PL("awać=aje"))) return;
    // "trwać" itself ends in "rwać", so it must come first in the list, or it would give
    // "twie"-like forms in place of "trwa".
    if (Rule(p3, PL("trwać=trwa,rwać=rwie,zwać=zwie,wać=wa"))) return;
    if (LemmaEnds(PL("drzemać,kłamać,łamać,pojmać"))) return void(Rule(p3, PL("mać=mie")));
    if (Rule(p3, PL("mać=ma"))) return;
    if (Is(PL("<miotać><motać><namotać><odmotać><omotać><rozmotać><umotać><wymotać><zamotać>")))
        return void(Rule(p3, PL("ać=a")));
    // "chichotać" gets "chichocze" and "chichoce". "miotać" is in the first list only to shield
    // its compounds from the general "otać" pair.
    if (Rule(p3, PL("miotać=miota,chybotać=chybocze,otać=ocze"), PL("chybotać=chyboce,otać=oce"))) return;
    if (L == PL("stać")) return Put(p3, Perfective ? "stanie" : "stoi");
    // Here digit 2 means "stoi" and digit 1 "stanie". With neither, the second list goes first:
    // "przestać" gives "przestanie", then "przestoi".
    if (Is(PL("<przestać><ustać><ostać><przystać><zastać>")))
        return ByDigit(p3, 2, PL("stać=stoi"), 1, PL("stać=stanie"), true);
    if (L == PL("postać")) return Set(p3, "postanie", "postoi");
    if (Is(PL("<obstać><odstać><wystać>"))) return void(Rule(p3, PL("stać=stoi")));
    if (Is(PL("<dostać><nastać><poprzestać><powstać><pozostać><wstać><wydostać><zaprzestać><zmartwychwstać>"
              "<zostać><przedostać><rozstać><ostać>")))
        return void(Rule(p3, PL("stać=stanie")));
    if (LemmaEnds(PL("rastać,korzystać,rozchełstać,szastać,sprostać"))) return void(Rule(p3, PL("ać=a")));
    if (LemmaEnds(PL("chlastać,chrustać"))) return void(Rule(p3, PL("stać=sta"), PL("stać=szcze")));
    if (LemmaEnds(PL("chlustać,chłostać,świstać"))) return void(Rule(p3, PL("stać=szcze"), PL("stać=sta")));
    if (Rule(p3, PL("stać=sta"))) return;
    if (Rule(p3, PL("ptać=pcze,plątać=plącze,łechtać=łechcze,cmoktać=cmokcze,bełtać=bełta"),
             PL("ptać=pce,łechtać=łechce,cmoktać=cmokta,bełtać=bełce")))
        return;
    if (LemmaEnds(PL("kołatać,bechtać,rechtać")))
        return void(Rule(p3, PL("tać=cze"), PL("tać=ce"), PL("tać=ta")));
    if (Rule(p3, PL("tać=ta"))) return;
    if (Rule(p3, PL("gwizdać=gwiżdże,dać=da"))) return;
    if (Is(PL("<odpasać><przepasać><opasać><podpasać><przypasać>")))
        return void(Rule(p3, Perfective ? PL("pasać=pasze") : PL("pasać=pasa")));
    if (Rule(p3, PL("ssać=ssie"))) return;
    if (LemmaEnds(PL("czesać,pisać,kołysać,krzesać"))) return void(Rule(p3, PL("sać=sze")));
    if (Rule(p3, PL("sać=sa"))) return;
    if (Rule(p3, PL("grzać=grzeje"))) return;
    if (LemmaEnds(PL("kazać,lizać,mazać,nizać,wiązać"))) return void(Rule(p3, PL("zać=że")));
    if (Rule(p3, PL("zać=za"))) return;
    if (LemmaEnds(PL("bazgrać,babrać,paprać,szemrać,guzdrać"))) return void(Rule(p3, PL("rać=rze"), PL("rać=ra")));
    // The order inside the list matters: "porać" shields itself from "orać", and "żebrać" and
    // "przebrać" from "ebrać". The last of these turns "zebrać" into "zbierze", dropping the "e"
    // of the prefix, which plain "brać" would keep.
    if (Rule(p3, PL("karać=karze,porać=pora,orać=orze,żebrać=żebrze,przebrać=przebierze,ebrać=bierze,"
                    "wezbrać=wzbierze,brać=bierze,prać=pierze,rać=ra")))
        return;
    // The digits have opposite meanings in the two groups. For "posłać" 1 gives "pośle" and 2
    // "pościele", with "pośle" first when there is no digit; for "zasłać" 2 gives "zaśle" and 1
    // "zaściele", with "zaściele" first.
    if (Is(PL("<słać><posłać><wysłać><przesłać>")))
        return ByDigit(p3, 1, PL("słać=śle"), 2, PL("słać=ściele"), false);
    if (Is(PL("<usłać><zasłać>"))) return ByDigit(p3, 2, PL("słać=śle"), 1, PL("słać=ściele"), true);
    if (Rule(p3, PL("kasłać=kasła,słać=śle,mamłać=mamle,łać=ła"))) return;
    if (Is(PL("<dolać><lać><nalać><oblać><odlać><olać><podlać><polać><przelać><rozlać><ulać><wlać><wylać>"
              "<zalać><zlać>")))
        return void(Rule(p3, PL("lać=leje")));
    if (Rule(p3, PL("chlać=chleje,mamlać=mamle,kaszlać=kaszle,skamlać=skamle,paplać=paple"),
             PL("chlać=chla,skamlać=skamla,paplać=papla")))
        return;
    if (Rule(p3, PL("lać=la"))) return;
    if (Rule(p3, PL("krajać=kraje,ziajać=ziaje"), PL("krajać=kraja,ziajać=ziaja"))) {
        M.SetFormWeight(p3, 0, 2, 20);
        return;
    }
    // "zatajać" must precede "tajać", whose "taje" it would otherwise take.
    if (Rule(p3, PL("zatajać=zataja,tajać=taje,łajać=łaje,bajać=baje,jać=ja"), PL("bajać=baja"))) return;
    if (LemmaEnds(PL("głaskać,klaskać,mlaskać,pluskać"))) return void(Rule(p3, PL("skać=szcze"), PL("skać=ska")));
    if (LemmaEnds(PL("gdakać,kwokać"))) return void(Rule(p3, PL("kać=cze"), PL("kać=ka")));
    if (LemmaEnds(PL("krakać,kwakać,płakać,płukać,skakać"))) return void(Rule(p3, PL("kać=cze")));
    if (Rule(p3, PL("kać=ka"))) return;
    if (Rule(p3, PL("czołgać=czołga,łgać=łże,gać=ga"))) return;
    // "pojechać" gives "pojedzie", while "kochać" falls to the second pair and gives "kocha".
    if (Rule(p3, PL("jechać=jedzie,chać=cha"))) return;
    if (Rule(p3, PL("chwiać=chwieje,dziamdziać=dziamdzia,dziać=dzieje,śmiać=śmieje"))) return;
    if (Is(PL("<nasiać><nawiać><obsiać><odsiać><odwiać><owiać><piać><posiać><powiać><przesiać><przewiać>"
              "<przywiać><rozsiać><rozwiać><siać><usiać><wiać><wsiać><wysiać><wywiać><wypiać><wyziać><zapiać>"
              "<zasiać><zawiać><ziać><zwiać>")))
        return void(Rule(p3, PL("iać=ieje")));
    Rule(p3, PL("ać=a"));
}

void TConjugation::PresentThirdE() {
    // The general result is "-eje", reached only after the groups in "-e", "-i" and "-y" have been
    // taken out. That last letter steers later steps, which choose the first person, the
    // imperative and the verbal noun by it.
    constexpr int p3 = VbP3;
    if (Is(PL("<rozumieć><dorozumieć><umieć><wyrozumieć><zrozumieć><porozumieć><śmieć>")))
        return void(Rule(p3, PL("eć=e")));
    if (L == PL("mieć")) return Put(p3, "ma");
    if (Rule(p3, PL("chcieć=chce,pachnieć=pachnie,wiedzieć=wie"))) return;
    if (Is(PL("<obrzmieć><nabrzmieć>"))) return void(Rule(p3, PL("ieć=ieje")));
    // Endings are matched rather than whole words, so prefixed verbs follow their base: "siedzieć"
    // covers "posiedzieć", which gives "posiedzi" instead of "posiedzieje".
    if (LemmaEnds(PL("brzmieć,bździeć,chrypieć,cierpieć,lecieć,siedzieć,grzmieć,kipieć,mrowieć,musieć,widzieć,"
                     "siedzieć,pierdzieć,pomnieć,skrzypieć,swędzieć,szumieć,wisieć,śmierdzieć,świerzbieć")))
        return void(Rule(p3, PL("ieć=i")));
    if (Rule(p3, PL("ieć=ieje"))) return;
    if (L == PL("boleć")) return ByDigit(p3, 2, PL("leć=li"), 1, PL("leć=leje"), false);
    if (L == PL("przeboleć")) return Put(p3, "przeboleje");
    if (Is(PL("<poboleć><rozboleć><zaboleć>"))) return void(Rule(p3, PL("leć=li")));
    if (Is(PL("<pleć><opleć><wypleć>"))) return void(Rule(p3, PL("pleć=piele"), PL("pleć=pieli")));
    if (LemmaEnds(PL("myśleć,woleć"))) return void(Rule(p3, PL("leć=li")));
    if (LemmaEnds(PL("kaszleć,mamleć"))) return void(Rule(p3, PL("leć=le")));
    if (LemmaEnds(PL("skamleć,skomleć"))) return void(Rule(p3, PL("leć=le"), PL("leć=li")));
    if (Rule(p3, PL("przemleć=przemiele,zemleć=zmiele,mleć=miele"), PL("przemleć=przemieli,zemleć=zmieli,mleć=mieli")))
        return;
    if (Rule(p3, PL("leć=leje"))) return;
    if (L == PL("dojrzeć")) return ByDigit(p3, 2, PL("dojrzeć=dojrzy"), 1, PL("dojrzeć=dojrzeje"), false);
    if (L == PL("zawrzeć")) {
        // "zawrze" is always spelling 1. "zawre" joins it unless digit 1 is present, so digit 2
        // alone does not remove either spelling.
        Put(p3, "zawrze");
        if (!Digit[1]) Put(p3, "zawre", 2);
        return;
    }
    if (L == PL("wrzeć")) return void(Rule(p3, PL("wrzeć=wrze"), PL("wrzeć=wre")));
    if (Rule(p3, PL("wrzeć=wrze"))) return;
    if (LemmaEnds(PL("wietrzeć,mądrzeć,tetryczeć"))) return void(Rule(p3, PL("eć=eje")));
    if (LemmaEnds(PL("beczeć,bieżeć,brzęczeć,buczeć,burczeć,bzyczeć,błyszczeć,charczeć,ciurczeć,drżeć,dyszeć,"
                     "dźwięczeć,fuczeć,furczeć,huczeć,jojczeć,jęczeć,kawęczeć,klęczeć,krzyczeć,kwiczeć,kwęczeć,"
                     "leżeć,meczeć,miauczeć,milczeć,mruczeć,muczeć,myczeć,obejrzeć,patrzeć,piszczeć,pluszczeć,"
                     "podejrzeć,przejrzeć,ryczeć,rżeć,sklamrzeć,skowyczeć,skrzeczeć,skuczeć,skwierczeć,spojrzeć,"
                     "sterczeć,syczeć,słyszeć,terczeć,trzeszczeć,ujrzeć,warczeć,wejrzeć,wrzeszczeć,wyjrzeć,"
                     "zajrzeć,ślęczeć,świszczeć,przyjrzeć,rozejrzeć")))
        return void(Rule(p3, PL("eć=y")));
    if (LemmaEnds(PL("trzeć,mrzeć,drzeć,przeć,żreć"))) return void(Rule(p3, PL("eć=e")));
    Rule(p3, PL("eć=eje"));
}

void TConjugation::PresentThirdC() {
    constexpr int p3 = VbP3;
    // Digit 1 gives "oblegnie" and digit 2 "oblecze"; PastThird and PassiveParticiple repeat the
    // same choice with "obległ" and "oblężony" against "oblekł" and "obleczony".
    if (L == "oblec") return ByDigit(p3, 1, "oblec=oblegnie", 2, "oblec=oblecze", false);
    if (Is("<przeoblec><przyoblec>")) return void(Rule(p3, "oblec=oblecze", "oblec=obleknie"));
    // "strzec" contains "rzec", so it has to be settled first, or it would give "strzeknie".
    if (Rule(p3, PL("strzec=strzeże"))) return;
    // The closing "ec=eknie" takes every verb in "-ec" left at this point, so the rules further
    // down only see other vowels before the "c".
    if (Rule(p3,
             PL("rzec=rzeknie,ciec=cieknie,piec=piecze,wlec=wlecze,siec=siecze,zapobiec=zapobiegnie,biec=biegnie,"
                "lec=legnie,żec=żegnie,ec=eknie"),
             PL("rzec=rzecze,ciec=ciecze,zapobiec=zapobieże")))
        return;
    if (Is(PL("<przeląc><zląc>"))) return void(Rule(p3, PL("ląc=lęknie")));
    if (Is(PL("<ląc><wyląc>"))) return void(Rule(p3, PL("ląc=lęgnie")));
    if (L == PL("zaląc")) return void(Rule(p3, PL("ląc=lęgnie"), PL("ląc=lęknie")));
    if (L == PL("uląc")) return void(Rule(p3, PL("ląc=lęknie"), PL("ląc=lęgnie")));
    if (Rule(p3, PL("przysiąc=przysięgnie,prząc=przęgnie,ąc=ęgnie"), PL("prząc=przęże"))) return;
    Rule(p3, PL("móc=może,tłuc=tłucze,strzyc=strzyże,c=cze"));
}

// The first person singular, then the rest of the present from it and from
// the third person.
void TConjugation::PresentOthers() {
    // "zjeść" gives "zjem" straight from the lemma. "być" is also fixed by hand because "jest"
    // offers no ending to work from.
    if (EndsIn(PL("jeść"))) {
        Rule(VbP1, PL("jeść=jem"));
    } else if (L == PL("być")) {
        Put(VbP1, "jestem");
    } else {
        // These verbs take "-em" where the final "e" otherwise becomes "-ę": "umie" gives "umiem",
        // and "wie" gives "wiem".
        const bool knows = EndsIn(PL("wiedzieć")) ||
                           Is(PL("<rozumieć><umieć><wyrozumieć><zrozumieć><porozumieć><śmieć>"));
        for (int k = 1; k <= OdmSpellingCount; ++k) {
            const std::string p3 = Cell(VbP3, k);
            if (p3.empty()) continue;
            if (EndsWithText(p3, "e", TCase::Ignore)) {
                if (knows) {
                    Pairs(p3, "e=em", VbP1, k);
                } else if (Pairs(p3,
                                 PL("pierze=piorę,bierze=biorę,weźmie=wezmę,jedzie=jadę,niesie=niosę,"
                                    "gniecie=gniotę,miecie=miotę,wiedzie=wiodę,wlecze=wlokę,plecie=plotę,"
                                    "wiezie=wiozę,rwie=rwę,zwie=zwę,jmie=jmę,dmie=dmę,dzie=dę,cie=tę,ssie=ssę,"
                                    "sie=sę,zie=zę"),
                                 VbP1, k)) {
                    // "wlecze" gives "wlokę" through the list above; the variant "wlekę" goes into
                    // the next free spelling.
                    if (const int s = NextFree(VbP1, k)) Pairs(p3, PL("wlecze=wlekę"), VbP1, s);
                } else if (!EndsIn(PL("ać")) || !Pairs(p3, PL("cze=czę,że=żę,rze=rzę"), VbP1, k)) {
                    // The consonant depends on the infinitive. A verb in "-ać" keeps the soft one,
                    // "płacze" to "płaczę", and was caught by the condition above; other verbs
                    // return to the hard one, "piecze" to "piekę".
                    Pairs(p3, PL("cze=kę,że=gę,rze=rę,śnie=snę,źnie=znę,nie=nę,ce=cę,e=ę"), VbP1, k);
                }
            } else if (EndsWithText(p3, "i", TCase::Ignore)) {
                // The final "i" only marks softness, so it changes or disappears with the
                // consonant: "prosi" gives "proszę", "chodzi" "chodzę", "jeździ" "jeżdżę". Labials
                // keep it through the last pair, as in "robi" to "robię".
                Pairs(p3,
                      PL("czci=czczę,rzci=rzczę,ści=szczę,ździ=żdżę,ei=eję,oi=oję,ai=aję,dzi=dzę,ci=cę,si=szę,"
                         "zi=żę,li=lę,pomni=pomnę,ni=nię,i=ię"),
                      VbP1, k);
            } else {
                Pairs(p3, PL("y=ę,a=am"), VbP1, k);
            }
        }
    }

    if (L == PL("być")) {
        Set(VbP2, PL("jesteś"));
        Set(VbP4, PL("jesteśmy"));
        Set(VbP5, PL("jesteście"));
    } else {
        for (int k = 1; k <= OdmSpellingCount; ++k) {
            const std::string p3 = Cell(VbP3, k);
            if (p3.empty()) continue;
            // All three persons add an ending to the third person unchanged: "czyta" gives
            // "czytasz", "czytamy" and "czytacie".
            Put(VbP2, p3 + "sz", k);
            Put(VbP4, p3 + "my", k);
            Put(VbP5, p3 + "cie", k);
        }
    }

    // The irregular plurals are set first because the general step works from the first person:
    // "dam" would give "dają" in place of "dadzą", and "wiem" would give "wieją" in place of
    // "wiedzą".
    if (Is(PL("<dać><dodać><nadać><naddać><oddać><odprzedać><odsprzedać><podać><poddać><przedać><rozdać>"
              "<rozprzedać><sprzedać><udać><wdać><wydać><wyprzedać><wysprzedać><zadać><zaprzedać><zdać>"))) {
        Rule(VbP6, PL("ać=adzą"));
    } else if (EndsIn(PL("wiedzieć"))) {
        Rule(VbP6, PL("wiedzieć=wiedzą"));
    } else if (EndsIn(PL("jeść"))) {
        Rule(VbP6, PL("jeść=jedzą"));
    } else if (L == PL("być")) {
        Put(VbP6, PL("są"));
    } else {
        for (int k = 1; k <= OdmSpellingCount; ++k) {
            const std::string p1 = Cell(VbP1, k);
            // "biorę" gives "biorą", "umiem" "umieją" and "czytam" "czytają". Starting from the
            // first person reuses the consonant change already made there.
            if (!p1.empty()) Pairs(p1, PL("ę=ą,em=eją,am=ają"), VbP6, k);
        }
    }
}

// The third person singular masculine of the past.
void TConjugation::PastThird() {
    constexpr int i3m = VbI3m;
    if (L == PL("otworzyć")) return Set(i3m, PL("otworzył"), PL("otwarł"));
    if (EndsIn(PL("nąć"))) {
        if (Rule(i3m, PL("rosnąć=rósł,więznąć=wiązł,grzęznąć=grzązł"))) return;
        // The three lists supply spellings 1 to 3 of one verb: "klęsnąć" gives "klęsł", "kląsł"
        // and "klęsnął". Which list a form stands in matters, since single-form requests read
        // spelling 1.
        if (Rule(i3m,
                 PL("zlęknąć=zląkł,klęknąć=kląkł,lęknąć=ląkł,ulęgnąć=ulęgnął,zalęgnąć=zalągł,lęgnąć=lągł,"
                    "przysięgnąć=przysiągł,dosięgnąć=dosięgnął,przeschnąć=przesechł,eschnąć=sechł,schnąć=sechł,"
                    "blednąć=bladł,więdnąć=wiądł,przęgnąć=przągł,moknąć=mókł,ziębnąć=ziąbł,chłodnąć=chłódł,"
                    "klęsnąć=klęsł,pęknąć=pękł"),
                 PL("zlęknąć=zlęknął,klęknąć=klęknął,ulęgnąć=ulągł,zalęgnąć=zalęgnął,lęgnąć=lęgnął,"
                    "dosięgnąć=dosiągł,przeschnąć=przeschnął,eschnąć=eschnął,schnąć=schnął,blednąć=blednął,"
                    "więdnąć=więdnął,przęgnąć=przęgnął,moknąć=moknął,ziębnąć=ziębnął,chłodnąć=chłodnął,"
                    "klęsnąć=kląsł,pęknąć=pęknął"),
                 PL("klęsnąć=klęsnął")))
            return;
        // The groups differ in what happens to "-ną-": dropped here ("biegł"), kept first with the
        // short form second ("zniknął", "znikł"), short first ("gasł", "gasnął"), and kept alone
        // for all others. The second group must precede the third, whose "niknąć" also ends
        // "zniknąć".
        if (LemmaEnds(PL("biegnąć,mierzchnąć,legnąć,wyknąć,bladnąć,zdechnąć"))) return void(Rule(i3m, PL("nąć=ł")));
        if (LemmaEnds(PL("obrzęknąć,klapnąć,przeniknąć,wyniknąć,uniknąć,cisnąć,zniknąć,zagadnąć,trysnąć")))
            return void(Rule(i3m, PL("nąć=nął"), PL("nąć=ł")));
        if (LemmaEnds(PL("blaknąć,błysnąć,braknąć,brzydnąć,buchnąć,chrypnąć,chudnąć,cichnąć,cieknąć,cierpnąć,"
                         "czeznąć,gadnąć,gasnąć,głuchnąć,kisnąć,krzepnąć,kwitnąć,marznąć,mięknąć,mierznąć,"
                         "milknąć,niknąć,odgadnąć,pierzchnąć,prysnąć,puchnąć,pełznąć,rzednąć,siąknąć,słabnąć,"
                         "tęchnąć,stygnąć,ślepnąć,śmierdnąć,wilgnąć,wisnąć,żółknąć")))
            return void(Rule(i3m, PL("nąć=ł"), PL("nąć=nął")));
        return void(Rule(i3m, PL("nąć=nął")));
    }
    if (EndsIn(PL("eć"))) {
        if (LemmaEnds(PL("mamleć,skamleć,skomleć,ciepleć,szczupleć,sklamrzeć,mądrzeć,wietrzeć,patrzeć")))
            return void(Rule(i3m, PL("eć=ał")));
        if (Is(PL("<odewrzeć><przywrzeć><rozewrzeć><wywrzeć><zewrzeć>")))
            return void(Rule(i3m, PL("ewrzeć=warł,wrzeć=warł")));
        if (L == PL("zawrzeć")) return ByDigit(i3m, 1, PL("zawrzeć=zawarł"), 2, PL("zawrzeć=zawrzał"), false);
        if (L == PL("wrzeć")) return Put(i3m, PL("wrzał"));
        // Longer prefixes stand before the bare verb because the prefix itself changes: "zetrzeć"
        // gives "starł" and "rozetrzeć" "roztarł", whereas "trzeć" gives "tarł". Verbs with no
        // entry reach "eć=ał", as in "krzyczeć" to "krzyczał".
        Rule(i3m, PL("przemleć=przemełł,emleć=mełł,mleć=mełł,epleć=pełł,pleć=pełł,przeżreć=przeżarł,zeżreć=zżarł,"
                     "eżreć=żarł,żreć=żarł,emrzeć=marł,mrzeć=marł,przedrzeć=przedarł,edrzeć=darł,drzeć=darł,"
                     "przetrzeć=przetarł,rozetrzeć=roztarł,zetrzeć=starł,etrzeć=tarł,trzeć=tarł,"
                     "przeprzeć=przeparł,rozeprzeć=rozparł,zeprzeć=sparł,eprzeć=parł,wesprzeć=wsparł,przeć=parł,"
                     "eć=ał"));
        Pairs(L, PL("przemleć=przemielił,emleć=mielił,mleć=mielił,epleć=pielił,pleć=pielił,zeżreć=zeżarł"), i3m, 2);
        return;
    }
    if (EndsIn(PL("ść"))) {
        if (Rule(i3m, PL("jeść=jadł,iść=szedł,pójść=poszedł,wzejść=wzeszedł,przejść=przeszedł,ejść=szedł,"
                         "jść=szedł,gnieść=gniótł,nieść=niósł,wieść=wiódł,mieść=miótł,pleść=plótł,siąść=siadł,"
                         "trząść=trząsł,prząść=prządł,bóść=bódł,kłaść=kładł")))
            return;
        // The infinitive hides the stem consonant, so it is read from the present in the same
        // spelling: "kradnie" gives "kradł", "pasie" gives "pasł". "spaść" with both presents thus
        // gets "spadł" and "spasł" in matching order.
        for (int k = 1; k <= OdmSpellingCount; ++k) {
            const std::string p3 = Cell(VbP3, k);
            if (p3.empty()) continue;
            if (Ends(p3, "dnie,dzie")) Pairs(L, PL("ść=dł"), i3m, k);
            else if (Ends(p3, PL("śnie,sie"))) Pairs(L, PL("ść=sł"), i3m, k);
        }
        // Used only when no present spelling gave a known consonant.
        if (Cell(i3m).empty()) Rule(i3m, PL("ść=dł"));
        return;
    }
    if (EndsIn(PL("źć"))) return void(Rule(i3m, PL("wieźć=wiózł,leźć=lazł,źć=zł")));
    if (EndsIn("c")) {
        if (L == "oblec") {
            if (Digit[1]) Set(i3m, PL("obległ"));
            else if (Digit[2]) Set(i3m, PL("oblekł"), PL("oblókł"));
            else Set(i3m, PL("obległ"), PL("oblekł"), PL("oblókł"));
            return;
        }
        if (L == PL("ląc")) return Set(i3m, PL("lągł"), PL("lęgł"));
        if (Is("<przeoblec><przyoblec>")) return void(Rule(i3m, PL("oblec=oblókł"), PL("oblec=oblekł")));
        if (Rule(i3m, PL("wlec=wlókł"))) return;
        // As with "-ść", the present shows the consonant: "biegnie" and "może" lead to "biegł" and
        // "mógł", "piecze" to "piekł".
        for (int k = 1; k <= OdmSpellingCount; ++k) {
            const std::string p3 = Cell(VbP3, k);
            if (p3.empty()) continue;
            if (Ends(p3, PL("gnie,że"))) Pairs(L, PL("c=gł"), i3m, k);
            else if (Ends(p3, "knie,cze")) Pairs(L, PL("c=kł"), i3m, k);
        }
        if (Cell(i3m).empty()) Rule(i3m, PL("c=kł"));
        return;
    }
    Rule(i3m, PL("ać=ał,ić=ił,ć=ł"));
}

void TConjugation::PastOthers() {
    if (EndsIn(PL("jść"))) {
        // The general rule would keep the "ó" and give "pószła", so this verb is written out.
        if (L == PL("pójść")) Put(VbI3f, PL("poszła"));
        else Rule(VbI3f, PL("jść=szła"));
    } else if (L == PL("iść")) {
        Put(VbI3f, PL("szła"));
    } else {
        for (int k = 1; k <= OdmSpellingCount; ++k) {
            const std::string m = Cell(VbI3m, k);
            if (m.empty()) continue;
            // A vowel raised in the masculine goes back before an ending: "niósł" gives "niosła"
            // and "zaczął" gives "zaczęła". When no pair fits, "a" is simply added, "czytał" to
            // "czytała".
            if (!Pairs(m,
                       PL("obsechł=obeschła,zsechł=zeschła,podsechł=podeschła,sechł=schła,ądł=ędła,ódł=odła,"
                          "ągł=ęgła,ógł=ogła,ókł=okła,ąkł=ękła,ąsł=ęsła,ósł=osła,ótł=otła,ózł=ozła,ązł=ęzła,"
                          "ął=ęła"),
                       VbI3f, k))
                Put(VbI3f, m + "a", k);
        }
    }
    for (int k = 1; k <= OdmSpellingCount; ++k) {
        const std::string m = Cell(VbI3m, k);
        const std::string f = Cell(VbI3f, k);
        if (!f.empty()) {
            Pairs(f, "a=o", VbI3n, k);
            Put(VbI1f, f + "m", k);
            Put(VbI2f, f + PL("ś"), k);
        }
        // The first person masculine undoes "ó" but not "ą": "mógł" gives "mogłem", while "zaczął"
        // gives "zacząłem". The second person is then made from it by changing "m" to "ś", so it
        // cannot differ in stem.
        if (!m.empty() && Pairs(m, PL("ógł=ogłem,ósł=osłem,ódł=odłem,ótł=otłem,ózł=ozłem,ókł=okłem,ł=łem"), VbI1m, k))
            Pairs(Cell(VbI1m, k), PL("m=ś"), VbI2m, k);
    }

    constexpr int i6m = VbI6m;
    // The present separates verbs that look alike: "lać" with "leje" gets "lali" and "leli", while
    // "ustalać" with "ustala" gets only "ustalali".
    const bool ejeVerb = EndsWithText(Cell(VbP3), "eje", TCase::Ignore);
    if (LemmaEnds(PL("mamlać,skamlać,kaszlać")) || (LemmaEnds(PL("iać,lać")) && ejeVerb))
        Rule(i6m, PL("ać=ali"), PL("ać=eli"));
    else if (Rule(i6m, PL("ać=ali")))
        ;
    else if (LemmaEnds(PL("mamleć,skamleć,skomleć,kaszleć")))
        Rule(i6m, PL("eć=ali"), PL("eć=eli"));
    else if (LemmaEnds(PL("pełznąć")))
        Rule(i6m, PL("łznąć=łzli"), PL("łznąć=łźli"));
    else if (EndsIn(PL("eć")) && EndsWithText(Cell(VbI3m), PL("ał"), TCase::Ignore))
        Pairs(Cell(VbI3m), PL("ał=eli"), i6m);
    else
        for (int k = 1; k <= OdmSpellingCount; ++k) {
            // The feminine is the better source here because it already has its plain vowel:
            // "niosła" gives "nieśli" through its own pair, and "robiła" gives "robili" through
            // the last one.
            const std::string f = Cell(VbI3f, k);
            if (!f.empty())
                Pairs(f,
                      PL("pachniała=pachnieli,szła=szli,wiodła=wiedli,jadła=jedli,siadła=siedli,bladła=bledli,"
                         "siadła=siedli,wlokła=wlekli,niosła=nieśli,sła=śli,plotła=pletli,gniotła=gnietli,"
                         "miotła=mietli,wiozła=wieźli,lazła=leźli,marzła=marzli,zła=źli,ła=li"),
                      i6m, k);
        }
    // The two plurals are kept apart all the way: "czytali" feeds "czytaliśmy" and "czytaliście",
    // "czytały" feeds "czytałyśmy" and "czytałyście".
    for (int k = 1; k <= OdmSpellingCount; ++k) {
        const std::string f = Cell(VbI3f, k);
        if (!f.empty()) Pairs(f, "a=y", VbI6f, k);
        const std::string pm = Cell(VbI6m, k);
        const std::string pf = Cell(VbI6f, k);
        if (!pm.empty()) {
            Put(VbI4m, pm + PL("śmy"), k);
            Put(VbI5m, pm + PL("ście"), k);
        }
        if (!pf.empty()) {
            Put(VbI4f, pf + PL("śmy"), k);
            Put(VbI5f, pf + PL("ście"), k);
        }
    }
}

void TConjugation::Imperative() {
    for (int k = 1; k <= OdmSpellingCount; ++k) {
        const std::string p3 = Cell(VbP3, k);
        if (!p3.empty()) ImperativeOf(p3, k);
    }
    // Runs before the branch for "być", which returns early, so "bądź" still yields "bądźmy" and
    // "bądźcie".
    for (int k = 1; k <= OdmSpellingCount; ++k) {
        const std::string iv2 = Cell(VbIv2, k);
        if (iv2.empty()) continue;
        Put(VbIv4, iv2 + "my", k);
        Put(VbIv5, iv2 + "cie", k);
    }
    // The present of "być" is no use after "niech" ("niech jestem"), so these three are fixed
    // texts.
    if (L == PL("być")) {
        Set(VbIv1, PL("niech będę"));
        Set(VbIv3, PL("niech będzie"));
        Set(VbIv6, PL("niech będą"));
        return;
    }
    const std::pair<int, int> third[] = {{VbIv1, VbP1}, {VbIv3, VbP3}, {VbIv6, VbP6}};
    // The particle goes before the present form of the same person and spelling: "czytają" gives
    // "niech czytają". FormOf and Assemble rely on the first space following "niech".
    for (const auto& [to, from] : third)
        for (int k = 1; k <= OdmSpellingCount; ++k) {
            const std::string p = Cell(from, k);
            if (!p.empty()) Put(to, "niech " + p, k);
        }
}

// The second person singular of the imperative from spelling k of the third
// person of the present.
void TConjugation::ImperativeOf(const std::string& p3, int k) {
    // The last letter of the present form picks the branch, and exceptions on the lemma come
    // before the general pairs in each. The result goes into spelling k, so alternatives from
    // different present forms line up, while Next adds variants behind it and drops repeats.
    constexpr int iv2 = VbIv2;
    if (L == PL("mieć")) return Put(iv2, "miej");
    if (L == PL("być")) return Put(iv2, PL("bądź"), k);
    if (L == PL("woleć")) {
        Put(iv2, PL("wól"), k);
        if (const int s = NextFree(iv2, k)) Put(iv2, "wol", s);
        return;
    }
    if (Pairs(L, PL("rozumieć=rozumiej"), iv2, k)) return Next(iv2, k, PL("rozumieć=rozum"));

    if (EndsWithText(p3, "i", TCase::Ignore)) {
        if (Pairs(p3, "pieli=piel", iv2, k)) return;
        if (Exact(iv2,
                  PL("tlić=tlij,stlić=stlij,zetlić=zetlij,rozetlić=rozetlij,zwić=zwij,widzieć=zobacz,bać=bój"), k))
            return;
        if (Pairs(L, PL("stać=stój,spać=śpij,mleć=miel,mielić=miel,pielić=piel"), iv2, k)) return;
        // Both forms are in use for these: "czernić" gets "czernij", then "czerń". The next test
        // covers a vowel before "nić", where the short form suffices, as in "ranić" to "rań".
        if (LemmaEnds(PL("czernić,drażnić,pełnić,waśnić,przyjaźnić"))) {
            Pairs(L, PL("nić=nij"), iv2, k);
            return Next(iv2, k, PL("nić=ń"));
        }
        if (LemmaEnds(PL("anić,enić,onić,unić,inić,ynić"))) return void(Pairs(L, PL("nić=ń"), iv2, k));
        // Single verbs stand before the endings that would catch them: "chodzić" gives "chodź",
        // though "odzić=ódź" follows. A match may add a variant without the raised vowel, so
        // "rodzić" gets "ródź" and then "rodź". The empty right side of "ić=" just cuts the
        // ending, "kupić" to "kup".
        if (Pairs(L,
                  PL("wgłębić=wgłęb,bluźnić=bluźnij,chodzić=chodź,młodzić=młódź,godzić=gódź,grodzić=gródź,"
                     "wodzić=wódź,bździć=bździj,gzić=gzij,mszyć=mszyj,omszyć=omszyj,ozić=óź,odzić=ódź,zić=ź,"
                     "zadowolić=zadowól,zespolić=zespól,solić=sól,zwolić=zwól,golić=gól,olić=ól,clić=clij,"
                     "cnić=cnij,drwić=drwij,gzić=gzij,kpić=kpij,mdlić=mdlij,mścić=mścij,mglić=mglij,glić=glij,"
                     "mszyć=mszyj,pstrzyć=pstrzyj,szklić=szklij,śnić=śnij,tkwić=tkwij,chrzcić=chrzcij,czcić=czcij,"
                     "modlić=módl,ćmić=ćmij,uśpić=uśpij,obić=ób,owić=ów,omić=om,cić=ć,sić=ś,oić=ój,"
                     "wyoblić=wyoblij,zwierciedlić=zwierciedlij,usidlić=usidlij,kundlić=kundlij,dudlić=dudlij,"
                     "skrzydlić=skrzydlij,pchlić=pchlij,cklić=cklij,puklić=puklij,szczuplić=szczuplij,"
                     "karlić=karlij,uściślić=uściślij,uwznioślić=uwznioślij,źlić=źlij,żużlić=żużlij,"
                     "zapętlić=zapętl,świetlić=świetl,rzmić=rzmij,jmić=jmij,eić=ej,aić=aj,nić=nij,ić=,"
                     "bździeć=bździj,rzmieć=rzmij,pomnieć=pomnij,cieć=ć,zieć=ź,sieć=ś,nieć=ń,ieć=,leć=l"),
                  iv2, k))
            Next(iv2, k,
                 PL("wgłębić=wgłąb,bluźnić=bluźń,młodzić=młodź,grodzić=grodź,wodzić=wodź,ozić=oź,odzić=odź,"
                    "golić=gol,olić=ol"));
        return;
    }
    if (EndsWithText(p3, "y", TCase::Ignore)) {
        if (Pairs(L, PL("spojrzeć=spójrz,drożyć=dróż,wilżyć=wilż"), iv2, k))
            return Next(iv2, k, PL("spojrzeć=spojrzyj,drożyć=droż"));
        if (LemmaEnds(PL("przysporzyć,korzyć"))) {
            Pairs(L, PL("orzyć=órz"), iv2, k);
            return Next(iv2, k, PL("orzyć=orz"));
        }
        if (LemmaEnds(PL("morzyć,tworzyć,sporzyć,upokorzyć"))) return void(Pairs(L, PL("orzyć=órz"), iv2, k));
        if (LemmaEnds(PL("łożyć,mnożyć,trwożyć"))) return void(Pairs(L, PL("ożyć=óż"), iv2, k));
        // A stem ending in a consonant group takes "-yj" instead of the bare stem: "drżeć" gives
        // "drżyj", while "uczyć" falls through to "ucz".
        if (LemmaEnds(PL("lżyć,mżyć,skrzyć,pstrzyć,dżdżyć,mszyć"))) return void(Pairs(L, PL("yć=yj"), iv2, k));
        if (LemmaEnds(PL("jrzeć,drżeć,rżeć"))) return void(Pairs(L, PL("eć=yj"), iv2, k));
        return void(Pairs(L, PL("eć=,yć="), iv2, k));
    }
    if (EndsWithText(p3, "e", TCase::Ignore)) {
        if (Pairs(p3, PL("ściele=ściel,śle=ślij,stanie=stań"), iv2, k)) return;
        // "dawać" has "daje" but needs "dawaj", while "krajać" with "kraje" gives "kraj".
        // Compounds such as "najeść" arrive here only because "naje" happens to end the same way,
        // so they are sorted out first.
        if (EndsWithText(p3, "aje", TCase::Ignore)) {
            if (EndsIn(PL("jeść"))) Pairs(L, PL("jeść=jedz"), iv2, k);
            else if (EndsIn(PL("awać"))) Pairs(p3, "aje=awaj", iv2, k);
            else Pairs(p3, "aje=aj", iv2, k);
            return;
        }
        if (Is(PL("<rozumieć><wyrozumieć><zrozumieć><porozumieć><umieć><śmieć>")))
            return void(Pairs(L, PL("eć=ej"), iv2, k));
        if (Pairs(L,
                  PL("jeść=jedz,wiedzieć=wiedz,mamlać=mamlaj,mamleć=mamlaj,skamleć=skaml,skomleć=skoml,"
                     "kaszleć=kaszl,kaszlać=kaszl,łgać=łżyj,ssać=ssij,łżeć=łżyj,słać=ślij,rwać=rwij,zwać=zwij,"
                     "wziąć=weź,żreć=żryj,prząść=przędź,trząść=trzęś,bóść=bódź,wzmóc=wzmóż,móc=móż"),
                  iv2, k))
            return Next(iv2, k, PL("skamleć=skamlij,skomleć=skomlij,kaszleć=kaszlaj,kaszlać=kaszlaj,bóść=bodź"));
        if (EndsIn(PL("eć")) && Pairs(p3, "rze=rzyj", iv2, k)) return;
        if (Pairs(p3, PL("wre=wrzyj,będzie=bądź,chce=chciej"), iv2, k)) return;
        // After a vowel the ending is cut to the consonant, "płonie" to "płoń" and "łamie" to
        // "łam". After a consonant the next line keeps it speakable with "-ij": "krzyknie" gives
        // "krzyknij".
        if (EndsWithAnyOfAfterCharIn(p3, NounVowels(), "mie,nie", TCase::Ignore))
            return void(Pairs(p3, PL("mie=m,nie=ń"), iv2, k));
        if (Pairs(p3, "mie=mij,nie=nij", iv2, k)) return;
        // The softness written with "ie" moves to the letter itself: "niesie" gives "nieś",
        // "idzie" "idź". "buduje" gives "buduj", and "pisze" loses only its "e".
        return void(Pairs(p3, PL("zie=ź,sie=ś,cie=ć,nie=ń,ie=,je=j,e="), iv2, k));
    }
    if (EndsWithText(p3, "a", TCase::Ignore)) Pairs(p3, "a=aj", iv2, k);
}

// The mood with "aby": the particle takes the person ending.
void TConjugation::AbyMood() {
    // Since the particle marks the person, the verb stays in the third person past: "abym czytał",
    // "abyś czytał", "aby czytał". Plural rows start from VbI6m or VbI6f in the same way.
    static constexpr TPastRow rows[] = {
        {VbPt1m, VbI3m, "abym "},   {VbPt2m, VbI3m, "abyś "},   {VbPt3m, VbI3m, "aby "},
        {VbPt1f, VbI3f, "abym "},   {VbPt2f, VbI3f, "abyś "},   {VbPt3f, VbI3f, "aby "},
        {VbPt3n, VbI3n, "aby "},    {VbPt4m, VbI6m, "abyśmy "}, {VbPt5m, VbI6m, "abyście "},
        {VbPt6m, VbI6m, "aby "},    {VbPt4f, VbI6f, "abyśmy "}, {VbPt5f, VbI6f, "abyście "},
        {VbPt6f, VbI6f, "aby "},
    };
    static const auto particles = RowTexts(rows);
    FromPast(rows, particles, TTextPlace::Before);
}

void TConjugation::Future() {
    static const auto will = [] {
        const char* const words[Persons] = {"będę", "będziesz", "będzie", "będziemy", "będziecie", "będą"};
        std::array<std::string, Persons> t;
        for (int p = 0; p < Persons; ++p) t[p] = Lit(words[p], LangPolish);
        return t;
    }();
    // "być" is its own auxiliary, so its future is the bare "będę" and so on. In the perfective
    // branch every present spelling is copied, empty ones included: "przeczyta" becomes the future
    // third person.
    if (L == PL("być")) {
        for (int p = 0; p < Persons; ++p) Put(FutureSlot[p], will[p]);
    } else if (Perfective) {
        // The simple future of a perfective verb has the present's endings.
        for (int p = 0; p < Persons; ++p)
            for (int k = 1; k <= OdmSpellingCount; ++k) Put(FutureSlot[p], Cell(PresentSlot[p], k), k);
    } else {
        const int pastM[Persons] = {VbF1m, VbF2m, VbF3m, VbF4m, VbF5m, VbF6m};
        const int pastF[Persons] = {VbF1f, VbF2f, VbF3f, VbF4f, VbF5f, VbF6f};
        for (int p = 0; p < Persons; ++p) {
            const std::string aux = will[p] + " ";
            // An imperfective verb gets "będę czytać" here and, below, "będę czytał" and "będę
            // czytała". Only spelling 1 of the past is used, so variants do not multiply in the
            // compound forms.
            Put(FutureSlot[p], aux + L);
            const std::string m = Cell(p < 3 ? VbI3m : VbI6m);
            const std::string f = Cell(p < 3 ? VbI3f : VbI6f);
            if (!m.empty()) Put(pastM[p], aux + m);
            if (!f.empty()) Put(pastF[p], aux + f);
        }
        // The neuter exists only in the third person singular, hence the single cell outside the
        // loop.
        const std::string n = Cell(VbI3n);
        if (!n.empty()) Put(VbF3n, will[2] + " " + n);
    }
}

void TConjugation::Conditional() {
    // The mirror of the "aby" mood, with the particle joined to the end of the third person past:
    // "czytał" gives "czytałbym", and "czytali" gives "czytalibyśmy".
    static constexpr TPastRow rows[] = {
        {VbCn1m, VbI3m, "bym"}, {VbCn2m, VbI3m, "byś"},   {VbCn3m, VbI3m, "by"},
        {VbCn1f, VbI3f, "bym"}, {VbCn2f, VbI3f, "byś"},   {VbCn3f, VbI3f, "by"},
        {VbCn3n, VbI3n, "by"},  {VbCn4m, VbI6m, "byśmy"}, {VbCn5m, VbI6m, "byście"},
        {VbCn6m, VbI6m, "by"},  {VbCn4f, VbI6f, "byśmy"}, {VbCn5f, VbI6f, "byście"},
        {VbCn6f, VbI6f, "by"},
    };
    static const auto endings = RowTexts(rows);
    FromPast(rows, endings, TTextPlace::After);
}

void TConjugation::Participles() {
    if (Is(PL("<wrzeć><zawrzeć>"))) {
        Rule(VbPpd, PL("wrzeć=wrząc"), PL("wrzeć=wrąc"));
    } else if (!Rule(VbPpd, PL("być=będąc"))) {
        for (int k = 1; k <= OdmSpellingCount; ++k) {
            const std::string p6 = Cell(VbP6, k);
            // "czytają" gives "czytając", and the loop below adds "y" for "czytający". Both are
            // written for perfective verbs too, where the slot sets leave them out.
            if (!p6.empty()) Put(VbPpd, p6 + "c", k);
        }
    }
    for (int k = 1; k <= OdmSpellingCount; ++k) {
        const std::string ppd = Cell(VbPpd, k);
        if (!ppd.empty()) Put(VbPpa, ppd + "y", k);
    }

    // Has to precede both the verbal noun and the impersonal past, which are made from the passive
    // participle.
    PassiveParticiple();

    for (int k = 1; k <= OdmSpellingCount; ++k) {
        const std::string m = Cell(VbI3m, k);
        // After a vowel the ending is "-wszy", "zrobił" to "zrobiwszy"; after a consonant "ł"
        // stays, "zjadł" to "zjadłszy". The general pair must therefore be the last in the list.
        if (!m.empty())
            Pairs(m, PL("ał=awszy,ął=ąwszy,eł=ewszy,ęł=ęwszy,ił=iwszy,oł=owszy,ół=ówszy,uł=uwszy,ył=ywszy,ł=łszy"),
                  VbPpds, k);
    }

    VerbalNoun();

    // The impersonal past ("czytano", "zaczęto"), else "było się".
    TSlotSet& present = M.PresentSlots[0];
    for (int k = 1; k <= OdmSpellingCount; ++k) {
        const std::string pp = Cell(VbPp, k);
        if (pp.empty()) continue;
        std::string form;
        // The slot joins the verb's set only when a form was really made, and becomes required
        // only through spelling 1. Forms with "się" are never required by this loop.
        if (Pairs(pp, "ny=no,ty=to", VbNoto, k)) {
            present.Add(VbNoto);
            if (k == 1) M.RequiredSlots[0].Add(VbNoto);
        } else if (ReplaceEndingFromList(pp, PL("ły=ło"), form, TCase::Ignore)) {
            Put(VbNoto, form + PL(" się"), k);
            present.Add(VbNoto);
        }
    }
    // "były" has already produced "było się" as spelling 1, so "byto" goes second.
    if (L == PL("być")) {
        Put(VbNoto, "byto", 2);
        M.RequiredSlots[0].Add(VbNoto);
    }
    if (EndsIn(PL("ać"))) {
        // "czytać" gives "czytalny". The slot is present but not required.
        Rule(VbAlny, PL("ać=alny"));
        present.Add(VbAlny);
    }
}

void TConjugation::PassiveParticiple() {
    constexpr int pp = VbPp;
    // Each spelling of a source slot through a list into the same spelling.
    auto each = [&](int from, std::string_view list) {
        for (int k = 1; k <= OdmSpellingCount; ++k) {
            const std::string source = Cell(from, k);
            if (!source.empty()) Pairs(source, list, pp, k);
        }
    };
    if (L == PL("lubić")) return Set(pp, "lubiany", "lubiony");
    if (L == PL("otworzyć")) return Set(pp, "otworzony", "otwarty");
    if (Rule(pp, PL("słonić=słonięty"), PL("słonić=słoniony"))) return;
    if (LemmaEnds(PL("więzić,gałęziać,gałęzić"))) return void(Rule(pp, PL("ziać=ziany,zić=ziony")));
    // Settles all remaining verbs in "-ać", "pisać" to "pisany", so nothing below has to consider
    // them.
    if (Rule(pp, PL("ać=any"))) return;
    const std::string p3 = Cell(VbP3);
    if (EndsIn(PL("ąć"))) {
        Rule(pp, PL("zaginąć=zaginiony,klęknąć=klęknięty,lęknąć=lęknięty,blednąć=bladły,zdechnąć=zdechły,"
                    "rosnąć=rosły,snąć=śnięty,łznąć=łznięty,rznąć=rznięty,znąć=źnięty,nąć=nięty,ąć=ęty"));
        // Adds a second form beside the regular one. A prefixed "zamarznąć" gets "zamarznięty" and
        // "zamarzły", while bare "marznąć" has the first alone.
        if (!Exact(pp, PL("wsiąknąć=wsiąkły,zmoknąć=zmokły,oklapnąć=oklapły"), 2) &&
            !Pairs(L, PL("klęknąć=klękły,lęknąć=lękniony,rosnąć=rośnięty,łznąć=łźnięty"), pp, 2) &&
            EndsIn(PL("marznąć")) && L != PL("marznąć"))
            Pairs(L, PL("marznąć=marzły"), pp, 2);
        return;
    }
    if (EndsIn(PL("eć"))) {
        if (EndsWithText(p3, "eje", TCase::Ignore)) {
            // A verb with "-eje" describes a change of state and has no passive, so its "-ały"
            // form fills the slot: "siwieć" gives "siwiały".
            Rule(pp, PL("eć=ały"));
        } else if (!Exact(pp, PL("zaśmierdzieć=zaśmierdziały"), 2) && !Rule(pp, PL("pachnieć=pachniały"))) {
            // The past shows the stem when it does not end in "ał": "tarł" gives "tarty", and
            // "mełł" gives "mielony". "widział" is passed over and the fallback after the loop
            // makes "widziany" from the infinitive.
            for (int k = 1; k <= OdmSpellingCount; ++k) {
                const std::string m = Cell(VbI3m, k);
                if (!m.empty() && !EndsWithText(m, PL("ał"), TCase::Ignore))
                    Pairs(m, PL("mełł=mielony,mielił=mielony,pełł=pielony,pielił=pielony,bódł=bodzony,marł=marły,ł=ty"),
                          pp, k);
            }
        }
        if (Cell(pp).empty()) Rule(pp, PL("eć=any"));
        return;
    }
    if (EndsIn(PL("ić"))) {
        // "bić" with "bije" gives "bity". The others start from the third plural, where the
        // consonant is already changed: "proszą" gives "proszony".
        if (EndsWithText(p3, "ije", TCase::Ignore)) Rule(pp, PL("ić=ity"));
        else each(VbP6, PL("ą=ony"));
        return;
    }
    if (EndsIn(PL("yć"))) {
        // Compounds of "być" split by the list: "zdobyć" gives "zdobyty", others such as "przybyć"
        // give "przybyły". Remaining verbs go by the present, "szyje" to "szyty" and "uczą" to
        // "uczony".
        if (Is(PL("<dobyć><nabyć><obyć><odbyć><przebyć><wydobyć><wyzbyć><zbyć><zdobyć>"))) Rule(pp, PL("być=byty"));
        else if (L == PL("być")) Put(pp, PL("były"));
        else if (EndsWithText(p3, PL("będzie"), TCase::Ignore)) Rule(pp, PL("być=były"));
        else if (EndsWithText(p3, "yje", TCase::Ignore)) Rule(pp, PL("yć=yty"));
        else each(VbP6, PL("ą=ony"));
        return;
    }
    if (EndsIn(PL("uć"))) return void(Rule(pp, PL("uć=uty")));
    if (EndsIn(PL("ść"))) {
        if (Rule(pp, PL("jeść=jedzony,pójść=poszły,jść=szły,róść=rosły,siąść=siadły,bóść=bodzony,kraść=kradziony")))
            return void(Pairs(L, PL("róść=rośnięty"), pp, 2));
        if (L == PL("iść")) return Put(pp, "chodzony");
        if (EndsIn(PL("paść"))) {
            for (int k = 1; k <= OdmSpellingCount; ++k) {
                const std::string source = Cell(VbP3, k);
                if (EndsWithText(source, "padnie", TCase::Ignore)) {
                    Pairs(L, PL("paść=padły"), pp, k);
                    // The extra "padnięty" form may take only a spelling that is free in the
                    // present as well, or the later "pasie" reading would overwrite it. "spaść"
                    // with two presents ends up with "spadły", "spasiony" and, third, "spadnięty".
                    for (int s = k + 1; s <= OdmSpellingCount; ++s)
                        if (Cell(VbP3, s).empty() && Cell(pp, s).empty()) {
                            Pairs(L, PL("paść=padnięty"), pp, s);
                            break;
                        }
                } else if (EndsWithText(source, "pasie", TCase::Ignore)) {
                    Pairs(L, PL("paść=pasiony"), pp, k);
                }
            }
            return;
        }
        return each(VbP3, "e=ony");
    }
    if (EndsIn(PL("źć"))) return void(Rule(pp, PL("grząźć=grzęźnięty,źć=ziony")));
    if (EndsIn("c")) {
        if (Rule(pp, PL("strzec=strzeżony"))) return;
        if (Rule(pp,
                 PL("rzec=rzeknięty,ciec=cieknięty,zapobiec=zapobiegnięty,przęgnąć=przężony,"
                    "przysięgnąć=przysiężony"),
                 PL("rzec=rzeczony,ciec=ciekły,zapobiec=zapobieżony,przęgnąć=przęgnięty,"
                    "przysięgnąć=przysięgnięty")))
            return;
        if (L == "oblec") return ByDigit(pp, 1, PL("oblec=oblężony"), 2, "oblec=obleczony", false);
        if (Is("<przeoblec><przyoblec>")) return void(Rule(pp, "oblec=obleczony"));
        for (int k = 1; k <= OdmSpellingCount; ++k) {
            const std::string source = Cell(VbP3, k);
            if (source.empty()) continue;
            // "biec" goes through the plural past, "biegły" to "biegnięty", because its present
            // already contains the "n". "piec" uses the present directly: "piecze" gives
            // "pieczony".
            if (EndsWithText(source, "nie", TCase::Ignore)) Pairs(Cell(VbI6f, k), PL("ły=nięty"), pp, k);
            else Pairs(source, "e=ony", pp, k);
        }
        return;
    }
    each(VbP3, "e=ony");
}

void TConjugation::VerbalNoun() {
    constexpr int noun = VbRzeczodsl;
    if (L == PL("mieć")) return Put(noun, "mienie");
    if (L == PL("lubić")) return Put(noun, "lubienie");
    // These have nouns the participle would not lead to: "widzieć" gives "widzenie" and "przejść"
    // "przejście". Only verbs in "łznąć" get a second spelling, since the other lemmas find no
    // pair in the next call.
    if (Rule(noun, PL("mieć=mienie,rosnąć=rośnięcie,róść=rośnięcie,chcieć=chcenie,pachnieć=pachnienie,"
                      "łznąć=łznięcie,rznąć=rznięcie,znąć=źnięcie,snąć=śnięcie,nąć=nięcie,ździeć=ździenie,"
                      "dzieć=dzenie,zieć=żenie,sieć=szenie,ścieć=ścienie,cieć=cenie,jść=jście")))
        return void(Pairs(L, PL("łznąć=łźnięcie"), noun, 2));
    if (EndsIn(PL("wrzeć"))) {
        for (int k = 1; k <= OdmSpellingCount; ++k) {
            const std::string m = Cell(VbI3m, k);
            // "zawrzeć" has two pasts and so two nouns: "zawarł" gives "zawarcie" and "zawrzał"
            // gives "zawrzenie".
            if (!m.empty()) Pairs(m, PL("ał=enie,rł=rcie"), noun, k);
        }
        return;
    }
    // Skips the participle for verbs in "-eć" with these presents: "krzyczeć" gives "krzyczenie",
    // not a noun in "-anie" from its "-any" participle.
    if (Ends(Cell(VbP3), "eje,i,y") && Rule(noun, PL("eć=enie"))) return;
    for (int k = 1; k <= OdmSpellingCount; ++k) {
        const std::string pp = Cell(VbPp, k);
        // "czytany" gives "czytanie", "robiony" "robienie", "kryty" "krycie". "ciony" and "dziony"
        // come before "ony" so that the "i" goes too, as in "gnieciony" to "gniecenie".
        if (!pp.empty())
            Pairs(pp,
                  PL("ciony=cenie,dziony=dzenie,ony=enie,any=anie,ty=cie,siadły=siądnięcie,padły=padnięcie,"
                     "ły=cie"),
                  noun, k);
    }
}

// The lemma's letter case on the verb's own word: the last word of the forms
// with a particle or an auxiliary before the verb ("abym", "będę", "niech"),
// the first word of the others ("czytano", "było się", "powinienem był").
void TConjugation::RestoreCase() {
    if (Style == CaseStyleLower) return;
    for (int slot = VbInf; slot <= VbAlny; ++slot) {
        // For "Czytać" this turns "abym czytał" into "abym Czytał". A perfective future has no
        // space, so the search fails and the whole cell is treated as the verb.
        const bool verbLast = (slot >= VbPt1m && slot <= VbPt6f) || (slot >= VbF1 && slot <= VbF6f) ||
                              slot == VbIv1 || slot == VbIv3 || slot == VbIv6;
        for (int k = 1; k <= OdmSpellingCount; ++k) {
            const std::string cell = Cell(slot, k);
            if (cell.empty()) continue;
            const std::size_t space = verbLast ? cell.rfind(' ') : cell.find(' ');
            const std::size_t from = verbLast && space != std::string::npos ? space + 1 : 0;
            const std::size_t to = !verbLast && space != std::string::npos ? space : cell.size();
            Put(slot, cell.substr(0, from) + ApplyCaseStyle(cell.substr(from, to - from), Style, false) +
                          cell.substr(to), k);
        }
    }
}

// The negation and the texts around the verb go into every form.
void TConjugation::Assemble() {
    if (!M.HasAffixes() && !M.Negated) return;
    // With the option at 0 the demands move to RecheckSlots and only the infinitive stays required
    // of an entry that carries other text or a negation.
    if (M.Owner && M.Owner->RecheckSlotsOption == 0) {
        M.RecheckSlots[0] = M.RequiredSlots[0];
        M.RequiredSlots[0] = TSlotSet{VbInf};
    }
    for (int slot = VbInf; slot <= VbAlny; ++slot)
        for (int k = 1; k <= OdmSpellingCount; ++k) {
            std::string cell = Cell(slot, k);
            if (cell.empty()) continue;
            if (M.Negated) {
                // The negation stands next to the verb after "aby" and "niech": "abym czytał"
                // becomes "abym nie czytał". The compound future is left out on purpose of this
                // test, because there it precedes the auxiliary: "nie będę czytać". Participles
                // that decline and the verbal noun are written together with it, "nieczytany", and
                // the rest apart.
                const bool afterParticle =
                    (slot >= VbPt1m && slot <= VbPt6f) || slot == VbIv1 || slot == VbIv3 || slot == VbIv6;
                const std::size_t space = cell.find(' ');
                if (afterParticle && space != std::string::npos)
                    cell.insert(space, " nie");
                else if (slot == VbPpa || slot == VbPp || slot == VbRzeczodsl)
                    cell = "nie" + cell;
                else
                    cell = "nie " + cell;
            }
            // The negation is inside the affixes: "nie bać się" has the word "bać" and the suffix
            // " się", so the third person comes out as "nie boi się".
            Put(slot, M.OuterPrefix + M.FixedPrefix + cell + M.FixedSuffix + M.OuterSuffix, k);
        }
}

} // namespace

bool TOdmianaPolskiCzasownik::GenerateParadigm() {
    // A fresh object for each run keeps digits, aspect and letter case of one verb from leaking
    // into the next. The result is true even for a word with no known verb ending, which still
    // gets its infinitive cell.
    TConjugation(*this).Run();
    return true;
}
