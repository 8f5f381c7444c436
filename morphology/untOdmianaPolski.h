// The Polish inflection object: one module per Polish part of speech, and
// the module of the words that do not inflect.
//
// Module tree (21 module objects; each module frees the ones it owns):
//   Noun       0,0  two adjective modules, a nested noun module (with two
//                   adjective modules of its own) for the part after a hyphen
//   Verb       1,0  active (2,3) and passive (2,4) participle modules and the
//                   verbal-noun module (0,1), which owns what Noun owns
//   Adjective  2,0
//   Numeral    9,0  two adjective modules (not nested)
//   Pronoun    4,0
//   Other     13,0  TOdmianaPolskiInne
// (part of speech, sub-kind). Every owned module has Nested = 1 except the
// two adjective modules of the numeral.
//
// How a request reaches a module: GeneratePolishForm (untFormyPolskie.h)
// picks the module by the code's part of speech and calls its single-form
// operation (NounForm, VerbForm, AdjectiveForm, NumeralForm, PronounForm),
// which runs Generate and reads one cell. A module that gives no form leaves
// the result empty and the caller answers the lemma.
//
// Threads: a request rewrites the whole state of the module it uses and of
// the modules that module owns, so PolishInflection() gives every thread an
// object of its own; nothing is shared between threads and no lock is taken.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "morphology/untOdmiana.h"
#include "morphology/untOdmianaPolskiCzasownik.h"
#include "morphology/untOdmianaPolskiLiczebnik.h"
#include "morphology/untOdmianaPolskiPrzymiotnik.h"
#include "morphology/untOdmianaPolskiRzeczownik.h"
#include "morphology/untOdmianaPolskiZaimek.h"

// Words that do not inflect: the lemma without homonym digits lands in the
// slot that the code names (1 preposition "75", 2 conjunction "76", 3 particle
// "78", 4 interjection "77", 5 numeral "53", 6 determiner "52", 9 adverb "6",
// 10 phrase "79", 11 "795", 12 sentence "796", 18 codes of "<7>", 19 any
// other code), and PartOfSpeech becomes the class of that slot.
class TOdmianaPolskiInne : public TBaseModulOdmiany {
  public:
    explicit TOdmianaPolskiInne(TBaseOdmiana* owner);

  protected:
    void InitSlots() override;
    void BuildSyncretism() override;
    // False for slot 19 (no rule knows the code).
    bool GenerateParadigm() override;
    bool AfterParadigm() override;
};

class TOdmianaPolski : public TBaseOdmiana {
  public:
    TOdmianaPolski();
    ~TOdmianaPolski() override;

    // The whole-paradigm request of the listing: the module of the code's
    // part of speech runs InflectAndReport (option reaches only the noun).
    bool InflectEntry(std::string_view word, std::string_view code, std::string_view messageWord,
                      std::uint8_t option) override;
    // The module that lists the paradigm of a code: Noun for part of speech
    // 0, Verb 1, Adjective 2 and 8, Pronoun 4, Numeral 9, Other the rest.
    TBaseModulOdmiany& ModuleForCode(std::string_view code);

    std::unique_ptr<TOdmianaPolskiRzeczownik> Noun;
    std::unique_ptr<TOdmianaPolskiCzasownik> Verb;
    std::unique_ptr<TOdmianaPolskiPrzymiotnik> Adjective;
    std::unique_ptr<TOdmianaPolskiLiczebnik> Numeral;
    std::unique_ptr<TOdmianaPolskiZaimek> Pronoun;
    std::unique_ptr<TOdmianaPolskiInne> Other;
};

// The calling thread's Polish inflection object: made on the thread's first
// request and freed when the thread ends.
TOdmianaPolski& PolishInflection();
