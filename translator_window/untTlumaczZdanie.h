#pragma once
// The sentence-variant window: the whole-sentence translations of an
// utterance, one a line, the selected one in full below. Choose takes the
// selected variant, stop ends the run. Sizeable, on top of the translator
// window; a run fills it, waits for it and hides it at its end. Window
// thread only.

#include <QDialog>

#include <string_view>

#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TTranslatorThread;

class TfrmTlumaczZdanie : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmTlumaczZdanie(QWidget* parent = nullptr);

    // Only a direction other than the stored one changes the languages and
    // the fonts.
    void SetDirection(TDirectionId direction);
    // Appends a variant (8-bit text of the language).
    void AddVariant(std::string_view text, TLanguageId language);
    // Lists the stored variants of the run's current utterance and shows
    // the window, the first variant selected.
    void OfferVariants(TTranslatorThread& run);
    void Forget(const TTranslatorThread& run);
    void ApplyTexts();

    TDirectionId Direction = 0;
    TLanguageId SourceLanguage = 0;
    TLanguageId TargetLanguage = 0;

    QListWidget* lsbZdania = nullptr;
    QPlainTextEdit* memZdanie = nullptr;
    QPushButton* btnWybierz = nullptr;
    QPushButton* btnKoniec = nullptr;

  protected:
    void reject() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Choose();
    void ApplyFonts();
    TTranslatorThread* run_ = nullptr;
};
