/*
 * Turns per-language search settings into a bit mask and passes it, with the word and the
 * capital-letter choices, to InitFindOptions.
 */
#include "settings/untFindOptions.h"

std::uint16_t LangFindOptions(const TFindOptionSettings& settings, TLanguageId language) {
    switch (language) {
    case LangPolish:
        return 0x0C00;
    case LangEnglish:
        return settings.EnTekstArchaiczny ? 0x0100 : 0;
    case LangFrench:
        // FrBezAkcentow wins: 0x2003 already contains the bits of 0x2001, so FrBezAkcentowDuze
        // counts only when it is off.
        if (settings.FrBezAkcentow) return 0x2003;
        return settings.FrBezAkcentowDuze ? 0x2001 : 0x2000;
    case LangGerman:
        // Each setting adds its own bit to the fixed 0x00E0, so they combine freely: DeuSS with
        // DeuWariantyArchaiczne gives 0x00F4.
        return static_cast<std::uint16_t>(0x00E0 | (settings.DeuSS ? 0x0004 : 0) |
                                          (settings.DeuZapisDwiemaLiterami ? 0x0008 : 0) |
                                          (settings.DeuWariantyArchaiczne ? 0x0010 : 0));
    case LangItalian:
        return settings.ItBezAkcentow ? 0x0003 : 0;
    case LangSpanish:
        return 0x0003;
    default:
        return 0;
    }
}

void FindOptionsFromSettings(const TFindOptionSettings& settings, TLanguageId language, std::string_view word,
                             bool sentenceStart, TZnajdzOpcje& options) {
    // German writes every noun with a capital, so its first letter may always be lowered.
    const bool lowerFirst = language == LangGerman || settings.TlumaczZWielkiej;
    // TryPrefixRules is taken from the caller's options, so it must hold a value before this call.
    InitFindOptions(word, sentenceStart, lowerFirst, settings.TlumaczWielkimi, LangFindOptions(settings, language),
                    false, options.TryPrefixRules, options);
}
