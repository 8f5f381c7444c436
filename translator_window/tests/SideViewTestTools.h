#pragma once
// The fixture of the tests of the sentence view, the following and the
// dictionary services: a temporary registry, the side-view dictionaries
// (sideview-dictionaries, with "gato" also in the user dictionary), the
// program's dictionary window (secondary role) and a Spanish-Polish frame;
// and the panes written and tracked as a run leaves them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/tests/WindowTestTools.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/qt/untControlText.h"
#include "foundation/untCodePages.h"
#include "foundation/untQXRConsts.h"
#include "platform/core/tests/TempRegistry.h"
#include "settings/untTransUstawienia.h"
#include "tests/qt/DialogTestTools.h"
#include "translator_window/untDictionaryPane.h"
#include "translator_window/untTranslationWindow.h"

// One word of a tracked sentence: as the pane shows it and, in the
// translation, the source word's texts (Text as written, Headword as read).
struct TTrackedWord {
    QString Shown;
    std::string Text;
    std::string Headword;
    TFormBlock Form;
};

struct TTrackedSentence {
    QString Text;
    std::vector<TTrackedWord> Words;
};

// Writes the sentences into the pane, one blank between them, and tracks
// each as a segment whose words are found in it in order.
inline void WriteTracked(TfraTranslationWindow& frame, int pane, const std::vector<TTrackedSentence>& sentences) {
    TDaneOkna& p = frame.Panes[static_cast<std::size_t>(pane)];
    QString text;
    for (const TTrackedSentence& s : sentences) text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + s.Text;
    SetEditTextW(p.Editor, text);
    TSledzOkno& tracking = *p.Tracking;
    tracking.Clear();
    int start = 0;
    for (const TTrackedSentence& s : sentences) {
        TSledzSlowa chain;
        qsizetype from = 0;
        for (const TTrackedWord& w : s.Words) {
            const qsizetype at = s.Text.indexOf(w.Shown, from);
            EXPECT_GE(at, 0) << w.Shown.toStdString();
            TSledzSlowo word;
            word.Start = static_cast<int>(at);
            word.End = static_cast<int>(at + w.Shown.size());
            word.Text = w.Text;
            word.Headword = w.Headword;
            word.FormBlock = w.Form;
            chain.Append(word);
            from = at + w.Shown.size();
        }
        tracking.AddSegment(start, start + static_cast<int>(s.Text.size()), chain.Release());
        start += static_cast<int>(s.Text.size()) + 1;
    }
    tracking.TextLength = static_cast<int>(text.size());
}

// A sentence whose words are tracked with no texts (a source sentence).
inline TTrackedSentence Source(const QString& text, const QStringList& words = {}) {
    TTrackedSentence s{text, {}};
    for (const QString& w : words) s.Words.push_back({w, "", "", {}});
    return s;
}

// The selected text of a pane.
inline QString Selected(const QTextEdit* pane) {
    return pane->textCursor().selectedText();
}

// The viewport point over the middle of the character at a 0-based position.
inline QPoint PointAt(QTextEdit* pane, int position) {
    QTextCursor cursor(pane->document());
    cursor.setPosition(position);
    const QRect left = pane->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect right = pane->cursorRect(cursor);
    return QPoint((left.x() + right.x()) / 2, left.center().y());
}

inline std::string Es(const char* utf8) {
    return WideToLangText(QString::fromUtf8(utf8).toStdU16String(), LangSpanish);
}

class SideViewTest : public TTempRegistryTest {
  protected:
    void SetUp() override {
        TTempRegistryTest::SetUp();
        const std::filesystem::path user = dir_ / "user";
        std::filesystem::create_directories(user);
        SetDictionaryDataFolder(VERTANIX_BUILD_DIR "/sideview-dictionaries/");
        SetAppMode(AppModeTrans);
        Settings().InitDefaults(AppModeTrans);
        Settings().DataFolder = user.string() + "/";
        Settings().TranslatorPair = LanguagesToDirection(LangSpanish, LangPolish);
        Settings().PaskiStanu = true;
        Settings().LoadDictionarySet(LangSpanish, LangPolish, true, false);
        TPodZestawSlownikow& subSet = DictionarySets().SubSetOfPair(LangSpanish, LangPolish, 3);
        int index = -1;
        if (!subSet.UserView.FindWord("gato", index))
            subSet.UserView.AddEntryW(u"gato", u"kot", 0, TCharSet(), false, true, "1", false, "", "");
        window = std::make_unique<TfrmSlownikZew>();
        SetFramesDictionaryWindow(window.get());
        frame = std::make_unique<TfraTranslationWindow>();
        frame->resize(640, 420);
    }
    void TearDown() override {
        frame.reset();
        SetFramesDictionaryWindow(nullptr);
        SetArticleOpener(nullptr);
        window.reset();
        SetDictionaryDataFolder("");
        TTempRegistryTest::TearDown();
    }
    void Show() {
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->activateWindow();
        (void)QTest::qWaitForWindowActive(frame.get());
        Pump(20);
    }
    // The caret at a 0-based position of a pane that takes the focus.
    static void CaretAt(QTextEdit* pane, int position) {
        pane->setFocus();
        QTextCursor cursor = pane->textCursor();
        cursor.setPosition(position);
        pane->setTextCursor(cursor);
    }

    std::unique_ptr<TfrmSlownikZew> window;
    std::unique_ptr<TfraTranslationWindow> frame;
};
