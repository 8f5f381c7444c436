// The file object of one dictionary file: its sorted lines held whole in
// memory exactly as stored (scrambled when the file is coded), the headword
// derived from the text in front of the key separator, the halving search
// over the headwords, loading and saving.
//
// Indexes of lines are 0-based. The line operations (RawLine, PutLine, Line,
// Delete, Insert) expect a valid index: callers range-check first; a bad
// index is ignored (reads give an empty text) rather than trusted.
//
// The file keeps the bytes of the loaded file whole, as ReadFileBytes holds
// them (mapped under a lease, or read), each line a span of them; lines added
// or changed later go to bytes of the file object's own. Mapped pages are
// let go after the load and after each build of derived data, which read
// every line: a search then brings back only the pages it reads. The headword of a
// line is derived the first time a search or a reader needs it and kept
// beside the lines, until the coding or the headword settings change; so a
// load unscrambles no headword, and a search unscrambles each line it visits
// once at most. A large file's lines are checked for damage on several
// threads.
//
// Every file object carries one reader-writer lock: reads of lines (and the
// whole of a Find) share it, every change of the lines, the coding or the
// headword settings takes it alone. A file may therefore be searched by a
// translation run while the user-interface thread adds to it.
//
// A run of reads that must see one state of the lines (a search and then the
// line it found) holds a TReadGuard across the run: while a thread holds one,
// every read of that file on the same thread goes on under it without taking
// the lock again. Such a thread must not change the file before it lets go.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dictionaries/untSlownikiTypy.h"
#include "foundation/untLangTypes.h"
#include "platform/core/FileIO.h"

// One line that LoadFromFile left out because it was damaged.
struct TBadLine {
    int LineNumber;     // 1-based line number in the file
    std::string Reason; // short English text for logs and tools
};

// The headword of an unscrambled line: the text in front of the first key
// separator (empty when the line has none, or the separator is empty),
// trimmed; cut at the first byte of cutSet; stripped of the bytes of
// stripSet with runs of blanks made one; and, with normalise, converted from
// the internal 8-bit form for the languages that use it (French, Italian,
// Swedish, Portuguese, Turkish). Views derive their keys with it too, so a
// file and its views agree on every headword. With markedWords (the sentence
// archive) a marked word of the key reads as the word it marks.
std::string DictionaryHeadword(std::string_view line, std::string_view keySeparator, const TCharSet& cutSet,
                               const TCharSet& stripSet, bool normalise, TLanguageId lang,
                               TAlphabetId alphabet, bool markedWords = false);

// Everything a file's headwords are derived under.
struct THeadwordSettings {
    bool Coded = false;
    int Variant = 0;
    int KeyKind = 0;
    std::string KeySeparator;
    TCharSet CutSet;
    TCharSet StripSet;
    bool Normalise = false;
    TLanguageId Language = 0;
    TAlphabetId Alphabet = 0;
    // Keys hold marked words (sentence archive files): the file is ordered
    // and searched by the plain text of its keys.
    bool MarkedWords = false;
    bool operator==(const THeadwordSettings&) const = default;
};

class TCustomSlownikHasla {
  public:
    // Holds the file's lock shared for its lifetime; nests on one thread.
    class TReadGuard {
      public:
        explicit TReadGuard(const TCustomSlownikHasla& file);
        ~TReadGuard();
        TReadGuard(const TReadGuard&) = delete;
        TReadGuard& operator=(const TReadGuard&) = delete;

        int Count() const;
        // The line as stored; the bytes stay valid while the guard is held.
        // Empty outside 0..Count-1.
        std::string_view RawLine(int index) const;
        // The file's halving search, as TCustomSlownikHasla::Find.
        bool Find(std::string_view word, int& index) const;
        // The headword of a line, derived the first time; the bytes stay
        // valid until the guard goes or this thread has read three more
        // headwords. Empty outside 0..Count-1.
        std::string_view Headword(int index) const;
        // Whether the headword of a line may hold one of the bytes: false
        // only when it holds none. Cheaper than Headword for a line whose
        // headword was not derived yet: that one stays underived.
        bool HeadwordMayHoldAny(int index, std::string_view bytes) const;
        // The indexes of the lines for which HeadwordMayHoldAny is true, in order.
        std::vector<int> LinesWhoseHeadwordMayHoldAny(std::string_view bytes) const;

