#include "dictionary_window/untUserDataLists.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "foundation/untQXRConsts.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"

void FillListRows(QListWidget& list, int first, int count, const std::function<QString(int)>& rowText,
                  int rowHeight) {
    const QSignalBlocker quiet(&list);
    list.setUpdatesEnabled(false);
    list.clear();
    for (int i = first; i < first + count; ++i) {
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
