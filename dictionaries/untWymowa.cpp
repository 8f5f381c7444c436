/*
 * Rewrites English and French transcriptions byte by byte into display spellings, and works out
 * the sound of a Russian word from its letters and its stress, written with Polish letters.
 * PronunciationSpelling trims the text and picks the language. English and French edit one string
 * in several passes, and later passes expect the bytes that earlier ones produced, so the order of
 * passes matters. For Russian, RuPhoneticSpelling first settles the stress and makes a folded copy
 * for the word lists, then TRuSpeller walks the word, trying the rules for letter groups before
 * Letter handles a single letter. The lists are built once and shared by the Russian calls.
 */
#include "dictionaries/untWymowa.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "dictionaries/untWymowaTables.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

using u8 = std::uint8_t;
// Put into the Russian output just before a stressed vowel. InsertBeforeStress and the last pass
// of Spell both rely on that place.
constexpr char StressMark = '\xB4';

// A zero byte stands for "no letter" in the neighbour reads below, so it belongs to no set and
// rules can test neighbours at either end of a word.
bool OneOf(u8 c, std::string_view set) { return c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos; }

// ---------------------------------------------------------------- English

std::string EnglishFrom(std::string r, int mode) {
    // "o:r" is said as a plain "or".
    for (std::size_t at; (at = r.find("o:r")) != std::string::npos;) r.erase(at + 1, 1);
    // "i:" is a long i unless the nearest vowel sign before it is the stress mark.
    for (std::size_t k = 0; k + 1 < r.size(); ++k) {
        // The backward search stops at the first vowel sign or "*". Only a "*" keeps "i:"; a vowel
        // sign, or nothing at all, turns the pair into the single byte 0xEE. The main pass makes
        // that a plain i, which thereby escapes the treatment that the main pass gives to a short
        // i.
        if (r[k] != 'i' || r[k + 1] != ':') continue;
        std::size_t b = k;
        char found = 0;
        while (b-- > 0)
            if (OneOf(static_cast<u8>(r[b]), "#*eiou\xE4\xEB\xEC\xEE")) {
                found = r[b];
                break;
            }
        if (found != '*') {
            r.erase(k + 1, 1);
            r[k] = '\xEE';
        }
    }
    // The same backward search for 0xEB: directly under a "*" it becomes 0xE2, otherwise it stays.
    // The two must differ before the main pass, which writes them as 0xAF and 0xFA. This set
    // leaves out 0xEB, so an earlier unchanged one is passed over.
    for (std::size_t k = 0; k < r.size(); ++k) {
        if (r[k] != '\xEB') continue;
        std::size_t b = k;
        while (b-- > 0)
            if (OneOf(static_cast<u8>(r[b]), "#*eiou\xE2\xE4\xEC\xFA")) {
                if (r[b] == '*') r[k] = '\xE2';
                break;
            }
    }
    const bool font = mode == PronunciationFont;
    const bool polish = mode == PronunciationPolish;
    // One pass with one switch, because several results are also inputs: "*" becomes an apostrophe
    // while an apostrophe becomes 0xEA, and 0xF0 becomes 0xEC while 0xEC becomes 0xDD. Separate
    // replacements over the whole string would convert some bytes twice. Here next is still the
    // input byte, but prev has already been rewritten.
    for (std::size_t k = 0; k < r.size(); ++k) {
        const u8 c = static_cast<u8>(r[k]);
        const u8 next = k + 1 < r.size() ? static_cast<u8>(r[k + 1]) : 0;
        const u8 prev = k > 0 ? static_cast<u8>(r[k - 1]) : 0;
        switch (c) {
        case '#': r[k] = font ? '\x8C' : polish ? 'a' : r[k]; break;
        case '\'': r[k] = '\xEA'; break;
        case '*': r[k] = '\''; break;
        case 'i':
            if (next == ':') {
                if (polish) r[k + 1] = 'j';
            } else if (font) {
                r[k] = '\xE9';
            } else if (polish) {
                // Since prev is already rewritten, "#i" in Polish mode gives "aj": the "#" has
                // become a, and the i after it becomes j. The u case works likewise with 0xA3.
                r[k] = OneOf(prev, "aeo") ? 'j' : 'i';
            }
            break;
        case 'o':
            if (next == ':') {
                if (font) r[k] = '\xBF';
                else if (polish) r.erase(k + 1, 1);
            }
            break;
        case 'u':
            if (next == ':') {
                // Before 0xEB or 0xEC the colon is dropped in every mode and the u stays plain.
                // The second test must read the string again, as after the erasure the next byte
                // is no longer the colon.
                if (k + 2 < r.size() && OneOf(static_cast<u8>(r[k + 2]), "\xEB\xEC")) r.erase(k + 1, 1);
                if (k + 1 < r.size() && r[k + 1] == ':' && polish) r[k + 1] = '\xA3';
            } else if (font) {
                r[k] = '\xE8';
            } else if (polish) {
                r[k] = OneOf(prev, "ao") ? '\xA3' : 'u';
            }
            break;
        case 'v': if (polish) r[k] = 'w'; break;
        case 'w': if (polish) r[k] = '\xA3'; break;
        case 'y':
            r[k] = 'j';
            // A stress mark just before the j belongs before the syllable.
            if ((prev == '\'' || prev == 0xEA) && k + 1 > 3) {
                // The mark goes two letters further forward: with 0-based k = 3, "ab*y" has become
                // "ab'j" and ends as "'abj". The test above needs k of at least 3 so that k - 3
                // does not wrap. One byte out and one in leaves the j at k.
                const char mark = r[k - 1];
                r.erase(k - 1, 1);
                r.insert(k - 3, 1, mark);
            }
            break;
        case '{': r[k] = '['; break;
        case '}': r[k] = ']'; break;
        case 0x9A:
            if (font) {
                r[k] = '\xC6';
            } else if (polish && prev == 't') {
                r[k - 1] = 'c';
                r[k] = 'z';
            } else if (polish) {
                r[k] = 's';
                // The second letter makes the string longer, so k steps over it and the loop goes
                // on with the next input byte.
                r.insert(k + 1, 1, 'z');
                ++k;
            }
            break;
        case 0x9E: r[k] = font ? '\xEF' : polish ? '\xBF' : r[k]; break;
        case 0xE2: r[k] = '\xAF'; break;
        case 0xE4: r[k] = '\x87'; break;
        case 0xEB: r[k] = '\xFA'; break;
        case 0xEC: r[k] = '\xDD'; break;
        case 0xEE: r[k] = 'i'; break;
        case 0xF0: r[k] = '\xEC'; break;
        case 0xF2: r[k] = '\xB3'; break;
        case 0xFE: r[k] = '\xC4'; break;
        default: break;
        }
    }
    return r;
}

