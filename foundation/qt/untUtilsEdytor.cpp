#include "foundation/qt/untUtilsEdytor.h"

#include <QFile>

#include "foundation/untQXRLangConsts.h"
#include "foundation/untWordLists.h"

bool IsUtf16File(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(4);
    return head.size() == 4 && static_cast<unsigned char>(head[0]) == 0xFF &&
           static_cast<unsigned char>(head[1]) == 0xFE && static_cast<unsigned char>(head[3]) <= 32;
}

namespace {

// Letters of the Latin internal form of Russian, and letters only Polish has.
constexpr TCharSet RussianInternalLetters{36,  39,  86,  118, 138, 142, 154, 158, 170, 186, 193, 194,
                                          196, 200, 201, 203, 204, 205, 218, 219, 220, 221, 225, 226,
                                          228, 232, 233, 235, 236, 237, 250, 251, 252, 253};
constexpr TCharSet PolishOnlyLetters{'W', 'X', 'w', 'x', 143, 159, 163, 165, 175, 179, 185, 191, 198, 209, 230, 241};

constexpr int DetectionThreshold = 10;

} // namespace

TLanguageId DetectTextLanguage(const std::vector<std::string>& lines, TLanguageId first, TLanguageId second) {
    if (first == LangRussian || second == LangRussian) {
        if (lines.empty()) return first;
        int russian = 0, polish = 0;
        for (unsigned char c : lines.front()) {
            if (RussianInternalLetters.Has(c)) ++russian;
            if (PolishOnlyLetters.Has(c)) ++polish;
        }
        if (polish < russian) return LangRussian;
        return polish != russian && first == LangRussian ? second : first;
    }
    const std::string& list1 = QXRLangConsts(first).Lists[LangListDetect];
    const std::string& list2 = QXRLangConsts(second).Lists[LangListDetect];
    int count1 = 0, count2 = 0;
    for (const std::string& line : lines) {
        std::size_t at = 0;
        while (at < line.size()) {
            std::size_t end = line.find(' ', at);
            if (end == std::string::npos) end = line.size();
            const std::string_view word(line.data() + at, end - at);
            if (!word.empty()) {
                if (IsWordInList(word, list1, TCase::Ignore, false)) ++count1;
                else if (IsWordInList(word, list2, TCase::Ignore, false)) ++count2;
            }
            at = end + 1;
        }
        if (count1 > DetectionThreshold || count2 > DetectionThreshold) break;
    }
    return count2 > DetectionThreshold ? second : first;
}
