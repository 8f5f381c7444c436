// Feeds arbitrary bytes to the workspace reader with two panes and two
// trackings bound; a refused file must leave them empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QTextEdit>

#include "foundation/qt/untControlText.h"
#include "translator_window/untObszarRoboczy.h"
#include "translator_window/untSledzenie.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TSledzOkno source, target;
    QTextEdit top, bottom;
    TObszarRoboczy workspace;
    workspace.SourceTracking = &source;
    workspace.TargetTracking = &target;
    workspace.SourceEdit = &top;
    workspace.TargetEdit = &bottom;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (workspace.LoadFromBytes(bytes) == TWorkspaceResult::Damaged &&
        (source.SegmentCount() != 0 || target.SegmentCount() != 0 || EditTextLength(&top) || EditTextLength(&bottom)))
        std::abort();
    return 0;
}
