/*
 * Turns words written down by ear in Polish letters into dictionary spellings by a backtracking
 * search. A text is split into words; for each one a replacement list can be asked first, then
 * THeardWord walks the letters, branches where a letter group has several spellings and looks up
 * each finished candidate, and the first one found wins. If the plain spellings fail, a Russian
 * word with cluster points gets a second pass that also rewrites clusters and doubles consonants.
 * A word without a hit comes back as it was. All attempts on a word share the counter and stop
 * flag in THeardSearch, which are reset before each word.
 */
#include "morphology/untRuZeSluchu.h"

#include <initializer_list>
#include <vector>

#include "foundation/untCodePages.h"
#include "foundation/untLanguages.h"
#include "foundation/untNumbers.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untWideText.h"

// The search works on the word in Unicode, so that its rules can be written
// in letters; a candidate becomes 8-bit text (Windows-1250, which is also the
// internal form of Russian) only when it is looked up. The letters are those
// of the internal form: щ is "ś", я "ä" and ю "ü" ("â" and "ű" are the
// stressed я and ю, which nobody hears apart).

namespace {

using std::u16string;
using std::u16string_view;

// Lower case; the heard word is Polish.
constexpr u16string_view InputVowels = u"aeiouyąęó";
// The letters of the internal form of Russian, lower case (the result is
// given the word's letter case only when it is looked up).
constexpr u16string_view OutputVowels = u"aeiouyáâäéęëěíóúůűüý";
// Neither "$" nor the apostrophe is in this set, and that ends the hard-sign attempt: after "pod$"
// the same "j" no longer stands after a consonant, so no second "$" is offered. With "$" in the
// set the search would recurse at that position without end.
constexpr u16string_view OutputConsonants = u"bcdfghjklmnprstvzšśžşč";
// The letters at which cluster mode looks for another spelling.
constexpr u16string_view ClusterLetters = u"bcdfghijklłmnprstz";
// Clusters that are cluster points wherever they start.
constexpr u16string_view ClusterStarts[] = {u"szy", u"cy",  u"czcz", u"ctw", u"szsz", u"ck",  u"cc",  u"chk",
                                            u"hk",  u"chcz", u"hcz", u"sn",  u"sł",   u"sl",  u"ssk", u"nsk",
                                            u"zn",  u"rc",  u"rssk", u"rsk", u"reng", u"lank", u"ie",  u"je",
                                            u"ia"};
// Cluster points only at the start of the word or after a vowel.
constexpr u16string_view ClusterStartsAfterVowel[] = {u"buch", u"doł", u"łansz", u"brand", u"munsz"};

// Code 0, which CharAt gives outside the text, belongs to no set, so callers can test the
// neighbours of the first and last letter without checking bounds.
bool IsIn(char16_t c, u16string_view set) {
    return c != 0 && set.find(c) != u16string_view::npos;
}

// The character at a 1-based position; 0 outside the text.
char16_t CharAt(u16string_view s, int pos) {
    return pos >= 1 && pos <= static_cast<int>(s.size()) ? s[static_cast<std::size_t>(pos - 1)] : 0;
}

// False also when the position is outside the word or too few letters are left, so a rule may ask
// about pos - 1 even at the first letter.
bool StartsAt(u16string_view s, int pos, u16string_view what) {
    return pos >= 1 && pos <= static_cast<int>(s.size()) &&
           s.substr(static_cast<std::size_t>(pos - 1)).starts_with(what);
}

// Looks at the spelling built so far, not at the heard word. Empty text ends in neither a vowel
// nor a consonant, so a rule that also holds at the start of the word has to test pos == 1 itself.
bool EndsInOutputVowel(u16string_view b) {
    return !b.empty() && IsIn(b.back(), OutputVowels);
}

bool EndsInOutputConsonant(u16string_view b) {
    return !b.empty() && IsIn(b.back(), OutputConsonants);
}

// The word must be lower case, as the sets hold no capitals. In a language other than Russian no
// position is a point, which keeps the second pass from starting at all.
bool IsClusterPointW(u16string_view l, int pos, TLanguageId lang) {
    if (lang != LangRussian || pos < 1 || pos > static_cast<int>(l.size())) return false;
    const char16_t c = CharAt(l, pos);
    const char16_t next = CharAt(l, pos + 1);
    const bool afterVowel = IsIn(CharAt(l, pos - 1), InputVowels);
    // A single consonant after a vowel may stand for a doubled one or, at the end of the word, for
    // a voiced one. Past the last letter next is 0 and so differs from c, which makes the final
    // "t" of "got" a point.
    if (afterVowel && IsIn(c, u"bcfgkmprst") && next != c) return true;
    if (afterVowel && (c == u'l' || c == u'ł') && next != u'l' && next != u'ł') return true;
    for (u16string_view s : ClusterStarts)
        if (StartsAt(l, pos, s)) return true;
    if (pos == 1 || afterVowel)
        for (u16string_view s : ClusterStartsAfterVowel)
            if (StartsAt(l, pos, s)) return true;
    if (afterVowel && StartsAt(l, pos, u"stw")) return true;
    return afterVowel && StartsAt(l, pos, u"szn") && IsIn(CharAt(l, pos + 3), InputVowels);
}

// Passing 0 as excluded leaves nothing out, since positions start at 1. A first position past the
// end gives false.
bool HasClusterPointFromW(u16string_view l, int first, int excluded, TLanguageId lang) {
    for (int pos = first < 1 ? 1 : first; pos <= static_cast<int>(l.size()); ++pos)
        if (pos != excluded && IsClusterPointW(l, pos, lang)) return true;
    return false;
}

// One way to write the letters at a position: its text and the number of
// letters it takes. The hard-sign attempt takes none: it puts "$" after the
// consonant built so far and reads the "j" again.
struct TSpelling {
    u16string Text;
    int Consumed = 1;
    bool HardSign = false;
};
using TSpellings = std::vector<TSpelling>;

// The voiced consonant that a final voiceless one may stand for.
char16_t VoicedOf(char16_t c) {
    // ClusterRewrites asks this for the last letter of the heard word only, where a voiced
    // consonant sounds voiceless: "got" can be "god". The answer 0 means that there is no voiced
    // spelling to try.
    switch (c) {
    case u't':
        return u'd';
    case u'p':
        return u'b';
    case u'k':
    case u'h':
        return u'g';
    case u's':
        return u'z';
    case u'f':
        return u'v';
    default:
        return 0;
    }
}

// The search over one word.
class THeardWord {
  public:
    // The case style is taken from the word as given, because the search itself runs on lower case
    // and puts the style back on each candidate. The search object is held by reference and has to
    // outlive this one.
    THeardWord(std::string_view word, THeardSearch& search)
        : l_(WideToLower(AnsiToWideLang(word, LangPolish))), style_(DetectCaseStyle(word)), s_(search) {}

