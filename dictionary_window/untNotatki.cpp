#include "dictionary_window/untNotatki.h"

#include "dictionaries/untZestawSlownikow.h"
#include "settings/untTransUstawienia.h"

namespace {
// The notes window works on the sub-set of the dictionary window in its main
// role, so a note written in one is seen by the other at once.
constexpr int NotesClientKey = 2;
} // namespace

TfrmNotatki::TfrmNotatki(QWidget* parent) : QWidget(parent) {}

void TfrmNotatki::SetPair(TDirectionId direction) {
    if (direction == direction_ || direction == 0) return;
    direction_ = direction;
    const TLanguageId source = DirectionSource(direction);
    const TLanguageId target = DirectionTarget(direction);
    Settings().LoadDictionarySet(source, target, false, false);
    subSet_ = &DictionarySets().SubSetOfPair(source, target, NotesClientKey);
}

std::string TfrmNotatki::NoteOf(std::string_view headword) {
    if (!subSet_ || headword.empty()) return {};
    return subSet_->NotesView.NoteOf(headword);
}

TfrmNotatki& frmNotatki() {
    static TfrmNotatki* instance = new TfrmNotatki();
    return *instance;
}
