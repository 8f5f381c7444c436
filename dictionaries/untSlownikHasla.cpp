#include "dictionaries/untSlownikHasla.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "foundation/untCollation.h"
#include "foundation/untInternalForm.h"
#include "foundation/untKod.h"
#include "foundation/untUtils.h"
#include "platform/core/RegistryStore.h"

namespace {

constexpr TCharSet BlankBytes = TCharSet().AddRange(0, 32);

bool UsesInternalFormForHeadwords(TLanguageId lang) {
    return lang == LangFrench || lang == LangItalian || lang == LangSwedish || lang == LangPortuguese ||
           lang == LangTurkish;
}

// Why a stored line cannot be a line of a coded file, or empty when it can;
// plain receives the unscrambled line.
std::string CodedLineFault(const std::string& line, int variant, int keyKind, std::string& plain) {
    // The XOR forms never write a byte 0..32, the additive form keeps only 0..29.
    const unsigned char lowest = variant <= 3 ? 30 : 33;
    for (char ch : line) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < lowest && (variant > 3 || b == 0)) return "stray control byte";
    }
    const TKod& kod = Kod();
    plain = kod.UnscrambleText(line, variant, false, keyKind);
    if (kod.ScrambleText(plain, variant, false, keyKind) != line) return "line does not unscramble";
    return {};
}

} // namespace

std::string DictionaryHeadword(std::string_view line, std::string_view keySeparator, const TCharSet& cutSet,
                               const TCharSet& stripSet, bool normalise, TLanguageId lang,
                               TAlphabetId alphabet) {
    if (keySeparator.empty()) return {};
    const std::size_t sep = line.find(keySeparator);
    if (sep == std::string_view::npos) return {};
    std::string headword = TrimBlanks(line.substr(0, sep));
    if (!cutSet.Empty()) {
        for (std::size_t i = 0; i < headword.size(); ++i) {
            if (cutSet.Has(static_cast<unsigned char>(headword[i]))) {
                headword = TrimCharsRight(std::string_view(headword).substr(0, i), BlankBytes);
                break;
            }
        }
    }
    if (!stripSet.Empty()) {
        // Only a headword with something to strip or collapse is rewritten.
        bool rewrite = false;
        for (std::size_t i = 0; i < headword.size() && !rewrite; ++i)
            rewrite = stripSet.Has(static_cast<unsigned char>(headword[i])) ||
                      (i > 0 && BlankBytes.Has(static_cast<unsigned char>(headword[i])) &&
                       BlankBytes.Has(static_cast<unsigned char>(headword[i - 1])));
        if (rewrite) {
            RemoveCharsInSetVar(headword, stripSet);
            headword = CollapseBlanks(headword);
        }
    }
    if (normalise && UsesInternalFormForHeadwords(lang))
        headword = AlphabetFromInternalForm(headword, alphabet);
    return headword;
}

// --- TCustomSlownikHasla ---

void TCustomSlownikHasla::SetCoding(int variant, bool coded, std::string_view keySeparator, int keyKind) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    const THeadwordSettings before = SettingsLocked();
    variant_ = variant;
    coded_ = coded;
    keySeparator_ = std::string(keySeparator);
    keyKind_ = keyKind;
    // Every view of a file binds with the same settings; only a change costs a pass.
    if (!(SettingsLocked() == before)) RebuildHeadwordsLocked();
}

void TCustomSlownikHasla::SetCharSets(TAlphabetId compareAlphabet, const TCharSet& cutSet,
                                      const TCharSet& stripSet, bool normalise) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    const THeadwordSettings before = SettingsLocked();
    compareAlphabet_ = compareAlphabet;
    cutSet_ = cutSet;
    stripSet_ = stripSet;
    normalise_ = normalise;
    if (!(SettingsLocked() == before)) RebuildHeadwordsLocked();
}

