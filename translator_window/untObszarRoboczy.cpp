/*
 * Turns a translator workspace into one string of bytes and back: a header of four integers, then
 * four blocks with their lengths in front, namely source tracking, target tracking, source text
 * and target text. Loading reads both texts into temporary content and fills the panes only after
 * all four blocks were accepted. A file that cannot be read or belongs to another product leaves
 * the workspace as it was, whereas a damaged one empties it. Any of the panes and trackings may be
 * absent.
 */
#include "translator_window/untObszarRoboczy.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "foundation/qt/RtfReader.h"
#include "foundation/qt/untControlText.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untStreams.h"
#include "platform/core/FileIO.h"
#include "translator_window/untSledzenie.h"

namespace {

// Four integers of 4 bytes each: product, pair, major and minor version.
constexpr std::size_t HeaderSize = 16;

std::string NativePath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

// Reads the little-endian items of a file held in memory; every read is
// checked against the bytes left.
class TByteReader {
  public:
    explicit TByteReader(std::string_view bytes) : bytes_(bytes) {}
    bool Int(std::int32_t& value) {
        // pos_ never passes the size, so this subtraction cannot wrap around.
        if (bytes_.size() - pos_ < 4) return false;
        std::uint32_t v = 0;
        // The last byte is taken first: 90 01 00 00 in hexadecimal gives 0, 0, 1 and then 1 * 256
        // + 144 = 400. The cast to unsigned char stops bytes from 80 up from being sign-extended
        // into the higher bits.
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes_[pos_ + static_cast<std::size_t>(i)]);
        value = static_cast<std::int32_t>(v);
        pos_ += 4;
        return true;
    }
    // A block: its length, then as many bytes; a length of 0 or less is an
    // empty block with nothing behind it.
    bool Block(std::string_view& block) {
        std::int32_t n = 0;
        if (!Int(n)) return false;
        if (n <= 0) {
            block = {};
            return true;
        }
        // n is positive here, so the cast keeps its value. Comparing with the bytes left, rather
        // than adding n to pos_, refuses any oversized length without overflow.
        if (static_cast<std::size_t>(n) > bytes_.size() - pos_) return false;
        // The block is a view into the caller's bytes and copies nothing, so those bytes must
        // outlive it.
        block = bytes_.substr(pos_, static_cast<std::size_t>(n));
        pos_ += static_cast<std::size_t>(n);
        return true;
    }

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Reading stops at the first integer that is cut off; the fields before it are then already set,
// so the header counts only when the result is true.
bool ParseHeader(std::string_view bytes, TWorkspaceHeader& header) {
    TByteReader reader(bytes);
    return reader.Int(header.Product) && reader.Int(header.Pair) && reader.Int(header.Major) &&
           reader.Int(header.Minor);
}

// The counterpart of TByteReader::Block: a block of 5 bytes takes 9 in the file, and an empty one
// just its length.
void AppendBlock(std::string& out, const std::string& block) {
    std::ostringstream length;
    StreamWriteInt(length, static_cast<std::int32_t>(block.size()));
    out += length.str();
    out += block;
}

std::string TrackingBytes(const TSledzOkno* tracking) {
    std::ostringstream stream;
    if (tracking) {
        tracking->SaveToStream(stream);
    } else {
        // Without a tracking, the bytes of an empty one are written, so the block still has the
        // form that LoadFromStream reads.
        TSledzOkno empty;
        empty.SaveToStream(stream);
    }
    return std::move(stream).str();
}

// A pane block read ahead of changing the pane: a document from RTF, or
// plain text from UTF-16.
struct TPaneContent {
    QTextDocument Document;
    // When set, this is the content and Document is ignored.
    std::optional<QString> Plain;
};

// An empty block is an empty text, a block starting with the UTF-16 mark is plain text, and
// anything else must read as RTF.
bool ParsePane(std::string_view block, TPaneContent& pane) {
    if (block.empty()) {
        pane.Plain = QString();
        return true;
    }
    if (StartsWithUtf16Mark(block)) {
        // UTF-16 takes two bytes a unit, so an odd size means a damaged block.
        if (block.size() % 2 != 0) return false;
        pane.Plain = DecodeUtf16(block);
        return true;
    }
    return ReadRtf(QByteArrayView(block.data(), static_cast<qsizetype>(block.size())), pane.Document).Ok();
}

void ApplyPane(QWidget* edit, const TPaneContent& pane) {
    if (!edit) return;
    if (pane.Plain)
        SetEditTextW(edit, *pane.Plain);
    else
        SetEditDocument(edit, pane.Document);
}

bool LoadTracking(TSledzOkno* tracking, std::string_view block) {
    // With no tracking to fill, its block is passed over and counts as read.
    if (!tracking) return true;
    std::istringstream stream{std::string(block)};
    return tracking->LoadFromStream(stream);
}

} // namespace

