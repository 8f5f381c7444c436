// The commands of dictool. Each takes the arguments after its name and the
// standard streams, and answers an exit code (see DictoolCommon.h).
#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

using TDictoolArgs = std::vector<std::string_view>;

// Sorts the lines of the input by CompareLangWords.
int RunSortCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err);
// Reports the first line that sorts before the line above it.
int RunCheckCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err);

// Builds a dictionary file from a UTF-8 source: dictool build SOURCE OUTPUT [--plain].
int RunBuildCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err);
// Writes a dictionary file back as its UTF-8 source: dictool dump FILE [--plain].
int RunDumpCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err);
// dictool check FILE: every line unscrambles and the headwords are in order.
int RunCheckFileCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err);
// check FILE, or check of standard input when the first argument is an option.
int RunCheckAnyCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err);
// Scrambles or unscrambles every line with the dictionary-line scrambler.
int RunScrambleCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunUnscrambleCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err);
// dictool inflect pl|es "LEMMA *CODE": every filled slot of the lemma's
// paradigm; with --form and the categories, the one form.
int RunInflectCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err);
// dictool lookup es|pl WORD: the readings of the forms dictionary, the affix
// rule that fired and the entries the word leads to (UTF-8).
int RunLookupCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err);
// dictool translate es-pl|pl-es [TEXT]: TEXT or each line of standard input
// through the engine (UTF-8).
int RunTranslateCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err);
// dictool freedict OUTPUT_DIR: the dictionary set of both directions of the
// Polish-Spanish pair built from the free dictd source, with a report.
int RunFreedictCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err);