    // One attempt from pos; b_ of the caller arrives in r.
    bool Attempt(int pos, u16string& r, int noSplit, int mode, int variant);
    // Filled only by a successful look-up, so it is to be read after Attempt has returned true.
    // The text left in r is no substitute: it is working space and lacks the letter case.
    const std::string& Accepted() const { return accepted_; }

  private:
    int Length() const { return static_cast<int>(l_.size()); }
    char16_t At(int pos) const { return CharAt(l_, pos); }
    bool Starts(int pos, u16string_view what) const { return StartsAt(l_, pos, what); }
    bool RussianOrSpanish() const { return s_.Lang == LangRussian || s_.Lang == LangSpanish; }

    bool WholeWord(u16string& b) const;
    TSpellings Spellings(int pos, const u16string& b) const;
    void JSpellings(int pos, const u16string& b, TSpellings& r) const;
    TSpellings ClusterRewrites(int pos, const u16string& b) const;
    bool Doubles(int pos, const u16string& b) const;
    bool Finish(const u16string& b, int variant);
    bool RestartInClusterMode(int variant);
    bool LookUp(TTransSlownik* view, const std::string& candidate, bool exactWord);
    bool Known(const std::string& candidate);

    u16string l_;
    TCaseStyle style_;
    THeardSearch& s_;
    std::string accepted_;
};

// Extends the spelling in r from pos to the end of the word, calls itself wherever there is a
// choice, and returns true as soon as one candidate is known. Variant 1 is the opening plain
// attempt and 2 an attempt nested in it; 4 is cluster mode at every depth. A nested call gets its
// caller's variant as mode, so mode 4 marks a nested attempt of cluster mode.
bool THeardWord::Attempt(int pos, u16string& r, int noSplit, int mode, int variant) {
    if (s_.Stopped) return false;
    const int nested = variant == 4 ? 4 : 2;
    u16string b;
    if (pos <= 1) {
        pos = 1;
        r.clear();
        if (WholeWord(b)) return Finish(b, variant);
    } else {
        b = r;
    }
    const bool clusterMode = variant == 4 && s_.Lang == LangRussian;
    while (pos <= Length()) {
        // noSplit names the point whose choice the caller has already made. Without it an attempt
        // that begins at the same position would branch there again and never end.
        if (clusterMode && pos != noSplit && IsIn(At(pos), ClusterLetters) && IsClusterPointW(l_, pos, s_.Lang)) {
            // The plain spelling of this cluster point first, unless this is
            // the opening attempt of cluster mode (started with mode 1) and
            // the point is the last: the plain spellings were all tried
            // before cluster mode began. A nested attempt needs it even at
            // the last point, where a doubled consonant would end the search.
            if (mode == 4 || HasClusterPointFromW(l_, pos + 1, 0, s_.Lang)) {
                // Nested attempts overwrite r, so it is rebuilt from b before each call; b keeps
                // the prefix that all branches of this level share.
                r = b;
                if (Attempt(pos, r, pos, variant, nested)) return true;
            }
            for (const TSpelling& rewrite : ClusterRewrites(pos, b)) {
                r = b + rewrite.Text;
                if (Attempt(pos + rewrite.Consumed, r, pos, variant, nested)) return true;
            }
            // The letter is added once here, and the same position is then read again in the plain
            // way: for "kłas" the prefix "kla" becomes "klas", and the second reading of "s" makes
            // "klass". The outcome is returned either way, so the rewrites have to come before
            // this step.
            if (Doubles(pos, b)) {
                r = b + (At(pos) == u'ł' ? u'l' : At(pos));
                return Attempt(pos, r, pos, variant, nested);
            }
            if (s_.Stopped) return false;
        }
        const TSpellings spellings = Spellings(pos, b);
        // With one spelling there is nothing to go back to, so the loop goes on without recursion.
        // Spellings gives at least one entry for any letter, and the entry that takes no letters
        // comes only together with others, so this step moves forward.
        if (spellings.size() == 1) {
            b += spellings.front().Text;
            pos += spellings.front().Consumed;
            continue;
        }
        for (const TSpelling& spelling : spellings) {
            if (spelling.HardSign && !EndsInOutputConsonant(b)) continue;
            r = b + spelling.Text;
            if (Attempt(pos + spelling.Consumed, r, 0, variant, nested)) return true;
            if (s_.Stopped) return false;
        }
        // The nested attempts covered the rest of the word, so this level is finished. Only
        // variant 1 can still go on to cluster mode from here.
        return RestartInClusterMode(variant);
    }
    return Finish(b, variant);
}

// Answers for the whole word before any letter rule runs; b is written only when true is returned.
// The answer still has to be found by Finish like any other candidate.
bool THeardWord::WholeWord(u16string& b) const {
    if (!RussianOrSpanish()) return false;
    if (l_ == u"z") {
        b = u"s";
        return true;
    }
    if (s_.Lang != LangRussian) return false;
    if (l_ == u"eta") {
        b = u"eto";
    } else if (l_ == u"pożałsta" || l_ == u"pażałsta" || l_ == u"pożałusta" || l_ == u"pażałusta") {
        b = u"požalujsta";
    } else if (l_ == u"wożżi") {
        b = u"vožži";
    } else if (l_ == u"drożżi") {
        b = u"drožži";
    } else {
        return false;
    }
    return true;
}

// Lists the ways to write the letters at pos in the order in which they are tried; as the first
// known candidate wins, that order also decides between two real words. Consumed counts heard
// letters, not written ones. The prefix b serves the rules that depend on the sound before.
TSpellings THeardWord::Spellings(int pos, const u16string& b) const {
    const char16_t c = At(pos);
    const bool ruEs = RussianOrSpanish();
    TSpellings r;
    auto add = [&r](u16string_view text, int consumed) { r.push_back({u16string(text), consumed, false}); };
    switch (c) {
    case u'a':
        add(u"a", 1);
        // A heard "a" may be an unstressed "o": "małako" reaches "moloko" this way.
        if (ruEs && At(pos - 1) != u'i' && At(pos - 1) != u'j') add(u"o", 1);
        break;
    case u'c':
        // Longer groups are tested before their own beginnings, so "cz'" takes its apostrophe
        // along and "ch" is not read as a lone "c".
        if (Starts(pos, u"ch")) {
            add(u"h", 2);
        } else if (Starts(pos, u"cz'")) {
            add(u"č", 3);
        } else if (Starts(pos, u"cz")) {
            add(u"č", 2);
            if (ruEs && At(pos + 2) == u'i' && IsIn(At(pos + 3), u"aeo")) add(u"č", 3);
        } else if (ruEs && Starts(pos, u"cca") && pos + 2 == Length()) {
            // The ending is tried as it stands and then as two verb endings: "mycca" gives
            // "mycca", "myt'sä" and "mytsä".
            add(u"cca", 3);
            add(u"t'sä", 3);
            add(u"tsä", 3);
        } else if (ruEs && Starts(pos, u"ci")) {
            // This entry takes only the "c" and leaves the "i" to be read with what follows. The
            // others read "ci" as a soft "t": "ciotka" gives "tetka" and then "tëtka".
            add(u"c", 1);
            switch (At(pos + 2)) {
            case u'e':
                add(u"te", 3);
                break;
            case u'a':
                add(u"tä", 3);
                break;
            case u'u':
                add(u"tü", 3);
                break;
            case u'o':
                add(u"te", 3);
                add(u"të", 3);
                break;
            default:
                add(u"ti", 2);
            }
        } else {
            add(u"c", 1);
        }
        break;
    case u'd':
        if (ruEs && Starts(pos + 1, u"zi") && IsIn(At(pos + 3), u"eauo")) {
            // The short entry leaves "zi" to the next steps; the longer ones read "dzi" and its
            // vowel as a soft "d" at once, so "dziadzia" becomes "dädä" in two steps of four
            // letters.
            add(u"d", 1);
            switch (At(pos + 3)) {
            case u'e':
                add(u"de", 4);
                break;
            case u'a':
                add(u"dä", 4);
                break;
            case u'u':
                add(u"dü", 4);
                break;
            default:
                add(u"de", 4);
                add(u"dë", 4);
            }
        } else if (Starts(pos, u"dzi")) {
            add(u"d", 2); // the "z" only softens the "d"
        } else {
            add(u"d", 1);
        }
        break;
    case u'e':
        // Both letters are tried in either case; the prefix only decides which goes first.
        if (pos == 1 || EndsInOutputVowel(b)) {
            add(u"ě", 1);
            add(u"e", 1);
        } else {
            add(u"e", 1);
            add(u"ě", 1);
        }
        break;
    case u'h':
        add(u"h", 1);
        if (ruEs) add(u"g", 1);
        break;
    case u'i':
        switch (At(pos + 1)) {
        case u'e':
            for (u16string_view t : {u"e", u"ie", u"ë", u"ië"}) add(t, 2);
            break;
        case u'o':
            for (u16string_view t : {u"ë", u"e", u"io", u"ië", u"ie"}) add(t, 2);
            break;
        case u'u':
            for (u16string_view t : {u"ü", u"iu", u"iü"}) add(t, 2);
            break;
        case u'a':
            for (u16string_view t : {u"ä", u"ia", u"iä"}) add(t, 2);
            if (ruEs) add(u"ie", 2);
            break;
        default:
            add(u"i", 1);
        }
        break;
    case u'j':
        JSpellings(pos, b, r);
        break;
    case u'l':
        // Polish "l" is soft, so the vowel after it is written soft and an "i" between them is
        // absorbed. Where no such letter follows, the soft sign comes first: "sol" tries "sol'"
        // before "sol".
        switch (At(pos + 1)) {
        case u'a':
            add(u"lä", 2);
            break;
        case u'e':
            add(u"le", 2);
            break;
        case u'i':
            switch (At(pos + 2)) {
            case u'a':
                add(u"lä", 3);
                break;
            case u'e':
                add(u"le", 3);
                break;
            case u'u':
                add(u"lü", 3);
                break;
            case u'o':
                add(u"lë", 3);
                add(u"l'o", 3);
                break;
            default:
                add(u"li", 2);
            }
            break;
        case u'u':
            add(u"lü", 2);
            break;
        case u'o':
            add(u"lë", 2);
            add(u"l'o", 2);
            break;
        case u'\'':
            add(u"l'", 2);
            break;
        case u'j':
            add(u"l'", 2);
            add(u"lj", 2);
            break;
        default:
            add(u"l'", 1);
            add(u"l", 1);
        }
        break;
    case u'o':
        add(u"o", 1);
        if (ruEs && Starts(pos, u"onc")) add(u"ol", 1); // sonce: solnce
        break;
    case u's':
        // A test for plain "sz" placed first would hide the longer groups. The "szt" entries take
        // two letters and leave the "t", so "szto" gives "što" and then "čto".
        if (Starts(pos, u"szcz")) {
            add(u"ś", 4);
            add(u"šč", 4);
        } else if (ruEs && Starts(pos, u"szt")) {
            add(u"š", 2);
            add(u"č", 2);
        } else if (ruEs && Starts(pos, u"szszi")) {
            // Entries that take five letters swallow the "i" as a mere mark of softness; those
            // that take four leave it to the next step.
            for (auto [t, n] : {std::pair{u"šš", 4}, {u"ś", 4}, {u"šš", 5}, {u"ś", 5}, {u"sč", 5}, {u"zč", 5}})
                add(t, n);
        } else if (ruEs && Starts(pos, u"szsz")) {
            for (auto [t, n] : {std::pair{u"ś", 4}, {u"š", 2}, {u"sč", 4}, {u"zč", 4}}) add(t, n);
        } else if (ruEs && Starts(pos, u"szi") && IsIn(At(pos + 3), u"aeou")) {
            add(u"š", 2);
            add(u"š", 3);
            add(u"ś", 3);
        } else if (Starts(pos, u"sz")) {
            add(u"š", 2);
        } else {
            add(u"s", 1);
        }
        break;
    case u'w':
        add(u"v", 1);
        if (ruEs && (Starts(pos - 1, u"ewo") || Starts(pos - 1, u"awo") || Starts(pos - 1, u"awa") ||
                     Starts(pos - 1, u"ewa")))
            add(u"g", 1); // jewo: ego
        break;
    case u'y':
        // After these consonants "i" is tried before "y": "żyć" gives "žic'" and "žit'" before any
        // spelling with "y".
        if (At(pos - 1) == u'c' || At(pos - 1) == u'ż' || (At(pos - 1) == u'z' && At(pos - 2) == u's')) {
            add(u"i", 1);
            add(u"y", 1);
        } else {
            add(u"y", 1);
        }
        break;
    case u'ś':
        add(u"s'", 1);
        break;
    case u'ź':
        add(u"z'", 1);
        break;
    case u'ż':
        add(u"ž", 1);
        break;
    case u'ń':
        add(u"n'", 1);
        break;
    case u'ł':
        add(u"l", 1);
        break;
    case u'ć':
        add(u"c'", 1);
        add(u"t'", 1);
        break;
    default:
        // b f g k m n p r t v z and every other character stand for themselves.
        add(u16string(1, c), 1);
    }
    return r;
}

// An entry for "j" and a vowel takes both letters, and the end of b decides which entries apply.
// After a consonant the hard sign is offered after the signless and soft-sign spellings: "podjezd"
// tries "pod'ezd", then "podezd", and then reads "je" again after "pod$" to reach "pod$ezd".
void THeardWord::JSpellings(int pos, const u16string& b, TSpellings& r) const {
    auto add = [&r](u16string_view text) { r.push_back({u16string(text), 2, false}); };
    auto hardSign = [&r] { r.push_back({u"$", 0, true}); };
    const bool afterConsonant = EndsInOutputConsonant(b);
    switch (At(pos + 1)) {
    case u'i':
        add(u"'i");
        add(u"ji");
        return;
    case u'e':
        if (afterConsonant) {
            add(u"'e");
            add(u"e");
            hardSign();
        } else {
            add(u"e");
            // At the start of the word "e" stays the only entry, so Attempt goes on there without
            // branching.
            if (pos > 1) add(u"'e");
        }
        return;
    case u'o':
        if (afterConsonant) {
            for (u16string_view t : {u"ë", u"'e", u"e"}) add(t);
            hardSign();
        } else {
            for (u16string_view t : {u"ë", u"e", u"'ë", u"'e"}) add(t);
        }
        return;
    case u'u':
        if (afterConsonant) {
            for (u16string_view t : {u"u", u"'ü", u"jü"}) add(t);
            hardSign();
        } else {
            // As "ja" is tried there: the soft vowel, then "i" before it.
            for (u16string_view t : {u"ü", u"iu", u"iü"}) add(t);
        }
        return;
    case u'a':
        if (afterConsonant) {
            for (u16string_view t : {u"'a", u"'ä", u"ja"}) add(t);
            hardSign();
        } else {
            for (u16string_view t : {u"ä", u"ia", u"iä"}) add(t);
        }
        if (RussianOrSpanish()) add(u"je");
        return;
    default:
        r.push_back({u"j", 1, false});
    }
}

// Gives the spellings of a cluster beyond the plain one. An empty list is normal, as a position
// may be a point just because its consonant can be doubled. Several rules may apply at one
// position and are tried in the order written.
TSpellings THeardWord::ClusterRewrites(int pos, const u16string& b) const {
    const char16_t c = At(pos);
    const bool startOrAfterVowel = pos == 1 || EndsInOutputVowel(b);
    const bool afterVowel = EndsInOutputVowel(b);
    auto followedBy = [&](u16string_view what) { return Starts(pos + 1, what); };
    auto iAndVowelAt = [&](int p) { return At(p) == u'i' && IsIn(At(p + 1), InputVowels); };
    TSpellings r;
    auto add = [&r](std::initializer_list<u16string_view> texts, int consumed) {
        for (u16string_view t : texts) r.push_back({u16string(t), consumed, false});
    };
    if (pos == Length()) {
        if (const char16_t voiced = VoicedOf(c)) r.push_back({u16string(1, voiced), 1, false});
    }
    switch (c) {
    case u'b':
        if (startOrAfterVowel && followedBy(u"rand")) add({u"brant"}, 5);
        if (startOrAfterVowel && followedBy(u"uch")) add({u"buhg"}, 4);
        break;
    case u'c':
        // An "i" before a vowel only marks softness, so it is taken along and the entry counts
        // five letters instead of four. In "loczczik" a consonant follows the "i", so four are
        // taken and "lëtčik" can be built.
        if (Starts(pos, u"czcz")) add({u"tč", u"dč"}, iAndVowelAt(pos + 4) ? 5 : 4);
        if (Starts(pos, u"ctw")) add({u"dstv", u"tstv"}, 3);
        if (Starts(pos, u"ck")) add({u"dsk", u"tsk"}, 2);
        if (Starts(pos, u"cc")) add({u"tc", u"dc"}, 2);
        if (Starts(pos, u"chk")) add({u"gk"}, 3);
        if (Starts(pos, u"chcz")) add({u"gč"}, 4);
        if (Starts(pos, u"cy")) add({u"ci", u"cy"}, 2);
        break;
    case u'd':
        if (startOrAfterVowel && followedBy(u"oł")) add({u"doll"}, 3);
        break;
    case u'h':
        if (Starts(pos, u"hcz")) add({u"hč"}, iAndVowelAt(pos + 3) ? 4 : 3);
        if (Starts(pos, u"hk")) add({u"gk"}, 2);
        break;
    case u'i':
        if (followedBy(u"e")) add({u"ä"}, 2);
        if (followedBy(u"a")) add({u"io"}, 2);
        break;
    case u'j':
        if (followedBy(u"e")) add({u"jä"}, 2);
        break;
    case u'l':
        if (followedBy(u"ank")) add({u"landk"}, 4);
        break;
    case u'ł':
        if (startOrAfterVowel && followedBy(u"ansz")) add({u"landš"}, 5);
        break;
    case u'm':
        if (followedBy(u"unsz")) add({u"mundš"}, 5);
        break;
    case u'n':
        if (followedBy(u"sk")) add({u"ntsk", u"ndsk"}, 3);
        break;
    case u'r':
        if (followedBy(u"c")) add({u"rdc"}, 2);
        if (followedBy(u"ssk")) add({u"rgsk", u"rksk"}, 4);
        if (followedBy(u"sk")) add({u"rgsk", u"rksk"}, 3);
        if (followedBy(u"eng")) add({u"rentg"}, 4);
        break;
    case u's':
        if (followedBy(u"zsz")) add({u"zš", u"sš"}, 4);
        // Needs a vowel on both sides: "skuszno" gives "skušno" and "skučno".
        if (afterVowel && followedBy(u"zn") && IsIn(At(pos + 3), InputVowels)) add({u"šn", u"čn"}, 3);
        if (followedBy(u"n")) add({u"stn"}, 2);
        // Takes only the "s", so that the "ł" or "l" still goes through its own spellings:
        // "posłać" gets "post", then "l", and can end as "postlat'".
        if (followedBy(u"ł") || followedBy(u"l")) add({u"st"}, 1);
        if (followedBy(u"sk")) add({u"stsk", u"sksk"}, 3);
        if (afterVowel && followedBy(u"tw")) add({u"vstv"}, 3); // czustwo: čuvstvo
        if (followedBy(u"zy")) add({u"ši", u"šy"}, 3);
        break;
    case u'z':
        if (followedBy(u"n")) add({u"zdn"}, 2);
        break;
    default:
        break;
    }
    return r;
}

// A consonant after a vowel that may stand for a doubled one ("klas": klass).
bool THeardWord::Doubles(int pos, const u16string& b) const {
    // The same letters as in IsClusterPointW, but the vowel is looked for in the built text; a
    // letter added to one set is of no use without the other. A consonant already doubled is
    // refused, so it does not grow to three, and "ł" counts as equal to "l" because it is written
    // "l".
    const char16_t c = At(pos);
    const char16_t next = At(pos + 1);
    if (!EndsInOutputVowel(b)) return false;
    if (c == u'l' || c == u'ł') return next != u'l' && next != u'ł';
    return IsIn(c, u"bcfgkptmrs") && next != c;
}

// Tests a complete spelling, in the letter case of the heard word. Cluster mode comes last, so
// that a hit among the plain spellings does not start the wider search.
bool THeardWord::Finish(const u16string& b, int variant) {
    const std::string candidate = ApplyCaseStyle(WideToAnsiLang(b, LangPolish), style_, false);
    if (Known(candidate)) {
        accepted_ = candidate;
        return true;
    }
    // A final sz, ż or cz may have lost its soft sign.
    const u16string_view l = l_;
    // The heard word is tested here, not b, and only an exact match counts: "mysz" is looked up as
    // "myš" first and then as "myš'".
    if (l.ends_with(u"sz") || l.ends_with(u"ż") || l.ends_with(u"cz")) {
        const std::string soft = ApplyCaseStyle(WideToAnsiLang(b + u'\'', LangPolish), style_, false);
        if (LookUp(s_.Views.User, soft, true) || (s_.UseForms && LookUp(s_.Views.Forms, soft, true)) ||
            LookUp(s_.Views.Main, soft, true)) {
            accepted_ = soft;
            return true;
        }
    }
    return RestartInClusterMode(variant);
}

bool THeardWord::RestartInClusterMode(int variant) {
    // Nested attempts carry variant 2 or 4 and just report failure to their caller, so the restart
    // happens once, after all plain spellings have failed. Without a cluster point the second pass
    // would only repeat the first.
    if (variant != 1 || s_.Stopped || !HasClusterPointFromW(l_, 1, 0, s_.Lang)) return false;
    u16string r;
    // The new pass begins at the first letter with an empty prefix; mode 1 with variant 4 marks
    // its opening attempt.
    return Attempt(1, r, 0, 1, 4);
}

// Every look-up counts against the limit, also one on a missing view, so
// that the limit holds whatever views there are.
bool THeardWord::LookUp(TTransSlownik* view, const std::string& candidate, bool exactWord) {
    // Candidates multiply with each ambiguous letter, and this limit bounds the search. Once
    // Stopped is set, the levels of the recursion return false one after another and the word
    // counts as not found.
    if (s_.LookUps >= s_.LookUpLimit) {
        s_.Stopped = true;
        return false;
    }
    ++s_.LookUps;
    if (view == nullptr) return false;
    if (exactWord) {
        int index = 0;
        return view->FindWord(candidate, index);
    }
    TZnajdzOpcje options;
    InitFindOptions(candidate, true, true, true, 1, false, false, options);
    return view->Find(options);
}

bool THeardWord::Known(const std::string& candidate) {
    // Stops at the first view that has the word, so a hit in an earlier view saves the look-ups in
    // the later ones.
    return LookUp(s_.Views.User, candidate, false) || (s_.UseForms && LookUp(s_.Views.Forms, candidate, false)) ||
           LookUp(s_.Views.Main, candidate, false);
}

// Letters of the heard word; an apostrophe after a letter belongs to the
// word too (it writes a soft sign).
bool IsHeardWordChar(std::string_view text, std::size_t i) {
    // The cast keeps letters above 127 from becoming negative where char is signed.
    const auto c = static_cast<std::uint8_t>(text[i]);
    if (IsLangLetter(c, LangPolish)) return true;
    return c == '\'' && i > 0 && IsLangLetter(static_cast<std::uint8_t>(text[i - 1]), LangPolish);
}

std::string HeardWordSpelling(std::string_view word, bool useReplacementList, THeardSearch& search) {
    // The list is asked before the length test, so a listed word is replaced whatever its length,
    // and no search is made for it.
    if (useReplacementList && search.Views.Replacements != nullptr) {
        int index = 0;
        if (search.Views.Replacements->FindWord(word, index)) return search.Views.Replacements->DataAt(index);
    }
    if (word.size() > static_cast<std::size_t>(MaxHeardWordLength)) return std::string(word);
    // One search object serves all words of a text. Without this reset a word that hit the limit
    // would stop the search for every word after it.
    search.LookUps = 0;
    search.Stopped = false;
    std::string result;
    return ConvertHeardWord(word, 1, result, 0, 1, 1, search) ? result : std::string(word);
}

} // namespace