      private:
        const TCustomSlownikHasla& file_;
        bool owns_;          // false when this thread already held the file
        bool listed_ = false; // in this thread's table of held files
    };

    TCustomSlownikHasla() = default;
    TCustomSlownikHasla(const TCustomSlownikHasla&) = delete;
    TCustomSlownikHasla& operator=(const TCustomSlownikHasla&) = delete;
    virtual ~TCustomSlownikHasla();

    // The line as stored (scrambled when coded).
    virtual std::string RawLine(int index) const = 0;
    virtual void PutLine(int index, std::string_view text) = 0;
    // The line as stored; here identical to RawLine.
    virtual std::string Line(int index) const = 0;
    virtual void SetCoding(int variant, bool coded, std::string_view keySeparator, int keyKind);
    virtual void SetCharSets(TAlphabetId compareAlphabet, const TCharSet& cutSet, const TCharSet& stripSet,
                             bool normalise);
    // Halving search of a headword. True with the index of the first equal
    // line; otherwise false with the insertion index. An empty word is never
    // found (index 0).
    virtual bool Find(std::string_view word, int& index) const = 0;
    virtual int Count() const = 0;
    // Appends a line; answers its index.
    virtual int Add(std::string_view text) = 0;
    virtual void Delete(int index) = 0;
    // Inserts before index (index = Count appends).
    virtual void Insert(int index, std::string_view text) = 0;
    // Removes every line; the damaged lines of the last load stay, to be
    // written back.
    virtual void Clear() = 0;
    // Replaces the lines with the file's lines. False when the file is missing
    // (the lines stay) or cannot be read. With onlyIfNewer, lines already held
    // are kept unless the file changed since the last load. Damaged lines are
    // left out and listed by BadLines(); the rest loads, and the damaged lines'
    // bytes are kept to be written back by the next save. A file of which no
    // line could be read although some were there also answers false (the
    // lines held are then none, and the damaged ones are kept as ever).
    // Files that a person or another program may write (the user-data types of
    // the type table) are checked for order: the lines out of order are listed
    // by LinesOutOfOrder() and every line is sorted in memory.
    virtual bool LoadFromFile(const std::string& name, bool onlyIfNewer) = 0;
    // Writes every line as stored, then the damaged lines of the last load as
    // they were read, CR LF ends, through WriteFileAtomically (links followed,
    // the mode kept); a failed write leaves the old file and answers false.
    // With skipIfEmpty and no lines at all, no file is left behind (an
    // existing regular file is removed) and the answer is true; a folder or
    // another thing of that name stays and the answer is false.
    virtual bool SaveToFile(const std::string& name, bool skipIfEmpty) = 0;
    // The bytes SaveToFile writes: every line and then the damaged ones, CR LF
    // ends; empty when there are none.
    virtual std::string StoredText() const = 0;
    // Why the last LoadFromFile could not read the file that was there (not a
    // regular file, larger than the read limit, no permission, an I/O error);
    // empty when it read it or there was none. The lines held then are not
    // the file's, so a save must not put them in its place.
    std::string ReadError() const;
    // The same as an errno value or a FileError value of FileIO; 0 when
    // ReadError is empty.
    int ReadErrorCode() const;
    // Deletes the file when it is a regular file (a link to one: the link);
    // true when it existed and is gone.
    virtual bool DeleteFile(const std::string& name) = 0;
    // Replaces every line at once (stored form): readers see the old lines
    // or the new ones, never a mixture.
    virtual void ReplaceLines(const std::vector<std::string>& lines) = 0;

    // Serialises the changes that views make after looking at the lines (an
    // edit that finds its line and then writes it, a load-time rewrite): two
    // views of one file in two threads would otherwise both decide on the
    // same old lines. Reads do not take it; each line change still takes the
    // file's own lock, so readers see every change whole. Take it before a
    // view's lock.
    std::recursive_mutex& ChangeLock() const { return changeLock_; }
    // The load-time rewrites run once per load of the lines: true (and the
    // kind, one bit, marked done) the first time a kind is asked since the
    // last load or Clear. The caller holds ChangeLock.
    bool FirstRewriteSinceLoad(unsigned kind);

