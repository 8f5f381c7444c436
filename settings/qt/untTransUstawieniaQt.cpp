#include "settings/qt/untTransUstawieniaQt.h"

#include "settings/qt/untTextOutputQt.h"
#include "settings/untFormatyPlikow.h"
#include "settings/untTransUstawienia.h"

TLanguageId InterfaceLanguage() {
    return Settings().JezykInterfejsu;
}

QFont InterfaceWidgetFont() {
    QFont font;
    CopyFontProps(font, Settings().CzcionkaInterfejsu.Get(), InterfaceLanguage(),
                  FontPropName | FontPropSize | FontPropCharset);
    return font;
}

namespace {
// The lists are built with the defaults at start-up; a program part that
// runs before that (or a test) gets them built here.
void EnsureFormatLists() {
    if (Settings().OpenFormats().Count() == 0 && Settings().SaveFormats().Count() == 0)
        Settings().BuildFormatLists();
}
} // namespace

const TFormatyPlikow& OpenFormatList() {
    EnsureFormatLists();
    return Settings().OpenFormats();
}

const TFormatyPlikow& SaveFormatList() {
    EnsureFormatLists();
    return Settings().SaveFormats();
}