void TCustomSlownikHasla::SetIdentity(int product, TDictionaryType type, TLanguageId lang,
                                      TLanguageId lang2) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    const THeadwordSettings before = SettingsLocked();
    identity_ = FileIdentityText(product, type, lang, lang2);
    language_ = lang;
    secondLanguage_ = lang2;
    alphabet_ = LangToAlphabet(lang);
    dictType_ = type;
    if (!(SettingsLocked() == before)) RebuildHeadwordsLocked();
}

std::string TCustomSlownikHasla::HeadwordOfLine(std::string_view line) const {
    std::shared_lock<std::shared_mutex> guard(lock_);
    return HeadwordOfLineLocked(line);
}

std::string TCustomSlownikHasla::HeadwordOfLineLocked(std::string_view line) const {
    return DictionaryHeadword(line, keySeparator_, cutSet_, stripSet_, normalise_, language_, alphabet_);
}

std::string TCustomSlownikHasla::PlainLineLocked(const std::string& stored) const {
    return coded_ ? Kod().UnscrambleText(stored, variant_, false, keyKind_) : stored;
}

std::string TCustomSlownikHasla::HeadwordOfStoredLocked(const std::string& stored) const {
    return coded_ ? HeadwordOfLineLocked(Kod().UnscrambleText(stored, variant_, false, keyKind_))
                  : HeadwordOfLineLocked(stored);
}

void TCustomSlownikHasla::RebuildHeadwordsLocked() {
    ++settingsVersion_;
    headwords_.resize(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i)
        headwords_[i] = HeadwordOfStoredLocked(lines_[i]);
}

std::string TCustomSlownikHasla::FileName() const {
    std::shared_lock<std::shared_mutex> guard(lock_);
    return fileName_;
}

std::string TCustomSlownikHasla::KeySeparator() const {
    std::shared_lock<std::shared_mutex> guard(lock_);
    return keySeparator_;
}

THeadwordSettings TCustomSlownikHasla::SettingsLocked() const {
    return {coded_, variant_, keyKind_, keySeparator_, cutSet_, stripSet_, normalise_, language_, alphabet_};
}

bool TCustomSlownikHasla::CachedHeadword(int index, const THeadwordSettings& settings,
                                         std::string& headword) const {
    std::shared_lock<std::shared_mutex> guard(lock_);
    if (index < 0 || index >= static_cast<int>(headwords_.size()) || !(SettingsLocked() == settings))
        return false;
    headword = headwords_[static_cast<std::size_t>(index)];
    return true;
}

std::vector<TBadLine> TCustomSlownikHasla::BadLines() const {
    std::shared_lock<std::shared_mutex> guard(lock_);
    return badLines_;
}

std::string DictionaryFileNameOf(const TCustomSlownikHasla& file, const std::string& userFolder) {
    return DictionaryFileName(file.DictType(), file.Language(), file.SecondLanguage(), userFolder);
}

// --- TSlownikHaslaLocal ---

std::string TSlownikHaslaLocal::RawLine(int index) const {
    std::shared_lock<std::shared_mutex> guard(lock_);
    if (index < 0 || index >= static_cast<int>(lines_.size())) return {};
    return lines_[static_cast<std::size_t>(index)];
}

std::string TSlownikHaslaLocal::Line(int index) const {
    return RawLine(index);
}

void TSlownikHaslaLocal::PutLine(int index, std::string_view text) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    if (index < 0 || index >= static_cast<int>(lines_.size())) return;
    lines_[static_cast<std::size_t>(index)] = std::string(text);
    headwords_[static_cast<std::size_t>(index)] =
        HeadwordOfStoredLocked(lines_[static_cast<std::size_t>(index)]);
}

int TSlownikHaslaLocal::Count() const {
    std::shared_lock<std::shared_mutex> guard(lock_);
    return static_cast<int>(lines_.size());
}

int TSlownikHaslaLocal::Add(std::string_view text) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    lines_.emplace_back(text);
    headwords_.push_back(HeadwordOfStoredLocked(lines_.back()));
    return static_cast<int>(lines_.size()) - 1;
}

