/*
 * Checks the lists of document formats behind the open and save dialogs: their rows, the filter
 * text made from them, the row chosen for a file name, and the translation of that text into Qt's
 * form. MakeList builds the product's lists with Polish descriptions, so the expected texts are
 * Polish whatever the interface language is.
 */
#include <gtest/gtest.h>

#include "foundation/untCodePages.h"
#include "foundation/untQXRConsts.h"
#include "settings/untFormatyPlikow.h"

namespace {

TFormatyPlikow MakeList(TFormatListKind kind) {
    TFormatyPlikow list;
    // Filling comes first, because SetDescriptions gets only the kind and the language and
    // describes the rows already in the list.
    list.FillFromTable(kind == TFormatListKind::Open ? AppConst().OpenFormats : AppConst().SaveFormats);
    list.SetDescriptions(kind, LangPolish);
    return list;
}

TEST(FormatsTest, ListsOfThisProduct) {
    const TFormatyPlikow open = MakeList(TFormatListKind::Open);
    ASSERT_EQ(open.Count(), 5);
    const std::int32_t openTypes[] = {1, 2, 3, 4, 6};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(open.GetFormat(i)->Type, openTypes[i]);
    EXPECT_EQ(open.GetFormat(5), nullptr);
    // Finding the text at position 0, with the search limited to that position, means the filter
    // starts with it. The first row joins the patterns of several formats.
    EXPECT_EQ(open.FilterString().rfind("Wszystkie dokumenty (*.rtf;*.txt)|*.rtf;*.txt|", 0), 0u)
        << open.FilterString();
    EXPECT_EQ(open.GetFormat(1)->FilterEntry(), "Tekst sformatowany RTF (*.rtf)|*.rtf|");

    const TFormatyPlikow save = MakeList(TFormatListKind::Save);
    ASSERT_EQ(save.Count(), 6);
    EXPECT_EQ(save.GetFormat(3)->Type, FormatUtf8Text);
    EXPECT_EQ(save.GetFormat(4)->Type, FormatWordDocument);
    EXPECT_EQ(save.GetFormat(4)->Extension, "doc");
    EXPECT_EQ(save.FilterString(), "Tekst sformatowany RTF (*.rtf)|*.rtf|Plik tekstowy (*.txt)|*.txt|"
                                   "Plik tekstowy Unicode (*.txt)|*.txt|Plik tekstowy UTF-8 (*.txt)|*.txt|"
                                   "Dokument Word (*.doc)|*.doc|Dowolny plik (*.*)|*.*|");
}

TEST(FormatsTest, IndexForFileName) {
    const TFormatyPlikow save = MakeList(TFormatListKind::Save); // types 2, 3, 4, 7, 5, 6
    const TFormatyPlikow open = MakeList(TFormatListKind::Open); // types 1, 2, 3, 4, 6
    struct Case {
        const TFormatyPlikow* list;
        const char* name;
        std::int32_t type;
        int index;
        const char* nameAfter;
    };
    // A row with both the extension and the type wins, then the first row with the extension, then
    // the row for any file. In the save list "a.TXT" as Unicode text gives row 2, but as RTF it
    // gives row 1, the first with txt. A matched extension is cut from the name unless another dot
    // would remain in the file's own name: "a.b.txt" stays whole, while the dot in the folder
    // "x.y" does not matter. An empty name is decided by the type alone.
    const Case cases[] = {
        {&save, "a.TXT", FormatUnicodeText, 2, "a"},
        {&save, "a.TXT", FormatRtf, 1, "a"}, // the extension without the type
        {&save, "a.xyz", FormatText, 5, "a.xyz"},
        {&save, "a.txt", FormatUtf8Text, 3, "a"},
        {&save, "a.b.txt", FormatText, 1, "a.b.txt"},
        {&save, "/home/x.y/a.rtf", FormatText, 0, "/home/x.y/a"},
        {&save, "/home/x.y/noext", FormatText, 5, "/home/x.y/noext"},
        {&save, "", FormatWordDocument, 4, ""},
        {&save, "", FormatAllDocuments, 0, ""},
        {&open, "a.doc", FormatText, 4, "a.doc"},
        {&open, "plain", FormatRtf, 0, "plain"}, // no extension: the all-documents row
        {&save, ".", FormatText, 5, "."},
        {&save, "dir.d/", FormatText, 5, "dir.d/"}, // a folder's dot is no extension
        {&save, "a.txt", 99, 1, "a"},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, since the call may shorten the name it is given.
        std::string name = c.name;
        EXPECT_EQ(c.list->IndexForFileName(name, c.type), c.index) << c.name << " " << c.type;
        EXPECT_EQ(name, c.nameAfter) << c.name << " " << c.type;
    }
    TFormatyPlikow empty;
    std::string name = "a.txt";
    // An empty list also answers 0, so the index alone does not prove that the row exists.
    EXPECT_EQ(empty.IndexForFileName(name, FormatText), 0);
    EXPECT_EQ(name, "a.txt");
}

TEST(FormatsTest, AddAndDelete) {
    TFormatyPlikow list;
    EXPECT_EQ(list.AddFormat(), 0);
    EXPECT_EQ(list.AddFormat(), 1);
    // Marks the second row, so that it can be recognised at index 0 once the first is deleted.
    list.GetFormat(1)->Type = 6;
    EXPECT_FALSE(list.DeleteFormat(2));
    EXPECT_TRUE(list.DeleteFormat(0));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetFormat(0)->Type, 6);
    // A new row has neither description nor patterns; what remains is the fixed frame of an entry,
    // the brackets and the two bars.
    EXPECT_EQ(list.FilterString(), " ()||");
}

TEST(FormatsTest, QtDialogFilter) {
    const TFormatyPlikow open = MakeList(TFormatListKind::Open);
    // The list's text is in the language's code page and must be widened first. Qt separates rows
    // by two semicolons and patterns by spaces.
    EXPECT_EQ(QtFileDialogFilter(AnsiToWideLang(open.FilterString(), LangPolish)),
              u"Wszystkie dokumenty (*.rtf *.txt);;Tekst sformatowany RTF (*.rtf);;Pliki tekstowe (*.txt);;"
              u"Pliki tekstowe Unicode (*.txt);;Wszystkie pliki (*.*)");
    struct Case {
        const char16_t* filter;
        const char16_t* qt;
    };
    // Patterns come out in lower case and replace a bracketed pattern list at the end of the
    // description, while other brackets such as "(robocze)" stay. A row without patterns is
    // dropped, so "Pusty" and "Bez wzorca" leave nothing behind. An unclosed bracket is kept as
    // plain text.
    const Case cases[] = {
        {u"Plik obszaru roboczego (*.ort)|*.ORT", u"Plik obszaru roboczego (*.ort)"},
        {u"Pliki HTML (*.htm)|*.HTM;*.Html|", u"Pliki HTML (*.htm *.html)"},
        {u"Teksty|*.txt; *.asc|Wszystko|*|", u"Teksty (*.txt *.asc);;Wszystko (*)"},
        {u"Notatki (robocze)|*.txt|", u"Notatki (robocze) (*.txt)"},
        {u"|*.txt|Pusty||Bez wzorca", u"(*.txt)"},
        {u"", u""},
        {u"||||", u""},
        {u"Opis (|*.x|", u"Opis ( (*.x)"},
        {u"a)|*.a", u"a) (*.a)"},
        {u"Bez końca (*.x", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(QtFileDialogFilter(c.filter), c.qt);
}

} // namespace
