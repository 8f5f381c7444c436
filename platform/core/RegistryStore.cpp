/*
 * Keeps a tree of keys and typed values in one text file per root and serves reads and writes on
 * it. A read takes the whole file and parses it only when its text differs from the cached one. A
 * write locks the hive, reads it afresh, runs a change function on the tree and replaces the file.
 * An open batch diverts both to a private tree and records the changes, which its commit replays
 * on the file as it then is. All threads share the cache and the damage reports under one mutex;
 * held locks and the open batch belong to a thread.
 */
#include "platform/core/RegistryStore.h"

#include "platform/core/FileIO.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace {

// ---------------------------------------------------------------- names and the tree

const char* const kSignature = "Vertanix registry 1";
const char* const kEndLine = "end";
const char* const kIntPrefix = "int:";
// Bounds of a key path, as the desktop registry has them: deeper or longer
// paths are refused by writes and make a hive file damaged.
constexpr std::size_t kMaxKeyDepth = 512;
constexpr std::size_t kMaxKeyPathLength = 32767;
// The largest hive file read; a larger one is an I/O error.
constexpr std::size_t kMaxHiveSize = std::size_t{64} << 20;

// Folds ASCII letters only and does not depend on the locale: "Fonts" and "FONTS" meet as "fonts",
// while other bytes stay as they are, so accented letters that differ in case make different
// names.
std::string Fold(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// Empty parts are dropped, so "\A\\B\" gives A and B. An empty path gives no parts, which the
// callers take as the root key.
std::vector<std::string> SplitKeyPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : path) {
        if (c == '\\') {
            if (!cur.empty()) parts.push_back(std::move(cur));
            // A string that was moved from has no promised content, so it is emptied before the
            // next part is gathered.
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(std::move(cur));
    return parts;
}

// The type tells which of the two data fields counts; the other one stays at its default.
struct TValue {
    std::string name;
    TRegValueType type = TRegValueType::Integer;
    std::int32_t intValue = 0;
    std::string strValue;
};

// A name keeps the spelling it was first created with, while both maps use the folded form for
// lookup. The values and their index must change together, which is why values are added and
// removed through the methods below.
struct TNode {
    std::string name;
    std::vector<TValue> values;                             // in the order of creation
    std::map<std::string, std::size_t> valueIndex;          // folded name -> index in values
    std::map<std::string, std::unique_ptr<TNode>> children; // by folded name, so listed sorted

    TNode() = default;
    TNode(const TNode&) = delete;
    TNode& operator=(const TNode&) = delete;
    // Frees the subtree without recursion, however deep it is.
    ~TNode() {
        std::vector<std::unique_ptr<TNode>> pending;
        const auto takeChildren = [&](TNode& node) {
            for (auto& [folded, child] : node.children)
                pending.push_back(std::move(child));
            node.children.clear();
        };
        // Children move into a flat list before their parent dies. Each node taken from the list
        // has lost its own children by the time its destructor runs, so the calls do not nest with
        // the depth of the tree.
        takeChildren(*this);
        while (!pending.empty()) {
            std::unique_ptr<TNode> node = std::move(pending.back());
            pending.pop_back();
            takeChildren(*node);
        }
    }

    // The pointer leads into the vector, so it holds only until a value is added to this key or
    // removed from it.
    const TValue* FindValue(const std::string& valueName) const {
        auto it = valueIndex.find(Fold(valueName));
        return it == valueIndex.end() ? nullptr : &values[it->second];
    }
    TValue* FindValue(const std::string& valueName) {
        return const_cast<TValue*>(static_cast<const TNode*>(this)->FindValue(valueName));
    }
    // The name must not be there yet: the index would go over to the new entry and leave the old
    // one in the list. The index is set first, while size() is still the position the new value
    // will get and the name has not been moved away.
    void AddValue(TValue v) {
        valueIndex[Fold(v.name)] = values.size();
        values.push_back(std::move(v));
    }
    bool RemoveValue(const std::string& valueName) {
        auto it = valueIndex.find(Fold(valueName));
        if (it == valueIndex.end()) return false;
        const std::size_t at = it->second;
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(at));
        valueIndex.erase(it);
        // Positions behind the gap move down by one: with four values, removing the one at 1 turns
        // the indexes 2 and 3 into 1 and 2.
        for (auto& [folded, index] : valueIndex)
            if (index > at) --index;
        return true;
    }
};

// An empty path finds the root itself. The result belongs to the tree and must not outlive it.
const TNode* FindKey(const TNode& root, const std::string& path) {
    const TNode* node = &root;
    for (const std::string& part : SplitKeyPath(path)) {
        auto it = node->children.find(Fold(part));
        if (it == node->children.end()) return nullptr;
        node = it->second.get();
    }
    return node;
}

TNode* FindKey(TNode& root, const std::string& path) {
    return const_cast<TNode*>(FindKey(static_cast<const TNode&>(root), path));
}

// Walks down the path and makes what is missing. The flag is only ever set, never cleared, so the
// caller starts it at false; keys that exist keep their spelling.
TNode* CreateKeyPath(TNode& root, const std::vector<std::string>& parts, bool& created) {
    TNode* node = &root;
    for (const std::string& part : parts) {
        // Looking up a missing name inserts an empty pointer, which must be filled at once because
        // the rest of the code follows child pointers without a check.
        auto& slot = node->children[Fold(part)];
        if (!slot) {
            slot = std::make_unique<TNode>();
            slot->name = part;
            created = true;
        }
        node = slot.get();
    }
    return node;
}

