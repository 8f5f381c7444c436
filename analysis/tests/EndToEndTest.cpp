// Whole Spanish sentences through the plain worker and the Spanish analysis
// on the translation fixture set.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "analysis/tests/EsFixture.h"
#include "engine/untTransThreadText.h"
#include "foundation/untCodePages.h"
#include "foundation/untLanguages.h"
#include "foundation/untQXRConsts.h"

using namespace es_test;

namespace {

std::string Translate(const std::string& utf8) {
    EnsureSpanishSetUp();
    TTransThreadText worker;
    worker.SetDirection(LanguagesToDirection(LangSpanish, LangPolish));
    worker.InputWideText = Utf8ToUtf16(utf8);
    worker.InputText = WideToAnsiLang(worker.InputWideText, LangSpanish);
    worker.Start();
    worker.WaitFor([] { std::this_thread::sleep_for(std::chrono::microseconds(100)); });
    EXPECT_EQ(worker.ErrorCode(), 0) << utf8;
    return Utf16ToUtf8(worker.OutputWideText);
}

// The first word of the sentence (letters only) the fixture set lacks, or
// an empty text; kept: words left out of the set on purpose.
std::string FirstMissingWord(const std::string& utf8, const std::vector<std::string>& kept) {
    std::string word;
    const std::string text = Es(utf8) + " ";
    for (char c : text) {
        if (IsLangLetter(static_cast<std::uint8_t>(c), LangSpanish)) {
            word += c;
            continue;
        }
        if (word.empty()) continue;
        bool skip = false;
        for (const std::string& k : kept) skip = skip || Es(k) == word;
        if (!skip) {
            TEsText t;
            t.Add({AnsiToUtf8Text(word, LangSpanish).c_str()});
            if (t.W(0).Readings.Count() == 0) return AnsiToUtf8Text(word, LangSpanish);
        }
        word.clear();
    }
    return {};
}

} // namespace

TEST(SpanishEndToEnd, SentencesInWorkingModeZero) {
    struct TCase {
        const char* Spanish;
        const char* Polish;
        int Mode;
        int Usted;
    };
    const std::vector<TCase> cases = {
        {"El perro come la carne.", "Pies je mięso.", 0, 0},
        {"El perro come la carne.", "Pies je mięso.", 5, 0},
        // A noun takes its number from its nominal group.
        {"Tengo 3 perros en Madrid.", "Mam 3 psy w Madrid.", 0, 0},
        // Verb periphrases and negation.
        {"Tengo que comer.", "Muszę zjeść.", 0, 0},
        {"He de salir.", "Muszę wyjść.", 0, 0},
        {"Estoy para salir.", "Mam zamiar wyjść.", 0, 0},
        {"Está por hacer.", "Jest do zrobienia.", 0, 0},
        {"Voy a comer.", "Zjem.", 0, 0},
        {"Iba a comer.", "Miał zjeść.", 0, 0},
        {"Acabo de llegar.", "Właśnie przyjechałem.", 0, 0},
        {"Sigue durmiendo.", "Nadal śpi.", 0, 0},
        {"He comido.", "Zjadłem.", 0, 0},
        {"No como.", "Nie jem.", 0, 0},
        {"Nunca viene.", "Nigdy nie przychodzi.", 0, 0},
        {"Vuelvo a comer.", "Wrócę by zjeść.", 0, 0},
        {"Los lunes como.", "Poniedziałki jem.", 0, 0},
        {"La alta mar.", "Pełne morze.", 0, 0},
        // A reflexive verb.
        {"Se lava.", "Myje się.", 0, 0},
        // The personal "a" and a preposition before an infinitive.
        {"Veo a Juan.", "Widzę Jana.", 0, 0},
        {"para comer", "by zjeść", 0, 0},
        {"Usted habla.", "Pani mówi.", 0, 1},
        {"Usted habla.", "Pan mówi.", 0, 0},
        {"¿Qué?", "Co?", 0, 0},
        // The comma put before a relative clause follows the word before it.
        {"El perro que come la carne.", "Pies, który je mięso.", 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Spanish);
        ASSERT_EQ(FirstMissingWord(c.Spanish, {"Madrid"}), "") << "the fixture set lacks this word";
        TModeGuard mode(Settings().TrybPracy, TTranslationModeId{static_cast<std::uint8_t>(c.Mode)});
        TSettingGuard usted(Settings().EsZaimekUsted, static_cast<std::uint8_t>(c.Usted));
        EXPECT_EQ(Translate(c.Spanish), c.Polish) << "mode " << c.Mode << ", usted " << c.Usted;
    }
}