// ----------------------------------------------------------------- French

std::string FrenchFrom(std::string_view text) {
    // Brackets in the input are removed here because one pair is put around the result at the end;
    // text that arrives bracketed does not get two. Empty text gives "[]".
    std::string r;
    for (char c : text)
        if (c != '[' && c != ']') r.push_back(c);
    // A "(" after a space starts a remark whose bytes this pass leaves as they are up to the ")".
    // Without a closing one, the rest of the text stays untouched by this pass. A "(" elsewhere is
    // treated like other bytes.
    bool skipping = false;
    for (std::size_t k = 0; k < r.size(); ++k) {
        const u8 c = static_cast<u8>(r[k]);
        if (skipping) {
            if (c == ')') skipping = false;
            continue;
        }
        if (c == '(' && k > 0 && r[k - 1] == ' ') {
            skipping = true;
            continue;
        }
        // Results overlap inputs here too: w becomes v while 0xB3 becomes w, and e becomes 0xE4
        // while 0xE9 becomes e. A byte must therefore be converted once only, which is why the
        // cases that insert a "~" also step over it.
        const bool tilde = k + 1 < r.size() && r[k + 1] == '~';
        switch (c) {
        case '@': r[k] = '\xFA'; break;
        case 'a': if (tilde) r[k] = '\x8C'; break;
        case 'e': r[k] = '\xE4'; break;
        case 'o': r[k] = tilde ? '\x97' : '\xBF'; break;
        case 's':
            if (k + 1 < r.size() && r[k + 1] == 'z') {
                r[k] = '\xC6';
                r.erase(k + 1, 1);
            }
            break;
        case 'w': r[k] = 'v'; break;
        case 0xB3: r[k] = 'w'; break;
        case 0xB9: r[k] = '\xBF'; r.insert(k + 1, 1, '~'); ++k; break;
        case 0xBF: r[k] = '\xEF'; break;
        case 0xE2: r[k] = '\x8C'; break;
        case 0xE9: r[k] = 'e'; break;
        case 0xEA: r[k] = '\xE4'; r.insert(k + 1, 1, '~'); ++k; break;
        case 0xF1: r[k] = '\xF8'; break;
        case 0xF4: r[k] = 'o'; break;
        case 0xF5: r[k] = tilde ? '\x97' : '\x9A'; break;
        case 0xF6: r[k] = '\x97'; break;
        default: break;
        }
    }
    // Runs after the main pass because its set names converted bytes such as 0x8C and 0xE4. Before
    // one of these vowels 0xFC becomes 0xF3, but before a nasal one, before another letter or at
    // the end it becomes y: 0xFC 0xE4 gives 0xF3 0xE4, while 0xFC 0xE4 "~" gives y 0xE4 "~".
    for (std::size_t k = 0; k < r.size(); ++k) {
        if (r[k] != '\xFC') continue;
        const u8 next = k + 1 < r.size() ? static_cast<u8>(r[k + 1]) : 0;
        const bool tildeAfterNext = k + 2 < r.size() && r[k + 2] == '~';
        r[k] = !OneOf(next, "aei\x8C\xE4") || tildeAfterNext ? 'y' : '\xF3';
    }
    // Adds ":" after the last vowel when something follows it. After o, "~", 0x8C or 0x9A any
    // ending will do; other vowels need a single r, v, z or 0xEF, or "vr". So m 0xE4 r gets the
    // colon and m 0xE4 t does not. The "~" must still stand behind its vowel here, hence the swap
    // comes later: "pa~s" ends as "[p~", 0x8C, ":s]".
    const std::size_t last = r.find_last_of(std::string_view("aeiouy~\x8C\x97\x9A\xBF\xE4"));
    if (last != std::string::npos && last + 1 < r.size()) {
        const u8 c = static_cast<u8>(r[last]);
        const std::string_view after = std::string_view(r).substr(last + 1);
        if (OneOf(c, "o~\x8C\x9A")) {
            r.insert(last + 1, 1, ':');
        } else if (OneOf(c, "aeiuy\x97\xBF\xE4") &&
                   ((after.size() == 1 && OneOf(static_cast<u8>(after[0]), "rvz\xEF")) || after == "vr")) {
            r.insert(last + 1, 1, ':');
        }
    }
    // A nasal sign goes before the vowel it follows.
    for (std::size_t k = 1; k < r.size(); ++k)
        if (r[k] == '~') std::swap(r[k - 1], r[k]);
    return "[" + r + "]";
}