// ---------------------------------------------------------------- text form

const char kHex[] = "0123456789ABCDEF";

// Small letters are read too, although the writing side uses capitals; -1 means that the character
// is no hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Key names: the backslash is the separator, so bytes that would not read back
// are written as %HH.
void AppendKeyName(std::string& out, const std::string& name) {
    for (char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        // The percent sign is escaped because it starts an escape itself: "50%" is written as
        // "50%25". The brackets mark the key line, and bytes outside printable ASCII take three
        // characters each.
        if (c < 0x20 || c >= 0x7F || c == '%' || c == '[' || c == ']') {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
}

// Whether a key of these parts can be written and read back.
bool KeyPathWithinBounds(const std::vector<std::string>& parts) {
    if (parts.size() > kMaxKeyDepth) return false;
    // The length is measured on the escaped text, since that is what ParseKeyPath bounds. A single
    // name of 10922 bytes that all need escapes takes 32766 characters and fits; one byte more
    // makes 32769 and is refused.
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += '\\';
        AppendKeyName(text, part);
        if (text.size() > kMaxKeyPathLength) return false;
    }
    return true;
}

// Value names and string data: in double quotes, with \\, \" and \xHH.
void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (char ch : text) {
        // Where plain char is signed, bytes from 0x80 up would be negative. The unsigned copy
        // keeps the shift within the 16 digits: 0xE9 gives E and 9. A line feed becomes \x0A, so a
        // value never spreads over two lines, which the line by line parser depends on.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c >= 0x7F) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    out += '"';
}

// The path comes in already escaped. The key line is written even when there are no values, as
// that line alone keeps an empty key in the file.
void AppendValues(std::string& out, const TNode& node, const std::string& path) {
    out += '[';
    out += path;
    out += "]\n";
    for (const TValue& v : node.values) {
        AppendQuoted(out, v.name);
        out += '=';
        if (v.type == TRegValueType::Integer) {
            out += kIntPrefix;
            out += std::to_string(v.intValue);
        } else {
            AppendQuoted(out, v.strValue);
        }
        out += '\n';
    }
    out += '\n';
}

// Every key in the order of its path, each after its parent; one path text
// grows and shrinks on the way, so the work follows the size of the output.
std::string Serialize(const TNode& root) {
    std::string out = kSignature;
    out += "\n\n";
    // Values of the root go under "[]", which ParseKeyPath reads as a path without parts. Without
    // values the line can be left out, because the root exists in every tree.
    if (!root.values.empty()) AppendValues(out, root, "");
    // One step of the walk: a key, its next child to write, and the length of the key's own path
    // in the shared text.
    struct TLevel {
        const TNode* node;
        std::map<std::string, std::unique_ptr<TNode>>::const_iterator next;
        std::size_t pathLength;
    };
    std::string path;
    std::vector<TLevel> stack{{&root, root.children.begin(), 0}};
    while (!stack.empty()) {
        TLevel& level = stack.back();
        if (level.next == level.node->children.end()) {
            stack.pop_back();
            continue;
        }
        // The iterator moves on before the child is pushed, because the push may move the stack's
        // storage and leave the reference to this level dangling.
        const TNode& child = *(level.next++)->second;
        // Cuts the text back to the parent's path: after "A\B", a sibling C starts again from "A"
        // and gives "A\C". The separator is left out right under the root, where the stack holds
        // one level.
        path.resize(level.pathLength);
        if (stack.size() > 1) path += '\\';
        AppendKeyName(path, child.name);
        AppendValues(out, child, path);
        stack.push_back({&child, child.children.begin(), path.size()});
    }
    // Parse refuses a file without this line, so a file cut off exactly between two lines is still
    // noticed.
    out += kEndLine;
    out += '\n';
    return out;
}

// Starts at the opening quote and on success leaves pos just behind the closing one. After a
// failure pos and out may have moved part of the way, so the caller must give the line up.
bool ParseQuoted(const std::string& line, std::size_t& pos, std::string& out) {
    if (pos >= line.size() || line[pos] != '"') return false;
    ++pos;
    out.clear();
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == '"') return true;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (pos >= line.size()) return false;
        const char e = line[pos++];
        if (e == '\\' || e == '"') {
            // Exactly two hex digits must follow, and both must lie within the line: "\x4" before
            // the closing quote is refused.
            out += e;
        } else if (e == 'x' && pos + 1 < line.size() && HexDigit(line[pos]) >= 0 &&
                   HexDigit(line[pos + 1]) >= 0) {
            out += static_cast<char>(HexDigit(line[pos]) * 16 + HexDigit(line[pos + 1]));
            pos += 2;
        } else {
            return false;
        }
    }
    return false;
}

// Stricter than SplitKeyPath: an empty part, as in "A\\B" or a trailing separator, makes the path
// bad. Empty text is good and stands for the root.
bool ParseKeyPath(const std::string& text, std::vector<std::string>& parts) {
    parts.clear();
    if (text.size() > kMaxKeyPathLength) return false;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            if (i + 2 >= text.size() || HexDigit(text[i + 1]) < 0 || HexDigit(text[i + 2]) < 0) return false;
            // "%5B" gives 5 * 16 + 11 = 91, the opening bracket. The loop's own step then passes
            // the last of the three characters.
            cur += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else if (text[i] == '\\') {
            // The last part has no separator behind it, so one place is kept for it: at most 511
            // parts are stored here, and the last makes the 512 that KeyPathWithinBounds allows.
            if (cur.empty() || parts.size() + 1 >= kMaxKeyDepth) return false;
            parts.push_back(std::move(cur));
            cur.clear();
        } else {
            cur += text[i];
        }
    }
    if (!cur.empty())
        parts.push_back(std::move(cur));
    else if (!parts.empty())
        return false; // trailing separator
    return true;
}

