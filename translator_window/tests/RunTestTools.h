#pragma once
// Test support of translation runs: run dialogs that answer at once (or as
// a test tells them), the settings a run reads set to known values for the
// life of a guard, and the fake engine registered meanwhile.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "platform/qt/QtSyncDispatcher.h"
#include "settings/qt/untPytanie.h"
#include "settings/untTransUstawienia.h"
#include "tests/fake_engine/FakeEngine.h"
#include "translator_window/untTranslatorThread.h"

// The run dialogs, answering each question as soon as it is shown: the
// pause and the table continue, the manual choice is dismissed, the variant
// window takes variant 0; a test replaces an answer with its own.
class TFakeRunDialogs : public TTranslatorRunDialogs {
  public:
    std::vector<std::string> Calls;
    std::function<void(TTranslatorThread&)> OnPause = [](TTranslatorThread& run) { run.RequestContinue(); };
    std::function<void(TTranslatorThread&, bool)> OnManualChoice = [](TTranslatorThread& run, bool) {
        run.Dismiss();
    };
    std::function<void(TTranslatorThread&)> OnWordTable = [](TTranslatorThread& run) { run.RequestContinue(); };
    std::function<void(TTranslatorThread&)> OnVariants = [](TTranslatorThread& run) { run.ChooseVariant(0); };

    void SetDirection(TDirectionId) override { Calls.push_back("direction"); }
    void ShowPause(TTranslatorThread& run) override {
        Calls.push_back("pause");
        OnPause(run);
    }
    void HidePause() override { Calls.push_back("hide pause"); }
    void ShowManualChoice(TTranslatorThread& run, bool browse) override {
        Calls.push_back(browse ? "browse" : "choice");
        OnManualChoice(run, browse);
    }
    void ShowWordTable(TTranslatorThread& run) override {
        Calls.push_back("table");
        OnWordTable(run);
    }
    void ShowVariants(TTranslatorThread& run) override {
        Calls.push_back("variants");
        OnVariants(run);
    }
    void HideAll() override { Calls.push_back("hide all"); }
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : Calls) n += c == call;
        return n;
    }
};

// The fake engine, the dialogs above, the window-thread dispatcher and the
// run settings at known values while it lives; all put back after.
class TRunTestEnvironment {
  public:
    TRunTestEnvironment() {
        InstallQtSyncDispatcher();
        SetTranslatorRunDialogs(&Dialogs);
        TTransUstawienia& s = Settings();
        saved_ = {s.OdrebnyFormat, s.ZaznaczNieznane, s.ZaznaczNieprzetlumaczone, s.ZaznaczWieloznaczne,
                  s.UzywajAutokorekty, s.SzybkieTlumaczenie, s.TlumaczenieDoArchiwum, s.ZapisujPlikiTymczasowe,
                  s.KomunikatKoniecTlumaczenia, s.SprawdzajKierunekTekstu, s.RodzajTekstuAuto, s.ZachowujPrzeklad};
        savedMode_ = s.TrybPracy;
        savedCopy_ = s.KopiujTekstZrodlowy;
        savedFonts_ = {s.NieznaneCzcionka.Get(), s.NieprzetlumaczoneCzcionka.Get(), s.WieloznaczneCzcionka.Get()};
        s.OdrebnyFormat = false;
        s.ZaznaczNieznane = true;
        s.ZaznaczNieprzetlumaczone = true;
        s.ZaznaczWieloznaczne = true;
        s.UzywajAutokorekty = true;
        s.SzybkieTlumaczenie = false;
        s.TlumaczenieDoArchiwum = false;
        s.ZapisujPlikiTymczasowe = false;
        s.KomunikatKoniecTlumaczenia = true;
        s.SprawdzajKierunekTekstu = false;
        s.RodzajTekstuAuto = false;
        s.ZachowujPrzeklad = false;
        s.TrybPracy = 0;
        s.KopiujTekstZrodlowy = 0;
        s.NieznaneCzcionka.Set(Font(ColourRed, 0));
        s.NieprzetlumaczoneCzcionka.Set(Font(ColourBlue, 0));
        s.WieloznaczneCzcionka.Set(Font(ColourPurple, 0));
    }
    ~TRunTestEnvironment() {
        TTransUstawienia& s = Settings();
        TRelaxed<bool>* fields[] = {&s.OdrebnyFormat,          &s.ZaznaczNieznane,      &s.ZaznaczNieprzetlumaczone,
                                    &s.ZaznaczWieloznaczne,    &s.UzywajAutokorekty,    &s.SzybkieTlumaczenie,
                                    &s.TlumaczenieDoArchiwum,  &s.ZapisujPlikiTymczasowe, &s.KomunikatKoniecTlumaczenia,
                                    &s.SprawdzajKierunekTekstu, &s.RodzajTekstuAuto,     &s.ZachowujPrzeklad};
        for (std::size_t i = 0; i < saved_.size(); ++i) *fields[i] = saved_[i];
        s.TrybPracy = savedMode_;
        s.KopiujTekstZrodlowy = savedCopy_;
        s.NieznaneCzcionka.Set(savedFonts_[0]);
        s.NieprzetlumaczoneCzcionka.Set(savedFonts_[1]);
        s.WieloznaczneCzcionka.Set(savedFonts_[2]);
        SetTranslatorRunDialogs(nullptr);
        RemoveQtSyncDispatcher();
    }
    TRunTestEnvironment(const TRunTestEnvironment&) = delete;
    TRunTestEnvironment& operator=(const TRunTestEnvironment&) = delete;

    static TSettingsFont Font(std::int32_t colour, std::uint8_t style) {
        TSettingsFont f;
        f.Colour = colour;
        f.Style = style;
        return f;
    }

    fake_engine::TFakeEngine Engine;
    TFakeRunDialogs Dialogs;

  private:
    std::vector<bool> saved_;
    TTranslationModeId savedMode_ = 0;
    std::int32_t savedCopy_ = 0;
    std::vector<TSettingsFont> savedFonts_;
};

// Answers every box of the shared question dialog while it lives: modal
// questions with the next answer queued (No when none is), message boxes
// with OK; each text is kept. With tick, the "do not show again" box is
// ticked first.
class TQuestionAnswerer {
  public:
    TQuestionAnswerer() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<TfrmPytanie*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            Texts.push_back(box->lblPytanie->text());
            if (Tick) box->chbNiePokazuj->setChecked(true);
            int answer = TfrmPytanie::ResultNo;
            if (box->Kind() == TfrmPytanie::KindMessage) {
                answer = TfrmPytanie::ResultYes;
            } else if (!Answers.empty()) {
                answer = Answers.front();
                Answers.erase(Answers.begin());
            }
            box->done(answer);
        });
        timer_.start();
    }
    std::vector<int> Answers;
    bool Tick = false;
    QStringList Texts;

  private:
    QTimer timer_;
};