// ---------------------------------------------------------------- Russian

// Bytes of the internal form of Russian that the rules name.
constexpr u8 RuCh = 0xE8;         // ч
constexpr u8 RuSh = 0x9A;         // ш
constexpr u8 RuZh = 0x9E;         // ж
constexpr u8 RuShch = 0x9C;       // щ
constexpr u8 RuShchOther = 0xBA;  // the second byte that reads back as щ
constexpr u8 RuYaPlain = 0xE4;    // я
constexpr u8 RuYaStressed = 0xE2; // я́
constexpr u8 RuYuPlain = 0xFC;    // ю
constexpr u8 RuYuStressed = 0xFB; // ю́
constexpr u8 RuYo = 0xEB;         // ё (always stressed)
constexpr u8 PlL = 0xB3;          // ł

const std::string_view RuConsonants = "BCDFGHJKLMNPRSTVZbcdfghjklmnprstvz\x8A\x8C\x8E\x9A\x9C\x9E\xAA\xBA\xC8\xE8";
// After these letters i is written y, and the vowels that otherwise bring an i or j are written
// without it.
const std::string_view RuHardHissing = "c\x9A\x9E";
// Before these vowels l stays l instead of ł, and щ and ч add no i of their own, because the vowel
// supplies it.
const std::string_view RuSoftVowels = "ei\xE2\xE4\xE9\xEB\xED\xFB\xFC";
// Lower-case vowels a word may begin with for the pre-stress rule: not the
// ones said with a j before them.
const std::string_view RuInitialVowels = "aiouy\xEC\xE1\xE9\xED\xF3\xFA\xFD\xEA\xE2\xFB";

// RuPlainVowel serves as the test: an answer other than 0 means that c is an accented vowel. Both
// cases of ё count as stressed without a separate mark.
bool IsRuStressed(u8 c) { return c == RuYo || c == 0xCB || RuPlainVowel(c) != 0; }
bool IsRuVowel(u8 c) { return IsRuStressed(c) || RuStressedVowel(c) != 0; }

// The lists in the internal form, made once.
struct TRuLists {
    // A word equal to this one gets an empty result from RuPhoneticSpelling.
    std::string Unpronounced;
    std::vector<std::pair<std::string, std::string>> Spellings;
    std::string SchException;
    std::vector<std::string> StnExceptions, Rule12Words, DoubledLNames, DAsT, SilentD, GAsH, DoubleL, NSkip,
        UnreducedO, ChAsSh, HardE, HardELoan;
    std::string DSkip, GAsV, HSkipWord, HSkipBeginning, NSkipBeginning, UnreducedOBeginning, EException;
    struct Position {
        std::string Text;
        bool Beginning;
        // 1-based letter positions at which an e is hard, compared with the position that Letter
        // is working on.
        int Positions[2];
    };
    std::vector<Position> HardEPositions;
};

