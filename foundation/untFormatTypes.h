#pragma once
// The document formats by number: the rows of the settings' format table,
// and the file types the editor helpers load and save.

#include <cstdint>

constexpr std::int32_t FormatAllDocuments = 1; // "*.rtf;*.txt"
constexpr std::int32_t FormatRtf = 2;
constexpr std::int32_t FormatText = 3;        // 8-bit text
constexpr std::int32_t FormatUnicodeText = 4; // Unicode text
constexpr std::int32_t FormatWordDocument = 5; // through the text converters
constexpr std::int32_t FormatAnyFile = 6;
// UTF-8 text, saved with LF line ends: what Linux programs read without being told.
constexpr std::int32_t FormatUtf8Text = 7;