bool ParseInt(const std::string& text, std::int32_t& value) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) i = 1;
    // Ten digits always fit into 64 bits, so the sum below cannot overflow before the range is
    // checked. Leading zeros count as digits, and a lone minus sign is refused.
    if (i >= text.size() || text.size() - i > 10) return false;
    std::int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    // The sign is applied in 64 bits before the check, so -2147483648 is accepted while 2147483648
    // is not.
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

// Parses a whole hive file; on failure `error` says where.
bool Parse(const std::string& content, TNode& root, std::string& error) {
    // Goes through the file line by line and adds to the tree as it reads. A failure leaves the
    // tree partly filled, so the callers then start again with a new one.
    std::size_t pos = 0;
    int lineNo = 0;
    bool sawEnd = false;
    TNode* current = nullptr;
    while (pos < content.size()) {
        std::size_t eol = content.find('\n', pos);
        // Every line, the last one too, must end with a line feed; a file that stops in the middle
        // of a line is caught here.
        if (eol == std::string::npos) {
            error = "the last line is cut off";
            return false;
        }
        std::string line = content.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNo;
        // Files with CR LF line ends are read as well; the next write of the hive puts plain line
        // feeds.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto fail = [&](const char* what) {
            error = "line " + std::to_string(lineNo) + ": " + what;
            return false;
        };
        if (lineNo == 1) {
            if (line != kSignature) return fail("not a registry hive file");
            continue;
        }
        // Empty lines and lines starting with a semicolon are allowed after the end line too. They
        // are not kept in the tree, so the next write of the hive leaves them out.
        if (line.empty() || line[0] == ';') continue;
        if (sawEnd) return fail("text after the end line");
        if (line == kEndLine) {
            sawEnd = true;
        } else if (line[0] == '[') {
            // A lone "[" fails here, so the line has at least two characters when its length minus
            // 2 is taken below.
            if (line.back() != ']') return fail("key line without ']'");
            std::vector<std::string> parts;
            if (!ParseKeyPath(line.substr(1, line.size() - 2), parts)) return fail("bad key path");
            bool created = false;
            // Parents without a line of their own are made on the way. A key that appears twice
            // leads to the same node, and its values are gathered there.
            current = CreateKeyPath(root, parts, created);
        } else if (line[0] == '"') {
            if (!current) return fail("value before the first key line");
            TValue v;
            std::size_t p = 0;
            if (!ParseQuoted(line, p, v.name)) return fail("bad value name");
            if (p >= line.size() || line[p] != '=') return fail("'=' expected after the value name");
            ++p;
            // With nothing behind the equals sign, p equals the line's length. The comparison
            // accepts that position as empty text, and the line then fails as a bad string.
            if (line.compare(p, 4, kIntPrefix) == 0) {
                v.type = TRegValueType::Integer;
                if (!ParseInt(line.substr(p + 4), v.intValue)) return fail("bad integer");
            } else {
                v.type = TRegValueType::String;
                if (!ParseQuoted(line, p, v.strValue) || p != line.size()) return fail("bad string");
            }
            // When a name comes twice in a key, the later type and data win, while the first one's
            // place and spelling stay.
            if (TValue* old = current->FindValue(v.name)) {
                old->type = v.type;
                old->intValue = v.intValue;
                old->strValue = std::move(v.strValue);
            } else {
                current->AddValue(std::move(v));
            }
        } else {
            return fail("unknown line");
        }
    }
    // A file of zero bytes counts as damaged, unlike a file that does not exist, which reads as an
    // empty hive.
    if (lineNo == 0) {
        error = "the file is empty";
        return false;
    }
    if (!sawEnd) {
        error = "the end line is missing (the file is cut off)";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- files

// The hives whose lock this thread holds. An exclusive batch keeps its
// hive's lock while its own commit takes it again, and a second flock of the
// same file in this process would wait for itself.
thread_local std::vector<std::string> tlsHeldLocks;

// Holds a hive's lock for the lifetime of the object, against other processes and against other
// threads of this one, since each taking opens the lock file anew.
class THiveLock {
  public:
    bool Take(const std::string& hivePath) {
        // A nested taking succeeds without a descriptor or an entry of its own, so its destructor
        // leaves the outer lock alone.
        if (std::find(tlsHeldLocks.begin(), tlsHeldLocks.end(), hivePath) != tlsHeldLocks.end()) return true;
        // The lock sits on a file of its own because a write replaces the hive by a rename: a lock
        // on the hive itself would stay with the replaced file, and a later writer would lock the
        // new one without waiting.
        fd_ = ::open((hivePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) return false;
        // Waits until the holder lets go, for however long that takes. After another error the
        // destructor closes the descriptor.
        while (::flock(fd_, LOCK_EX) != 0)
            if (errno != EINTR) return false;
        tlsHeldLocks.push_back(hivePath);
        path_ = hivePath;
        held_ = true;
        return true;
    }
    THiveLock() = default;
    THiveLock(const THiveLock&) = delete;
    THiveLock& operator=(const THiveLock&) = delete;
    ~THiveLock() {
        // The list belongs to the thread, so the lock must end on the thread that took it;
        // elsewhere the entry would not be found.
        if (held_) tlsHeldLocks.erase(std::find(tlsHeldLocks.begin(), tlsHeldLocks.end(), path_));
        if (fd_ >= 0) ::close(fd_); // closing releases the lock
    }

  private:
    int fd_ = -1;
    bool held_ = false;
    std::string path_;
};

// ---------------------------------------------------------------- process-wide state

struct TCacheEntry {
    // The file's complete text as last read or written. Comparing it in full shows any change by
    // another process without relying on file times.
    std::string content;
    // Null marks text that is known to be damaged and could not be set aside: reads of the same
    // text fail without a new report.
    std::shared_ptr<const TNode> tree;
};

// Guards the cache and the reports. Report takes it itself and it cannot be taken twice by one
// thread, so callers let it go before they report.
std::mutex gMutex;
std::map<std::string, TCacheEntry> gCache; // by hive file path
std::vector<TRegDamageReport> gReports;

void Report(TRegDamageReport report) {
    std::fprintf(stderr, "registry: the hive file %s cannot be read (%s)%s%s\n", report.hiveFile.c_str(),
                 report.reason.c_str(), report.movedTo.empty() ? "" : "; it was moved to ",
                 report.movedTo.c_str());
    std::lock_guard<std::mutex> guard(gMutex);
    gReports.push_back(std::move(report));
}

// Moves a damaged file (the file its links lead to) to a name that is not
// taken; the new name, or "" on failure.
std::string MoveAside(const std::string& hivePath) {
    std::string path;
    if (!FollowFileLinks(hivePath, path)) return "";
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm tmNow{};
    localtime_r(&now, &tmNow);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tmNow);
    const std::string base = path + ".damaged-" + stamp;
    for (int n = 1; n < 1000; ++n) {
        // The first try has no number, then come "-2", "-3" and so on up to "-999", for files set
        // aside within the same second.
        const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        // A hard link fails when the new name is taken, where a rename would replace the file of
        // that name. Only then is the old name removed.
        if (::link(path.c_str(), target.c_str()) == 0) {
            if (::unlink(path.c_str()) == 0) return target;
            // The file still has its old name, so it counts as not moved and the callers do not
            // write over it.
            return "";
        }
        if (errno == EEXIST) continue;
        // A file system without hard links: check, then rename.
        struct stat st;
        // The name itself is looked at, so a symbolic link that leads nowhere also counts as
        // taken.
        if (::lstat(target.c_str(), &st) == 0) continue;
        return ::rename(path.c_str(), target.c_str()) == 0 ? target : "";
    }
    return "";
}

std::shared_ptr<const TNode> EmptyTree() {
    return std::make_shared<const TNode>();
}

// A change of a hive's tree; it sets its flag when it changed something.
using TChange = std::function<TRegStatus(TNode&, bool&)>;

// The batch open on this thread (TRegistryBatch): its hive, the tree that
// this thread reads and changes meanwhile, and the changes to replay.
struct TBatchState {
    std::string path;
    std::shared_ptr<TNode> tree;
    std::vector<TChange> changes;
};
// Does not own the state, which belongs to the batch object. It must be reset before that state is
// freed, as the batch's destructor and Commit do.
thread_local TBatchState* tlsBatch = nullptr;

// Null for any hive but the batch's own, so during a batch on the user's hive the machine's hive
// is still read from its file.
TBatchState* BatchOf(const std::string& path) {
    return tlsBatch && tlsBatch->tree && tlsBatch->path == path ? tlsBatch : nullptr;
}

// Copies every node, so changes to the copy do not reach readers that share the original. The
// recursion goes as deep as the keys do, which the path checks limit to 512 levels.
std::unique_ptr<TNode> CloneTree(const TNode& node) {
    auto copy = std::make_unique<TNode>();
    copy->name = node.name;
    copy->values = node.values;
    copy->valueIndex = node.valueIndex;
    for (const auto& [folded, child] : node.children) copy->children[folded] = CloneTree(*child);
    return copy;
}

// The current tree of a hive for reading; null when the file cannot be read.
std::shared_ptr<const TNode> LoadForRead(const std::string& path, bool writable) {
    // A store without a file name reads as an empty hive, while Modify refuses to write to it.
    if (path.empty()) return EmptyTree();
    if (const TBatchState* batch = BatchOf(path)) return batch->tree;
    std::string content;
    TFileRead r = ReadWholeFile(path, content, kMaxHiveSize);
    if (r == TFileRead::Error) return nullptr;
    if (r == TFileRead::Missing) return EmptyTree();
    {
        std::lock_guard<std::mutex> guard(gMutex);
        auto it = gCache.find(path);
        // The file is read each time and only the parsing is saved. The tree may be null here, for
        // damaged text that stayed in place.
        if (it != gCache.end() && it->second.content == content) return it->second.tree;
    }
    // Parsing runs without the mutex. Two threads that get here together each build a tree, and
    // the later one stays in the cache.
    auto tree = std::make_shared<TNode>();
    std::string error;
    if (!Parse(content, *tree, error)) {
        if (!writable) {
            // A read-only hive stays in place; remembering its content as empty
            // reports it once.
            {
                std::lock_guard<std::mutex> guard(gMutex);
                gCache[path] = {content, EmptyTree()};
            }
            Report({path, "", error});
            return EmptyTree();
        }
        // Under the lock, so that no writer is overtaken: look again, then set it aside.
        THiveLock lock;
        if (!lock.Take(path)) {
            // Nothing can be set aside (a folder that cannot be written, say):
            // reads fail, and remembering the content reports it once.
            {
                std::lock_guard<std::mutex> guard(gMutex);
                gCache[path] = {content, nullptr};
            }
            Report({path, "", error});
            return nullptr;
        }
        // Another process may have replaced the file between the first read and the lock, so only
        // what is read now decides whether the file is moved.
        r = ReadWholeFile(path, content, kMaxHiveSize);
        if (r == TFileRead::Error) return nullptr;
        if (r == TFileRead::Missing) return EmptyTree();
        tree = std::make_shared<TNode>();
        if (!Parse(content, *tree, error)) {
            const std::string movedTo = MoveAside(path);
            Report({path, movedTo, error});
            if (!movedTo.empty()) return EmptyTree();
            // The file stayed where it is. Reads of the same text now find the null tree and fail
            // without parsing or reporting again.
            std::lock_guard<std::mutex> guard(gMutex);
            gCache[path] = {content, nullptr};
            return nullptr;
        }
    }
    std::lock_guard<std::mutex> guard(gMutex);
    // The text and the tree come from the same read, also when the file was read a second time
    // under the lock.
    gCache[path] = {content, tree};
    return tree;
}

// Runs `change` on a fresh copy of the hive under the lock and writes the result
// back when it says it changed something.
TRegStatus Modify(const std::string& path, const TChange& change) {
    if (path.empty()) return TRegStatus::IoError;
    // Inside a batch the change runs at once on the batch's tree, so later reads on this thread
    // see it, and it is kept for the replay. One that changed nothing is not kept: writing a value
    // that is already there leaves another process's newer value alone at commit.
    if (TBatchState* batch = BatchOf(path)) {
        bool changed = false;
        const TRegStatus status = change(*batch->tree, changed);
        if (status == TRegStatus::Ok && changed) batch->changes.push_back(change);
        return status;
    }
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // The error is not looked at, because without the folder the lock file cannot be opened and
    // the call ends there.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    THiveLock lock;
    if (!lock.Take(path)) return TRegStatus::IoError;
    std::string content;
    // Read from the file under the lock and not taken from the cache, so that a write another
    // process has just finished is not lost. A missing file leaves the tree empty, and the write
    // below creates it.
    const TFileRead r = ReadWholeFile(path, content, kMaxHiveSize);
    if (r == TFileRead::Error) return TRegStatus::IoError;
    auto tree = std::make_shared<TNode>();
    if (r == TFileRead::Ok) {
        std::string error;
        if (!Parse(content, *tree, error)) {
            const std::string movedTo = MoveAside(path);
            Report({path, movedTo, error});
            if (movedTo.empty()) return TRegStatus::IoError; // never overwrite it
            // The failed parse may have left keys behind, so the change starts from a new, empty
            // tree.
            tree = std::make_shared<TNode>();
        }
    }
    bool changed = false;
    const TRegStatus status = change(*tree, changed);
    // Nothing is written when the change failed or found everything as wanted, so the file stays
    // untouched.
    if (status != TRegStatus::Ok || !changed) return status;
    std::string out = Serialize(*tree);
    // A hive larger than reads take would lock the user out of every value.
    if (out.size() > kMaxHiveSize) return TRegStatus::TooLarge;
    if (!WriteFileAtomically(path, out)) return TRegStatus::IoError;
    std::lock_guard<std::mutex> guard(gMutex);
    // The text just written goes in with its tree, so the next read finds a match and need not
    // parse. After a failed write the cache keeps what it had.
    gCache[path] = {std::move(out), std::move(tree)};
    return TRegStatus::Ok;
}

// A variable that is not set and one that is empty look the same to the callers.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Follows the link that Linux keeps to the running program's file. Empty when it cannot be read,
// and the caller then leaves this folder out of the search.
std::string ProgramFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

} // namespace

