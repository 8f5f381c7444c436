/*
 * Describes program settings as rows of data, so that code can work through options in a loop.
 * Small builders make a row that pairs a name with a pointer to a TTransUstawienia member, and
 * wrappers take a row by value and return it with further fields set, so calls can be nested. Four
 * functions return spans over tables built this way. ApplyRowDefault and ApplyLoadRule act on one
 * row at a time: the first writes the row's default into a settings object, the second normalises
 * a stored number. Kind tells which member pointer a row carries, so it must be checked before a
 * pointer is used.
 */
#include "settings/untTransUstawieniaTables.h"

namespace {

using T = TTransUstawienia;

// The parameter type ties Kind to the field: pointers to members of different types do not convert
// to each other, so passing an Int or Byte field here fails to compile instead of producing a
// mismatched row.
TOptionRow B(const char* name, TRelaxed<bool> T::*field, bool def) {
    TOptionRow row{name, TOptionKind::Bool};
    row.BoolField = field;
    // Bool rows share the numeric Default slot with Int and Byte rows, so true is kept as 1 and
    // ApplyRowDefault turns a nonzero value back into true.
    row.Default = def ? 1 : 0;
    return row;
}

TOptionRow I(const char* name, TRelaxed<std::int32_t> T::*field, std::int32_t def) {
    TOptionRow row{name, TOptionKind::Int};
    row.IntField = field;
    row.Default = def;
    return row;
}

// def arrives as 32 bits but ends up in an 8-bit field, so keep it within 0 to 255.
// ApplyRowDefault narrows it with a cast, and a def of 256 would silently become 0.
TOptionRow Y(const char* name, TRelaxed<std::uint8_t> T::*field, std::int32_t def) {
    TOptionRow row{name, TOptionKind::Byte};
    row.ByteField = field;
    row.Default = def;
    return row;
}

// An 8-bit option whose value above max becomes replacement.
TOptionRow Y(const char* name, TRelaxed<std::uint8_t> T::*field, std::int32_t def, std::int32_t max,
             std::int32_t replacement) {
    // Three arguments select the overload without a limit, so this is not recursion. def is not
    // compared with max here, so the table entry itself must keep it in range.
    TOptionRow row = Y(name, field, def);
    row.Rule = TLoadRule::AboveMax;
    row.Max = max;
    row.Replacement = replacement;
    return row;
}

// Useful for Int rows only: ApplyLoadRule has already brought a Byte to 0..255 and a Bool to 0 or
// 1 before it looks at the rule. A row has a single Rule, so wrapping a Y row that has a max would
// replace its upper limit.
TOptionRow NonNegative(TOptionRow row) {
    row.Rule = TLoadRule::NonNegative;
    return row;
}

// Same effect as When with TReadWhen::Separately. The row stays in its table, so code that walks
// the table still meets it and has to look at When. A row holds one When value, so with nested
// wrappers the outermost wins.
TOptionRow Separately(TOptionRow row) {
    row.When = TReadWhen::Separately;
    return row;
}

TOptionRow When(TOptionRow row, TReadWhen when) {
    row.When = when;
    return row;
}

// The setter is stored beside BoolField and does not replace it, so ApplyRowDefault still writes
// the field directly and never calls the setter. whenMissing is off unless requested: the
// dictionary table requests it for PasekNarzedziowy, while the translator table leaves it off for
// the same option.
TOptionRow Through(TOptionRow row, void (T::*setter)(bool), bool whenMissing = false) {
    row.BoolSetter = setter;
    row.ApplyWhenMissing = whenMissing;
    return row;
}

// Overload resolution picks this form from the setter's parameter type, which is how
// SetAutosaveMinutes ends up in IntSetter. It leaves ApplyWhenMissing as the incoming row had it.
TOptionRow Through(TOptionRow row, void (T::*setter)(std::int32_t)) {
    row.IntSetter = setter;
    return row;
}

// Marks the first row of a window rectangle. In the tables each marked row is followed directly by
// its top, width and height rows, which carry no mark themselves, so keep the four together and in
// that order when inserting new rows.
TOptionRow Group(TOptionRow row) {
    row.GroupOfFour = true;
    return row;
}

// Fonts get no default in the row, and ApplyRowDefault leaves the font field untouched. The mask
// names the font properties that belong to this option.
TOptionRow Font(const char* name, TLockedValue<TSettingsFont> T::*field, int mask) {
    TOptionRow row{name, TOptionKind::Font};
    row.FontField = field;
    row.FontMask = mask;
    return row;
}

// The property flags are joined with OR so that one mask can name several of them. Rows such as
// CzcionkaSlownika use this pair, while the highlighting fonts such as NieznaneCzcionka use
// kStyleColour and so do not list name or size.
constexpr int kNameSize = FontPropName | FontPropSize;
constexpr int kStyleColour = FontPropStyle | FontPropColour;

// A string row keeps its default in StrDefault and does not set Default, so code that needs the
// default must choose the slot by Kind. The tables pass string literals, which live as long as the
// program.
TOptionRow Str(const char* name, std::string T::*field, const char* def) {
    TOptionRow row{name, TOptionKind::Str};
    row.StrField = field;
    row.StrDefault = def;
    return row;
}

// Carries no member pointer at all, so code that handles rows must branch on Kind before touching
// a field. The tables place it straight after SlHistoriaMax.
TOptionRow History() {
    return TOptionRow{"SlHistoriaCount", TOptionKind::History};
}

} // namespace

