#pragma once
// The fixture of the translator's tool windows (sentence archive, words
// never translated): the dictionary window's registry, folders and sample
// dictionaries in the translator mode, so the sets load the sentence archive
// and the words never translated of the test's own user folder.

#include <QString>

#include <filesystem>
#include <fstream>
#include <string>

#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/tests/WindowTestTools.h"
#include "foundation/untCodePages.h"

class TranslatorToolsTest : public DictionaryWindowTest {
  protected:
    void SetUp() override {
        SetUpSettings();
        SetAppMode(AppModeTrans);
        Settings().InitDefaults(AppModeTrans);
        Settings().DataFolder = UserFolder();
        Settings().JezykInterfejsu = LangPolish;
        Settings().ApplyUILanguage();
    }
    std::string UserFolder() const { return (dir_ / "user").string() + "/"; }
    // A user-data file of the test's user folder.
    std::string UserFile(TDictionaryType type, TDirectionId direction) const {
        return DictionaryFileName(type, DirectionSource(direction), DirectionTarget(direction), UserFolder());
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The lines of a user-data file of the direction as its views read
    // them, each followed by "|".
    static std::string DecodedLines(const std::string& path, TDirectionId direction = EsPl()) {
        const TTransSlownik& view =
            DictionarySets().SubSetOfDirection(direction, ClientKeyOtherWindows).SentenceView;
        std::ifstream in(path, std::ios::binary);
        std::string out, line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out += view.DecodeLine(line) + "|";
        }
        return out;
    }
    static QString Q(const std::string& text, TLanguageId lang) {
        return QString::fromStdU16String(LangTextToWide(text, lang));
    }
    static std::string Bytes(const QString& text, TLanguageId lang) {
        return WideToLangText(text.toStdU16String(), lang);
    }
};