std::vector<TRegDamageReport> TakeRegistryDamageReports() {
    std::lock_guard<std::mutex> guard(gMutex);
    std::vector<TRegDamageReport> out;
    // The swap empties the shared list, so each report is handed out once.
    out.swap(gReports);
    return out;
}

TRegistryStore::TRegistryStore(std::string userHiveFile, std::string machineHiveFile)
    : userFile_(std::move(userHiveFile)), machineFile_(std::move(machineHiveFile)) {}

TRegistryStore TRegistryStore::FromEnvironment() {
    const char* const userName = "user-registry.txt";
    const char* const machineName = "machine-registry.txt";
    const std::string moved = Env("VERTANIX_REGISTRY_DIR");
    // This variable puts both hives into one folder and ends the search, whether or not the files
    // exist.
    if (!moved.empty()) return TRegistryStore(moved + "/" + userName, moved + "/" + machineName);

    std::string config = Env("XDG_CONFIG_HOME");
    // A relative path is passed over as if the variable were not set, and so are relative entries
    // of XDG_CONFIG_DIRS below.
    if (config.empty() || config[0] != '/') config = Env("HOME") + "/.config";
    const std::string user = config + "/Talvik/Vertanix/" + userName;

    std::vector<std::string> candidates;
    const std::string programFolder = ProgramFolder();
    if (!programFolder.empty()) candidates.push_back(programFolder + "/" + machineName);
    std::string dirs = Env("XDG_CONFIG_DIRS");
    if (dirs.empty()) dirs = "/etc/xdg";
    std::size_t start = 0;
    // The bound includes the size, and the step past the last entry ends the loop: "/a:/b" has 5
    // characters, and start goes 0, 3, 6.
    while (start <= dirs.size()) {
        std::size_t colon = dirs.find(':', start);
        if (colon == std::string::npos) colon = dirs.size();
        const std::string dir = dirs.substr(start, colon - start);
        if (!dir.empty() && dir[0] == '/') candidates.push_back(dir + "/Talvik/Vertanix/" + machineName);
        start = colon + 1;
    }
    // Used when no candidate exists; a file missing here too simply reads as an empty hive.
    std::string machine = "/etc/xdg/Talvik/Vertanix/" + std::string(machineName);
    for (const std::string& c : candidates) {
        // The first candidate that exists wins: the program's folder, then the configuration
        // folders in their given order. Files further down are not merged in.
        if (::access(c.c_str(), F_OK) == 0) {
            machine = c;
            break;
        }
    }
    return TRegistryStore(user, machine);
}

