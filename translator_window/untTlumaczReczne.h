#pragma once
// The manual-choice dialog of a translation run. In choose mode it asks for
// the translation of one ambiguous word: the utterance and its translation
// in two read-only panes, the word in bold, its candidates in a list; a
// click on a candidate shows it in the translation, "Wybrane" hands it to
// the run, "Ignoruj" keeps the engine's choice. In browse mode (working
// mode 2) the whole sentence can be corrected: the word under the mouse is
// shown with its candidates, a press freezes it, and each choice rewrites
// the panes; "Kontynuuj" goes on to the next sentence.
//
// The dialog keeps the word tracking of its own two panes (0-based
// positions, one segment from 0). Its choice controls work only while the
// run waits for it: they are enabled when the run shows the dialog and
// disabled as soon as an answer lets the run go on. Window thread only.

#include <QDialog>
#include <QPoint>

#include <cstdint>
#include <string_view>

#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"
#include "translator_window/untSledzenie.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class TCustomWypowiedzenie;
class TCustomWypSlowo;
class TSledzSlowa;
class TTranslatorThread;

class TfrmTlumaczReczne : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmTlumaczReczne(QWidget* parent = nullptr);
    ~TfrmTlumaczReczne() override;

    void SetDirection(TDirectionId direction);
    // Writes the run's current utterance into the panes with its current
    // word in bold, lists that word's candidates and shows the dialog.
    void FillManualDialog(TTranslatorThread& run, bool browse);
    // Lists the word's candidates, the first selected.
    void ShowWord(TCustomWypSlowo& word);
    void WyswietlTlumaczenia();
    // The current word as the label shows it (8-bit source-language text).
    void SetWordCaption(std::string_view text);
    // A new utterance starts: browse from its first word, unfrozen.
    void ResetBrowse();
    void Forget(const TTranslatorThread& run);
    void ApplyTexts();
    // After the settings load: the typing keys of the translation box.
    void ApplySettings();

    TDirectionId Direction = 0;
    TLanguageId SourceLanguage = 0;
    TLanguageId TargetLanguage = 0;
    std::uint8_t BrowseMode = 0;
    std::uint8_t Frozen = 0;
    std::int32_t ShownWordIndex = -1;
    QPoint LastMousePoint{-1, -1};
    TSledzOkno SourceTrackingOwn;
    TSledzOkno TargetTrackingOwn;
    TSledzSlowo CurrentSourceWord;
    TSledzSlowo CurrentTargetWord;
    std::int32_t ChosenTextStart = 0;
    std::int32_t ChosenTextLength = 0;
    TCustomWypSlowo* CurrentWord = nullptr;

    QTextEdit* redZrodlo = nullptr;
    QTextEdit* redTlumaczenie = nullptr;
    QLabel* lblWyraz = nullptr;
    QLabel* lblWyrazTlum = nullptr;
    QLineEdit* edtTlum = nullptr;
    QListWidget* lsbOdpowiedniki = nullptr;
    QPushButton* btnWybrane = nullptr;
    QPushButton* btnIgnoruj = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnNieTlumacz = nullptr;
    QPushButton* btnKontynuuj = nullptr;
    QPushButton* btnKoniec = nullptr;

  protected:
    void reject() override {}
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void WriteDialogPanes(TCustomWypowiedzenie& u, TSledzSlowa& sourceWords, TSledzSlowa& targetWords);
    void ListClicked();
    void ChooseSelected();
    void Ignore();
    void DoNotTranslate();
    void AddToUserDictionary();
    void TypedTranslation();
    // A new first candidate with the text (8-bit target-language text),
    // listed at the top and selected.
    void InsertCandidate(const std::string& text);
    // After an answer that lets the run go on.
    void Answered();
    void EnableChoice(bool on);
    void MouseOver(QTextEdit* pane, QPoint point);
    void MousePressed(QTextEdit* pane, QPoint point);
    void SetWordBold(bool bold);
    void ClearSelections();
    void ApplyFonts();

    TTranslatorThread* run_ = nullptr;
    bool filling_ = false;
};
