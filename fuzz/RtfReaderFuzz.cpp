// Feeds arbitrary bytes to the RTF reader, and writes and reads back what it
// read: the second read must give the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QGuiApplication>
#include <QTextDocument>

#include "foundation/qt/RtfReader.h"
#include "foundation/qt/RtfWriter.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QTextDocument doc;
    ReadRtf(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), doc);
    QTextDocument back;
    if (!ReadRtf(WriteRtf(doc), back).Ok() || back.toRawText() != doc.toRawText()) std::abort();
    return 0;
}
