// Whether a multi-word headword of a dictionary view can begin with a given
// key, told from a set of the first words of the view's multi-word
// headwords. Most words of a text begin none, and the joins of multi-word
// entries then skip the look-up that would find nothing.
#pragma once

#include <string_view>

class TTransSlownik;

// False only where a look-up of the key (FindOrNearest, with any of the
// sentence-start, letter-case and accent relaxations) can neither find it
// nor stop at an entry that begins with it or with its letters; true
// whenever that is not sure. The key's first word must be followed by a
// sign and more letters for a false. The caller holds a read guard of the
// view. The set is kept with the view's file until its lines change.
bool MayBeginMultiWordHeadword(const TTransSlownik& view, std::string_view key);

// For tests, per thread: with false, MayBeginMultiWordHeadword answers true
// for every key, so that the joins look every word up.
void UseMultiWordStarts(bool use);
