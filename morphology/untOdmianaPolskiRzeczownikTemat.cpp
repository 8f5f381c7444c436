// The oblique stem of masculine nouns: the fleeting e (pies, psa) and the
// ó/o, ą/ę alternation (stół, stołu; dąb, dębu).
#include "foundation/untLanguages.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untOdmianaPolskiRzeczownik.h"
#include "morphology/untOdmianaPolskiRzeczownikTables.h"

namespace {

// The mode decides what a matching row does to the marker. A failed condition leaves the marker
// alone but still ends the search.
enum class TRowMode {
    Set,    // the marker becomes Value
    Unless, // Value unless the lemma is in List or ends in Other (case ignored); else kept
    OnlyIf, // Value only if the lemma is in List or ends (exact case) in one of Other; else kept
};

// One row of the chain. A row with an Ending matches a lemma ending in it
// (case ignored; ExactEnding: a comma list compared exactly); a row without
// one matches a lemma in List. The first matching row decides.
struct TStemRow {
    // Null marks a row that matches through List alone.
    const char* Ending;
    bool ExactEnding;
    TRowMode Mode;
    int Value;
    // In a row with an Ending this names the exceptions (Unless) or the words admitted (OnlyIf);
    // null becomes an empty list.
    const char* List;
    const char* Other;
};

// The same rows with their texts in the 8-bit form, so that they can be compared directly with the
// lemma.
struct TChain {
    struct TRow {
        std::string Ending;
        bool ExactEnding;
        // Kept as a flag of its own, because a null Ending turns into an empty string during
        // conversion.
        bool ListOnly;
        TRowMode Mode;
        int Value;
        std::string List;
        std::string Other;
    };
    std::vector<TRow> Rows;
};

const TChain& StemChain() {
    static const TChain chain = [] {
        // The order of the rows is part of the rule: a longer ending must stand before a shorter
        // one that it contains. Kamień stops at mień with marker 0 and never reaches ień, which
        // would drop its e. Piec stops at iec as an exception and is not tried against ec. The
        // marker 7 asks for the fleeting e to be dropped, 8 for the last ó or ą to alternate.
        const TStemRow rows[] = {
            {"er", false, TRowMode::OnlyIf, 7, NounErFleetingList, "minister,majster,cukier"},
            {"iec", false, TRowMode::Unless, 7, "<piec><Piec><wiec>", nullptr},
            {"rzec", false, TRowMode::Set, 7, nullptr, nullptr},
            {"ec", false, TRowMode::Unless, 7, NounEcKeepList, nullptr},
            {"eć", false, TRowMode::Unless, 7, NounEcAccentKeepList, nullptr},
            {"ek", false, TRowMode::Unless, 7, NounEkKeepList, "człowiek"},
            {"giel", false, TRowMode::Set, 7, nullptr, nullptr},
            {"kiel", false, TRowMode::Unless, 7, NounKielKeepList, nullptr},
            {"bel", false, TRowMode::Unless, 7, NounBelKeepList, nullptr},
            {"cel", false, TRowMode::OnlyIf, 7, "<szpicel><hycel><precel><farfocel><sznycel>", nullptr},
            {"del", false, TRowMode::Unless, 7, NounDelKeepList, "model"},
            {"fel", false, TRowMode::Unless, 7, NounFelKeepList, nullptr},
            {"gel", false, TRowMode::Set, 7, nullptr, nullptr},
            {"chel", false, TRowMode::Unless, 7, NounChelKeepList, nullptr},
            {"hel", false, TRowMode::OnlyIf, 7, NounHelFleetingList, nullptr},
            {"kel", false, TRowMode::Unless, 7, "<berkel>", nullptr},
            {"mel", false, TRowMode::OnlyIf, 7, NounMelFleetingList, nullptr},
            {"pel", false, TRowMode::Unless, 7, "<skalpel><elektroskalpel><apel><sapropel>", nullptr},
            {"sel", false, TRowMode::Unless, 7, NounSelKeepList, nullptr},
            {"tel", false, TRowMode::OnlyIf, 7, NounTelFleetingList, nullptr},
            {"vel", false, TRowMode::OnlyIf, 7, NounVelFleetingList, nullptr},
            {"wel", false, TRowMode::OnlyIf, 7, "<Rewel><Chociwel><Kowel>", nullptr},
            {"xel", false, TRowMode::Set, 7, nullptr, nullptr},
            {"zel", false, TRowMode::OnlyIf, 7,
             "<bajzel><kaszel><kabzel><goryczel><pędzel><frędzel><brandzel><dzyndzel><majzel><Reszel><buszel><dyszel>"
             "<fuzel><puzzel>",
             nullptr},
            {"żel", false, TRowMode::OnlyIf, 7, "<krężel><żużel><elekrożużel>", nullptr},
            {"cień", false, TRowMode::OnlyIf, 7, "<plecień><przewiercień><kwiecień>", nullptr},
            {"dzień", false, TRowMode::Unless, 7, "<lądzień>", nullptr},
            {"mień", false, TRowMode::Set, 0, nullptr, nullptr},
            {"ień", false, TRowMode::Unless, 7,
             "<lipień><grzebień><Lubień><grzybień><rzepień><trzpień><Jasień><jasień><gąsień><rzewień><ołowień>"
             "<płetwień><łopień>",
             nullptr},
            {"reń", false, TRowMode::OnlyIf, 7, "<dureń>", nullptr},
            {"rzeń", false, TRowMode::OnlyIf, 7, "<sworzeń><skórzeń>", nullptr},
            {"eń", false, TRowMode::Unless, 7,
             "<leń><deseń><waleń><bydleń><jeleń><chochleń><kleń><koleń><szerszeń><Choceń><faleń><skaleń><szaleń>"
             "<bieleń><Wieleń><boleń><Zwoleń><pleń><orleń><arcyleń><deseń><rdzeń><prardzeń><żeń-szeń><żeńszeń>"
             "<możdżeń>",
             nullptr},
            {"ieł", false, TRowMode::Set, 7, nullptr, nullptr},
            {"rzeł", false, TRowMode::Set, 7, nullptr, nullptr},
            {"eł", false, TRowMode::Unless, 7, "<groniweł>", nullptr},
            {nullptr, false, TRowMode::Set, 0, "<lew>", nullptr}, // only with the code "1", see below
            {nullptr, false, TRowMode::Set, 7, NounFleetingWordList, nullptr},
            {"ód,óg,ódz,óz,ób,ów,óbr,órg", true, TRowMode::Set, 8, nullptr, nullptr},
            {"ój", false, TRowMode::Unless, 8, "<samobój><zbój>", nullptr},
            {"ór", false, TRowMode::Unless, 8,
             "<sobowtór><pagór><miękkopiór><rozpiór><wiór><szczawiór><wiewiór><tęgoskór><chór><półchór><ognipiór>"
             "<wtór>",
             nullptr},
            {"ól", false, TRowMode::Unless, 8, "<ból><psychoból><nerwoból>", "król"},
            {"ół", false, TRowMode::Unless, 8, "<szczegół><ogół>", nullptr},
            {"óż", false, TRowMode::Unless, 8, "<stróż><wróż><róż>", nullptr},
            {"órz", false, TRowMode::Unless, 8, "<tchórz><Zagórz><słodkogórz>", nullptr},
            {"ót", false, TRowMode::Unless, 8, "<skrót>", nullptr},
            {nullptr, false, TRowMode::Set, 8, "<gwóźdź>", nullptr},
            {"mąż", false, TRowMode::Set, 8, nullptr, nullptr},
            {"wąż", false, TRowMode::Unless, 8, NounWazKeepList, nullptr},
            {"dąb", false, TRowMode::Set, 8, nullptr, nullptr},
            {"ąb", false, TRowMode::Unless, 8, "<głąb><nurzykłąb><Kodrąb><ziąb><rąb><sosrąb>", nullptr},
            {"ąd", false, TRowMode::OnlyIf, 8,
             "<wzgląd><błąd><swąd><nadrząd><podrząd><trójrząd><urząd><dwurząd><międzyrząd>", nullptr},
            {"ąg", false, TRowMode::OnlyIf, 8,
             "<Pięcioksiąg><pięcioksiąg><Sześcioksiąg><sześcioksiąg><Siedmioksiąg><siedmioksiąg><ląg><uląg><wyląg>"
             "<krąg><półkrąg><okrąg><półokrąg><światłokrąg><widnokrąg><zaprząg><dziewięcioksiąg>",
             nullptr},
            {nullptr, false, TRowMode::Set, 8, "<ksiądz><grąz>", nullptr},
        };
        TChain c;
        for (const TStemRow& r : rows)
            c.Rows.push_back({r.Ending ? Lit(r.Ending, LangPolish) : std::string(), r.ExactEnding, r.Ending == nullptr,
                              r.Mode, r.Value, r.List ? Lit(r.List, LangPolish) : std::string(),
                              r.Other ? Lit(r.Other, LangPolish) : std::string()});
        return c;
    }();
    return chain;
}

// The consonant before a dropped "ie" softens: pies -> psa, but dzień ->
// dnia needs ń, kwiecień -> kwietnia t.
char SoftenedConsonant(char c, bool stemEndsInCien) {
    // Lower and upper case alternate, and each letter is one byte after conversion, so the indexes
    // 0 to 7 below address whole letters.
    const std::string& soft = PL_TEXT("ćĆńŃśŚźŹ");
    switch (c) {
    case 'c': return stemEndsInCien ? 't' : soft[0];
    case 'C': return stemEndsInCien ? 'T' : soft[1];
    case 'n': return soft[2];
    case 'N': return soft[3];
    case 's': return soft[4];
    case 'S': return soft[5];
    case 'z': return soft[6];
    case 'Z': return soft[7];
    default: return c;
    }
}

} // namespace

