// The view of a forms dictionary (type 1, "so"): which base forms, with
// which grammar codes and weights, an inflected form belongs to. A forms
// line is: form "\" code byte (two for Hungarian) base form [weight marker].
// A form missing from the file may be derived by the affix rules
// (untSymulowaneDane), which strip or replace endings and prefixes, look the
// candidates up here again and re-code what they find.
//
// Indexes are 0-based. The reference list and the scratch reference are
// rewritten by every look-up: read them before the next look-up on the same
// view. Linked views are added before a look-up and cleared after it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/untSlowniki.h"
#include "dictionaries/untSymulowaneDane.h"
#include "dictionaries/untTransSlowniki.h"

// One reading of a form.
struct TOdwolanie {
    std::string Form;                    // as it stands in the line, not cleaned
    std::uint8_t Code = 0;               // grammar code after the stored-code mapping
    std::uint8_t Code2 = 255;            // second code; 255 when the language has none
    std::string BaseForm;                // may hold "÷" and further text
    std::int32_t Weight = NeutralWeight; // 0..100
    void AssignFrom(const TOdwolanie& other) { *this = other; }
};

class TOdwolania {
  public:
    // Appends an empty reference; its index.
    int Add();
    TOdwolanie* Get(int index);
    const TOdwolanie* Get(int index) const;
    int Count() const { return static_cast<int>(Items.size()); }
    bool Delete(int index);
    bool Exchange(int a, int b);
    void Clear() { Items.clear(); }
    // The first reference whose code is in codes (and, with TwoCodes, whose
    // second code is in codes2); -1 when none.
    int FindByCodes(const TCharSet& codes, const TCharSet& codes2) const;
    // Deletes every reference whose weight (0..255) is in the set.
    void DeleteByWeights(const TCharSet& weights);
    void Assign(const TOdwolania& other);

    bool TwoCodes = false;

  private:
    std::vector<std::unique_ptr<TOdwolanie>> Items;
};

class TTransSlownikOdwolan : public TTransSlownik {
  public:
    TTransSlownikOdwolan(TLanguageId lang1, TLanguageId lang2);

    void SetLanguage(TLanguageId lang) override;
    // The reading of one line; out of range the scratch reference unchanged.
    const TOdwolanie& ReferenceAt(int index);

    bool FindFormsWord(std::string_view word, int& index);
    // Fills References with every reading of the form, heaviest first and,
    // within a weight, forms spelled exactly as the word first. With
    // TrySuffixRules set a miss falls back on the affix rules.
    bool FindForms(TZnajdzOpcje& options);
    // FindForms (unless keepReferences), then keeps the references of the
    // codes and re-codes them: newCode, else code + codeIncrement, else the
    // code map ("12=13,14=15"); codes are bytes, sums wrap.
    bool FindFormsFiltered(TZnajdzOpcje& options, const TCharSet& codes, bool keepReferences,
                           std::uint8_t code2Increment, std::uint8_t codeIncrement, std::string_view codeMap,
                           std::uint8_t newCode2, std::uint8_t newCode, const TCharSet& codes2);
    // True when no view is linked, else whether a linked main-type view
    // holds the headword.
    bool LinkedViewHas(std::string_view baseForm);

    // The affix-rule derivation: on success Word is the given word again,
    // RuleBaseWord the found form of the base and the rule fields are filled;
    // on failure the options keep their word (TrySuffixRules is cleared).
    bool FindByAffixRules(TZnajdzOpcje& options);
    bool FindByAffixRulesFor(TLanguageId lang, TLanguageId lang2, TZnajdzOpcje& options);
    bool FindBySuffixRule(TLanguageId lang, TLanguageId lang2, int kind, TZnajdzOpcje& options);
    bool FindByPrefixRule(TLanguageId lang, TLanguageId lang2, TZnajdzOpcje& options);
    void ApplyRuleData(TLanguageId lang2, int kind, const TSymulowaneDane& row, TZnajdzOpcje& options);

    TOdwolania References;
    bool TwoCodes = false;
    bool OldNumbering = false;
    std::vector<TTransSlownik*> LinkedViews;

  private:
    // The filter of a derived candidate; false when it keeps no reference.
    bool FilterByRow(TZnajdzOpcje& options, const TSymulowaneDane& row);
    bool FilterEnglishPlural();

    TOdwolanie Scratch;
};
