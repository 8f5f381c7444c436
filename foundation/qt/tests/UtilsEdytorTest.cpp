#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untQXRLangConsts.h"

#include <string>

TEST(UtilsEdytor, IsUtf16File) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        QByteArray Bytes;
        bool Utf16;
    };
    const Case cases[] = {{QByteArray("\xFF\xFE\x41\x00", 4), true},
                          {QByteArray("\xFF\xFE\x41\x41\x41\x00", 6), false},
                          {QByteArray("\xFF\xFE\x41", 3), false},
                          {QByteArray("\xFE\xFF\x00\x41", 4), false},
                          {QByteArray(), false}};
    int n = 0;
    for (const Case& c : cases) {
        const QString name = dir.filePath(QString::number(n++));
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.Bytes);
        f.close();
        EXPECT_EQ(IsUtf16File(name), c.Utf16) << n;
    }
    EXPECT_FALSE(IsUtf16File(dir.filePath("missing")));
}

TEST(UtilsEdytor, DetectTextLanguageNeedsMoreThanTenWords) {
    // a word of the Polish detection list that the Spanish one lacks
    const std::string& list = QXRLangConsts(LangPolish).Lists[LangListDetect];
    const std::string& spanish = QXRLangConsts(LangSpanish).Lists[LangListDetect];
    std::string word;
    for (std::size_t open = list.find('<'); open != std::string::npos && word.empty(); open = list.find('<', open + 1)) {
        const std::string w = list.substr(open + 1, list.find('>', open) - open - 1);
        if (!w.empty() && spanish.find("<" + w + ">") == std::string::npos) word = w;
    }
    ASSERT_FALSE(word.empty());
    std::string ten;
    for (int i = 0; i < 10; ++i) ten += word + " ";
    EXPECT_EQ(DetectTextLanguage({ten}, LangSpanish, LangPolish), LangSpanish);
    EXPECT_EQ(DetectTextLanguage({ten, word}, LangSpanish, LangPolish), LangPolish);
    EXPECT_EQ(DetectTextLanguage({}, LangSpanish, LangPolish), LangSpanish);
    // Russian: the first line's letters decide
    EXPECT_EQ(DetectTextLanguage({"\xC1\xC2 w"}, LangPolish, LangRussian), LangRussian);
    EXPECT_EQ(DetectTextLanguage({"\xB9\xE6 x"}, LangRussian, LangPolish), LangPolish);
}
