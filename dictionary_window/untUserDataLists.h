#pragma once
// What the windows over the user data of a direction (the user dictionary,
// the sentence archive, the words never translated, the notes) share: the
// switch to a direction, the refill of a list from a view, and the save of a
// change made in them. Window thread only.

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

#include "foundation/untQXRConsts.h"

class QComboBox;
class QListWidget;
class QWidget;
class TPodZestawSlownikow;
class TZestawSlownikow;

// Takes a direction chosen for such a window into its fields: false, with
// nothing changed, for none (0) or the direction it already shows.
bool TakeDirection(TDirectionId direction, TDirectionId& current, TLanguageId& source, TLanguageId& target);

// The first steps of such a window when its direction changes: the direction
// shown in the box (without the box's signal), each control given the
// interface font in the character set of its language, the pair's
// dictionary set loaded (quietly, or behind the wait box); answers the
// pair's sub-set of client key 3.
TPodZestawSlownikow& TakeUserDataPair(QComboBox& box, TDirectionId direction,
                                      std::initializer_list<std::pair<QWidget*, TLanguageId>> fonts, bool quiet);

// Empties the list and gives it the rows first .. first + count - 1, each
// with the text of rowText (and the height rowHeight when above 0), without
// a signal of the list and painted once.
void FillListRows(QListWidget& list, int first, int count, const std::function<QString(int)>& rowText,
                  int rowHeight = 0);

// Saves the user data of the set at once, as a change of the user dictionary
// is saved: under the lock of the running copies and merged with what they
// wrote (TTransUstawienia::SaveUserData, which also tells the user what
// could not be saved). So a copy that ends without closing (killed,
// crashed) keeps what was added in it. True when all was saved.
bool SaveChangedUserData(TZestawSlownikow& set);