// The pointers refer into subSet, which must outlive the result.
THeardViews HeardViewsOf(TPodZestawSlownikow& subSet) {
    return {&subSet.UserView, &subSet.FormsView, &subSet.MainView, &subSet.RussianView};
}

// Bytes that belong to no word are copied as they are, so spaces and punctuation keep their
// places. An apostrophe that follows no letter is copied too.
std::string RussianHeardToSpelling(std::string_view text, TLanguageId lang, bool useReplacementList,
                                   bool useForms, TPodZestawSlownikow& subSet) {
    THeardSearch search;
    search.Lang = lang;
    search.Views = HeardViewsOf(subSet);
    search.UseForms = useForms;
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsHeardWordChar(text, i)) {
            out.push_back(text[i++]);
            continue;
        }
        // The character at i has already passed the test, so a word has at least one character and
        // the outer loop moves on each time.
        std::size_t end = i + 1;
        while (end < text.size() && IsHeardWordChar(text, end)) ++end;
        out += HeardWordSpelling(text.substr(i, end - i), useReplacementList, search);
        i = end;
    }
    return out;
}

std::string RussianHeardToSpelling(std::string_view text, TLanguageId lang, bool useReplacementList,
                                   bool useForms) {
    // The sub-set is asked for with Russian first when it is language 1; otherwise language 2 goes
    // first, without a test that it is Russian.
    const TLanguageId first = AppLanguage1();
    const TLanguageId second = AppLanguage2();
    TPodZestawSlownikow& subSet =
        first == LangRussian ? DictionarySets().SubSetOfPair(first, second, ClientKeyOtherWindows)
                             : DictionarySets().SubSetOfPair(second, first, ClientKeyOtherWindows);
    return RussianHeardToSpelling(text, lang, useReplacementList, useForms, subSet);
}

bool ConvertHeardWord(std::string_view word, int start, std::string& result, int noSplit, int mode, int variant,
                      THeardSearch& search) {
    THeardWord heard(word, search);
    // With start above 1, result must already hold the spelling of the letters before start;
    // otherwise its content is ignored. It is replaced only on success, so after a failure the
    // caller still has what it passed in.
    u16string built = start > 1 ? AnsiToWideLang(result, LangPolish) : u16string();
    if (!heard.Attempt(start, built, noSplit, mode, variant)) return false;
    result = heard.Accepted();
    return true;
}

// The word is converted but not lowered here, unlike in ConvertHeardWord, so a capital letter
// would match no rule.
bool IsClusterPoint(std::string_view lowerWord, int pos, TLanguageId lang) {
    return IsClusterPointW(AnsiToWideLang(lowerWord, LangPolish), pos, lang);
}

bool HasClusterPointFrom(std::string_view lowerWord, int first, int excluded, TLanguageId lang) {
    return HasClusterPointFromW(AnsiToWideLang(lowerWord, LangPolish), first, excluded, lang);
}
