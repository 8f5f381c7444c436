#include "settings/qt/untTransUstawieniaQt.h"

#include "foundation/untQXRConsts.h"
#include "settings/untFormatyPlikow.h"

TLanguageId InterfaceLanguage() { return AppConst().DefaultUiLanguage; }

QFont InterfaceWidgetFont() { return QFont(QStringLiteral("Arial"), 8); }

namespace {
TFormatyPlikow MakeList(const TCharSet& types, TFormatListKind kind) {
    TFormatyPlikow list;
    list.FillFromTable(types);
    list.SetDescriptions(kind, InterfaceLanguage());
    return list;
}
} // namespace

const TFormatyPlikow& OpenFormatList() {
    static TFormatyPlikow list = MakeList(AppConst().OpenFormats, TFormatListKind::Open);
    return list;
}

const TFormatyPlikow& SaveFormatList() {
    static TFormatyPlikow list = MakeList(AppConst().SaveFormats, TFormatListKind::Save);
    return list;
}