// Cyrillic UTF-8 into the internal form; a "+" stresses the vowel before it.
std::string RuWord(std::string_view utf8) {
    // The pieces between plus signs are converted one by one, so the vowel to be stressed is the
    // last byte of out when its "+" is reached. A "+" at the very start, or after a letter without
    // a stressed form, is dropped.
    std::string out;
    std::size_t start = 0;
    for (std::size_t plus; (plus = utf8.find('+', start)) != std::string_view::npos; start = plus + 1) {
        out += Lit(utf8.substr(start, plus - start), LangRussian);
        if (!out.empty()) {
            const u8 stressed = RuStressedVowel(static_cast<u8>(out.back()));
            if (stressed) out.back() = static_cast<char>(stressed);
        }
    }
    return out + Lit(utf8.substr(start), LangRussian);
}

std::vector<std::string> RuWords(const char* const* words, std::size_t count) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back(RuWord(words[i]));
    return out;
}

// The local static is filled on the first call, and the language makes that safe when several
// threads call at once. Nothing changes the lists afterwards, so TRuSpeller can keep a reference
// to them.
const TRuLists& Lists() {
    static const TRuLists lists = [] {
        TRuLists l;
        l.Unpronounced = RuWord(RuUnpronouncedWord);
        for (std::size_t i = 0; i < RuWholeWordSpellingCount; ++i)
            l.Spellings.emplace_back(RuWord(RuWholeWordSpellings[i].Word),
                                     Lit(RuWholeWordSpellings[i].Spelling, LangPolish));
        l.SchException = RuWord(RuSchExceptionWord);
        l.StnExceptions = RuWords(RuStnExceptionBeginnings, RuStnExceptionBeginningCount);
        l.Rule12Words = RuWords(RuChnAsShnWordsOfRule12, RuChnAsShnWordsOfRule12Count);
        l.DoubledLNames = RuWords(RuDoubledLNames, RuDoubledLNameCount);
        l.DAsT = RuWords(RuDAsTWords, RuDAsTWordCount);
        l.DSkip = RuWord(RuDSkipWord);
        l.SilentD = RuWords(RuSilentDWords, RuSilentDWordCount);
        l.GAsH = RuWords(RuGAsHWords, RuGAsHWordCount);
        l.GAsV = RuWord(RuGAsVBeginning);
        l.HSkipWord = RuWord(RuHSkipWord);
        l.HSkipBeginning = RuWord(RuHSkipBeginning);
        l.DoubleL = RuWords(RuDoubleLWords, RuDoubleLWordCount);
        l.NSkip = RuWords(RuNSkipWords, RuNSkipWordCount);
        l.NSkipBeginning = RuWord(RuNSkipBeginning);
        l.UnreducedO = RuWords(RuUnreducedOWords, RuUnreducedOWordCount);
        l.UnreducedOBeginning = RuWord(RuUnreducedOBeginning);
        l.ChAsSh = RuWords(RuChAsShWords, RuChAsShWordCount);
        l.HardE = RuWords(RuHardEWords, RuHardEWordCount);
        for (std::size_t i = 0; i < RuHardEPositionCount; ++i)
            l.HardEPositions.push_back({RuWord(RuHardEPositions[i].Text), RuHardEPositions[i].Beginning,
                                        {RuHardEPositions[i].Positions[0], RuHardEPositions[i].Positions[1]}});
        l.HardELoan = RuWords(RuHardELoanwords, RuHardELoanwordCount);
        l.EException = RuWord(RuEExceptionWord);
        return l;
    }();
    return lists;
}

bool InList(const std::string& word, const std::vector<std::string>& list, TCase textCase = TCase::Exact) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& item) {
        return textCase == TCase::Exact ? item == word : PlLowerCase(item) == PlLowerCase(word);
    });
}

// An empty beginning matches no word, so an empty table entry cannot switch its rule on for the
// whole vocabulary.
bool BeginsWith(std::string_view word, std::string_view beginning, TCase textCase = TCase::Exact) {
    return !beginning.empty() && StartsWithText(word, beginning, textCase);
}

// One word under the rules: w with 1-based positions, guarded reads.
class TRuSpeller {
  public:
    // w keeps the stressed vowels and is shortened while it is spelled; f is the folded copy for
    // the word lists and stays whole. An object holds the progress of one word, so Spell is called
    // once on it.
    TRuSpeller(std::string w, std::string f, bool autoStressed)
        : w_(std::move(w)), f_(std::move(f)), autoStressed_(autoStressed), lists_(Lists()) {}

    std::string Spell();