const TCharSet& NounVowels() {
    static const TCharSet vowels = [] {
        TCharSet set;
        for (char c : Lit("AEIOUYaeiouyĄąĘÓęó", LangPolish)) set.Add(static_cast<unsigned char>(c));
        return set;
    }();
    return vowels;
}

// Sets ObliqueStem, and for classes 0 to 2 also StemMarker. The marker is not reset here: when no
// row matches or a condition fails, the value from before the call stays in force and still steers
// the second half. With a marker other than 7 or 8 the stem equals the lemma.
void TOdmianaPolskiRzeczownik::MasculineObliqueStem() {
    ObliqueStem = Lemma;
    if (NounClass >= 0 && NounClass <= 2) {
        for (const TChain::TRow& row : StemChain().Rows) {
            bool matches;
            if (row.ListOnly) {
                matches = LemmaIn(row.List);
                // lew keeps its e only as the plain inanimate noun (the lion of a coat of arms, a currency).
                if (matches && row.List == "<lew>") matches = Code == "1";
            } else {
                // Only exact rows may hold several endings separated by commas. In the other rows
                // the whole text is compared as one ending.
                matches = row.ExactEnding ? EndsWithAnyOf(Lemma, row.Ending, TCase::Exact)
                                          : EndsWithText(Lemma, row.Ending, TCase::Ignore);
            }
            if (!matches) continue;
            switch (row.Mode) {
            case TRowMode::Set: StemMarker = row.Value; break;
            case TRowMode::Unless:
                // Here Other is a single ending compared without regard to case: człowiek fits ek
                // but is excepted, so its marker stays as it was.
                if (!LemmaIn(row.List) && (row.Other.empty() || !EndsWithText(Lemma, row.Other, TCase::Ignore)))
                    StemMarker = row.Value;
                break;
            case TRowMode::OnlyIf:
                // Here Other may be a comma list and is compared exactly: cukier is admitted this
                // way and gets marker 7, although most words in -er need the word list.
                if (LemmaIn(row.List) || (!row.Other.empty() && EndsWithAnyOf(Lemma, row.Other, TCase::Exact)))
                    StemMarker = row.Value;
                break;
            }
            // Leaves the row loop after the first match, even if the marker was not changed.
            break;
        }
    }

    if (StemMarker == 7) {
        // Handled apart because the z goes together with the e: orzeł becomes orł. Dropping the e
        // alone would leave orzł.
        if (ReplaceEnding(ObliqueStem, PL_TEXT("rzeł"), PL_TEXT("rł"), TCase::Ignore)) return;
        // The last e is the fleeting one. Only a lower-case e is sought, and without one the stem
        // stays equal to the lemma.
        const std::size_t p = ObliqueStem.rfind('e');
        if (p == std::string::npos) return;
        // The test on p keeps the subtraction from wrapping below zero. The three letters taken
        // are the consonant, the i and the e.
        if (p >= 2 && IsWordInList(ObliqueStem.substr(p - 2, 3), "<sie><nie><cie><zie>", TCase::Ignore, false)) {
            const bool cien = EndsWithText(ObliqueStem, PL_TEXT("cień"), TCase::Ignore);
            // The consonant has to be softened before the i that marked its softness is erased.
            // Taniec becomes tańc, and kwiecień, with its c turned back into t, becomes kwietń.
            ObliqueStem[p - 2] = SoftenedConsonant(ObliqueStem[p - 2], cien);
            ObliqueStem.erase(p - 1, 2);
        } else if (p >= 1 && ObliqueStem[p - 1] == 'i') {
            // After other consonants the i disappears without a trace: pies gives ps, cukier gives
            // cukr.
            ObliqueStem.erase(p - 1, 2);
        } else {
            // With no i in front only the e goes: bajgel gives bajgl.
            ObliqueStem.erase(p, 1);
        }
    } else if (StemMarker == 8) {
        // The two strings are matched by position, so ó pairs with o and ą with ę, each in both
        // cases.
        const std::string& from = PL_TEXT("óÓąĄ");
        const std::string& to = PL_TEXT("oOęĘ");
        // Walks back from the end and stops at the first vowel met, whether it alternates or not,
        // so vowels further left are never changed. Stół gives stoł, dąb gives dęb, and in
        // pięcioksiąg only the ą becomes ę.
        for (std::size_t i = ObliqueStem.size(); i-- > 0;) {
            if (!NounVowels().Has(static_cast<unsigned char>(ObliqueStem[i]))) continue;
            const std::size_t k = from.find(ObliqueStem[i]);
            if (k != std::string::npos) ObliqueStem[i] = to[k];
            break;
        }
    }
}
