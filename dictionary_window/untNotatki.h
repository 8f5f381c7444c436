#pragma once
// The notes window of the dictionary mode: the headwords of a direction that
// carry a note, the note of the selected one in a memo that writes every
// change of the user into the notes view at once, a jump to the headword in
// the dictionary window, and deleting one or all notes. It also answers the
// dictionary window's questions for the note of a headword, so it holds a
// direction (set quietly) before it is ever shown.
//
// It reads the notes view of the pair's sub-set of client key 2, the one the
// dictionary window uses in its main role, so a note written here is seen
// there at once. Every change of the notes is saved with the set's user
// data at once (SaveChangedUserData). Non-modal and always on top; closing
// only hides it.
// Window thread only; list rows are entry indexes of the view (0-based).

#include <QPointer>
#include <QString>
#include <QWidget>

#include <string>
#include <string_view>

#include "foundation/untQXRConsts.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class TPodZestawSlownikow;
class TTransSlownikNotatek;
class TfrmSlownikZew;

class TfrmNotatki : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmNotatki(QWidget* parent = nullptr);

    // SetPair, then the window shown.
    void ShowForPair(TDirectionId direction);
    // Nothing when the direction is the current one; otherwise it is stored
    // with its languages, the pair's dictionary set is loaded quietly, its
    // sub-set taken and the list filled.
    void SetPair(TDirectionId direction);
    // The note of a headword (8-bit text of the source language); empty
    // when it has none or no direction is set.
    std::string NoteOf(std::string_view headword);
    // The same for a headword typed as Unicode text, the note as the
    // interface language reads it.
    QString NoteOfW(const QString& headword);
    // Gives the headword (8-bit text) an empty note when it has none, then
    // selects it and puts the caret at the end of its note.
    void AddNoteFor(std::string_view headword);

    void FillList();
    // The buttons and the memo follow the selection; the selected
    // headword's note is shown.
    void RowClicked();
    void GoToHeadwordClicked();
    void DeleteClicked();
    void DeleteAllClicked();

    void ApplySettings();
    void ApplyTexts();
    void ApplyFonts();

    TDirectionId Direction() const { return direction_; }
    TTransSlownikNotatek* View() const;

    // The dictionary window that "go to headword" shows the headword in.
    QPointer<TfrmSlownikZew> DictionaryWindow;

    QListWidget* lsbNotatki = nullptr;
    QSplitter* Splitter1 = nullptr;
    QPlainTextEdit* memNotatki = nullptr;
    QPushButton* btnDoHasla = nullptr;
    QPushButton* btnUsun = nullptr;
    QPushButton* btnUsunWszystkie = nullptr;
    QPushButton* btnZamknij = nullptr;

  private:
    void ShowNote(const QString& headword);
    void NoteEdited();
    // The selected row's headword as the view stores it; empty without one.
    std::string SelectedHeadword() const;
    void SelectRowQuietly(int row);

    TDirectionId direction_ = 0;
    TLanguageId source_ = 0;
    TLanguageId target_ = 0;
    TPodZestawSlownikow* subSet_ = nullptr;
    // Set while the window itself fills the list or the memo.
    bool updating_ = false;
};

// The shared notes window of the process.
TfrmNotatki& frmNotatki();
