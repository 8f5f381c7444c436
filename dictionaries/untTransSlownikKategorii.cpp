/*
 * Answers which words belong to a named category, read from lines of a name, "=" and a comma list.
 * MembersOf takes the list from the file; IsMember turns it into a set at the first question and
 * keeps the set until the file's stamp changes. Neither follows a category name inside a list, so
 * ExpandReferences has to run before they are asked. It passes its line function to
 * RewriteViewLines, which serves the collocation rewrites as well.
 */
#include "dictionaries/untTransSlownikKategorii.h"

#include <mutex>
#include <set>
#include <vector>

#include "foundation/untWordLists.h"

TTransSlownikKategorii::TTransSlownikKategorii(TLanguageId lang)
    : TTransSlownik(DictCategories, 4, lang, lang, '=', 0, ',', 0, 0, "", TCharSet(), TCharSet(), TCharSet(),
                    TCharSet(), TCharSet()) {}

std::string TTransSlownikKategorii::MembersOf(std::string_view name) {
    const TReadGuard guard(*this);
    int index = 0;
    return FindWord(name, index) ? EntryRest(index) : std::string();
}

bool TTransSlownikKategorii::IsMember(std::string_view word, std::string_view name) {
    if (word.empty()) return false;
    if (!File || ResultMode) return IsInCommaList(word, MembersOf(name));
    const std::lock_guard<std::recursive_mutex> view(Lock);
    // Asked for nearly every word: the stamp is one atomic load, where a
    // derived set as the stamp took a look-up by its tag each time.
    const std::uint64_t stamp = File->DerivedDataStamp();
    // The stamp is read before the lines, so a set built while the file changes is kept under the
    // older stamp and dropped at the next question.
    if (stamp != membersStamp_) {
        members_.clear();
        membersStamp_ = stamp;
    }
    auto found = members_.find(name);
    if (found == members_.end()) {
        // The items as IsInCommaList reads them (the word is never empty).
        TMemberSet set;
        const std::string list = MembersOf(name);
        for (std::string_view item : CommaListItems(list))
            set.emplace(item);
        found = members_.emplace(std::string(name), std::move(set)).first;
    }
    return found->second.contains(word);
}

void RewriteViewLines(TTransSlownik& view, unsigned kind, const TLineRewrite& rewrite) {
    TCustomSlownikHasla* file = view.File;
    if (!file || view.ResultMode) return;
    std::lock_guard<std::recursive_mutex> change(file->ChangeLock());
    // Asked under the change lock, so a second view waits until the first has finished and then
    // finds the work done.
    if (!file->FirstRewriteSinceLoad(kind)) return;
    const int count = file->Count();
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    std::vector<std::string> produced;
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        std::string raw = file->RawLine(i);
        const std::string line = view.DecodeLine(raw);
        produced.clear();
        rewrite(line, produced);
        if (produced.size() == 1 && produced[0] == line) {
            lines.push_back(std::move(raw)); // as it was, scrambling and all
            continue;
        }
        changed = true;
        for (const std::string& out : produced)
            lines.push_back(view.EncodeLine(out));
    }
    if (changed) {
        // The lines are swapped only after the loop, so a rewrite that looks up other lines of
        // this file reads them in their old form. Lines may have moved, hence the reset of
        // CachedIndex.
        file->ReplaceLines(lines);
        view.CachedIndex = -1;
    }
}

void TTransSlownikKategorii::ExpandReferences() {
    RewriteViewLines(*this, RewriteExpandReferences,
                     [this](const std::string& text, std::vector<std::string>& out) {
                         std::string line = text;
                         const std::size_t equals = line.find(KeySeparator);
                         std::set<std::string> handled;
                         std::size_t at = equals == std::string::npos ? line.size() : equals + 1;
                         while ((at = line.find('$', at)) != std::string::npos) {
                             // With a$=x,b$ and b$=p,c$ the token b$ gives a$=x,p,c$ and the
                             // search goes on from p, so c$ comes next. A name already handled in
                             // this line stays as written, which ends a cycle: a$=x,a$ becomes
                             // a$=x,x,a$.
                             const std::size_t start = line.find_last_of(",=", at) + 1;
                             const std::string token = line.substr(start, at + 1 - start);
                             std::string members;
                             if (token != "$" && handled.insert(token).second) members = MembersOf(token);
                             if (members.empty()) {
                                 ++at;
                                 continue;
                             }
                             line.replace(start, token.size(), members);
                             at = start; // references inside the members are expanded too
                         }
                         out.push_back(std::move(line));
                     });
}
