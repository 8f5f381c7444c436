/*
 * Holds the steps shared by the windows over a direction's user data: taking a new direction,
 * loading its dictionary set, filling a list and saving a change. Controls are filled with their
 * signals blocked, so a refill does not set off the handlers meant for the user's choices.
 */
#include "dictionary_window/untUserDataLists.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include "dictionaries/untZestawSlownikow.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"

bool TakeDirection(TDirectionId direction, TDirectionId& current, TLanguageId& source, TLanguageId& target) {
    if (direction == current || direction == 0) return false;
    current = direction;
    source = DirectionSource(direction);
    target = DirectionTarget(direction);
    return true;
}

TPodZestawSlownikow& TakeUserDataPair(QComboBox& box, TDirectionId direction,
                                      std::initializer_list<std::pair<QWidget*, TLanguageId>> fonts, bool quiet) {
    {
        const QSignalBlocker silent(&box);
        box.setCurrentIndex(Settings().Pairs().IndexOfPair(direction));
    }
    const TSettingsFont font = Settings().CzcionkaInterfejsu.Get();
    for (const auto& [control, language] : fonts)
        ApplyFontToEdit(control, font, language, FontPropName | FontPropSize | FontPropCharset);
    const TLanguageId source = DirectionSource(direction), target = DirectionTarget(direction);
    // The set is loaded before its sub-set is taken and returned by reference.
    Settings().LoadDictionarySet(source, target, quiet, false);
    return DictionarySets().SubSetOfPair(source, target, ClientKeyOtherWindows);
}

void FillListRows(QListWidget& list, int first, int count, const std::function<QString(int)>& rowText,
                  int rowHeight) {
    const QSignalBlocker quiet(&list);
    list.setUpdatesEnabled(false);
    list.clear();
    // List rows start at 0 whatever first is: first 1 and count 3 put rowText(1) to rowText(3)
    // into rows 0 to 2.
    for (int i = first; i < first + count; ++i) {
        // Giving the list as parent appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(rowText(i), &list);
        if (rowHeight > 0) item->setSizeHint(QSize(0, rowHeight));
    }
    list.setUpdatesEnabled(true);
}

bool SaveChangedUserData(TZestawSlownikow& set) {
    // The translator modes keep the sentence archive and the words never
    // translated, the dictionary mode the notes.
    const bool full = AppMode() != AppModeExtDict;
    return Settings().SaveUserData(&set, full, !full);
}
