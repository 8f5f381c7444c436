// Pieces of a word's look-up that the look-ups of the source languages
// share: the forms view linked to the views that hold base forms, a usable
// hit of a main-type view, the headword of a base form and the codes of a
// reading from its first sub-record.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/untLangTypes.h"

class TTransSlownik;
class TTransSlownikGlowny;
class TTransSlownikOdwolan;
class TZnaczenie;
struct TZnajdzOpcje;

// The main, names and second main views are linked to the forms view for
// one look-up, so that it keeps only base forms they hold; the links go on
// every way out.
class TLinkedForms {
  public:
    TLinkedForms(TTransSlownikOdwolan& forms, std::initializer_list<TTransSlownik*> views);
    ~TLinkedForms();
    TLinkedForms(const TLinkedForms&) = delete;
    TLinkedForms& operator=(const TLinkedForms&) = delete;

  private:
    TTransSlownikOdwolan& forms_;
};

// A hit of a main-type view whose entry has at least one sub-record (and,
// unless noPriorityAllowed, is not marked "{NOPRIOR}"). The caller holds the
// view's read guard.
bool FindUsable(TTransSlownikGlowny& view, TZnajdzOpcje& options, bool noPriorityAllowed);

// A base form of the index of inflected forms without its "÷" and group id.
std::string BaseFormHeadword(std::string_view baseForm);

// The user entry of a base form that a reference of the index of inflected
// forms may lead to: the entry has a sub-record marked for forms whose class
// the reference's code may stand for. Its index in the user view, or -1. The
// caller holds the user view's read guard.
int UserEntryOfReference(TTransSlownikGlowny& userView, const std::string& headword, std::uint8_t refCode,
                         TLanguageId lang);

// Part-of-speech code and class of a reading from its first sub-record's code.
void CodesFromFirstSubRecord(TZnaczenie& r, TLanguageId lang, bool unknownAs13);

// A Polish name declined in the text ("Krakowa", "Łodzi", "Janowi"): the
// index in the names view of the name whose case forms, as the morphology
// declines it under its own code (a plural-only name in the plural) or a
// common declension, hold the form, or -1. Only a capitalised form of three
// letters or more is tried; the headword is the view's key at the index.
// formCode, when given, receives the noun form code of the cases the form
// stands for (0 when none fits). The caller holds the view's read guard.
int FindDeclinedName(TTransSlownikGlowny& names, std::string_view form, int* formCode = nullptr);