void TSlownikHaslaLocal::Delete(int index) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    if (index < 0 || index >= static_cast<int>(lines_.size())) return;
    lines_.erase(lines_.begin() + index);
    headwords_.erase(headwords_.begin() + index);
}

void TSlownikHaslaLocal::Insert(int index, std::string_view text) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    if (index < 0 || index > static_cast<int>(lines_.size())) return;
    const auto at = lines_.emplace(lines_.begin() + index, text);
    headwords_.insert(headwords_.begin() + index, HeadwordOfStoredLocked(*at));
}

void TSlownikHaslaLocal::Clear() {
    std::unique_lock<std::shared_mutex> guard(lock_);
    lines_.clear();
    headwords_.clear();
}

std::string TSlownikHaslaLocal::HeadwordAt(int index) const {
    std::shared_lock<std::shared_mutex> guard(lock_);
    if (index < 0 || index >= static_cast<int>(headwords_.size())) return {};
    return headwords_[static_cast<std::size_t>(index)];
}

bool TSlownikHaslaLocal::Find(std::string_view word, int& index) const {
    index = 0;
    if (word.empty()) return false;
    std::shared_lock<std::shared_mutex> guard(lock_);
    const auto compare = [&](int i) {
        const std::string_view headword = i < static_cast<int>(headwords_.size())
                                              ? std::string_view(headwords_[static_cast<std::size_t>(i)])
                                              : std::string_view();
        if (headword == word) return 0; // the same bytes always compare equal
        return CompareLangWords(word, headword, compareAlphabet_, StandardCompareFlags);
    };
    int lo = 0;
    int hi = static_cast<int>(lines_.size()) - 1;
    for (;;) {
        int mid = (lo + hi) / 2; // toward zero: an empty file probes index 0
        const int c = compare(mid);
        if (c == 0) {
            while (mid > 0 && compare(mid - 1) == 0)
                --mid;
            index = mid;
            return true;
        }
        if (lo >= hi) {
            index = lo + (lo == hi && c > 0 ? 1 : 0);
            return false;
        }
        if (c < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
}

namespace {

// What loading needs of a file's settings, copied so that the work runs
// without the lock.
using TLoadSettings = THeadwordSettings;

struct TLoadedPart {
    std::vector<std::string> Lines;
    std::vector<std::string> Headwords;
    std::vector<TBadLine> Bad;
};

// Lines [first, last) of the content: checked, and their headwords derived.
void LoadPart(const std::string& content, const std::vector<std::pair<std::size_t, std::size_t>>& spans,
              std::size_t first, std::size_t last, const TLoadSettings& settings, TLoadedPart& part) {
    part.Lines.reserve(last - first);
    part.Headwords.reserve(last - first);
    for (std::size_t k = first; k < last; ++k) {
        std::string line(content, spans[k].first, spans[k].second);
        std::string plain;
        if (settings.Coded && !line.empty()) {
            std::string fault = CodedLineFault(line, settings.Variant, settings.KeyKind, plain);
            if (!fault.empty()) {
                part.Bad.push_back({static_cast<int>(k + 1), std::move(fault)});
                continue;
            }
        }
        part.Headwords.push_back(DictionaryHeadword(
            settings.Coded ? std::string_view(plain) : std::string_view(line), settings.KeySeparator,
            settings.CutSet, settings.StripSet, settings.Normalise, settings.Language, settings.Alphabet));
        part.Lines.push_back(std::move(line));
    }
}

bool ReadWholeFile(const std::string& name, std::string& content) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    content.resize(static_cast<std::size_t>(size));
    return size == 0 || static_cast<bool>(in.read(content.data(), size));
}

} // namespace

bool TSlownikHaslaLocal::LoadFromFile(const std::string& name, bool onlyIfNewer) {
    namespace fs = std::filesystem;
    {
        std::unique_lock<std::shared_mutex> guard(lock_);
        fileName_ = name;
    }
    std::error_code ec;
    if (!fs::is_regular_file(name, ec)) return false; // missing, or a folder
    const fs::file_time_type modified = fs::last_write_time(name, ec);
    if (ec) return false;

    TLoadSettings settings;
    unsigned version;
    {
        std::shared_lock<std::shared_mutex> guard(lock_);
        if (onlyIfNewer && !lines_.empty() && modified <= fileDate_) return true;
        settings = SettingsLocked();
        version = settingsVersion_;
    }

    std::string content;
    if (!ReadWholeFile(name, content)) return false;

    // Line ends: LF or CR LF; a last line may lack its end.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::size_t start = 0; start < content.size();) {
        std::size_t end = content.find('\n', start);
        const std::size_t next = end == std::string::npos ? content.size() : end + 1;
        if (end == std::string::npos) end = content.size();
        if (end > start && content[end - 1] == '\r') --end;
        spans.emplace_back(start, end - start);
        start = next;
    }

    // Unscrambling every line to check it is the bulk of the work; large
    // files share it out among threads.
    constexpr std::size_t linesPerThread = 20000;
    const std::size_t threads = std::clamp<std::size_t>(
        std::min<std::size_t>(std::thread::hardware_concurrency(), spans.size() / linesPerThread), 1, 8);
    std::vector<TLoadedPart> parts(threads);
    std::vector<std::exception_ptr> errors(threads);
    {
        std::vector<std::thread> workers;
        for (std::size_t t = 0; t < threads; ++t) {
            const std::size_t first = spans.size() * t / threads;
            const std::size_t last = spans.size() * (t + 1) / threads;
            const auto work = [&, t, first, last] {
                try {
                    LoadPart(content, spans, first, last, settings, parts[t]);
                } catch (...) {
                    errors[t] = std::current_exception();
                }
            };
            if (t + 1 == threads)
                work();
            else
                workers.emplace_back(work);
        }
        for (std::thread& w : workers)
            w.join();
    }
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e); // out of memory only

    std::vector<std::string> lines;
    std::vector<std::string> headwords;
    std::vector<TBadLine> bad;
    if (threads == 1) {
        lines = std::move(parts[0].Lines);
        headwords = std::move(parts[0].Headwords);
        bad = std::move(parts[0].Bad);
    } else {
        std::size_t total = 0;
        for (const TLoadedPart& part : parts)
            total += part.Lines.size();
        lines.reserve(total);
        headwords.reserve(total);
        for (TLoadedPart& part : parts) {
            std::move(part.Lines.begin(), part.Lines.end(), std::back_inserter(lines));
            std::move(part.Headwords.begin(), part.Headwords.end(), std::back_inserter(headwords));
            std::move(part.Bad.begin(), part.Bad.end(), std::back_inserter(bad));
        }
    }

    std::unique_lock<std::shared_mutex> guard(lock_);
    lines_ = std::move(lines);
    headwords_ = std::move(headwords);
    badLines_ = std::move(bad);
    fileDate_ = modified;
    if (version != settingsVersion_) RebuildHeadwordsLocked(); // settings changed while loading
    return true;
}

bool TSlownikHaslaLocal::SaveToFile(const std::string& name, bool skipIfEmpty) {
    std::string data;
    {
        std::shared_lock<std::shared_mutex> guard(lock_);
        if (skipIfEmpty && lines_.empty()) {
            std::error_code ec;
            std::filesystem::remove(name, ec);
            return !ec;
        }
        std::size_t size = 0;
        for (const std::string& line : lines_)
            size += line.size() + 2;
        data.reserve(size);
        for (const std::string& line : lines_) {
            data += line;
            data += "\r\n";
        }
    }
    return WriteFileAtomically(name, data);
}

bool TSlownikHaslaLocal::DeleteFile(const std::string& name) {
    std::error_code ec;
    return std::filesystem::remove(name, ec) && !ec;
}

std::filesystem::file_time_type TSlownikHaslaLocal::FileDate() const {
    std::shared_lock<std::shared_mutex> guard(lock_);
    return fileDate_;
}