int WorkspaceResultText(TWorkspaceResult result, bool writing) {
    switch (result) {
    case TWorkspaceResult::Ok:
        return 0;
    case TWorkspaceResult::OtherProduct:
        return 144;
    // Covers both CannotOpen and Damaged; only the direction, writing or reading, tells the two
    // numbers apart.
    default:
        return writing ? 131 : 130;
    }
}

std::string TObszarRoboczy::SaveToBytes(TDirectionId pair) const {
    const TQXRAppConst& product = AppConst();
    std::ostringstream header;
    for (std::int32_t value : {product.ProductNumber, static_cast<std::int32_t>(pair), product.MajorVersion,
                               product.MinorVersion})
        StreamWriteInt(header, value);
    std::string out = std::move(header).str();
    // The order of the four blocks is fixed: LoadFromBytes takes 0 and 1 as trackings and 2 and 3
    // as texts.
    AppendBlock(out, TrackingBytes(SourceTracking));
    AppendBlock(out, TrackingBytes(TargetTracking));
    AppendBlock(out, SourceEdit ? EditContentBytes(SourceEdit, false) : std::string());
    AppendBlock(out, TargetEdit ? EditContentBytes(TargetEdit, false) : std::string());
    return out;
}

TWorkspaceResult TObszarRoboczy::SaveToFile(const QString& fileName, TDirectionId pair) const {
    // Any failed write is reported as CannotOpen, whatever its cause.
    return WriteFileAtomically(NativePath(fileName), SaveToBytes(pair)) ? TWorkspaceResult::Ok
                                                                        : TWorkspaceResult::CannotOpen;
}

TWorkspaceResult TObszarRoboczy::LoadFromBytes(const std::string& bytes) const {
    // By the time a block proves bad, a tracking may already have been replaced, so everything is
    // emptied rather than left half loaded.
    auto refuse = [this] {
        for (TSledzOkno* tracking : {SourceTracking, TargetTracking})
            if (tracking) tracking->Clear();
        for (QWidget* edit : {SourceEdit, TargetEdit})
            if (edit) SetEditTextW(edit, QString());
        return TWorkspaceResult::Damaged;
    };
    TWorkspaceHeader header;
    if (!ParseHeader(bytes, header)) return refuse();
    // Returns before anything is touched, so the open workspace survives the choice of such a
    // file.
    if (header.Product != AppConst().ProductNumber) return TWorkspaceResult::OtherProduct;

    // ParseHeader has read 16 bytes by now, so substr cannot start past the end.
    TByteReader reader(std::string_view(bytes).substr(HeaderSize));
    std::string_view blocks[4];
    bool whole = true;
    // Once a block fails, the short circuit leaves the later ones unread, since their positions
    // would be wrong.
    for (std::string_view& block : blocks) whole = whole && reader.Block(block);
    TPaneContent source, target;
    // The texts are parsed first because that changes nothing visible, while LoadTracking writes
    // straight into the live trackings.
    const bool read = whole && ParsePane(blocks[2], source) && ParsePane(blocks[3], target) &&
                      LoadTracking(SourceTracking, blocks[0]) && LoadTracking(TargetTracking, blocks[1]);
    if (!read) return refuse();
    // The panes must be filled before the length test below, which measures the text they hold
    // now.
    ApplyPane(SourceEdit, source);
    ApplyPane(TargetEdit, target);
    // A tracking refers to a text of its stored length: one longer than the
    // text its pane now holds (a damaged file) would place its positions
    // past that text, and every edit would move them on from there. The
    // tracking goes; the text stays.
    for (const auto& [tracking, edit] : {std::pair{SourceTracking, SourceEdit}, std::pair{TargetTracking, TargetEdit}})
        if (tracking && edit && tracking->TextLength > EditTextLength(edit)) tracking->Clear();
    return TWorkspaceResult::Ok;
}

TWorkspaceResult TObszarRoboczy::LoadFromFile(const QString& fileName) const {
    std::string bytes;
    if (ReadWholeFile(NativePath(fileName), bytes) != TFileRead::Ok) return TWorkspaceResult::CannotOpen;
    return LoadFromBytes(bytes);
}

TWorkspaceResult TObszarRoboczy::ReadHeader(const QString& fileName, TWorkspaceHeader& header) {
    // Only a regular file: opening a pipe would wait for a writer.
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) return TWorkspaceResult::CannotOpen;
    // Reads at most the header, however long the file; a shorter file yields fewer bytes and is
    // reported as Damaged.
    const QByteArray bytes = file.read(HeaderSize);
    return ParseHeader(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), header)
               ? TWorkspaceResult::Ok
               : TWorkspaceResult::Damaged;
}
