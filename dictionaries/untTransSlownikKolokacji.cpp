/*
 * Turns collocation lines into parsed patterns and prepares the lines for that at load time.
 * BuildIndex comes first: it gives each ";" alternative a line of its own, moves shared words out
 * of comma groups and splits off a placeholder. ExpandCategories follows and writes members in
 * place of category names; run earlier, its commas would count as alternatives in BuildIndex. At
 * look-up FindAll collects the neighbouring lines of one key, and RecordAt decodes and parses each
 * into Scratch, from where it is copied to Found.
 */
#include "dictionaries/untTransSlownikKolokacji.h"

#include "foundation/untUtils.h"

namespace {

// Case counts and the whole token must match, except that a leading "{" is enough. Parse therefore
// has to pick out the braced tokens it wants as elements before it asks here.
bool IsConditionToken(std::string_view token) {
    static constexpr std::string_view conditions[] = {"vi",  "vt", "vr", "S",  "U",   "C",    "VO",   "VS",
                                                      "THE", "ZS", "SA", "AF", "BEF", "BEF2", "Praed"};
    if (!token.empty() && token.front() == '{') return true;
    for (std::string_view c : conditions)
        if (token == c) return true;
    return false;
}

bool IsArgumentSlot(std::string_view token) {
    return token.size() >= 2 && token[0] == '$' && token[1] >= '0' && token[1] <= '9';
}

// The place of the first blank after the first "_", or npos.
std::size_t HeadEnd(std::string_view line) {
    // In "look_ after sb" the result is 5, the blank behind "_"; in "look_v. after sb" it is 7, so
    // text joined to the "_" belongs to the head.
    const std::size_t key = line.find('_');
    return key == std::string_view::npos ? key : line.find(' ', key);
}

std::string BarsToCommas(std::string_view text) {
    return ReplaceAllText(text, "|", ",");
}

// Categories that the translation core reads as slots of its own: they stay.
constexpr std::string_view KeptCategories = "<inf$><infbe$><A$><G$><ing$><ger$><datexth$><be$><time$><year$>"
                                            "<moneynumber$><sb$><sth$><infzu$><$1><$2><$3><$4><$5><$6><$7>"
                                            "<proc$><ordinal$>";

// A category's members as one element: blanks become 0x89, braces doubled
// angle brackets, so that the parse keeps them one token.
std::string MembersAsElement(std::string_view members) {
    // "new york,{x}" becomes "new", 0x89, "york,<<x>>": the commas stay, as they separate the
    // alternatives of the one element.
    std::string element;
    for (char c : TrimBlanks(members)) {
        if (c == ' ')
            element += '\x89';
        else if (c == '{')
            element += "<<";
        else if (c == '}')
            element += ">>";
        else
            element += c;
    }
    return element;
}

} // namespace

// --- One collocation ---