    void SetIdentity(int product, TDictionaryType type, TLanguageId lang, TLanguageId lang2);
    // The headword of an unscrambled line under this file's settings.
    std::string HeadwordOfLine(std::string_view line) const;

    const std::string& Identity() const { return identity_; }
    std::string FileName() const;
    int Variant() const { return variant_; }
    bool Coded() const { return coded_; }
    int KeyKind() const { return keyKind_; }
    std::string KeySeparator() const;
    TLanguageId Language() const { return language_; }
    TLanguageId SecondLanguage() const { return secondLanguage_; }
    TAlphabetId Alphabet() const { return alphabet_; }
    TDictionaryType DictType() const { return dictType_; }
    TAlphabetId CompareAlphabet() const { return compareAlphabet_; }
    // The lines that the last load left out.
    std::vector<TBadLine> BadLines() const;
    // The 1-based line numbers in the file of the lines that the last load
    // found sorting before the line read above them; empty for types that are
    // not checked.
    std::vector<int> LinesOutOfOrder() const;
    // The headword of a line as kept by the file, when the file derives its
    // headwords under exactly these settings and the index is valid; a view
    // reads its keys this way without unscrambling the line again.
    bool CachedHeadword(int index, const THeadwordSettings& settings, std::string& headword) const;
    // Whether the file derives its headwords under exactly these settings.
    bool HeadwordsDerivedUnder(const THeadwordSettings& settings) const;

    // A set of keys derived from every line by a reader (the beginnings of
    // the multi-word headwords, say), kept with the lines until they or the
    // file's settings change, so that all the readers of one file build it
    // once. `tag` tells the derivations apart. The caller holds a read guard
    // of the file across the call (taken in the order its look-ups take
    // locks); build reads this file only.
    using TLineKeySet = std::unordered_set<std::string>;
    std::shared_ptr<const TLineKeySet> DerivedKeySet(std::string_view tag,
                                                     const std::function<TLineKeySet()>& build) const;
    // The same for data of any type that a reader derives; a tag stands for
    // one type.
    std::shared_ptr<const void> DerivedData(std::string_view tag,
                                            const std::function<std::shared_ptr<const void>()>& build) const;
    // Changes whenever the lines or the settings change (the derived data
    // go then); no two states of any files of the process share one. A
    // reader that keeps derived data of its own checks it under a read guard.
    std::uint64_t DerivedDataStamp() const { return derivedStamp_.load(std::memory_order_acquire); }
    // Writes beside the loaded file the table of its lines whose key text may
    // hold a sign (anything but the language's letters and digits), which
    // the phrase searches ask for first and an opening would otherwise find
    // by unscrambling every line. The table holds the settings and a hash of
    // the bytes it was made for: an opening under other settings, of other
    // bytes or of a table of another version finds the lines itself again.
    // False when the lines changed since the load or nothing was written.
    bool StoreSignLines() const;
    static std::string SignLinesFileName(const std::string& file) { return file + ".signs"; }

  protected:
    // Takes the lock shared unless this thread holds a TReadGuard on the file.
    class TSharedHold {
      public:
        explicit TSharedHold(const TCustomSlownikHasla& file);
        ~TSharedHold();
        TSharedHold(const TSharedHold&) = delete;
        TSharedHold& operator=(const TSharedHold&) = delete;

      private:
        std::shared_mutex* mutex_;
    };
    bool HeldByThisThread() const;

    // The halving search, its answers kept by the thread until the lines
    // change; the lock is held.
    bool FindLocked(std::string_view word, int& index) const;
    bool SearchLocked(std::string_view word, int& index) const;
    // Lists the lines out of order (numbers: their line numbers in the file)
    // and sorts the lines; the exclusive lock is held.
    void SortLoadedLinesLocked(const std::vector<int>& numbers);

