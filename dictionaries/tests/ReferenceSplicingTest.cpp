// Expanding references rebuilds an entry line in one pass. The way it was
// done before, moving the rest of the line at each splice, is kept here as
// the reference: slow on long lines, but plainly right, and random lines of
// every language rule must come out the same both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "MainViews.h"
#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXTypy.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

constexpr char PhraseChar = static_cast<char>(PhraseSeparatorChar);

bool IsBlank(char c) {
    return c == ' ';
}

std::size_t SkipBlanksFrom(std::string_view s, std::size_t p) {
    while (p < s.size() && IsBlank(s[p]))
        ++p;
    return p;
}

std::size_t NextSubRecordOrPhrase(std::string_view s, std::size_t p) {
    while (p < s.size() && s[p] != '#' && s[p] != PhraseChar)
        ++p;
    return p;
}

const std::vector<std::string> SpellingNotes = {"(nowa pisownia)", "[nowa pisownia]", "(stara pisownia)",
                                                "[stara pisownia]"};

std::string DecodedAt(TTransSlownikGlowny& v, int index) {
    if (!v.File || index < 0 || index >= v.Count()) return {};
    return v.DecodeLine(v.File->Line(index));
}

bool SpliceByMoving(TTransSlownikGlowny& v, std::string& line, std::string_view headword,
                    std::vector<std::string>& visited, std::size_t& from) {
    // References of English lines take other forms that this product's
    // pairs do not use; other languages mark them with " ==".
    if (v.Lang1 == LangEnglish || v.Lang1 > LangHungarian) return false;
    const std::size_t blank = line.find(" ==", from);
    if (blank == std::string::npos) return false;
    std::size_t s = blank + 1;

    // Categories of the meaning in front of the reference that the
    // referenced meanings take over.
    std::string categoryPrefix;
    if (v.DictType == DictMain && v.CategoryOpeners != TCharSet()) {
        std::size_t from = s;
        while (from > 0) {
            const char c = line[from - 1];
            if (c == v.KeySeparator || c == v.SubRecordSeparator ||
                v.MeaningSeparators.Has(static_cast<unsigned char>(c)))
                break;
            --from;
        }
        for (std::size_t p = from; p < s; ++p) {
            if (!v.CategoryOpeners.Has(static_cast<unsigned char>(line[p]))) continue;
            const std::size_t close = line.find(BracketPartner(line[p]), p + 1);
            if (close == std::string::npos || close >= s) break;
            const std::string text = line.substr(p, close - p + 1);
            TAttributeSet attributes;
            NameCategoryAttributes(text, attributes);
            if (attributes.Has(223) || attributes.Has(224) || attributes.Has(225) || attributes.Has(226))
                categoryPrefix += " " + text + " ";
            p = close;
        }
    }

    std::size_t p = s;
    while (p < line.size() && line[p] == '=')
        ++p;
    const int level = static_cast<int>(p - s);
    p = SkipBlanksFrom(line, p);
    const TCharSet stops =
        (TCharSet{'(', '<', '[', '{', static_cast<unsigned char>(PhraseChar)} | v.MeaningSeparators) -
        v.HeadwordRemoveChars;
    std::size_t end = p;
    while (end < line.size() && !stops.Has(static_cast<unsigned char>(line[end])))
        ++end;
    std::string word = RemoveCharsInSet(std::string_view(line).substr(p, end - p), v.HeadwordRemoveChars);
    // Codes written with the word ("casa *2") are no part of it.
    for (std::size_t m = 0; m < word.size();) {
        if (!v.CodeMarkers.Has(static_cast<unsigned char>(word[m]))) {
            ++m;
            continue;
        }
        std::size_t b = word.find(' ', m);
        word.erase(m, (b == std::string::npos ? word.size() : b) - m);
    }
    word = CollapseBlanks(word);
    line.erase(s, end - s);

    bool dropFirstCode = false;
    bool lookUp = true;
    bool trimAfterFirstCode = false;
    const auto lastNonBlankBefore = [&](std::size_t at) -> std::size_t {
        while (at > 0 && IsBlank(line[at - 1]))
            --at;
        return at; // the byte at at - 1 is the one, at == 0 when none
    };
    if (v.Lang1 == LangFrench || v.Lang1 == LangSpanish) {
        const std::size_t at = lastNonBlankBefore(s);
        if (at > 0 && (line[at - 1] == '#' || line[at - 1] == v.KeySeparator))
            s = at; // a whole sub-record: the referenced sub-records stand for it
        else
            dropFirstCode = true;
    } else if (v.Lang1 == LangItalian) {
        dropFirstCode = true;
        std::size_t codeStart = s;
        while (codeStart > 0 && line[codeStart - 1] != '#' && line[codeStart - 1] != v.KeySeparator)
            --codeStart;
        if (codeStart > 0) {
            const std::string code = TrimBlanks(
                RemoveCharsInSet(std::string_view(line).substr(codeStart, s - codeStart), v.CodeRemoveChars));
            if (code == "978" || code == "X" || code == "Y") {
                line.erase(codeStart, s - codeStart);
                s = codeStart;
                dropFirstCode = false;
                if (code == "978" && !headword.empty() && headword.back() == 'r' &&
                    std::string(headword) + "e" == word)
                    trimAfterFirstCode = true;
            } else if (code == "977") {
                lookUp = false;
            }
        }
    }

    int found = -1;
    if (!word.empty() && lookUp) {
        const std::int32_t saved = v.FoundIndex;
        if (!v.FindWord(word, found)) found = -1;
        v.FoundIndex = saved;
    }
    // Only text from s on changes; a blank in front of it may begin the next
    // reference with what is spliced in.
    from = s > 0 ? s - 1 : 0;
    if (found < 0) {
        line.insert(s, " " + word + " ");
        return true;
    }

    const std::string referenced = DecodedAt(v, found);
    const std::string referencedHead = v.CleanKey(referenced);
    std::string text;
    if (std::find(visited.begin(), visited.end(), referencedHead) != visited.end()) {
        text = " " + referencedHead;
    } else {
        visited.push_back(referencedHead);
        text = v.RestOfLine(referenced);
        const std::size_t phrase = text.find(PhraseChar);
        if (phrase != std::string::npos) text.erase(phrase);
        const bool keepsOnlyMeanings =
            v.Lang1 == LangPolish || v.Lang1 == LangGerman || v.Lang1 == LangRussian;
        if (keepsOnlyMeanings || dropFirstCode) {
            const std::size_t b = text.find(' ');
            text = b == std::string::npos ? std::string() : text.substr(b + 1);
        } else {
            text.insert(0, "#");
        }
        if (v.Lang1 == LangGerman) text = RemoveSubstrings(text, SpellingNotes);
        if (level >= 3) RemoveBracketed(text, v.AffixOpeners);
    }

    if (!categoryPrefix.empty()) {
        std::string withPrefix;
        std::size_t runStart = 0;
        for (std::size_t q = 0; q <= text.size(); ++q) {
            const bool atEnd = q == text.size();
            const char c = atEnd ? '\0' : text[q];
            if (!atEnd && c != v.KeySeparator && c != v.SubRecordSeparator &&
                !v.MeaningSeparators.Has(static_cast<unsigned char>(c)))
                continue;
            std::string run = text.substr(runStart, q - runStart);
            std::string bare = run;
            RemoveBracketed(bare, TCharSet{'(', '[', '{', '<'});
            if (!RemoveCharsInSet(bare, ControlAndBlank).empty()) {
                // After a sub-record separator the run begins with its code.
                std::size_t at = 0;
                if (runStart > 0 && text[runStart - 1] == v.SubRecordSeparator) {
                    at = SkipBlanksFrom(run, 0);
                    while (at < run.size() && !IsBlank(run[at]))
                        ++at;
                }
                run.insert(at, categoryPrefix);
            }
            withPrefix += run;
            if (!atEnd) withPrefix += c;
            runStart = q + 1;
        }
        text = std::move(withPrefix);
    }

    if (v.Lang1 == LangPolish || v.Lang1 == LangGerman || v.Lang1 == LangRussian) {
        line.insert(s, text);
        // What followed the reference in its sub-record comes after the first
        // sub-record of the referenced entry.
        const std::size_t afterText = s + text.size();
        const std::size_t followStart = SkipBlanksFrom(line, afterText);
        const std::size_t followEnd = NextSubRecordOrPhrase(line, followStart);
        std::string follow = line.substr(followStart, followEnd - followStart);
        if (!TrimBlanks(follow).empty()) {
            line.erase(afterText, followEnd - afterText);
            std::size_t q = s;
            for (;;) {
                q = SkipBlanksFrom(line, q);
                if (q < line.size() && line[q] == '{') {
                    while (q < line.size() && !IsBlank(line[q]))
                        ++q;
                    continue;
                }
                break;
            }
            while (q < line.size() && line[q] == '#')
                ++q;
            q = NextSubRecordOrPhrase(line, q);
            line.insert(q, " " + TrimBlanks(follow) + " ");
        }
    } else {
        line.insert(s, text + " ");
    }

    if (trimAfterFirstCode) {
        const std::size_t key = line.find(v.KeySeparator);
        if (key != std::string::npos) {
            std::size_t q = key + 1;
            while (q < line.size() && line[q] == '#')
                ++q;
            std::size_t codeEnd = q;
            while (codeEnd < line.size() && !IsBlank(line[codeEnd]))
                ++codeEnd;
            const std::string code = RemoveCharsInSet(std::string_view(line).substr(q, codeEnd - q),
                                                      v.CodeRemoveChars | v.CodeMarkers);
            if (IsWordInList(code, "<6><7><8>", TCase::Exact, false)) {
                const std::size_t next = line.find('#', codeEnd);
                if (next != std::string::npos) line.erase(next);
            }
        }
    }
    v.ReferencesSpliced = true;
    return true;
}