  private:
    // A position outside the word reads as 0, which lets the rules look at p - 1 or p + 2 without
    // checks of their own.
    u8 W(int p) const { return p >= 1 && p <= Len() ? static_cast<u8>(w_[static_cast<std::size_t>(p - 1)]) : 0; }
    u8 F(int p) const { return p >= 1 && p <= static_cast<int>(f_.size()) ? static_cast<u8>(f_[static_cast<std::size_t>(p - 1)]) : 0; }
    int Len() const { return static_cast<int>(w_.size()); }
    // p may be at most one past the last letter: compare throws for a start beyond the end of the
    // string. Text that would run over the end does not match.
    bool At(int p, std::string_view text) const {
        return p >= 1 && w_.compare(static_cast<std::size_t>(p - 1), text.size(), text) == 0 &&
               static_cast<std::size_t>(p - 1) + text.size() <= w_.size();
    }
    // An unused slot holds 0, which no letter position equals.
    bool IsPreStress(int p) const { return p == preStress_[0] || p == preStress_[1]; }
    bool Consonant(u8 c) const { return OneOf(c, RuConsonants); }
    bool Hissing(u8 c) const { return OneOf(c, RuHardHissing); }
    // Appends ch before a stress mark that ends the result, then text.
    void Iotated(char ch, std::string_view text) {
        // Spell has already written the stress mark when a stressed vowel reaches Letter. The i or
        // j has to go in front of it so that mark and vowel stay together: n, mark, then
        // Iotated('i', "a") gives "ni", mark, "a".
        out_ = InsertBeforeStress(out_, ch);
        out_ += text;
    }
    void DeleteAt(int p);
    bool HardE(int p) const;
    // One letter; answers how many letters it used.
    int Letter(int p);

    std::string w_, f_;
    bool autoStressed_;
    const TRuLists& lists_;
    std::string out_;
    int s_ = 0;
    int preStress_[2] = {0, 0};
    bool stop_ = false;
};

// The 0 of an unused position is not above p and so remains 0. Only w_ gets shorter; f_ keeps its
// letters.
void TRuSpeller::DeleteAt(int p) {
    w_.erase(static_cast<std::size_t>(p - 1), 1);
    // Positions behind the deleted letter move with their letters.
    for (int* q : {&s_, &preStress_[0], &preStress_[1]})
        if (*q > p) --*q;
}

// Tells whether the e at p is written without an i or j before it. The word list makes each e
// hard, the position list only the named ones. A listed loanword with a single e has it hard; with
// more, the choice depends on the letters in front.
bool TRuSpeller::HardE(int p) const {
    if (InList(f_, lists_.HardE)) return true;
    for (const auto& entry : lists_.HardEPositions) {
        const bool matches = entry.Beginning ? BeginsWith(f_, entry.Text) : f_ == entry.Text;
        if (matches && (entry.Positions[0] == p || entry.Positions[1] == p)) return true;
    }
    if (!InList(f_, lists_.HardELoan)) return false;
    if (std::count(f_.begin(), f_.end(), 'e') == 1) return true;
    static const char* const pairs[] = {"te", "de", "ne", "ze", "se", "fe", "re"};
    const bool anyPair = std::any_of(std::begin(pairs), std::end(pairs),
                                     [&](const char* pair) { return f_.find(pair) != std::string::npos; });
    // With at least one of the pairs present, only an e after d, f, n, r, s, t or z is hard: in
    // "kete" the second e is, the first is not. Without such a pair, only the first e of the word
    // is hard.
    if (anyPair) return OneOf(F(p - 1), "dfnrstz");
    return static_cast<int>(f_.find('e')) + 1 == p;
}