void TKolokacja::Parse(std::string_view text, const TTransSlownik& view) {
    *this = TKolokacja();
    std::string line = TrimBlanks(text);
    // Blanks beside a comma would break a group into several tokens: "a | b" becomes "a , b", then
    // "a,b". The bars go first so that their blanks are removed too.
    line = ReplaceAllText(ReplaceAllText(BarsToCommas(line), ", ", ","), " ,", ",");

    std::size_t from;
    const std::size_t sep = line.find(view.KeySeparator);
    if (sep != std::string::npos) {
        Key = TrimBlanks(std::string_view(line).substr(0, sep));
        from = sep + 1;
    } else {
        const std::size_t blank = line.find(' ');
        Key = line.substr(0, blank);
        from = blank == std::string::npos ? line.size() : blank + 1;
    }

    // The next blank-separated token from p on, or empty at the end.
    const auto nextToken = [&line](std::size_t& p) {
        while (p < line.size() && line[p] == ' ')
            ++p;
        const std::size_t end = std::min(line.find(' ', p), line.size());
        const std::string token = line.substr(p, end - p);
        p = end;
        return token;
    };
    std::size_t p = from;
    for (std::string token = nextToken(p); !token.empty(); token = nextToken(p)) {
        if (token == "=") {
            // Only a "=" standing alone as a token ends the pattern. What follows is translation
            // up to the first "{", and the note keeps that brace.
            const std::string rest = TrimBlanks(std::string_view(line).substr(p));
            const std::size_t brace = rest.find('{');
            Translation = TrimBlanks(std::string_view(rest).substr(0, brace));
            if (brace != std::string::npos) Note = TrimBlanks(std::string_view(rest).substr(brace));
            break;
        }
        if (token.back() == '.') {
            WordClass = token;
        } else if (token == "{dass}" || token == "{dat}" || token == "{gen}") {
            // Tested before IsConditionToken, which would claim these three for their brace.
            Elements.push_back(token);
        } else if (IsConditionToken(token)) {
            Conditions += "<" + token + ">";
        } else if (token == "DD") {
            Elements.push_back("DC");
            Elements.push_back("D");
        } else if (IsArgumentSlot(token)) {
            // The slot and the word it stands before are one element.
            std::size_t q = p;
            // For "$2 house= Haus" the next token is "house=". The element becomes "$2 house" and
            // p steps back by one to the "=", which then ends the pattern as a token of its own.
            // If the next token begins with "=", the slot stands alone and p does not move.
            const std::string next = nextToken(q);
            const std::string word = next.substr(0, next.find('='));
            if (!word.empty()) {
                token += " " + word;
                p = next.size() == word.size() ? q : q - (next.size() - word.size());
            }
            Elements.push_back(token);
        } else {
            Elements.push_back(token);
        }
    }

    // Joins markers with the words behind them: "W", "x" becomes "W:x"; "WW", "a", "b" becomes
    // "W:a b"; "out", "of" becomes "out of". A marker with too few elements behind it stays as it
    // is.
    for (std::size_t i = 0; i + 1 < Elements.size(); ++i) {
        auto& e = Elements;
        if (e[i] == "W") {
            e[i] = "W:" + e[i + 1];
            e.erase(e.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else if (e[i] == "WW" && i + 2 < e.size()) {
            e[i] = "W:" + e[i + 1] + " " + e[i + 2];
            e.erase(e.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                    e.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        } else if ((e[i] == "out" && e[i + 1] == "of") || (e[i] == "as" && e[i + 1] == "if")) {
            e[i] += " " + e[i + 1];
            e.erase(e.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
    }
}

// --- Load-time rewrites of one line ---

std::string KolokacjaFactorAlternatives(std::string_view text) {
    const std::size_t headEnd = HeadEnd(text);
    // The bars are still bars at this point, so they do not count as separators of alternatives;
    // each return turns them into commas last.
    if (text.find(',') == std::string_view::npos || headEnd == std::string_view::npos)
        return BarsToCommas(text);
    std::string head(text.substr(0, headEnd + 1));
    const std::size_t equals = text.find('=', headEnd);
    std::string tail = equals == std::string_view::npos ? std::string() : std::string(text.substr(equals));
    const std::string_view middle = text.substr(
        headEnd + 1, equals == std::string_view::npos ? std::string_view::npos : equals - headEnd - 1);
    std::vector<std::string> items;
    // The "<=" makes even an empty middle give one item, so that items.front() below has something
    // to refer to.
    for (std::size_t from = 0; from <= middle.size();) {
        const std::size_t comma = std::min(middle.find(',', from), middle.size());
        items.push_back(TrimBlanks(middle.substr(from, comma - from)));
        from = comma + 1;
    }
    const std::string& first = items.front();
    const std::size_t firstBlank = first.find(' ');
    if (firstBlank != std::string::npos) {
        // a is the first item without its last word, b the same item without its first. For "look
        // after sb,look after sth" a is "look after", which moves to the head and leaves "sb,sth".
        // For "go home,walk home" b is "home", which moves to the tail and leaves "go,walk". A
        // shorter common part is not looked for: "a b c,a d" stays. A single item comes back with
        // its words in the same order.
        const std::string a = first.substr(0, first.rfind(' '));
        const std::string b = first.substr(firstBlank + 1);
        const auto all = [&items](auto test) {
            for (const std::string& item : items)
                if (!test(item)) return false;
            return true;
        };
        if (all([&a](const std::string& item) { return item.starts_with(a + " "); })) {
            head += " " + a + " ";
            for (std::string& item : items)
                item.erase(0, a.size() + 1);
        } else if (all([&b](const std::string& item) { return item.ends_with(" " + b); })) {
            tail = " " + b + " " + tail;
            for (std::string& item : items)
                item.erase(item.size() - b.size() - 1);
        }
    }
    std::string line = head + " ";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) line += ',';
        line += items[i];
    }
    return BarsToCommas(line + " " + tail);
}

bool KolokacjaSplitPlaceholder(std::string& line, std::string& second) {
    second.clear();
    // Only the pattern holds alternatives; the translation is left alone.
    const std::size_t limit = std::min(line.find('='), line.size());
    for (std::string_view word :
         {std::string_view("sb"), std::string_view("sth"), std::string_view("time$")}) {
        const std::string w(word);
        std::size_t at = std::string::npos;
        // The word must touch a comma on at least one side; between two blanks it is no
        // alternative.
        for (const std::string& pattern : {"," + w + " ", "," + w + ",", " " + w + ","}) {
            const std::size_t found = line.find(pattern);
            if (found != std::string::npos && found + pattern.size() <= limit) {
                at = found + 1;
                break;
            }
        }
        if (at == std::string::npos) continue;
        // From "after sb,sth,them = x" second becomes "after sth,them = x" and line "after sb =
        // x". One comma goes with the word, the one before it if there is one, so that no empty
        // alternative is left.
        second = line;
        if (line[at - 1] == ',')
            second.erase(at - 1, w.size() + 1);
        else
            second.erase(at, w.size() + 1);
        const std::size_t groupStart = line.rfind(' ', at) + 1;
        const std::size_t groupEnd = std::min(line.find(' ', at), line.size());
        line.replace(groupStart, groupEnd - groupStart, w);
        return true;
    }
    return false;
}

// --- The view ---

TTransSlownikKolokacji::TTransSlownikKolokacji(TDictionaryType dictType, TLanguageId lang1, TLanguageId lang2)
    : TTransSlownik(dictType, 4, lang1, lang2, '_', 0, ';', 0, 0, "", TCharSet(), TCharSet(), TCharSet(),
                    TCharSet(), TCharSet()) {}

TKolokacja& TTransSlownikKolokacji::RecordAt(int index) {
    // The reference is to the one Scratch, so the next call overwrites it; without a valid index
    // the caller gets what the last parse left there.
    if (!File || index < 0 || index >= Count()) return Scratch;
    std::string line;
    {
        std::lock_guard<std::recursive_mutex> guard(Lock);
        line = DecodeLine(File->Line(index));
    }
    Scratch.Parse(line, *this);
    return Scratch;
}

bool TTransSlownikKolokacji::FindAll(TZnajdzOpcje& options) {
    Found.Clear();
    const TReadGuard guard(*this);
    if (!Find(options)) return false;
    const std::string key = options.Word;
    // Find may land on any line of the key. With keys a,b,b,b,c and a hit at 2, the walk goes back
    // to 1 and the loop below copies 1 to 3. This relies on equal keys being neighbours, which
    // BuildIndex keeps by writing new lines in the place of the old one.
    int i = FoundIndex;
    while (i > 0 && EntryKey(i - 1) == key)
        --i;
    options.Index = i;
    for (const int count = Count(); i < count && EntryKey(i) == key; ++i)
        Found.Get(Found.Add())->AssignFrom(RecordAt(i));
    return true;
}

bool TTransSlownikKolokacji::FindWord(std::string_view word, int& index) {
    TZnajdzOpcje options;
    // Goes through FindAll, so Found is refilled here as well.
    InitFindOptions(word, false, false, false, 0, false, false, options);
    const bool found = FindAll(options);
    index = options.Index;
    return found;
}

void TTransSlownikKolokacji::BuildIndex() {
    const auto rewrite = [](const std::string& text, std::vector<std::string>& out) {
        const auto emit = [&out](const std::string& alternative) {
            // Factoring has to come before the split: in "look after sb,look after sth" the split
            // would take "sb,look" for one group.
            std::string line = KolokacjaFactorAlternatives(alternative);
            std::string second;
            const bool split = KolokacjaSplitPlaceholder(line, second);
            out.push_back(std::move(line));
            if (split) out.push_back(std::move(second));
        };
        const std::size_t headEnd = HeadEnd(text);
        if (headEnd == std::string::npos) {
            out.push_back(text);
            return;
        }
        const std::string head = text.substr(0, headEnd + 1);
        std::string body = text.substr(headEnd + 1);
        // "look_ after sb = a;for sth = b" gives two lines, each with the head "look_" and its own
        // translation. A run of ";" counts as one.
        for (std::size_t semi; (semi = body.find(';')) != std::string::npos;) {
            const std::string part = body.substr(0, semi);
            const std::size_t next = body.find_first_not_of(';', semi);
            body = next == std::string::npos ? std::string() : body.substr(next);
            if (!TrimBlanks(part).empty()) emit(head + " " + part); // an empty alternative is no pattern
        }
        emit(head + body);
    };
    RewriteViewLines(*this, RewriteBuildIndex, rewrite);
}

void TTransSlownikKolokacji::ExpandCategories(TTransSlownikKategorii& categories) {
    const auto rewrite = [&categories](const std::string& text, std::vector<std::string>& out) {
        std::string line = text;
        const std::size_t key = line.find('_');
        if (key != std::string::npos) {
            const std::size_t from = key + 1;
            std::size_t at = from;
            for (;;) {
                const std::size_t dollar = line.find('$', at);
                // Stops at the first "$" behind a "=", so the translation is not touched.
                if (dollar == std::string::npos || line.find('=', at) < dollar) break;
                const std::size_t before = line.find_last_of(" ,|", dollar);
                const std::size_t start = before == std::string::npos || before < from ? from : before + 1;
                const std::string token = line.substr(start, dollar + 1 - start);
                // At a slot such as "$1" the token is just "$" and is passed over. The angle
                // brackets make the kept names match as a whole: "b$" is not found in "<sb$>".
                if (token.front() == '$' ||
                    KeptCategories.find("<" + token + ">") != std::string_view::npos) {
                    at = dollar + 1;
                    continue;
                }
                const std::string members = categories.MembersOf(token);
                // A category without members leaves "xxxx", so its position in the pattern stays
                // filled. The search resumes behind the inserted text, so a name among the members
                // is not expanded here.
                const std::string element = members.empty() ? std::string("xxxx") : MembersAsElement(members);
                line.replace(start, token.size(), element);
                at = start + element.size();
            }
        }
        out.push_back(std::move(line));
    };
    RewriteViewLines(*this, RewriteExpandCategories, rewrite);
}
