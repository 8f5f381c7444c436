#include "dictionaries/untWymowaTables.h"

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

// A particle written but never said on its own.
const char* const RuUnpronouncedWord = "ъ";

// Words whose sound the rules would not reach, spelled whole.
const TRuSpelling RuWholeWordSpellings[] = {
    {"что", "szto"},         {"чтобы", "szt´oby"},     {"конечно", "kaniészna"},
    {"скучно", "skúszna"},   {"сегодня", "siew´odnia"}, {"его", "jew´o"},
};
const std::size_t RuWholeWordSpellingCount = COUNT(RuWholeWordSpellings);

// "сч" is said as a long "щ" except in this word, where the two stay apart.
const char* const RuSchExceptionWord = "исчерпать";

// Beginnings whose "стн" keeps its t.
const char* const RuStnExceptionBeginnings[] = {"постн", "шестн", "тостн", "кистн"};
const std::size_t RuStnExceptionBeginningCount = COUNT(RuStnExceptionBeginnings);

// Words whose "чн" is said "шн".
const char* const RuChnAsShnWordsOfRule12[] = {"конечно", "скучно",   "нарочно",   "скворечник",
                                               "яичница", "прачечная", "скучный"};
const std::size_t RuChnAsShnWordsOfRule12Count = COUNT(RuChnAsShnWordsOfRule12);

// Names whose double l is said double.
const char* const RuDoubledLNames[] = {"алла", "элла", "белла"};
const std::size_t RuDoubledLNameCount = COUNT(RuDoubledLNames);

// Words whose d is said t before a voiceless consonant.
const char* const RuDAsTWords[] = {"водка", "лодка"};
const std::size_t RuDAsTWordCount = COUNT(RuDAsTWords);

// A word whose d swallows the letter after it.
const char* const RuDSkipWord = "вдвоём";

// Words whose d is not said.
const char* const RuSilentDWords[] = {"сердце", "праздник"};
const std::size_t RuSilentDWordCount = COUNT(RuSilentDWords);

// Words whose g is said h.
const char* const RuGAsHWords[] = {"бог", "Бог", "ага", "ого", "господи", "Господи", "господь"};
const std::size_t RuGAsHWordCount = COUNT(RuGAsHWords);

// Beginning whose third letter g is said v.
const char* const RuGAsVBeginning = "сегодн";

// h that swallows the g after it.
const char* const RuHSkipWord = "бухгалтер";
const char* const RuHSkipBeginning = "бухгалт";

// Words whose double l is said long.
const char* const RuDoubleLWords[] = {"ко+лли", "ви+лла"};
const std::size_t RuDoubleLWordCount = COUNT(RuDoubleLWords);

// n that swallows the d or t after it.
const char* const RuNSkipWords[] = {"голландский", "шотландский", "ирландский"};
const std::size_t RuNSkipWordCount = COUNT(RuNSkipWords);
const char* const RuNSkipBeginning = "гигантс";

// Words whose unstressed o is not reduced to a.
const char* const RuUnreducedOWords[] = {"радио", "какао", "кино", "метро", "бюро",
                                         "трио",  "досье", "боа",  "Токио", "Осло"};
const std::size_t RuUnreducedOWordCount = COUNT(RuUnreducedOWords);
const char* const RuUnreducedOBeginning = "фото";

// Words whose ч before n is said ш.
const char* const RuChAsShWords[] = {"конечно",   "скучно",    "нарочно",  "скворечник", "яичница",
                                     "прачечная", "пустячный", "горчичник", "копеечный", "подсвечник"};
const std::size_t RuChAsShWordCount = COUNT(RuChAsShWords);

// Words whose every e is hard.
const char* const RuHardEWords[] = {"кафе",    "кашне",   "пенсне",   "тире",     "купе",     "шоссе",
                                    "ателье",  "отель",   "модель",   "тест",     "темп",     "термос",
                                    "свитер",  "интернет", "бутерброд", "кафетерий", "партер",  "синтетика",
                                    "пюре",    "резюме",  "турне",    "фонетика", "антенна"};
const std::size_t RuHardEWordCount = COUNT(RuHardEWords);

// Words and beginnings with a hard e at given places only.
const TRuHardEPosition RuHardEPositions[] = {
    {"сервис", false, {2, 0}},  {"детектив", false, {4, 0}}, {"генетика", false, {4, 0}},
    {"тема", false, {2, 0}},    {"проект", false, {4, 0}},   {"интер", true, {4, 0}},
    {"тенн", true, {2, 0}},     {"дека", true, {2, 0}},      {"секс", true, {2, 0}},
    {"модел", true, {4, 0}},    {"компьютер", true, {8, 0}}, {"эстет", true, {4, 0}},
    {"стерео", true, {3, 5}},
};
const std::size_t RuHardEPositionCount = COUNT(RuHardEPositions);

// Loanwords said with a hard e (after d, t, n, z, s, f, r).
const char* const RuHardELoanwords[] = {
    "адекватный", "аренда",    "бизнес",   "бестселлер", "бутерброд",  "вестерн",   "гантель",
    "денди",      "дельта",    "демпинг",  "депо",       "дефис",      "диспансер", "идентичный",
    "индекс",     "кодекс",    "коттедж",  "кондиционер", "лидер",     "менеджер",  "модем",
    "нерв",       "пастель",   "полонез",  "продюсер",   "протез",     "рейтинг",   "свитер",
    "сейф",       "сенсор",    "стенд",    "стресс",     "тезис",      "тембр",     "тендер",
    "теннис",     "тент",      "тетрис",   "фанера",     "фен",        "шедевр",    "экзема",
    "эссе",       "энергия",   "термин",   "трек",       "тенор",      "кларнет",   "ноутбук",
    "панель",     "пантера",   "пресс",    "принтер",    "регби",      "резерв",    "сервер",
    "сет",        "стерео",    "тандем",   "темп",       "тенденция",  "тире",      "фондю",
};
const std::size_t RuHardELoanwordCount = COUNT(RuHardELoanwords);

// Its first e stays full although it stands before the stress.
const char* const RuEExceptionWord = "ещё";