int TRuSpeller::Letter(int p) {
    const u8 c = W(p), prev = W(p - 1), next = W(p + 1);
    switch (c) {
    // Directly after n the sign is merged into the letter as 0xF1, or 0xD1 for a capital.
    case '\'':
        if (!out_.empty() && (out_.back() == 'N' || out_.back() == 'n'))
            out_.back() = out_.back() == 'N' ? '\xD1' : '\xF1';
        else
            out_ += '\'';
        return 1;
    case 'a':
    case 0xE1: out_ += IsPreStress(p) && (prev == RuShchOther || prev == RuShch || prev == RuCh) ? "e^" : "a"; return 1;
    case 'b': case 'c': case 'f': case 'j': case 'k': case 'm': case 'p': case 'r': case 's': case 'z':
        out_ += static_cast<char>(c);
        return 1;
    case 'd':
        if (InList(f_, lists_.DAsT)) out_ += 't';
        else if (f_ == lists_.DSkip) return out_ += 'd', 2;
        else if (!InList(f_, lists_.SilentD)) out_ += 'd';
        return 1;
    case 'e':
    case 0xE9: {
        if (HardE(p)) return out_ += 'e', 1;
        // Looks for an unaccented e other than the one at p. The reduced "e^" is used only if
        // there is none and p is a pre-stress position: n, e, s, 0xFA gives "nie^s" and 0xFA,
        // provided no hard-e list applies.
        std::size_t first = w_.find('e');
        if (first != std::string::npos && static_cast<int>(first) + 1 == p) first = w_.find('e', first + 1);
        const bool reduced = IsPreStress(p) && first == std::string::npos && w_ != lists_.EException;
        const char* e = reduced ? "e^" : "e";
        if (Hissing(prev)) out_ += 'e';
        else Iotated(Consonant(prev) ? 'i' : 'j', e);
        return 1;
    }
    case 'g':
        // The word lists come first, so a listed word escapes the ending rule further down. That
        // rule writes w only when the g and one o close the word after e or o: in "novogo" the g
        // is letter 5 of 6 and qualifies.
        if (InList(f_, lists_.GAsH)) out_ += 'h';
        else if (p == 3 && BeginsWith(f_, lists_.GAsV)) out_ += 'v';
        else if (next == 'k' || next == RuCh) out_ += "ch";
        else if (OneOf(prev, "eo\xE9\xF3") && OneOf(next, "o\xF3") && p + 1 == Len()) out_ += 'w';
        else out_ += 'g';
        return 1;
    case 'h':
        out_ += "ch";
        return f_ == lists_.HSkipWord || (p == 3 && BeginsWith(f_, lists_.HSkipBeginning)) ? 2 : 1;
    case 'i':
    case 0xED: out_ += Hissing(prev) ? 'y' : 'i'; return 1;
    case 'l':
        // Compared with w_, not f_, so the stress has to match the list entry as well.
        if (InList(w_, lists_.DoubleL)) return out_ += Lit("ł(ł)", LangPolish), 2;
        if (next == '\'' || next == 'i' || OneOf(next, RuSoftVowels)) out_ += 'l';
        else out_ += static_cast<char>(PlL);
        return 1;
    case 'n':
        out_ += 'n';
        return (InList(f_, lists_.NSkip) && next == 'd') || (BeginsWith(f_, lists_.NSkipBeginning) && next == 't') ? 2 : 1;
    // Only an unstressed o arrives here, since a stressed one is 0xF3 and has its own case. It is
    // written a unless a list keeps it.
    case 'o':
        out_ += InList(f_, lists_.UnreducedO) || BeginsWith(f_, lists_.UnreducedOBeginning) ? 'o' : 'a';
        return 1;
    case 't': {
        // The comparison covers the whole rest of the word, so it matches at the end only. "cca"
        // stands for these last letters together, and stop_ ends the loop in Spell before they are
        // spelled a second time.
        const std::string_view rest = std::string_view(w_).substr(static_cast<std::size_t>(p - 1));
        if (rest == std::string_view("ts\xE4") || rest == std::string_view("t's\xE4")) {
            out_ += "cca";
            stop_ = true;
            return 1;
        }
        out_ += 't';
        return 1;
    }
    case 'u':
    case 0xFA: out_ += 'u'; return 1;
    case 'v': out_ += 'w'; return 1;
    case 'y':
    case 0xFD: out_ += 'y'; return 1;
    case RuSh: out_ += "sz"; return 1;
    case RuZh: out_ += '\xBF'; return 1;
    case RuShch:
    case RuShchOther:
        // A soft vowel brings its own i in its turn; another vowel gets it here. Before a
        // consonant or at the end an apostrophe shows the softness. The ч case below follows the
        // same scheme.
        if ((next == 'i' && IsRuVowel(W(p + 2))) || OneOf(next, RuSoftVowels)) out_ += "szsz";
        else if (IsRuVowel(next)) out_ += "szszi";
        else out_ += "szsz'";
        return 1;
    case RuYaPlain:
    case RuYaStressed:
        // The order of tests matters: the hissing letters take no i, then the place before the
        // stress decides for "e^", and only afterwards do the neighbour and the stress count. What
        // is left is я after a consonant behind the stress, where the endings in t' and d' take
        // "e^" and others 0xE3.
        if (Hissing(prev)) out_ += 'a';
        else if (p < s_) Iotated(Consonant(prev) ? 'i' : 'j', "e^");
        else if (!Consonant(prev)) Iotated('j', "a");
        else if (c == RuYaStressed) Iotated('i', "a");
        else {
            const std::string_view rest = std::string_view(w_).substr(static_cast<std::size_t>(p - 1));
            const bool softEnding = rest == std::string_view("\xE4t'") || rest == std::string_view("\xE4" "d'");
            Iotated('i', softEnding ? "e^" : "\xE3");
        }
        return 1;
    case RuCh:
        if (InList(f_, lists_.ChAsSh) && next == 'n') out_ += "sz";
        else if ((next == 'i' && IsRuVowel(W(p + 2))) || OneOf(next, RuSoftVowels)) out_ += "cz";
        else if (IsRuVowel(next)) out_ += "czi";
        else out_ += "cz'";
        return 1;
    case 0xEA:
    case 0xEC: out_ += 'e'; return 1;
    case RuYo:
    case RuYuPlain:
    case RuYuStressed: {
        const char* vowel = c == RuYo ? "o" : "u";
        if (Hissing(prev)) out_ += vowel;
        else Iotated(Consonant(prev) ? 'i' : 'j', vowel);
        return 1;
    }
    case 0xF3: out_ += 'o'; return 1;
    case '$': return 1;
    default: out_ += static_cast<char>(c); return 1;
    }
}

