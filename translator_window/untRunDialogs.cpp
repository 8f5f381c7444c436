/*
 * Routes the calls a translation run makes on TTranslatorRunDialogs to four dialogs, each made by
 * its accessor at the first call and kept from then on. InstallRunDialogs makes all four at once
 * and registers one TRunDialogs, which has no state of its own and reaches the dialogs through the
 * accessors. RunGone tells all four to drop a run.
 */
#include "translator_window/untRunDialogs.h"

#include "translator_window/untPoZdaniu.h"
#include "translator_window/untTlumaczReczne.h"
#include "translator_window/untTlumaczTabela.h"
#include "translator_window/untTlumaczZdanie.h"
#include "translator_window/untTranslatorThread.h"

namespace {

class TRunDialogs : public TTranslatorRunDialogs {
  public:
    void SetDirection(TDirectionId direction) override {
        frmTlumaczTabela().SetDirection(direction);
        frmTlumaczZdanie().SetDirection(direction);
        frmTlumaczReczne().SetDirection(direction);
        frmTlumaczReczne().ResetBrowse();
    }
    void ShowPause(TTranslatorThread& run) override { frmPoZdaniu().ShowFor(run); }
    void HidePause() override { frmPoZdaniu().hide(); }
    void ShowManualChoice(TTranslatorThread& run, bool browse) override {
        frmTlumaczReczne().FillManualDialog(run, browse);
    }
    void ShowWordTable(TTranslatorThread& run) override { frmTlumaczTabela().FillTable(run); }
    void RefreshWordTable(TTranslatorThread& run) override { frmTlumaczTabela().FillTableColumns(run); }
    void ShowVariants(TTranslatorThread& run) override { frmTlumaczZdanie().OfferVariants(run); }
    void HideAll() override {
        // Taking the addresses makes a dialog that did not exist yet; it is not visible then and
        // is left alone.
        for (QWidget* dialog : std::initializer_list<QWidget*>{&frmPoZdaniu(), &frmTlumaczReczne(),
                                                              &frmTlumaczTabela(), &frmTlumaczZdanie()})
            if (dialog->isVisible()) dialog->hide();
    }
    void RunGone(TTranslatorThread& run) override {
        frmPoZdaniu().Forget(run);
        frmTlumaczReczne().Forget(run);
        frmTlumaczTabela().Forget(run);
        frmTlumaczZdanie().Forget(run);
    }
};

} // namespace

TfrmPoZdaniu& frmPoZdaniu() {
    // Never deleted: a static widget object would be destroyed after main returns, when the
    // QApplication it needs is usually gone. The three accessors below do the same.
    static auto* dialog = new TfrmPoZdaniu;
    return *dialog;
}

TfrmTlumaczReczne& frmTlumaczReczne() {
    static auto* dialog = new TfrmTlumaczReczne;
    return *dialog;
}

TfrmTlumaczZdanie& frmTlumaczZdanie() {
    static auto* dialog = new TfrmTlumaczZdanie;
    return *dialog;
}

TfrmTlumaczTabela& frmTlumaczTabela() {
    static auto* dialog = new TfrmTlumaczTabela;
    return *dialog;
}

TTranslatorRunDialogs& InstallRunDialogs() {
    // Static because its address is handed out below and has to outlive this call.
    static TRunDialogs dialogs;
    frmTlumaczReczne();
    frmPoZdaniu();
    frmTlumaczZdanie();
    frmTlumaczTabela();
    SetTranslatorRunDialogs(&dialogs);
    return dialogs;
}