// Order within the table matters to a reader walking it from the top: HotKey and HotKeyModifier
// come before HotKeyWlaczony, and AutozapisTimeMin before Autozapis, so the values are met before
// the switch that goes through a setter. PasekWymowy and CzcionkaW2K carry a When condition here.
std::span<const TOptionRow> TranslatorOptionRows() {
    // Built once, on the first call, and C++ makes that initialisation thread-safe. Static storage
    // also keeps the returned span valid: a span does not own its elements, so an ordinary local
    // array would be gone by the time the caller used it.
    static const TOptionRow rows[] = {
        Separately(Y("JezykInterfejsu", &T::JezykInterfejsu, 0)),
        Separately(Y("TrybPracy", &T::TrybPracy, 0)),
        B("TransWszystkieSlowniki", &T::TransWszystkieSlowniki, false),
        B("SpeechRecoAutoTranslate", &T::SpeechRecoAutoTranslate, true),
        B("PasekFormatowania", &T::PasekFormatowania, true),
        When(B("PasekWymowy", &T::PasekWymowy, false), TReadWhen::SpeechFeature),
        B("PaskiStanu", &T::PaskiStanu, false),
        B("PasekStanuProgramu", &T::PasekStanuProgramu, true),
        Through(B("PasekNarzedziowy", &T::PasekNarzedziowy, true), &T::SetToolbarVisible),
        B("TlumaczPoImporcie", &T::TlumaczPoImporcie, false),
        B("DrugieZnaczenie", &T::DrugieZnaczenie, true),
        B("TlumaczWielkimi", &T::TlumaczWielkimi, true),
        B("TlumaczZWielkiej", &T::TlumaczZWielkiej, true),
        B("OdrebnyFormat", &T::OdrebnyFormat, false),
        B("KursorWDolnym", &T::KursorWDolnym, true),
        B("ZachowujPrzeklad", &T::ZachowujPrzeklad, false),
        B("KomunikatKoniecTlumaczenia", &T::KomunikatKoniecTlumaczenia, true),
        B("BlokujUkladKlawiatury", &T::BlokujUkladKlawiatury, true),
        B("SprawdzajKierunekTekstu", &T::SprawdzajKierunekTekstu, true),
        B("FrBezAkcentowDuze", &T::FrBezAkcentowDuze, true),
        B("FrBezAkcentow", &T::FrBezAkcentow, false),
        B("ItBezAkcentow", &T::ItBezAkcentow, false),
        When(B("CzcionkaW2K", &T::CzcionkaW2K, true), TReadWhen::SimilarLettersMap),
        Y("EnZaimekYouEnPl", &T::EnZaimekYouEnPl, 0, 7, 0),
        Y("EnZaimekYouEnDe", &T::EnZaimekYouEnDe, 0, 2, 0),
        B("PodmiotMeski", &T::PodmiotMeski, true),
        B("EnZmieniajSzykEnPlPrzydawkaDopelniaczowa", &T::EnZmieniajSzykEnPlPrzydawkaDopelniaczowa, true),
        B("PlZmieniajSzykPlEn", &T::PlZmieniajSzykPlEn, true),
        B("PlZmieniajSzykPlDe", &T::PlZmieniajSzykPlDe, true),
        B("PlZmieniajSzykPlFr", &T::PlZmieniajSzykPlFr, true),
        B("PlZmieniajSzykPlIt", &T::PlZmieniajSzykPlIt, true),
        B("PlZmieniajSzykPlEs", &T::PlZmieniajSzykPlEs, true),
        B("EnTekstArchaiczny", &T::EnTekstArchaiczny, false),
        B("EnWstawiajPrzedimki", &T::EnWstawiajPrzedimki, true),
        B("PlPanPaniGrzecznosciowe", &T::PlPanPaniGrzecznosciowe, false),
        B("PlTyWyZWielkiejXxPl", &T::PlTyWyZWielkiejXxPl, false),
        B("PlPomijajZaimkiOsoboweXxPl", &T::PlPomijajZaimkiOsoboweXxPl, true),
        B("PlImperativProszeXxPl", &T::PlImperativProszeXxPl, false),
        B("PrzeszloscDokonane", &T::PrzeszloscDokonane, true),
        B("PrzyszloscDokonane", &T::PrzyszloscDokonane, true),
        B("ModalDokonane", &T::ModalDokonane, true),
        B("InfDokonane", &T::InfDokonane, true),
        I("KopiujTekstZrodlowy", &T::KopiujTekstZrodlowy, 0),
        B("UzywajArchiwum", &T::UzywajArchiwum, true),
        B("TlumaczenieDoArchiwum", &T::TlumaczenieDoArchiwum, false),
        I("ArchiwumProcent", &T::ArchiwumProcent, 100),
        B("SzybkieTlumaczenie", &T::SzybkieTlumaczenie, false),
        Separately(Y("FormatTekstuIn", &T::FormatTekstuIn, 0, 7, 0)),
        NonNegative(I("EnTekstWyjsciowy", &T::EnTekstWyjsciowy, 0)),
        Y("DeuZaimekSie", &T::DeuZaimekSie, 4, 4, 4),
        B("DeuPodmiotMeski", &T::DeuPodmiotMeski, true),
        B("DeuSS", &T::DeuSS, true),
        B("DeuZapisDwiemaLiterami", &T::DeuZapisDwiemaLiterami, false),
        B("DeuWariantyArchaiczne", &T::DeuWariantyArchaiczne, false),
        B("DeuZapisSkroconyE", &T::DeuZapisSkroconyE, false),
        B("DeuWylaczZlozenia3", &T::DeuWylaczZlozenia3, false),
        B("DeuWylaczZlozenia", &T::DeuWylaczZlozenia, false),
        B("DeuZlozeniaWszystkie", &T::DeuZlozeniaWszystkie, false),
        B("DeuZmieniajSzyk", &T::DeuZmieniajSzyk, true),
        B("DeuWerdenDokonane", &T::DeuWerdenDokonane, true),
        B("DeDuIhrZWielkiejXxDe", &T::DeDuIhrZWielkiejXxDe, false),
        Y("FrZaimekVousFrPl", &T::FrZaimekVousFrPl, 0, 6, 0),
        Y("FrZaimekVousFrDe", &T::FrZaimekVousFrDe, 1, 1, 1),
        B("FrPodmiotMeski", &T::FrPodmiotMeski, true),
        B("FrZaimekTuMeski", &T::FrZaimekTuMeski, true),
        B("FrZmieniajSzykPrzydawkiPrzym", &T::FrZmieniajSzykPrzydawkiPrzym, true),
        B("FrWlaczRozroznianieA", &T::FrWlaczRozroznianieA, false),
        B("FrTlumaczOnJakoMyFrPl", &T::FrTlumaczOnJakoMyFrPl, false),
        B("FrTlumaczOnJakoWirFrDe", &T::FrTlumaczOnJakoWirFrDe, false),
        Y("ItZaimekLei", &T::ItZaimekLei, 0, 1, 0),
        Y("ItZaimekLoro", &T::ItZaimekLoro, 0, 2, 0),
        B("ItPodmiotMeski", &T::ItPodmiotMeski, true),
        B("ItZaimekTuMeski", &T::ItZaimekTuMeski, true),
        B("ItApostrofJakoAkcent", &T::ItApostrofJakoAkcent, true),
        Y("EsZaimekUsted", &T::EsZaimekUsted, 0, 1, 0),
        Y("EsZaimekUstedes", &T::EsZaimekUstedes, 0, 3, 0),
        B("EsPodmiotMeski", &T::EsPodmiotMeski, true),
        B("EsZaimekTuMeski", &T::EsZaimekTuMeski, true),
        NonNegative(I("EsTekstWyjsciowy", &T::EsTekstWyjsciowy, 0)),
        Y("RuPlZaimekVy", &T::RuPlZaimekVy, 0, 6, 0),
        Y("RuXxKonwersjaNieznanych", &T::RuXxKonwersjaNieznanych, 0, 2, 0),
        Y("RuXxKonwersjaNietlumaczonych", &T::RuXxKonwersjaNietlumaczonych, 0, 2, 0),
        Y("XxRuKonwersjaNieznanych", &T::XxRuKonwersjaNieznanych, 0, 2, 0),
        Y("XxRuKonwersjaNietlumaczonych", &T::XxRuKonwersjaNietlumaczonych, 0, 2, 0),
        B("RuSovetskijRadziecki", &T::RuSovetskijRadziecki, true),
        Y("RuGramZaimekMyRuPl", &T::RuGramZaimekMyRuPl, 0, 1, 0),
        Y("RuGramZaimekOniRuPl", &T::RuGramZaimekOniRuPl, 0, 1, 0),
        Y("RusGramCzasPrzyszly", &T::RusGramCzasPrzyszly, 0, 2, 0),
        Y("RusGramTrybRozkazujacy", &T::RusGramTrybRozkazujacy, 0, 6, 0),
        Y("PlTrybRozkazujacyPlRu", &T::PlTrybRozkazujacyPlRu, 0, 2, 0),
        B("PlZmieniajSzykPrzydawkiPrzymPlRu", &T::PlZmieniajSzykPrzydawkiPrzymPlRu, true),
        B("RodzajTekstuAuto", &T::RodzajTekstuAuto, false),
        B("LiteryPodobne", &T::LiteryPodobne, false),
        Y("WyswietlajWymowe", &T::WyswietlajWymowe, 0, 2, 0),
        B("SzybkieSzukanie", &T::SzybkieSzukanie, true),
        B("WyswietlajZwroty", &T::WyswietlajZwroty, true),
        Y("RusWyswietlajPodHaslem", &T::RusWyswietlajPodHaslem, 1),
        B("UzywajAutokorekty", &T::UzywajAutokorekty, true),
        B("PokazujBiezaceSlowoWSlowniku", &T::PokazujBiezaceSlowoWSlowniku, true),
        B("ZapamietujPolozenieOkna", &T::ZapamietujPolozenieOkna, true),
        B("PytajCzyZapisac", &T::PytajCzyZapisac, false),
        B("ZapisujPlikiTymczasowe", &T::ZapisujPlikiTymczasowe, true),
        Separately(Str("DomyslneRozszerzenie", &T::DomyslneRozszerzenie, "_tlum")),
        Font("CzcionkaInterfejsu", &T::CzcionkaInterfejsu, kNameSize),
        Font("CzcionkaSlownika", &T::CzcionkaSlownika, kNameSize),
        Font("CzcionkaListySlow", &T::CzcionkaListySlow, kNameSize),
        Font("CzcionkaEdycji", &T::CzcionkaEdycji, kNameSize),
        B("ZaznaczNieznane", &T::ZaznaczNieznane, true),
        B("ZaznaczNieprzetlumaczone", &T::ZaznaczNieprzetlumaczone, true),
        B("ZaznaczWieloznaczne", &T::ZaznaczWieloznaczne, true),
        Font("NieznaneCzcionka", &T::NieznaneCzcionka, kStyleColour),
        Font("NieprzetlumaczoneCzcionka", &T::NieprzetlumaczoneCzcionka, kStyleColour),
        Font("WieloznaczneCzcionka", &T::WieloznaczneCzcionka, kStyleColour),
        B("DrukujHaslo", &T::DrukujHaslo, true),
        B("DrukujNotatki", &T::DrukujNotatki, true),
        B("NotatkiPodHaslem", &T::NotatkiPodHaslem, true),
        B("MatchCase", &T::MatchCase, false),
        B("WholeWord", &T::WholeWord, false),
        B("IgnorujWielkimi", &T::IgnorujWielkimi, true),
        B("IgnorujZCyframi", &T::IgnorujZCyframi, true),
        B("IgnorujPowtorzone", &T::IgnorujPowtorzone, false),
        B("ProponujZSG", &T::ProponujZSG, true),
        B("ProponujZSO", &T::ProponujZSO, true),
        B("ProponujZSU", &T::ProponujZSU, true),
        I("HotKey", &T::HotKey, 84),
        I("HotKeyModifier", &T::HotKeyModifier, 2),
        Through(B("HotKeyWlaczony", &T::HotKeyWlaczony, false), &T::SetHotKeyEnabled),
        B("HotKeyAktywujOkno", &T::HotKeyAktywujOkno, true),
        B("HotKeySlownik", &T::HotKeySlownik, true),
        B("HotKeyTlumacz", &T::HotKeyTlumacz, false),
        B("HotKeyTlumaczWyczysc", &T::HotKeyTlumaczWyczysc, false),
        B("HotKeyTlumaczOdRazu", &T::HotKeyTlumaczOdRazu, false),
        Through(I("AutozapisTimeMin", &T::AutozapisTimeMin, 10), &T::SetAutosaveMinutes),
        B("AutozapisTylkoTlum", &T::AutozapisTylkoTlum, true),
        Through(B("Autozapis", &T::Autozapis, false), &T::SetAutosave),
        B("OdmianaWHincie", &T::OdmianaWHincie, true),
        B("SlownikPrzechodzenie", &T::SlownikPrzechodzenie, true),
        B("PytajCzyNadpisac", &T::PytajCzyNadpisac, true),
        B("UsuwajPrzetlumaczone", &T::UsuwajPrzetlumaczone, true),
    };
    return rows;
}

