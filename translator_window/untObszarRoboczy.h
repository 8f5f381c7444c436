#pragma once
// The workspace of one translation tab: the file "*.ort" that holds both
// panes with their formatting and both trackings, also used for the
// temporary workspaces kept from one start of the program to the next.
//
// The file, little-endian:
//   int32 product number, int32 pair code (the tab's direction), int32 major
//   and int32 minor version of the product; then four blocks, each an int32
//   length n and n bytes (n <= 0: an empty block): the source tracking
//   stream, the translation tracking stream, the source pane and the
//   translation pane. A pane block is RTF, or for a pane in plain-text mode
//   UTF-16 text with a byte-order mark; the reader tells them by their bytes.
//
// Window thread only.

#include <QString>

#include <cstdint>
#include <string>

#include "foundation/untQXRConsts.h"

class QWidget;
class TSledzOkno;

struct TWorkspaceHeader {
    std::int32_t Product = 0;
    std::int32_t Pair = 0;
    std::int32_t Major = 0;
    std::int32_t Minor = 0;
};

enum class TWorkspaceResult {
    Ok,
    CannotOpen,   // missing or unreadable file, or one that cannot be created
    OtherProduct, // written by another product: nothing read
    Damaged       // cut short, a length beyond the bytes left, or a pane that does not read
};

// The interface text that tells the user of a failed read or write: 144 for
// another product, 130 for a file that cannot be opened or is damaged, 131
// when writing failed; 0 for success.
int WorkspaceResultText(TWorkspaceResult result, bool writing);

class TObszarRoboczy {
  public:
    // Set by the owning tab, not owned.
    TSledzOkno* SourceTracking = nullptr;
    TSledzOkno* TargetTracking = nullptr;
    QWidget* SourceEdit = nullptr; // QTextEdit
    QWidget* TargetEdit = nullptr;

    // Writes the workspace (an existing file is replaced whole, or kept when
    // the write fails).
    TWorkspaceResult SaveToFile(const QString& fileName, TDirectionId pair) const;
    // Reads the four blocks into the trackings and the panes; every length
    // is checked against the bytes left and the blocks are read before
    // anything is changed. A file of another product is refused before any
    // block is read and changes nothing; a damaged file leaves both
    // trackings and both panes empty.
    TWorkspaceResult LoadFromFile(const QString& fileName) const;
    // The four header integers.
    static TWorkspaceResult ReadHeader(const QString& fileName, TWorkspaceHeader& header);

    // The file's bytes, for the file functions above and for tests.
    std::string SaveToBytes(TDirectionId pair) const;
    TWorkspaceResult LoadFromBytes(const std::string& bytes) const;
};
