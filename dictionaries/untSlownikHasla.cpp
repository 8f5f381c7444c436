#include "dictionaries/untSlownikHasla.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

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

// Why a stored line cannot be a line of a coded file, or empty when it can.
std::string CodedLineFault(const std::string& line, int variant, int keyKind) {
    // The XOR forms never write a byte 0..32, the additive form keeps only 0..29.
    const unsigned char lowest = variant <= 3 ? 30 : 33;
    for (char ch : line) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < lowest && (variant > 3 || b == 0)) return "stray control byte";
    }
    const TKod& kod = Kod();
    if (kod.ScrambleText(kod.UnscrambleText(line, variant, false, keyKind), variant, false, keyKind) != line)
        return "line does not unscramble";
    return {};
}

}  // namespace

std::string DictionaryHeadword(std::string_view line, std::string_view keySeparator, const TCharSet& cutSet,
                               const TCharSet& stripSet, bool normalise, TLanguageId lang, TAlphabetId alphabet) {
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
        RemoveCharsInSetVar(headword, stripSet);
        headword = CollapseBlanks(headword);
    }
    if (normalise && UsesInternalFormForHeadwords(lang)) headword = AlphabetFromInternalForm(headword, alphabet);
    return headword;
}

// --- TCustomSlownikHasla ---

void TCustomSlownikHasla::SetCoding(int variant, bool coded, std::string_view keySeparator, int keyKind) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    variant_ = variant;
    coded_ = coded;
    keySeparator_ = std::string(keySeparator);
    keyKind_ = keyKind;
}

void TCustomSlownikHasla::SetCharSets(TAlphabetId compareAlphabet, const TCharSet& cutSet, const TCharSet& stripSet,
                                      bool normalise) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    compareAlphabet_ = compareAlphabet;
    cutSet_ = cutSet;
    stripSet_ = stripSet;
    normalise_ = normalise;
}

void TCustomSlownikHasla::SetIdentity(int product, TDictionaryType type, TLanguageId lang, TLanguageId lang2) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    identity_ = FileIdentityText(product, type, lang, lang2);
    language_ = lang;
    secondLanguage_ = lang2;
    alphabet_ = LangToAlphabet(lang);
    dictType_ = type;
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

std::string TCustomSlownikHasla::FileName() const {
    std::shared_lock<std::shared_mutex> guard(lock_);
    return fileName_;
}

std::string TCustomSlownikHasla::KeySeparator() const {
    std::shared_lock<std::shared_mutex> guard(lock_);
    return keySeparator_;
}

std::vector<TBadLine> TCustomSlownikHasla::BadLines() const {
    std::shared_lock<std::shared_mutex> guard(lock_);
    return badLines_;
}

// --- TSlownikHaslaLocal ---

std::string TSlownikHaslaLocal::RawLine(int index) const {
    std::shared_lock<std::shared_mutex> guard(lock_);
    if (index < 0 || index >= static_cast<int>(lines_.size())) return {};
    return lines_[static_cast<std::size_t>(index)];
}

std::string TSlownikHaslaLocal::Line(int index) const { return RawLine(index); }

void TSlownikHaslaLocal::PutLine(int index, std::string_view text) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    if (index < 0 || index >= static_cast<int>(lines_.size())) return;
    lines_[static_cast<std::size_t>(index)] = std::string(text);
}

int TSlownikHaslaLocal::Count() const {
    std::shared_lock<std::shared_mutex> guard(lock_);
    return static_cast<int>(lines_.size());
}

int TSlownikHaslaLocal::Add(std::string_view text) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    lines_.emplace_back(text);
    return static_cast<int>(lines_.size()) - 1;
}

void TSlownikHaslaLocal::Delete(int index) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    if (index < 0 || index >= static_cast<int>(lines_.size())) return;
    lines_.erase(lines_.begin() + index);
}

void TSlownikHaslaLocal::Insert(int index, std::string_view text) {
    std::unique_lock<std::shared_mutex> guard(lock_);
    if (index < 0 || index > static_cast<int>(lines_.size())) return;
    lines_.emplace(lines_.begin() + index, text);
}

void TSlownikHaslaLocal::Clear() {
    std::unique_lock<std::shared_mutex> guard(lock_);
    lines_.clear();
}

std::string TSlownikHaslaLocal::HeadwordAt(int index) const {
    std::shared_lock<std::shared_mutex> guard(lock_);
    return HeadwordAtLocked(index);
}

std::string TSlownikHaslaLocal::HeadwordAtLocked(int index) const {
    if (index < 0 || index >= static_cast<int>(lines_.size())) return {};
    const std::string& stored = lines_[static_cast<std::size_t>(index)];
    if (coded_) return HeadwordOfLineLocked(Kod().UnscrambleText(stored, variant_, false, keyKind_));
    return HeadwordOfLineLocked(stored);
}

bool TSlownikHaslaLocal::Find(std::string_view word, int& index) const {
    index = 0;
    if (word.empty()) return false;
    std::shared_lock<std::shared_mutex> guard(lock_);
    const auto compare = [&](int i) {
        return CompareLangWords(word, HeadwordAtLocked(i), compareAlphabet_, StandardCompareFlags);
    };
    int lo = 0;
    int hi = static_cast<int>(lines_.size()) - 1;
    for (;;) {
        int mid = (lo + hi) / 2;  // toward zero: an empty file probes index 0
        const int c = compare(mid);
        if (c == 0) {
            while (mid > 0 && compare(mid - 1) == 0) --mid;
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

bool TSlownikHaslaLocal::LoadFromFile(const std::string& name, bool onlyIfNewer) {
    namespace fs = std::filesystem;
    {
        std::unique_lock<std::shared_mutex> guard(lock_);
        fileName_ = name;
    }
    std::error_code ec;
    if (!fs::exists(name, ec)) return false;
    const fs::file_time_type modified = fs::last_write_time(name, ec);
    if (ec) return false;
    {
        std::shared_lock<std::shared_mutex> guard(lock_);
        if (onlyIfNewer && !lines_.empty() && modified <= fileDate_) return true;
    }

    std::string content;
    {
        std::ifstream in(name, std::ios::binary);
        if (!in) return false;
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        if (size < 0) return false;
        in.seekg(0, std::ios::beg);
        content.resize(static_cast<std::size_t>(size));
        if (size > 0 && !in.read(content.data(), size)) return false;
    }

    int variant;
    int keyKind;
    bool coded;
    {
        std::shared_lock<std::shared_mutex> guard(lock_);
        variant = variant_;
        keyKind = keyKind_;
        coded = coded_;
    }
    std::vector<std::string> lines;
    std::vector<TBadLine> bad;
    std::size_t start = 0;
    int number = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        const std::size_t next = end == std::string::npos ? content.size() : end + 1;
        if (end == std::string::npos) end = content.size();
        if (end > start && content[end - 1] == '\r') --end;
        ++number;
        std::string line(content, start, end - start);
        start = next;
        if (coded && !line.empty()) {
            std::string fault = CodedLineFault(line, variant, keyKind);
            if (!fault.empty()) {
                bad.push_back({number, std::move(fault)});
                continue;
            }
        }
        lines.push_back(std::move(line));
    }

    std::unique_lock<std::shared_mutex> guard(lock_);
    lines_ = std::move(lines);
    badLines_ = std::move(bad);
    fileDate_ = modified;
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
        for (const std::string& line : lines_) size += line.size() + 2;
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