// As a span of its own, this set can be processed or left out as a whole. Its switches all default
// to off, and no row has a load rule, a setter or a When condition.
std::span<const TOptionRow> DeveloperOptionRows() {
    static const TOptionRow rows[] = {
        B("TestoweZapisujKod", &T::TestoweZapisujKod, false),
        B("TestoweZapisujKomentarze", &T::TestoweZapisujKomentarze, false),
        B("TestowePokazujKwal", &T::TestowePokazujKwal, false),
        B("TestoweSledzFrekwencje", &T::TestoweSledzFrekwencje, false),
        Str("TestoweKomentarze", &T::TestoweKomentarze, ""),
        B("TestowePokazZwroty", &T::TestowePokazZwroty, false),
        B("TestoweOpcjeKoduPokazKod", &T::TestoweOpcjeKoduPokazKod, false),
        B("TestoweOpcjeKoduPokazRdz", &T::TestoweOpcjeKoduPokazRdz, false),
        B("TestoweOpcjeKoduPokazLba", &T::TestoweOpcjeKoduPokazLba, false),
        B("TestoweOpcjeKoduPokazRdzDoc", &T::TestoweOpcjeKoduPokazRdzDoc, false),
        B("TestoweOpcjeKoduPokazLbaDoc", &T::TestoweOpcjeKoduPokazLbaDoc, false),
        B("TestoweOpcjeKoduPokazPn", &T::TestoweOpcjeKoduPokazPn, false),
        B("TestoweOpcjeKoduPokazVt", &T::TestoweOpcjeKoduPokazVt, false),
        B("TestoweOpcjeKoduPokazPnDoc", &T::TestoweOpcjeKoduPokazPnDoc, false),
        B("TestoweOpcjeKoduPokazVtDoc", &T::TestoweOpcjeKoduPokazVtDoc, false),
    };
    return rows;
}