const std::string& TRegistryStore::HiveFile(TRegRoot root) const {
    return root == TRegRoot::CurrentUser ? userFile_ : machineFile_;
}

namespace {

std::shared_ptr<const TNode> Load(const TRegistryStore& store, TRegRoot root) {
    // Only the user's hive is marked as writable, so a damaged machine hive is never moved; it
    // stays in place and reads as empty.
    return LoadForRead(store.HiveFile(root), root == TRegRoot::CurrentUser);
}

// The value found points into the tree, so the caller must hold on to keep for as long as it uses
// the value.
TRegStatus FindValue(const TRegistryStore& store, TRegRoot root, const std::string& key,
                     const std::string& name, std::shared_ptr<const TNode>& keep, const TValue*& value) {
    keep = Load(store, root);
    if (!keep) return TRegStatus::IoError;
    const TNode* node = FindKey(*keep, key);
    if (!node) return TRegStatus::NoKey;
    value = node->FindValue(name);
    return value ? TRegStatus::Ok : TRegStatus::NoValue;
}

TRegStatus WriteValue(const TRegistryStore& store, TRegRoot root, const std::string& key,
                      const TValue& value) {
    if (root != TRegRoot::CurrentUser) return TRegStatus::AccessDenied;
    const std::vector<std::string> parts = SplitKeyPath(key);
    // Without this check a write could produce a file that Parse then refuses as damaged.
    if (!KeyPathWithinBounds(parts)) return TRegStatus::NoKey;
    // Refused at once, also inside a batch, whose commit would refuse it later.
    if (value.name.size() + value.strValue.size() > kMaxHiveSize) return TRegStatus::TooLarge;
    // The key parts and the value are captured as copies because a batch keeps this function after
    // the call has returned and runs it again at commit. It must therefore work on any state of
    // the tree, also one where the key has gone meanwhile.
    return Modify(store.HiveFile(root), [parts, value](TNode& tree, bool& changed) {
        // A newly made key sets the flag by itself, and the value added to it sets it again.
        TNode* node = CreateKeyPath(tree, parts, changed);
        TValue* old = node->FindValue(value.name);
        if (!old) {
            node->AddValue(value);
            changed = true;
        } else if (old->type != value.type || old->intValue != value.intValue ||
                   old->strValue != value.strValue) {
            old->type = value.type;
            old->intValue = value.intValue;
            old->strValue = value.strValue;
            changed = true;
        }
        return TRegStatus::Ok;
    });
}

} // namespace