std::string SplicedByMoving(TTransSlownikGlowny& v, int index) {
    v.ReferencesSpliced = false;
    std::string line = DecodedAt(v, index);
    if (line.empty()) return line;
    // The headwords spliced so far, the entry's own first: a cycle of
    // references ends at the first headword met again.
    std::vector<std::string> visited{v.CleanKey(line)};
    const std::int32_t savedFound = v.FoundIndex;
    // Every pass takes one " ==" out of the line; spliced lines bring in new
    // ones only for headwords not visited yet, so the loop ends. Nothing in
    // front of a splice changes, so each search goes on from there.
    std::size_t from = 0;
    while (SpliceByMoving(v, line, visited.front(), visited, from)) {
    }
    v.FoundIndex = savedFound;
    return line;
}

} // namespace

TEST(ReferenceSplicing, RandomLinesComeOutAsWhenTheRestWasMoved) {
    // Headwords that refer to each other, one that is missing, the Italian
    // "abr"/"abre" pair with its codes, categories that referenced meanings
    // take over, "{" tokens, phrases and blanks in odd places.
    const char* heads[] = {"a", "abr", "abre", "b", "c", "d"};
    const char* parts[] = {
        "##1",    "#2",      "#978 ", "#X ",     "#977 ",  "#6 ",         "#7 ",       "==",
        "===",    " ==a",    " ==b",  " ==abre", " ==c",   " ==zz",       " == d",     " ===b",
        " ==[b]", " ==b *2", " ",     "  ",      ",",      ";",           "{adjposs}", "{adverbium} ",
        "{pot} ", "(x)",     "[y]",   "\xD7",    "*2 ",    "x",           "y ",        "(nowa pisownia)",
        "#",      "_",       "{a ",   "<q>",     " ==abr", "#978 ==abre", "#6 x"};
    const TLanguageId langs[] = {LangSpanish, LangPolish, LangItalian, LangFrench, LangGerman, LangRussian};
    std::mt19937 random(20261214);
    int spliced = 0;
    for (int round = 0; round < 3000; ++round) {
        TMainLineGrammar g = round % 2 ? SpanishPolishView() : PolishSpanishView();
        g.Lang1 = langs[random() % std::size(langs)];
        std::vector<std::string> lines;
        for (const char* head : heads) {
            std::string line = std::string(head) + " _";
            for (int n = static_cast<int>(random() % 12); n > 0; --n)
                line += parts[random() % std::size(parts)];
            lines.push_back(line);
        }
        TMainDictionary d(g, lines);
        for (int i = 0; i < d.View->Count(); ++i) {
            const std::string now = d.View->EntryTextAt(i);
            const bool nowSpliced = d.View->ReferencesSpliced;
            const std::string before = SplicedByMoving(*d.View, i);
            ASSERT_EQ(now, before) << "language " << g.Lang1 << ", line " << DecodedAt(*d.View, i);
            ASSERT_EQ(nowSpliced, d.View->ReferencesSpliced) << DecodedAt(*d.View, i);
            spliced += nowSpliced;
        }
    }
    EXPECT_GT(spliced, 1000) << "the random lines should splice often";
}