std::string TRuSpeller::Spell() {
    // Only the first stressed vowel sets s_, while the main loop marks each stressed vowel it
    // meets. The nearest vowel before s_ is the pre-stress one.
    for (int p = 1; p <= Len(); ++p)
        if (IsRuStressed(W(p))) {
            s_ = p;
            break;
        }
    for (int p = s_ - 1; p >= 1; --p)
        if (IsRuVowel(W(p))) {
            preStress_[0] = p;
            break;
        }
    // A vowel that opens the word counts as pre-stress too, however far the stress is, unless it
    // carries the stress itself.
    if (s_ > 1 && OneOf(W(1), RuInitialVowels)) preStress_[1] = 1;

    int p = 1;
    const auto& spellings = lists_.Spellings;
    for (const auto& [word, spelling] : spellings)
        if (f_ == word) return spelling;
    // The first entry of the table has a second role as the first part of a hyphenated word, so
    // the order of the table matters. For a word of 3 letters the hyphen is letter 4 and spelling
    // goes on at p = 5, hence the + 2.
    if (!spellings.empty() && BeginsWith(f_, spellings.front().first + "-")) {
        out_ = spellings.front().second + "-";
        p = static_cast<int>(spellings.front().first.size()) + 2;
    }
    while (p <= Len() && !stop_) {
        const u8 c = W(p), next = W(p + 1);
        // In a word stressed automatically the mark is left out, as there is only one vowel to
        // bear it.
        if (IsRuStressed(c) && !autoStressed_) out_ += StressMark;
        const bool td = c == 't' || c == 'd', sz = c == 's' || c == 'z';
        // The group rules go before Letter, and p moves only past the letters they have dealt
        // with. Here that is just the t or d: ч is spelled in the next round and doubles the
        // sound. For "tsk" two letters are used, so c and then k follow.
        if (td && next == RuCh) { out_ += "cz"; p += 1; continue; }
        if (td && next == 'c') { out_ += 'c'; p += 1; continue; }
        if (td && At(p + 1, "sk")) { out_ += 'c'; p += 2; continue; }
        if (td && At(p + 1, "stv")) { out_ += 'c'; p += 2; continue; }
        if (sz && next == RuCh && f_ != lists_.SchException) { out_ += "sz"; p += 1; continue; }
        // Longer groups are caught at their first letter, before the loop reaches the t or d
        // inside them: "ntsk" gives "nsk" at the n, and the rule for t before "sk" does not see
        // it.
        if (At(p, "rgsk") || At(p, "rksk")) { out_ += "rs"; p += 2; continue; }
        if (At(p, "sksk")) { out_ += "ss"; p += 3; continue; }
        if (At(p, "ntsk") || At(p, "ndsk")) { out_ += "nsk"; p += 4; continue; }
        if (At(p, "stsk")) { out_ += "ssk"; p += 4; continue; }
        if (At(p, "vstv")) { out_ += "stv"; p += 4; continue; }
        if (At(p, "stn") && std::none_of(lists_.StnExceptions.begin(), lists_.StnExceptions.end(),
                                         [&](const std::string& b) { return BeginsWith(f_, b, TCase::Ignore); })) {
            out_ += "sn";
            p += 3;
            continue;
        }
        if (At(p, "st\xB3")) { out_ += Lit("sł", LangPolish); p += 3; continue; }
        if (At(p, "stl")) { out_ += "sl"; p += 3; continue; }
        if (At(p, "zdn")) { out_ += "zn"; p += 3; continue; }
        if (At(p, "rdc")) { out_ += "rc"; p += 3; continue; }
        if (At(p, "lnc")) { out_ += "nc"; p += 3; continue; }
        if (sz && next == RuZh) { out_ += Lit("żż", LangPolish); p += 2; continue; }
        if (sz && next == RuSh) { out_ += "szsz"; p += 2; continue; }
        if (c == RuCh && next == 'n' && InList(f_, lists_.Rule12Words)) { out_ += "sz"; p += 1; continue; }
        // Only the word in SchException gets this far with s before ч, because the general rule
        // above takes the others.
        if ((p == 1 || W(p - 1) == ' ' || W(p - 1) == '-') && c == 's' && next == RuCh) {
            out_ += "szsz'";
            p += 2;
            continue;
        }
        // A doubled consonant at the end loses its second letter. Elsewhere it stays double right
        // after the stressed vowel, and otherwise the letter decides; those not named below, such
        // as n, stay double. In k, a, s, s, 0xED, r one s goes and s_ moves from 5 to 4.
        if (Consonant(c) && next == c) {
            if (p + 1 == Len()) {
                DeleteAt(p + 1);
            } else if (p != s_ + 1) {
                bool drop = OneOf(c, "cfgkmpr");
                if (c == 'b') drop = !(p == 3 && F(1) == 's' && F(2) == 'u');
                if (c == 'l') drop = !InList(f_, lists_.DoubledLNames, TCase::Ignore);
                if (c == 't') drop = !(p == 2 && F(1) == 'o');
                // A double s remains at the start of a word and after a first i, be, ra, po or vo.
                if (c == 's')
                    drop = !(p == 1 || (p == 2 && F(1) == 'i') ||
                             (p == 3 && (At(1, "be") || At(1, "ra") || At(1, "po") || At(1, "vo"))));
                if (drop) DeleteAt(p + 1);
            }
        }
        p += Letter(p);
    }
    // A stress mark before a, e, i, u or y becomes the accented letter.
    std::string result;
    // A stressed o has no entry here, so it keeps the separate mark in front of it.
    for (std::size_t k = 0; k < out_.size(); ++k) {
        const char accented = k + 1 < out_.size() ? [](char v) {
            switch (v) {
            case 'a': return '\xE1';
            case 'e': return '\xE9';
            case 'i': return '\xED';
            case 'u': return '\xFA';
            case 'y': return '\xFD';
            default: return '\0';
            }
        }(out_[k + 1]) : '\0';
        if (out_[k] == StressMark && accented) {
            result += accented;
            ++k;
        } else {
            result += out_[k];
        }
    }
    return result;
}

} // namespace