bool TRegistryStore::KeyExists(TRegRoot root, const std::string& key) const {
    const auto tree = Load(*this, root);
    // A hive that cannot be read answers false, the same as a missing key. The empty path is the
    // root, which exists in every readable hive.
    return tree && FindKey(*tree, key) != nullptr;
}

TRegStatus TRegistryStore::CreateKey(TRegRoot root, const std::string& key) {
    if (root != TRegRoot::CurrentUser) return TRegStatus::AccessDenied;
    const std::vector<std::string> parts = SplitKeyPath(key);
    if (!KeyPathWithinBounds(parts)) return TRegStatus::NoKey;
    // An existing key is answered from a read, without taking the lock.
    if (KeyExists(root, key)) return TRegStatus::Ok;
    return Modify(userFile_, [parts](TNode& tree, bool& changed) {
        CreateKeyPath(tree, parts, changed);
        return TRegStatus::Ok;
    });
}

TRegStatus TRegistryStore::DeleteKey(TRegRoot root, const std::string& key) {
    const std::vector<std::string> parts = SplitKeyPath(key);
    // The root cannot be deleted. The check also makes sure that there is a last part, which the
    // change below takes off.
    if (root != TRegRoot::CurrentUser || parts.empty()) return TRegStatus::AccessDenied;
    return Modify(userFile_, [parts](TNode& tree, bool& changed) {
        // The walk stops at the parent, whose map owns the key; erasing the entry there frees the
        // key with all its subkeys. A missing parent is reported and not created.
        std::vector<std::string> parentParts(parts.begin(), parts.end() - 1);
        TNode* parent = &tree;
        for (const std::string& part : parentParts) {
            auto it = parent->children.find(Fold(part));
            if (it == parent->children.end()) return TRegStatus::NoKey;
            parent = it->second.get();
        }
        if (parent->children.erase(Fold(parts.back())) == 0) return TRegStatus::NoKey;
        changed = true;
        return TRegStatus::Ok;
    });
}