// The first rectangle defaults to -1 in all four values, the other rectangles to 0. None of these
// rows has the NonNegative rule, so a negative coordinate passes through ApplyLoadRule unchanged.
std::span<const TOptionRow> TranslatorGeometryRows() {
    static const TOptionRow rows[] = {
        Group(I("Left", &T::Left, -1)),
        I("Top", &T::Top, -1),
        I("Width", &T::Width, -1),
        I("Height", &T::Height, -1),
        Group(I("SlLeft", &T::SlLeft, 0)),
        I("SlTop", &T::SlTop, 0),
        I("SlWidth", &T::SlWidth, 0),
        I("SlHeight", &T::SlHeight, 0),
        I("SlListaSlowWidth", &T::SlListaSlowWidth, 0),
        B("SlListaSlowVisible", &T::SlListaSlowVisible, true),
        B("SlWyswietlajNajblizszeSlowo", &T::SlWyswietlajNajblizszeSlowo, false),
        I("SlHistoriaMax", &T::SlHistoriaMax, 20),
        History(),
        Group(I("TabelaOknoLeft", &T::TabelaOknoLeft, 0)),
        I("TabelaOknoTop", &T::TabelaOknoTop, 0),
        I("TabelaOknoWidth", &T::TabelaOknoWidth, 0),
        I("TabelaOknoHeight", &T::TabelaOknoHeight, 0),
        Group(I("SULeft", &T::SULeft, 0)),
        I("SUTop", &T::SUTop, 0),
        I("SUWidth", &T::SUWidth, 0),
        I("SUHeight", &T::SUHeight, 0),
        I("SUListaSlowWidth", &T::SUListaSlowWidth, 0),
    };
    return rows;
}

