#pragma once
// The run dialogs of the program (the pause window, the manual-choice
// dialog, the sentence-variant window and the table of alternatives), each
// made once on first use, and the link through which every translation run
// reaches them. Window thread only.

class TfrmPoZdaniu;
class TfrmTlumaczReczne;
class TfrmTlumaczTabela;
class TfrmTlumaczZdanie;
class TTranslatorRunDialogs;

TfrmPoZdaniu& frmPoZdaniu();
TfrmTlumaczReczne& frmTlumaczReczne();
TfrmTlumaczZdanie& frmTlumaczZdanie();
TfrmTlumaczTabela& frmTlumaczTabela();

// Makes the four dialogs and hands them to the translation runs
// (SetTranslatorRunDialogs); a second call changes nothing.
TTranslatorRunDialogs& InstallRunDialogs();