TRegStatus TRegistryStore::ReadInt(TRegRoot root, const std::string& key, const std::string& name,
                                   std::int32_t& value) const {
    std::shared_ptr<const TNode> keep;
    const TValue* v = nullptr;
    TRegStatus s = FindValue(*this, root, key, name, keep, v);
    if (s != TRegStatus::Ok) return s;
    // The caller's variable is written only on success, so a default put there before the call
    // survives a missing value or one of another type.
    if (v->type != TRegValueType::Integer) return TRegStatus::WrongType;
    value = v->intValue;
    return TRegStatus::Ok;
}

TRegStatus TRegistryStore::ReadStr(TRegRoot root, const std::string& key, const std::string& name,
                                   std::string& value) const {
    std::shared_ptr<const TNode> keep;
    const TValue* v = nullptr;
    TRegStatus s = FindValue(*this, root, key, name, keep, v);
    if (s != TRegStatus::Ok) return s;
    if (v->type != TRegValueType::String) return TRegStatus::WrongType;
    value = v->strValue;
    return TRegStatus::Ok;
}

TRegStatus TRegistryStore::ValueType(TRegRoot root, const std::string& key, const std::string& name,
                                     TRegValueType& type) const {
    std::shared_ptr<const TNode> keep;
    const TValue* v = nullptr;
    TRegStatus s = FindValue(*this, root, key, name, keep, v);
    if (s == TRegStatus::Ok) type = v->type;
    return s;
}

namespace {
// A value of the wrong type does not fall back: it exists in the user's hive and hides the
// machine's. An unreadable user hive does, so the machine's settings still count.
bool FallsBack(TRegStatus s) {
    return s == TRegStatus::NoKey || s == TRegStatus::NoValue || s == TRegStatus::IoError;
}
} // namespace

TRegStatus TRegistryStore::ReadIntAnyRoot(const std::string& key, const std::string& name,
                                          std::int32_t& value) const {
    const TRegStatus s = ReadInt(TRegRoot::CurrentUser, key, name, value);
    return FallsBack(s) ? ReadInt(TRegRoot::LocalMachine, key, name, value) : s;
}

TRegStatus TRegistryStore::ReadStrAnyRoot(const std::string& key, const std::string& name,
                                          std::string& value) const {
    const TRegStatus s = ReadStr(TRegRoot::CurrentUser, key, name, value);
    return FallsBack(s) ? ReadStr(TRegRoot::LocalMachine, key, name, value) : s;
}

TRegStatus TRegistryStore::WriteInt(TRegRoot root, const std::string& key, const std::string& name,
                                    std::int32_t value) {
    TValue v;
    v.name = name;
    v.type = TRegValueType::Integer;
    v.intValue = value;
    return WriteValue(*this, root, key, v);
}

TRegStatus TRegistryStore::WriteStr(TRegRoot root, const std::string& key, const std::string& name,
                                    const std::string& value) {
    TValue v;
    v.name = name;
    v.type = TRegValueType::String;
    v.strValue = value;
    return WriteValue(*this, root, key, v);
}

TRegStatus TRegistryStore::DeleteValue(TRegRoot root, const std::string& key, const std::string& name) {
    if (root != TRegRoot::CurrentUser) return TRegStatus::AccessDenied;
    return Modify(userFile_, [key, name](TNode& tree, bool& changed) {
        // Only looks the key up, so deleting from a missing key does not create it.
        TNode* node = FindKey(tree, key);
        if (!node) return TRegStatus::NoKey;
        if (!node->RemoveValue(name)) return TRegStatus::NoValue;
        changed = true;
        return TRegStatus::Ok;
    });
}

TRegStatus TRegistryStore::GetKeyNames(TRegRoot root, const std::string& key,
                                       std::vector<std::string>& names) const {
    names.clear();
    const auto tree = Load(*this, root);
    if (!tree) return TRegStatus::IoError;
    const TNode* node = FindKey(*tree, key);
    if (!node) return TRegStatus::NoKey;
    // Names come out sorted by their folded form but in the spelling they were created with.
    for (const auto& [folded, child] : node->children)
        names.push_back(child->name);
    return TRegStatus::Ok;
}

TRegStatus TRegistryStore::GetValueNames(TRegRoot root, const std::string& key,
                                         std::vector<std::string>& names) const {
    names.clear();
    const auto tree = Load(*this, root);
    if (!tree) return TRegStatus::IoError;
    const TNode* node = FindKey(*tree, key);
    if (!node) return TRegStatus::NoKey;
    // Values keep the order in which they were created, unlike the key names.
    for (const TValue& v : node->values)
        names.push_back(v.name);
    return TRegStatus::Ok;
}

// ---------------------------------------------------------------- TRegistryKey

TRegistryKey::TRegistryKey(TRegistryStore store, TRegRoot root, bool readOnly)
    : store_(std::move(store)), root_(root), readOnly_(readOnly) {}

// The key open before is closed first, so a failed call leaves nothing open. For a read-only
// object canCreate has no effect and a missing key is simply not opened.
bool TRegistryKey::OpenKey(const std::string& path, bool canCreate) {
    CloseKey();
    bool ok;
    if (readOnly_) {
        ok = store_.KeyExists(root_, path);
    } else if (root_ != TRegRoot::CurrentUser) {
        ok = false; // full access to the machine's hive is never granted
    } else {
        ok = canCreate ? store_.CreateKey(root_, path) == TRegStatus::Ok : store_.KeyExists(root_, path);
    }
    if (ok) {
        open_ = true;
        // Only the path is kept, and each later call looks the key up again. If the key has been
        // deleted since, reads answer NoKey, while a write makes it again.
        path_ = path;
    }
    return ok;
}

