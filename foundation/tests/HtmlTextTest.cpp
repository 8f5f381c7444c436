/*
 * Checks text conversions around web pages: decoding and escaping HTML characters, escaping URLs,
 * finding and rewriting the charset a page declares, and turning Russian words into Latin
 * spellings and back. Many tests run a table of inputs and expected outputs and print the input
 * when a row fails. Input that a function does not handle is mostly expected back unchanged, and
 * those rows matter as much as the converted ones. The Russian tests write their words in UTF-8
 * and convert them with Cyr, Latin or Lit to the bytes the functions take.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/untHTMLProcess.h"
#include "foundation/untHTMLProcessTables.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLiteral.h"
#include "foundation/untRuTranslit.h"

namespace {

std::string Narrow(const std::u16string& s) {
    std::string r;
    for (char16_t c : s)
        r += c < 0x80 ? std::string(1, static_cast<char>(c)) : "\\u" + std::to_string(c);
    return r;
}

} // namespace

// ---------------------------------------------------------------------------
// Character references

TEST(HtmlEntities, TableHoldsEveryRowOnce) {
    std::set<std::u16string_view> names;
    for (const THtmlEntityRow& row : HtmlEntityRows) {
        // The shortest form allowed is one like "&lt;". This stops the test on failure, because
        // front and back on an empty view are undefined.
        ASSERT_GE(row.Entity.size(), 4u);
        EXPECT_EQ(row.Entity.front(), u'&');
        EXPECT_EQ(row.Entity.back(), u';');
        names.insert(row.Entity);
    }
    // The set holds a repeated name once, so a duplicate row adds nothing to this number.
    EXPECT_EQ(names.size(), 128u);
    // Ties an index to its row, so reordering the table is noticed even when no name is lost.
    EXPECT_EQ(HtmlEntityRows[95].Entity, u"&yuml;");
    EXPECT_EQ(HtmlEntityRows[95].Char, u'ÿ');
}

TEST(HtmlEntities, SingleReference) {
    // The function takes exactly one reference, and getting the input back means it was not
    // recognised. For example 128512 is U+1F600 and needs two code units, while 55357 is 0xD83D,
    // half of such a pair, and is refused.
    struct Case {
        std::u16string_view in;
        std::u16string_view out;
    } cases[] = {
        {u"&nbsp;", u" "},
        {u"&eacute;", u"é"},
        {u"&Eacute;", u"É"},
        {u"&EACUTE;", u"&EACUTE;"}, // names are case-sensitive
        {u"&euro;", u"€"},
        {u"&hellip;", u"&hellip;"}, // symbol entities are not in the table
        {u"&#233;", u"é"},
        {u"&#65;", u"A"},
        {u"&#128512;", u"\U0001F600"},  // beyond U+FFFF: a surrogate pair
        {u"&#1114111;", u"\U0010FFFF"}, // the last code point
        {u"&#1114112;", u"&#1114112;"}, // beyond it: not a reference
        {u"&#55357;", u"&#55357;"},     // a surrogate: not a reference
        {u"&#99999999999999999999;", u"&#99999999999999999999;"},
        {u"&#;", u"&#;"},
        {u"&#12a;", u"&#12a;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlEntityToWide(c.in), c.out) << Narrow(std::u16string(c.in));
}

TEST(HtmlEntities, DecodeInOnePass) {
    // Decoded text is not scanned again: "&amp;lt;" becomes "&lt;" and stops there, not at "<". A
    // second pass would turn text that was escaped on purpose into markup. The number 4294967296
    // is 2^32, which would wrap to 0 in 32 bits, so it has to be refused and not shortened.
    struct Case {
        std::u16string_view in;
        std::u16string_view out;
    } cases[] = {
        {u"&amp;lt;", u"&lt;"},
        {u"a&nbsp;b", u"a b"},
        {u"caf&#233; &eacute;", u"café é"},
        {u"&eacute x", u"&eacute x"},     // no ";": stays
        {u"&bogus; &amp;", u"&bogus; &"}, // unknown name stays, scan goes on
        {u"&&amp;", u"&&"},               // a second "&" starts again
        {u"&#x41;", u"&#x41;"},           // hexadecimal stays
        {u"&#; &#4294967296;", u"&#; &#4294967296;"},
        {u"&#128512;!", u"\U0001F600!"},
        {u"tail &", u"tail &"},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeHtmlEntities(c.in), c.out) << Narrow(std::u16string(c.in));
}

TEST(HtmlEntities, EscapeMarkupAndLineEnds) {
    // Double quotes pass through unchanged; the angle brackets and the ampersand are replaced.
    EXPECT_EQ(HtmlEscape(u"a<b>&\"c\""), u"a&lt;b&gt;&amp;\"c\"");
    EXPECT_EQ(HtmlEscape(u"1\r\n2"), u"1<br>2");
    // CR followed by LF is one line end, and a CR or LF standing alone is one as well. So "\r\r"
    // gives two breaks, and so does "\n\r" below, where the order is reversed.
    EXPECT_EQ(HtmlEscape(u"1\r\r2\n"), u"1<br><br>2<br>");
    EXPECT_EQ(HtmlEscape(u"\n\r"), u"<br><br>");
}

TEST(HtmlEntities, UrlEscape) {
    // The text goes in as bytes of the language's internal form and comes out as escaped UTF-8: ó
    // is U+00F3, which is C3 B3.
    EXPECT_EQ(UrlEscapeUtf8(Lit("ó", LangPolish), LangPolish), "%C3%B3");
    EXPECT_EQ(UrlEscapeUtf8(Lit("año", LangSpanish), LangSpanish), "a%C3%B1o");
    // The characters that divide a URL into parts stay, so a whole address can be passed and still
    // works as one.
    EXPECT_EQ(UrlEscapeUtf8("a b/c?d=e&f", LangPolish), "a%20b/c?d=e&f");
    EXPECT_EQ(UrlEscapeUtf8("#%*+<>[]", LangPolish), "%23%25%2A%2B%3C%3E%5B%5D");
    EXPECT_EQ(UrlEscapeUtf8("\t~\x7F", LangPolish), "%09~\x7F");
}

// ---------------------------------------------------------------------------
// Charset declarations

TEST(DocCharset, TagAttributes) {
    EXPECT_EQ(TagAttrValue("<a href=x.html title='T t'>", "href"), "x.html");
    EXPECT_EQ(TagAttrValue("<a href=x.html title='T t'>", "TITLE"), "T t");
    EXPECT_EQ(TagAttrValue("<a href = x.html>", "href"), ""); // blanks around "=" are not read
    EXPECT_EQ(TagAttrValue("<a xhref=1>", "href"), "");       // only at an attribute start
    // A tab or a line feed separates attributes just as a space does. An unquoted value runs on to
    // the end of the text here and takes the ">" with it.
    EXPECT_EQ(TagAttrValue("<a\thref=\"1 2\"\nx=3>", "x"), "3>");

    std::string value;
    int pos = 0, length = 0;
    // Positions count from 1 and the end is one past the last character read: this tag has 13
    // characters, so 14 covers it. The span found is k="v" with name and quotes, from position 4
    // and 5 characters long.
    ASSERT_TRUE(TagAttrValueAt("<b k=\"v\" z=1>", "k", 1, 14, value, pos, length));
    EXPECT_EQ(value, "v");
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(length, 5);
    // Cut at the end position.
    ASSERT_TRUE(TagAttrValueAt("a=12345", "a", 1, 6, value, pos, length));
    EXPECT_EQ(value, "123");
    EXPECT_EQ(length, 5);
    EXPECT_FALSE(TagAttrValueAt("<b k=1>", "z", 1, 8, value, pos, length));
    // A failed search empties the value, so the "123" of the call before does not linger.
    EXPECT_EQ(value, "");
}

TEST(DocCharset, FindTagStart) {
    // The name must match as a whole, whatever its case, so "<metadata>" is passed over and the
    // first hit is at 11, after its ten characters. With nothing found the result is one past the
    // end: 25 for these 24 characters.
    const std::string_view t = "<metadata><META x><meta>";
    EXPECT_EQ(FindTagStart(t, "meta", 1), 11);
    EXPECT_EQ(FindTagStart(t, "meta", 12), 19);
    EXPECT_EQ(FindTagStart(t, "meta", 20), 25);
    EXPECT_EQ(FindTagStart("<?xml version='1.0'?>", "?xml", 1), 1);
}

TEST(DocCharset, HtmlDeclaration) {
    const std::string page = "<html><head><meta name=x content=y>"
                             "<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=windows-1250\">"
                             "</head></html>";
    int pos = 0, length = 0;
    ASSERT_TRUE(FindHtmlCharset(page, pos, length));
    // The position counts from 1, hence the minus one. The span lies inside the content attribute
    // and covers just the charset part, so a rewrite leaves "text/html; " and the quotes alone.
    EXPECT_EQ(page.substr(pos - 1, length), "charset=windows-1250");
    EXPECT_TRUE(HasDocCharset(DocKindHtml, page));
    EXPECT_EQ(DocCharsetId(DocKindHtml, page), EncodingWindows1250);

    std::string changed = page;
    SetDocCharset(DocKindHtml, changed, EncodingUtf8);
    EXPECT_NE(changed.find("CONTENT=\"text/html; charset=UTF-8\">"), std::string::npos) << changed;
    EXPECT_EQ(DocCharsetId(DocKindHtml, changed), EncodingUtf8);

    // Ids that name no charset a reader knows leave the page alone.
    for (TEncodingId id : {EncodingWindows, EncodingInternal, EncodingUnknown, TEncodingId{13}}) {
        // A fresh copy per id, so a change made by one id cannot hide in the next comparison.
        std::string same = page;
        SetDocCharset(DocKindHtml, same, id);
        EXPECT_EQ(same, page) << int(id);
    }

    // Apostrophes, and a content attribute before http-equiv.
    const std::string quoted = "<meta content='text/html; charset=iso-8859-2' http-equiv='Content-Type'>";
    EXPECT_EQ(DocCharsetId(DocKindHtml, quoted), EncodingIso88592);
    std::string q = quoted;
    // The apostrophes survive because they lie outside the replaced span.
    SetDocCharset(DocKindHtml, q, EncodingKoi8r);
    EXPECT_EQ(q, "<meta content='text/html; charset=KOI8R' http-equiv='Content-Type'>");
}

// The short form that nearly every page uses declares the charset too;
// rewritten, its value stays quoted.
TEST(DocCharset, HtmlShortDeclaration) {
    // The first tag is a decoy: it has "charset=koi8-r" in its content but no http-equiv, so the
    // search has to go on to the second tag.
    const std::string page = "<html><head><meta name=\"x\" content=\"charset=koi8-r\"><META Charset=\"utf-8\"/>"
                             "<title>T</title></head></html>";
    int pos = 0, length = 0;
    ASSERT_TRUE(FindHtmlCharset(page, pos, length));
    // In the short form the span takes in the attribute name and its quotes. That is why the
    // rewritten tag has "charset" in lower case, while META and the closing slash stay as they
    // were.
    EXPECT_EQ(page.substr(pos - 1, length), "Charset=\"utf-8\"");
    EXPECT_TRUE(HasDocCharset(DocKindHtml, page));
    EXPECT_EQ(DocCharsetId(DocKindHtml, page), EncodingUtf8);
    EXPECT_EQ(DocCharsetId(DocKindHtml, "<meta charset=iso-8859-2>"), EncodingIso88592);
    std::string changed = page;
    SetDocCharset(DocKindHtml, changed, EncodingWindows1250);
    EXPECT_NE(changed.find("<META charset=\"Windows-1250\"/>"), std::string::npos) << changed;
    EXPECT_EQ(DocCharsetId(DocKindHtml, changed), EncodingWindows1250);
}

TEST(DocCharset, HtmlWithoutDeclaration) {
    // Four ways of declaring nothing: a charset under another http-equiv, one with no http-equiv,
    // a content type without a charset, and text without tags.
    for (std::string page : {std::string("<meta http-equiv=\"refresh\" content=\"5; charset=utf-8\">"),
                             std::string("<meta name=\"x\" content=\"a charset=utf-8\">"),
                             std::string("<meta http-equiv=\"Content-Type\" content=\"text/html\">"),
                             std::string("plain text")}) {
        EXPECT_FALSE(HasDocCharset(DocKindHtml, page)) << page;
        // Without a declaration the reader falls back to the Windows code page.
        EXPECT_EQ(DocCharsetId(DocKindHtml, page), EncodingWindows) << page;
        const std::string before = page;
        // Setting a charset rewrites an existing declaration but does not insert a new one, so a
        // caller that needs one has to add it first.
        SetDocCharset(DocKindHtml, page, EncodingUtf8);
        EXPECT_EQ(page, before);
    }
    // A name the program does not know reads as the Windows code page.
    EXPECT_EQ(DocCharsetId(DocKindHtml, "<meta http-equiv=content-type content=\"text/html; charset=big5\">"),
              EncodingWindows);
}

TEST(DocCharset, XmlDeclaration) {
    std::string doc = "<?xml version='1.0' encoding='ISO-8859-2'?><a/>";
    EXPECT_EQ(DocCharsetId(DocKindXml, doc), EncodingIso88592);
    // The new value gets double quotes even where the old one had apostrophes; the version
    // attribute keeps its own.
    SetDocCharset(DocKindXml, doc, EncodingWindows1252);
    EXPECT_EQ(doc, "<?xml version='1.0' encoding=\"Windows-1252\"?><a/>");

    // The encoding attribute here belongs to the root element and not to the XML declaration, so
    // it must be neither read nor rewritten.
    std::string bare = "<?xml version=\"1.0\"?><a encoding=\"UTF-8\"/>";
    EXPECT_FALSE(HasDocCharset(DocKindXml, bare));
    EXPECT_EQ(DocCharsetId(DocKindXml, bare), EncodingWindows);
    const std::string before = bare;
    SetDocCharset(DocKindXml, bare, EncodingUtf8);
    EXPECT_EQ(bare, before);

    // A document kind that is neither HTML nor XML gives the unknown id, not the Windows fallback.
    EXPECT_EQ(DocCharsetId(2, doc), EncodingUnknown);
    EXPECT_FALSE(HasDocCharset(2, doc));
}

// ---------------------------------------------------------------------------
// Russian text forms

namespace {

// Cyrillic in Windows-1251 and Latin in Windows-1250, as the conversions
// read and write them.
std::string Cyr(std::string_view utf8) {
    return WideToAnsiLang(Utf8ToUtf16(utf8), LangRussian);
}
std::string Latin(std::string_view utf8) {
    return WideToAnsiLang(Utf8ToUtf16(utf8), LangPolish);
}
// Results are widened before comparing, so the expected values can be written as ordinary Unicode
// text instead of code page bytes.
std::u16string ReadLatin(std::string_view s) {
    return AnsiToWideLang(s, LangPolish);
}
std::u16string ReadCyr(std::string_view s) {
    return AnsiToWideLang(s, LangRussian);
}

} // namespace

TEST(RuTranslit, CyrillicToLatinAndBack) {
    // Rows are read in both directions, so a new row must be reversible. A letter that becomes two
    // takes its case from the word: "Хлеб" gives "Ch" and "ХЛЕБ" gives "CH". The hard sign becomes
    // two apostrophes and the soft sign one.
    struct Case {
        const char* cyrillic;
        const char* latin;
    } cases[] = {
        {"Щука", "Ščuka"},    {"ЩУКА", "ŠČUKA"},  {"Хлеб", "Chleb"},   {"ХЛЕБ", "CHLEB"},
        {"объём", "ob''ëm"},  {"Юрий", "Jurij"},  {"эль", "él'"},      {"жёлтый", "žëltyj"},
        {"Я и Ю", "Ja i Ju"}, {"ЧАЙ 2", "ČAJ 2"}, {"семья", "sem'ja"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadLatin(CyrillicToLatin(Cyr(c.cyrillic), false)), Utf8ToUtf16(c.latin)) << c.cyrillic;
        EXPECT_EQ(ReadCyr(PolishTranscriptionToCyrillic(Latin(c.latin))), Utf8ToUtf16(c.cyrillic)) << c.latin;
    }
    // The internal form is read first when flagged.
    std::string stressed = Lit("щука", LangRussian);
    // The internal form has one byte per letter here, so index 1 is the у. Its stress is expected
    // to vanish from the Latin text.
    stressed[1] = static_cast<char>(RuStressedVowel('u'));
    EXPECT_EQ(ReadLatin(CyrillicToLatin(stressed, true)), u"ščuka");
    // Polish digraphs read too; H, Q and X have no letter and stay.
    EXPECT_EQ(ReadCyr(PolishTranscriptionToCyrillic(Latin("Szczur i SZAPKA, cz hqx"))),
              Utf8ToUtf16("Щур и ШАПКА, ч hqx"));
}

TEST(RuTranslit, PolishPhoneticSpelling) {
    // These rows go one way, since the spelling loses detail: "лёд" gives "lod". What a letter
    // becomes depends on its neighbours: е is "je" at the start of "ельник" but "ie" after the с
    // of "семья", and и is "y" after ш in "шило". The soft sign gives "ń" in "день" but leaves
    // nothing in "соль".
    struct Case {
        const char* cyrillic;
        const char* phonetic;
    } cases[] = {
        {"ельник", "jelnik"},      {"объём", "objom"},   {"ключ", "klucz"},   {"соль", "sol"},
        {"день", "dień"},          {"Щука", "Szczuka"},  {"ЩУКА", "SZCZUKA"}, {"воробьи", "worobji"},
        {"семья", "siemja"},       {"жизнь", "żyzń"},    {"Юля", "Jula"},     {"ОЛЬГА", "OLGA"},
        {"Чехов", "Czechow"},      {"ЧЕХОВ", "CZECHOW"}, {"шило", "szyło"},   {"лёд", "lod"},
        {"Есть ель", "Jest' jel"}, {"князь", "kniaź"},   {"мышь", "mysz"},    {"подъезд", "podjezd"},
        {"мясо", "miaso"},         {"Ёж", "Joż"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadLatin(CyrillicToPolishPhonetic(Cyr(c.cyrillic), false)), Utf8ToUtf16(c.phonetic))
            << c.cyrillic;
    // With the flag set the input is in internal form, and the result must equal that of the
    // "день" row above.
    EXPECT_EQ(ReadLatin(CyrillicToPolishPhonetic(Lit("день", LangRussian), true)), u"die\u0144");
}

TEST(RuTranslit, PolishSpellingToInternalForm) {
    // A nasal vowel is spelled by the consonant after it: ą is "ом" before b in "Dąb", "о~" before
    // k in "mąka" and "онь" before ć in "sąć". Plain l becomes soft, as in "sol" to "соль", while
    // ł stays hard. The letters q and x are read here, unlike in the transcription test above.
    struct Case {
        const char* polish;
        const char* russian;
    } cases[] = {
        {"Szczuka", "Щука"},      {"sol", "соль"},   {"klucz", "ключ"}, {"jelnik", "ельник"},
        {"żyzń", "жизнь"},        {"szyło", "шило"}, {"Dąb", "Домб"},   {"Ósma", "Усма"},
        {"Zjuganow", "Зьюганов"}, {"XY", "КСЫ"},     {"Lwów", "Львув"}, {"rzeka", "жэка"},
        {"mąka", "мо~ка"},        {"pęd", "пэнд"},   {"sąć", "соньць"}, {"quiz 1", "квиз 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PolishSpellingToRuInternal(Latin(c.polish)), Lit(c.russian, LangRussian)) << c.polish;
}

TEST(RuTranslit, TransliterateBetweenForms) {
    const std::string cyr = Cyr("Щука");
    // Equal source and target forms give the text back as it is.
    EXPECT_EQ(TransliterateRu(cyr, LangRussian, RuFormCyrillic, RuFormCyrillic), cyr);
    EXPECT_EQ(TransliterateRu(cyr, LangPolish, RuFormCyrillic, RuFormLatin), cyr); // not Russian
    // Both calls start from the same word: target 3 writes letters with carons, target 6 writes
    // Polish digraphs.
    EXPECT_EQ(ReadLatin(TransliterateRu(cyr, LangRussian, RuFormCyrillic, 3)), u"Š\u010Duka");
    EXPECT_EQ(ReadLatin(TransliterateRu(cyr, LangRussian, RuFormCyrillic, 6)), u"Szczuka");
    EXPECT_EQ(TransliterateRu(cyr, LangRussian, RuFormCyrillic, RuFormInternal), Lit("Щука", LangRussian));
    EXPECT_EQ(TransliterateRu(Lit("Щука", LangRussian), LangRussian, RuFormInternal, RuFormCyrillic), cyr);
    // Latin to Latin goes through Cyrillic and back.
    EXPECT_EQ(TransliterateRu(Latin("Szczuka"), LangRussian, RuFormLatin, 4), Latin("Ščuka"));
    // A phonetic spelling cannot be read back.
    EXPECT_EQ(TransliterateRu(Latin("Szczuka"), LangRussian, 5, RuFormCyrillic), Latin("Szczuka"));
    // Target 8 converts nothing, and the caller gets its input back without an error.
    EXPECT_EQ(TransliterateRu(cyr, LangRussian, RuFormCyrillic, 8), cyr);
}

TEST(RuTranslit, SameWordText) {
    const std::string plain = Lit("молоко", LangRussian);
    std::string stressed = plain;
    // Replaces the last о by its stressed counterpart, so the two words differ in stress alone.
    stressed.back() = static_cast<char>(RuStressedVowel('o'));
    // Stress is ignored when the flag is set and the language is Russian; the next two lines take
    // away one of these conditions at a time.
    EXPECT_TRUE(SameWordText(stressed, plain, LangRussian, true, 0));
    EXPECT_FALSE(SameWordText(stressed, plain, LangRussian, false, 0));
    EXPECT_FALSE(SameWordText(stressed, plain, LangPolish, true, 0));
    const std::string yo = Lit("ёж", LangRussian), ye = Lit("еж", LangRussian);
    // The flag that ignores stress does not make ё equal to е; that takes the separate CmpYoAsYe
    // option.
    EXPECT_FALSE(SameWordText(yo, ye, LangRussian, true, 0));
    EXPECT_TRUE(SameWordText(yo, ye, LangRussian, true, CmpYoAsYe));
}