    // Where one line lies: its stored bytes (at Offset of the loaded bytes,
    // or from the end of those on, of the bytes added later), and its
    // headword once derived: the place of a length and the bytes in the
    // key store, 0 until then. Readers that share the lock may derive a
    // headword at the same time, so Key is read and written through
    // std::atomic_ref; the spans themselves move only under the exclusive
    // lock. A main dictionary has hundreds of thousands of lines, so a span
    // takes twelve bytes, copied as bytes: the offset's low 32 bits, then a
    // word of the size (28 bits) under the offset's next 4 bits, so that a
    // line reaches below 256 MiB and the bytes held below 64 GiB (a load
    // refuses a file beyond them; a line put in is cut to them).
    struct TLineSpan {
        static constexpr std::size_t MaxSize = (std::size_t{1} << 28) - 1;
        static constexpr std::uint64_t MaxOffset = (std::uint64_t{1} << 36) - 1;
        std::uint32_t OffsetLow;
        std::uint32_t SizeAndHigh;
        mutable std::uint32_t Key;
        TLineSpan() = default; // left as it is: a load fills every span itself
        TLineSpan(std::uint64_t offset, std::size_t size) : Key(0) {
            SizeAndHigh = static_cast<std::uint32_t>(size < MaxSize ? size : MaxSize);
            SetOffset(offset);
        }
        std::uint64_t Offset() const { return OffsetLow | std::uint64_t{SizeAndHigh >> 28} << 32; }
        std::uint32_t Size() const { return SizeAndHigh & static_cast<std::uint32_t>(MaxSize); }
        void SetOffset(std::uint64_t offset) {
            OffsetLow = static_cast<std::uint32_t>(offset);
            SizeAndHigh = Size() | static_cast<std::uint32_t>(offset >> 32) << 28;
        }
    };
    static_assert(sizeof(TLineSpan) == 12);
    // Makes a vector of spans grow without zeroing them first. A large
    // list (a main dictionary's) is placed in memory of its own, on large
    // pages where the system has them: a first touch of memory costs much
    // on some machines, and a page of 2 MiB is touched once, not 512 times.
    static void* AllocateSpans(std::size_t bytes);
    static void FreeSpans(void* at, std::size_t bytes) noexcept;
    template <typename T> struct TUninitialised : std::allocator<T> {
        template <typename U> struct rebind {
            using other = TUninitialised<U>;
        };
        TUninitialised() = default;
        template <typename U> TUninitialised(const TUninitialised<U>&) {}
        T* allocate(std::size_t n) { return static_cast<T*>(AllocateSpans(n * sizeof(T))); }
        void deallocate(T* at, std::size_t n) noexcept { FreeSpans(at, n * sizeof(T)); }
        template <typename U> void construct(U* at) { ::new (static_cast<void*>(at)) U; }
        template <typename U, typename... A> void construct(U* at, A&&... args) {
            ::new (static_cast<void*>(at)) U(std::forward<A>(args)...);
        }
    };
    using TLineSpans = std::vector<TLineSpan, TUninitialised<TLineSpan>>;

    // The callers of these hold the lock.
    std::string HeadwordOfLineLocked(std::string_view line) const;
    THeadwordSettings SettingsLocked() const;
    void RebuildHeadwordsLocked();
    std::string_view StoredLocked(std::size_t index) const;
    std::string_view StoredLocked(const TLineSpan& span) const;
    std::string_view HeadwordLocked(std::size_t index) const;
    // Stores a line's bytes at the end of the buffer.
    TLineSpan AppendLineLocked(std::string_view stored);
    // Counts the bytes of a line that is replaced or deleted, and packs the
    // buffer when it is mostly such bytes.
    void ForgetLineLocked(const TLineSpan& span);
    // Forgets every derived headword (the exclusive lock is held).
    void DropHeadwordsLocked();
    // Forgets the derived key sets (the exclusive lock is held).
    void DropKeySetsLocked();
    // Empties the key store and sizes it for the lines held, whose spans
    // then know no headword (the exclusive lock is held).
    void ResetKeyStoreLocked();
    // Derives the headword of a line and keeps it when the key store has
    // room (the lock is held, shared or not).
    std::string_view DeriveHeadwordLocked(const TLineSpan& span) const;
    // The lines from..to-1 whose headword may hold one of the bytes; the lock is held.
    std::vector<int> HeadwordsMayHoldAnyLocked(int from, int to, std::string_view bytes) const;
    // What a table of sign lines must begin with to be the one of the lines
    // held under the settings held; empty when no table can be.
    std::string SignLinesHeaderLocked() const;
    // The table kept beside the loaded file, when it is the one of these
    // lines; else null.
    std::shared_ptr<const std::vector<int>> StoredSignLinesLocked() const;
    // Makes the key store's pages up to past end present, a run at a time.
    void PrepareKeyStore(std::size_t end) const;
    // All the bytes of lines held now, loaded and added.
    std::size_t HeldBytesLocked() const { return base_.Size() + added_.size(); }