void TRegistryKey::CloseKey() {
    open_ = false;
    path_.clear();
}

TRegStatus TRegistryKey::ReadInt(const std::string& name, std::int32_t& value) const {
    return open_ ? store_.ReadInt(root_, path_, name, value) : TRegStatus::NoKey;
}

TRegStatus TRegistryKey::ReadStr(const std::string& name, std::string& value) const {
    return open_ ? store_.ReadStr(root_, path_, name, value) : TRegStatus::NoKey;
}

bool TRegistryKey::ValueExists(const std::string& name) const {
    TRegValueType type;
    return open_ && store_.ValueType(root_, path_, name, type) == TRegStatus::Ok;
}

TRegStatus TRegistryKey::WriteInt(const std::string& name, std::int32_t value) {
    if (!open_) return TRegStatus::NoKey;
    // The store refuses writes to the machine's hive only, so a read-only view of the user's hive
    // has to be refused here.
    if (readOnly_) return TRegStatus::AccessDenied;
    return store_.WriteInt(root_, path_, name, value);
}

TRegStatus TRegistryKey::WriteStr(const std::string& name, const std::string& value) {
    if (!open_) return TRegStatus::NoKey;
    if (readOnly_) return TRegStatus::AccessDenied;
    return store_.WriteStr(root_, path_, name, value);
}

TRegStatus TRegistryKey::DeleteValue(const std::string& name) {
    if (!open_) return TRegStatus::NoKey;
    if (readOnly_) return TRegStatus::AccessDenied;
    return store_.DeleteValue(root_, path_, name);
}

TRegStatus TRegistryKey::GetKeyNames(std::vector<std::string>& names) const {
    names.clear();
    return open_ ? store_.GetKeyNames(root_, path_, names) : TRegStatus::NoKey;
}

TRegStatus TRegistryKey::GetValueNames(std::vector<std::string>& names) const {
    names.clear();
    return open_ ? store_.GetValueNames(root_, path_, names) : TRegStatus::NoKey;
}

// ---------------------------------------------------------------- TRegistryBatch

struct TRegistryBatch::TState : TBatchState {
    THiveLock lock;              // held from start to commit by an exclusive batch
    TBatchState* outer = nullptr; // the batch an exclusive one set aside
};

TRegistryBatch::TRegistryBatch(const TRegistryStore& store, TRegBatchMode mode) {
    // The joining object gets no state: its Commit answers Ok without writing, and its changes
    // reach the file when the open batch commits.
    if (tlsBatch && mode == TRegBatchMode::Join) return; // joins the batch open on this thread
    const std::string& path = store.HiveFile(TRegRoot::CurrentUser);
    if (path.empty()) return;
    auto state = std::make_unique<TState>();
    if (mode == TRegBatchMode::Exclusive) {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        // Without the lock no batch is opened, and the writes that follow act as if this object
        // were not there.
        if (!state->lock.Take(path)) return;
        state->outer = tlsBatch;
        tlsBatch = nullptr; // so that the hive is read from its file
    }
    // If the hive is damaged, this takes the hive's lock again; in an exclusive batch the thread
    // already holds it, so that taking succeeds at once.
    const std::shared_ptr<const TNode> tree = LoadForRead(path, true);
    // Puts the outer batch back before the early return below, so a failed start leaves the thread
    // as it was. A joining object that gets this far found no batch open, and null goes back.
    tlsBatch = state->outer;
    if (!tree) return; // an unreadable hive: writes go straight to it
    state->path = path;
    // The loaded tree may be shared with the cache and other readers, so the batch changes a copy
    // of its own.
    state->tree = CloneTree(*tree);
    state_ = std::move(state);
    tlsBatch = state_.get();
}

TRegistryBatch::~TRegistryBatch() {
    // Without a commit the recorded changes are dropped and the outer batch is current again.
    // After Commit the state is gone and nothing happens here.
    if (state_ && tlsBatch == state_.get()) tlsBatch = state_->outer;
}

TRegStatus TRegistryBatch::Commit() {
    if (!state_ || tlsBatch != state_.get()) return TRegStatus::Ok;
    // The state now lives until the end of this function, and an exclusive batch's lock with it,
    // so no other writer gets in before the replay is on file. A second Commit finds no state and
    // answers Ok.
    const std::unique_ptr<TState> state = std::move(state_);
    tlsBatch = nullptr; // the replay goes to the file
    const auto replay = [&state](TNode& tree, bool& changed) {
        for (const TChange& change : state->changes) {
            bool one = false;
            // The status of a single change is not looked at: when another process has already
            // deleted the key that one of them deletes, the others are still replayed.
            change(tree, one);
            changed = changed || one;
        }
        return TRegStatus::Ok;
    };
    // Replayed on the hive as it is now, so that what other processes wrote
    // meanwhile stays wherever this batch did not write.
    const TRegStatus status = state->changes.empty() ? TRegStatus::Ok : Modify(state->path, replay);
    // Done after a failed write too, so the outer batch goes on either way; only its tree misses
    // the changes then.
    tlsBatch = state->outer;
    // The batch set aside reads what is on file now, but does not write it again.
    if (status == TRegStatus::Ok && state->outer && state->outer->path == state->path) {
        bool changed = false;
        replay(*state->outer->tree, changed);
    }
    return status;
}
