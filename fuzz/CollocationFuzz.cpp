// Feeds arbitrary bytes as one collocation line (Spanish-Polish) to the
// matcher: the record is parsed as the collocation view reads its lines and
// tried on every word of the constructed utterance of the engine tests, as
// each word class, through every slot of the matcher. Nothing may crash or
// read outside the utterance; the range of a context kind must lie in it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/tests/CollocationFixture.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept for the whole run: the registration of the utterance class.
    static auto* text = new engine_test::TCollocationText();
    const std::string line(reinterpret_cast<const char*>(data), size);
    text->Text.Clear();
    text->Text.AddUtterance();
    engine_test::TCollocationUtterance& u = text->Utterance();
    engine_test::BuildConstructedUtterance(u);
    const TKolokacja parsed = engine_test::ParsedCollocation(u, line);
    const int count = u.WordList().WordCount();
    for (int i = 0; i < count; ++i) {
        for (int kind : {PosNoun, PosVerb, PosAdjective, PosAdverb, PosPreposition, PosModifier}) {
            TKolokacja record = parsed;
            u.CollocationConditionsHold(i, record);
            const int context = u.CollocationContextKind(i, kind, record);
            Check((context >= 0 && context <= 24) || context == 255);
            int from = 0, to = 0;
            u.ContextRange(i, context, from, to);
            Check((from == -1 && to == -1) || (from >= 0 && from <= to && to < count));
            u.ApplyCollocation(i, record, context);
        }
        for (const std::string& element : parsed.Elements) u.MatchPatternElement(i, element);
    }
    return 0;
}
