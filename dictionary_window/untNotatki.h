#pragma once
// The notes of a direction as the dictionary window reads them: the note of
// a headword from the notes view of the direction's sub-set (client key 2).
// The notes window itself is built around these two operations later.
// Window thread only.

#include <QWidget>

#include <string>
#include <string_view>

#include "foundation/untQXRConsts.h"

class TPodZestawSlownikow;

class TfrmNotatki : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmNotatki(QWidget* parent = nullptr);

    // Nothing when the direction is the current one; otherwise it is stored
    // with its languages, the pair's dictionary set is loaded (behind the
    // wait box when it is not loaded yet) and its sub-set taken.
    void SetPair(TDirectionId direction);
    // The note of a headword (8-bit text of the source language); empty
    // when it has none or no direction is set.
    std::string NoteOf(std::string_view headword);

    TDirectionId Direction() const { return direction_; }

  private:
    TDirectionId direction_ = 0;
    TPodZestawSlownikow* subSet_ = nullptr;
};

// The shared notes window of the process.
TfrmNotatki& frmNotatki();