    std::string identity_;
    std::string fileName_;
    int variant_ = 0;
    bool coded_ = false;
    int keyKind_ = 0;
    std::string keySeparator_;
    TLanguageId language_ = 0;
    TLanguageId secondLanguage_ = 0;
    TAlphabetId alphabet_ = 0;
    TDictionaryType dictType_ = 0;
    TAlphabetId compareAlphabet_ = 0;
    TCharSet cutSet_;
    TCharSet stripSet_;
    bool normalise_ = false;
    TFileBytes base_;   // the bytes of the loaded file
    std::string added_; // the stored bytes of the lines added or changed since
    TLineSpans lines_;
    bool linesAsLoaded_ = false; // no line changed since the last load
    std::size_t unusedBytes_ = 0; // of replaced and deleted lines, and of damaged ones
    THeadwordSettings headwordSettings_; // the settings the headwords are derived under
    // The derived headwords: address space reserved for the lines held (a
    // length byte, or 255 and four bytes, then the bytes), filled from the
    // front by readers that share the lock and emptied only under the
    // exclusive lock. Place 0 means none.
    char* keyStore_ = nullptr;
    std::size_t keyCapacity_ = 0;
    mutable std::atomic<std::size_t> keyUsed_{0};
    mutable std::atomic<std::size_t> keyReady_{0}; // the bytes of the store made present ahead of use
    std::size_t keyPromised_ = 0; // the most the lines held may need
    std::vector<TBadLine> badLines_;
    std::vector<std::string> damagedLines_; // their bytes as read
    std::string readError_;                 // of the last load (under lock_)
    int readErrorCode_ = 0;                 // the same as a number (under lock_)
    std::vector<int> outOfOrder_;
    mutable std::shared_mutex lock_;
    mutable std::recursive_mutex changeLock_;
    unsigned rewritesDone_ = 0; // load-time rewrites run since the last load (under changeLock_)
    // The derived key sets of the lines held, by tag: filled by readers that
    // share lock_ (under keySetsLock_), emptied under the exclusive lock_.
    mutable std::mutex keySetsLock_;
    mutable std::vector<std::pair<std::string, std::shared_ptr<const void>>> keySets_;
    std::atomic<std::uint64_t> derivedStamp_{NextDerivedStamp()};
    static std::uint64_t NextDerivedStamp();
};

// DictionaryFileName with the type and languages of the file object.
std::string DictionaryFileNameOf(const TCustomSlownikHasla& file, const std::string& userFolder);

class TSlownikHaslaLocal : public TCustomSlownikHasla {
  public:
    std::string RawLine(int index) const override;
    void PutLine(int index, std::string_view text) override;
    std::string Line(int index) const override;
    bool Find(std::string_view word, int& index) const override;
    int Count() const override;
    int Add(std::string_view text) override;
    void Delete(int index) override;
    void Insert(int index, std::string_view text) override;
    void Clear() override;
    bool LoadFromFile(const std::string& name, bool onlyIfNewer) override;
    bool SaveToFile(const std::string& name, bool skipIfEmpty) override;
    std::string StoredText() const override;
    bool DeleteFile(const std::string& name) override;
    void ReplaceLines(const std::vector<std::string>& lines) override;

    // The headword of a line; empty outside 0..Count-1.
    std::string HeadwordAt(int index) const;
    std::filesystem::file_time_type FileDate() const;

  private:
    std::filesystem::file_time_type fileDate_{};
};
