// Word categories of one language: lines "name$=member,member,...". A member
// ending with "$" names another category; such references are expanded once
// per load of the file (ExpandReferences), so that look-ups need none.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dictionaries/untTransSlowniki.h"

// The load-time rewrites of the rule dictionaries, one bit each (see
// TCustomSlownikHasla::FirstRewriteSinceLoad).
constexpr unsigned RewriteExpandReferences = 0x1;
constexpr unsigned RewriteBuildIndex = 0x2;
constexpr unsigned RewriteExpandCategories = 0x4;

// Runs a load-time rewrite of the lines of a view's file, once per load of
// the file, under its change lock: rewrite(line, out) appends the lines that
// replace one line (unscrambled both). The file changes, all lines in one
// step, only when some line did.
using TLineRewrite = std::function<void(const std::string& line, std::vector<std::string>& out)>;
void RewriteViewLines(TTransSlownik& view, unsigned kind, const TLineRewrite& rewrite);

class TTransSlownikKategorii : public TTransSlownik {
  public:
    // Dictionary type 6, key separator "=", member separator ",", key kind 4.
    explicit TTransSlownikKategorii(TLanguageId lang);

    // The member list (the text after "=") of the category; empty when the
    // name is unknown.
    std::string MembersOf(std::string_view name);
    // Whether the word is a whole item of the category's member list.
    bool IsMember(std::string_view word, std::string_view name);
    // Replaces the references to other categories by their members, each name
    // once per line (a category that names itself ends there). Runs once per
    // load of the file, whichever view asks, and changes all lines in one
    // step under the file's change lock.
    void ExpandReferences();

  private:
    // The members of the categories asked so far, by name, as sets; kept
    // while the file's lines stay as they were (the file's derived-data
    // stamp, which every change renews; 0 before the first question).
    struct TStringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    using TMemberSet = std::unordered_set<std::string, TStringHash, std::equal_to<>>;
    std::uint64_t membersStamp_ = 0;
    std::map<std::string, TMemberSet, std::less<>> members_;
};