// Many rows name the same members as the translator tables, with the same defaults, so a default
// changed in one place needs changing in the other to stay equal. Attributes can differ, though:
// CzcionkaW2K has no When condition here. The SlLeft and SULeft groups are part of this table
// instead of a separate geometry one.
std::span<const TOptionRow> DictionaryOptionRows() {
    static const TOptionRow rows[] = {
        Separately(Y("JezykInterfejsu", &T::JezykInterfejsu, 0)),
        B("SlZewWszystkieSlowniki", &T::SlZewWszystkieSlowniki, false),
        B("MinimalizujDoTraya", &T::MinimalizujDoTraya, false),
        B("UruchomPrzyStarcie", &T::UruchomPrzyStarcie, false),
        Through(B("PasekNarzedziowy", &T::PasekNarzedziowy, true), &T::SetToolbarVisible, true),
        Through(B("PasekLitery", &T::PasekLitery, false), &T::SetLetterBarVisible, true),
        Through(B("NaWierzchu", &T::NaWierzchu, false), &T::SetStayOnTop, true),
        B("SzybkieSzukanie", &T::SzybkieSzukanie, true),
        B("WyswietlajZwroty", &T::WyswietlajZwroty, true),
        B("DrukujHaslo", &T::DrukujHaslo, true),
        B("DrukujNotatki", &T::DrukujNotatki, true),
        B("NotatkiPodHaslem", &T::NotatkiPodHaslem, true),
        B("MatchCase", &T::MatchCase, false),
        B("WholeWord", &T::WholeWord, false),
        B("CzcionkaW2K", &T::CzcionkaW2K, true),
        Y("WyswietlajWymowe", &T::WyswietlajWymowe, 0, 2, 0),
        Y("RusWyswietlajPodHaslem", &T::RusWyswietlajPodHaslem, 1),
        I("KolorHaslo", &T::KolorHaslo, ColourBlack),
        I("KolorGramCzescMowy", &T::KolorGramCzescMowy, ColourBlue),
        I("KolorGramRodzaj", &T::KolorGramRodzaj, ColourPurple),
        I("KolorGramInne", &T::KolorGramInne, ColourTeal),
        I("KolorOdpowiednik", &T::KolorOdpowiednik, ColourBlack),
        I("KolorTlo", &T::KolorTlo, ColourWhite),
        Separately(Y("FormatTekstuIn", &T::FormatTekstuIn, 0, 7, 0)),
        I("HotKey", &T::HotKey, 84),
        I("HotKeyModifier", &T::HotKeyModifier, 2),
        Through(B("HotKeyWlaczony", &T::HotKeyWlaczony, false), &T::SetHotKeyEnabled),
        B("HotKeyAktywujOkno", &T::HotKeyAktywujOkno, true),
        Font("CzcionkaInterfejsu", &T::CzcionkaInterfejsu, kNameSize),
        Font("CzcionkaSlownika", &T::CzcionkaSlownika, kNameSize),
        Font("CzcionkaListySlow", &T::CzcionkaListySlow, kNameSize),
        Group(I("SlLeft", &T::SlLeft, 0)),
        I("SlTop", &T::SlTop, 0),
        I("SlWidth", &T::SlWidth, 0),
        I("SlHeight", &T::SlHeight, 0),
        I("SlListaSlowWidth", &T::SlListaSlowWidth, 0),
        B("SlListaSlowVisible", &T::SlListaSlowVisible, true),
        B("SlWyswietlajNajblizszeSlowo", &T::SlWyswietlajNajblizszeSlowo, false),
        I("SlHistoriaMax", &T::SlHistoriaMax, 20),
        History(),
        Group(I("SULeft", &T::SULeft, 0)),
        I("SUTop", &T::SUTop, 0),
        I("SUWidth", &T::SUWidth, 0),
        I("SUHeight", &T::SUHeight, 0),
        I("SUListaSlowWidth", &T::SUListaSlowWidth, 0),
    };
    return rows;
}

