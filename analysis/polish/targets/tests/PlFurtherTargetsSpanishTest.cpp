// The options of the further targets (word order for English, German,
// Italian and French, English articles) leave every Spanish translation as
// it is: the sentences of the Polish end-to-end tables come out the same
// with all of them on as with all of them off.
#include <string>
#include <vector>

#include "analysis/polish/tests/PlTranslate.h"

using namespace pl_test;

TEST(PolishFurtherTargets, SpanishTranslationIgnoresTheirOptions) {
    const std::vector<const char*> sentences = {
        "Jan czyta książkę.",
        "Nie wiem.",
        "Może Jan czyta.",
        "Jan nie może czytać.",
        "Jan bierze udział.",
        "Widzę ich dom.",
        "najładniejsza książka",
        "Jan czyta, by wiedzieć.",
        "Nie boi się.",
        "Książka została przeczytana.",
        "interesująca książka",
        "Jadę z Warszawy do Krakowa.",
        "Mieszkam w Krakowie.",
        "Jan czyta z kolegą.",
        "W Krakowie jest dom.",
        // Cases, articles, "ser"/"estar" and clitics.
        "Widzę Jana.",
        "Jan jest chory.",
        "Jan jest wysoki.",
        "Daję mu ją.",
        "Daję mu książkę.",
        "Mój dom.",
        // Collocations and function words.
        "Jan pije kawę.",
        "Jan pije.",
        "Jan zrobił zdjęcie.",
        "Mocna kawa.",
        "Nie wolno palić.",
        "Wiem, czy przyjdzie.",
        "Ci ludzie idą.",
        "Dam ci książkę.",
        "Im więcej, tym lepiej.",
        // A clock time.
        "O piątej idę do domu.",
        // Orders the English and German rules would change.
        "Książkę czyta Jan.",
        "Jan go widzi.",
        "Nie ma czasu.",
        "Książkę można czytać.",
        "Chcę czytać książkę.",
    };
    TModeGuard mode(Settings().TrybPracy, TTranslationModeId{0});
    const auto translateAll = [&](bool on, bool spanishOrder) {
        TBoolGuard es(Settings().PlZmieniajSzykPlEs, spanishOrder);
        TBoolGuard en(Settings().PlZmieniajSzykPlEn, on);
        TBoolGuard de(Settings().PlZmieniajSzykPlDe, on);
        TBoolGuard it(Settings().PlZmieniajSzykPlIt, on);
        TBoolGuard fr(Settings().PlZmieniajSzykPlFr, on);
        TBoolGuard articles(Settings().EnWstawiajPrzedimki, on);
        std::vector<std::string> out;
        for (const char* s : sentences) out.push_back(Translate(s));
        return out;
    };
    // With the Spanish clitic order off and on.
    for (const bool spanishOrder : {false, true}) {
        const std::vector<std::string> on = translateAll(true, spanishOrder);
        const std::vector<std::string> off = translateAll(false, spanishOrder);
        for (std::size_t k = 0; k < sentences.size(); ++k)
            EXPECT_EQ(on[k], off[k]) << sentences[k] << (spanishOrder ? " (Spanish clitic order)" : "");
    }
}