// With text ending in n and the mark, ch = 'i' gives n, i, mark; without a mark at the end ch is
// simply appended.
std::string InsertBeforeStress(std::string_view text, char ch) {
    std::string r(text);
    if (!r.empty() && r.back() == StressMark) r.insert(r.size() - 1, 1, ch);
    else r += ch;
    return r;
}

std::string EnPronunciationSpelling(std::string_view text, int mode) { return EnglishFrom(std::string(text), mode); }

// The transcription is converted for the font only; other modes get it back unchanged.
std::string FrPronunciationSpelling(std::string_view text, int mode) {
    return mode == PronunciationFont ? FrenchFrom(text) : std::string(text);
}

std::string RuPhoneticSpelling(std::string_view word, TWordClassId wordClass) {
    std::string w = PlLowerCase(word);
    // The folded copy is made before a stress is added below, and goes to the speller as the key
    // for the lists.
    const std::string f = FoldDiacritics(w, LangRussian, false, false, false);
    bool autoStressed = false;
    // A word with one vowel needs no stress in the input, since it can fall on that vowel only:
    // "dom" becomes d, 0xF3, m. Prepositions, conjunctions and particles are left as they are.
    if (wordClass != PosPreposition && wordClass != PosConjunction && wordClass != PosParticle &&
        std::count_if(w.begin(), w.end(), [](char c) { return IsRuVowel(static_cast<u8>(c)); }) == 1) {
        for (char& c : w)
            if (const u8 stressed = RuStressedVowel(static_cast<u8>(c)); stressed) c = static_cast<char>(stressed);
        autoStressed = true;
    }
    // Without a known stress the vowels cannot be spelled, so the answer is empty. This covers
    // words of several vowels without a stress and unmarked words of the three excluded classes.
    if (std::none_of(w.begin(), w.end(), [](char c) { return IsRuStressed(static_cast<u8>(c)); }) ||
        PlLowerCase(f) == PlLowerCase(Lists().Unpronounced))
        return {};
    return TRuSpeller(std::move(w), f, autoStressed).Spell();
}

// mode matters for English and French only, wordClass for Russian only. Text in another language
// comes back trimmed, with its braces turned into brackets.
std::string PronunciationSpelling(std::string_view text, TLanguageId lang, int mode, TWordClassId wordClass) {
    std::string t = TrimBlanks(text);
    std::replace(t.begin(), t.end(), '{', '[');
    std::replace(t.begin(), t.end(), '}', ']');
    switch (lang) {
    case LangEnglish: return EnPronunciationSpelling(t, mode);
    case LangFrench: return FrPronunciationSpelling(t, mode);
    case LangRussian: return RuPhoneticSpelling(t, wordClass);
    default: return t;
    }
}