// Writes straight to the member, bypassing any setter stored by Through and without running
// ApplyLoadRule, so the defaults in the tables must already be valid.
void ApplyRowDefault(TTransUstawienia& settings, const TOptionRow& row) {
    switch (row.Kind) {
    // The dot binds tighter than .*, so row.BoolField is read first and then applied to settings.
    // Only the pointer matching Kind was filled in by the builder, which is why each case uses its
    // own.
    case TOptionKind::Bool: (settings.*row.BoolField) = row.Default != 0; break;
    case TOptionKind::Int: (settings.*row.IntField) = row.Default; break;
    case TOptionKind::Byte: (settings.*row.ByteField) = static_cast<std::uint8_t>(row.Default); break;
    case TOptionKind::Str: (settings.*row.StrField) = row.StrDefault; break;
    case TOptionKind::Font:
    // Nothing is written for these two kinds, so whatever the settings object already holds for
    // them stays. Listing them without a default label lets compilers warn when a new kind is not
    // handled.
    case TOptionKind::History: break;
    }
}

// Returns the value to use and stores nothing, so the caller does the assignment. Normalising by
// Kind comes first and the rule second, so the rule tests the value as the field would hold it.
std::int32_t ApplyLoadRule(const TOptionRow& row, std::int32_t stored) {
    // A Byte keeps only its low 8 bits, so a stored 263 becomes 7 and passes a max of 7, while -1
    // becomes 255 and is over that limit.
    std::int32_t value = row.Kind == TOptionKind::Byte ? (stored & 0xFF) : stored;
    if (row.Kind == TOptionKind::Bool) value = value != 0 ? 1 : 0;
    switch (row.Rule) {
    case TLoadRule::None: break;
    case TLoadRule::AboveMax:
        // max itself is allowed. For DeuZaimekSie, with max 4 and replacement 4, a stored 9 gives
        // 4 and a stored 3 stays 3. The result is the replacement, not the nearest limit:
        // EnZaimekYouEnPl turns 8 into 0, not 7.
        if (value > row.Max) value = row.Replacement;
        break;
    case TLoadRule::NonNegative:
        // For EnTekstWyjsciowy a stored -5 becomes 0, while large positive values pass, as this
        // rule has no upper limit.
        if (value < 0) value = 0;
        break;
    }
    return value;
}
