// Feeds arbitrary bytes to the RTF reader; whatever it reads without damage
// is written and read again, and the second document must be the first:
// the same paragraphs, lists, formats, runs and page.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include <QGuiApplication>
#include <QTextDocument>

#include "foundation/qt/RtfReader.h"
#include "foundation/qt/RtfWriter.h"
#include "foundation/qt/tests/RtfDocumentModel.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QTextDocument doc;
    if (!ReadRtf(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), doc).Ok())
        return 0;
    const QByteArray written = WriteRtf(doc);
    QTextDocument back;
    if (!ReadRtf(written, back).Ok()) {
        std::cerr << "what was written does not read back:\n" << written.constData() << '\n';
        std::abort();
    }
    const QString first = rtf_model::Model(doc), second = rtf_model::Model(back);
    if (first != second) {
        std::cerr << "read:\n"
                  << first.toStdString() << "\nafter a write and a read:\n"
                  << second.toStdString() << "\nwritten:\n"
                  << written.constData() << '\n';
        std::abort();
    }
    return 0;
}
