/*
 * Puts language text into Qt edits and carries the settings' fonts and colours over to widgets and
 * text formats. WriteEntryPart makes the part's font the current format, then sends the text on to
 * InsertLangText or InsertSymbolText, which write at the selection and open a read-only control
 * for the length of the call. For some plain edits InsertLangText goes through TypeIntoEdit, which
 * switches the keyboard layout and raises a flag in the shared settings meanwhile.
 */
#include "settings/qt/untTextOutputQt.h"

#include <QCursor>
#include <QFont>
#include <QFontInfo>
#include <QLineEdit>
#include <QPalette>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

#include "foundation/qt/untControlText.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untSystemHelpers.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"

QColor QColorOf(std::int32_t colour) {
    // Red is the lowest byte: 0x000080FF gives red 255, green 128 and blue 0.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

std::int32_t ColourOf(const QColor& colour) {
    // Alpha is dropped and the top byte stays zero, so a half-transparent colour comes back
    // opaque.
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

void CopyFontProps(QFont& target, const TSettingsFont& source, TLanguageId /*lang*/, int mask) {
    if (mask & FontPropName) target.setFamily(QString::fromStdString(source.Name));
    // Qt takes only point sizes above zero; a size of 0 keeps the target's own size.
    if ((mask & FontPropSize) && source.Size > 0) target.setPointSize(source.Size);
    // All four styles are written together, so a style missing in the source is switched off in
    // the target.
    if (mask & FontPropStyle) {
        target.setBold(source.Style & FontStyleBold);
        target.setItalic(source.Style & FontStyleItalic);
        target.setUnderline(source.Style & FontStyleUnderline);
        target.setStrikeOut(source.Style & FontStyleStrikeOut);
    }
}

void CopyFontToAttributes(QTextCharFormat& attributes, const TSettingsFont& source, TLanguageId /*lang*/,
                          int mask) {
    if (mask & FontPropName) attributes.setFontFamilies({QString::fromStdString(source.Name)});
    if ((mask & FontPropSize) && source.Size > 0) attributes.setFontPointSize(source.Size);
    if (mask & FontPropStyle) {
        attributes.setFontWeight(source.Style & FontStyleBold ? QFont::Bold : QFont::Normal);
        attributes.setFontItalic(source.Style & FontStyleItalic);
        attributes.setFontUnderline(source.Style & FontStyleUnderline);
        attributes.setFontStrikeOut(source.Style & FontStyleStrikeOut);
    }
    if (mask & FontPropColour) attributes.setForeground(QColorOf(source.Colour));
}

namespace {

void SetTextColour(QWidget* control, std::int32_t colour) {
    // The palette is copied, changed in its text colour alone and set again, so the control's
    // other colours stay.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, QColorOf(colour));
    control->setPalette(palette);
}

bool IsReadOnly(const QWidget* control) {
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->isReadOnly();
    return IsEditReadOnly(control);
}

void SetReadOnly(QWidget* control, bool readOnly) {
    if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setReadOnly(readOnly);
    else
        SetEditReadOnly(control, readOnly);
}

// Makes a read-only control writable while text goes in.
class TWritable {
  public:
    // The state is read before the control is opened, and the destructor locks again only what was
    // opened here, on early returns too.
    explicit TWritable(QWidget* control) : control_(control), readOnly_(IsReadOnly(control)) {
        if (readOnly_) SetReadOnly(control_, false);
    }
    ~TWritable() {
        if (readOnly_) SetReadOnly(control_, true);
    }
    // A copy would lock the control again at its own end, while the first guard still needs it
    // open.
    TWritable(const TWritable&) = delete;
    TWritable& operator=(const TWritable&) = delete;

  private:
    QWidget* control_;
    bool readOnly_;
};

// Bytes that only typing shows right on the old systems that needed it.
bool HasTypedOnlyBytes(std::string_view text) {
    // Where char is signed, byte 161 reads as -95 and would match none of these numbers without
    // the cast.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b == 161 || b == 236 || b == 241 || b == 242;
    });
}

// Typing the text through the language's keyboard layout: the letters go in
// as the Unicode characters the layout would type, with the settings' typing
// flag up so that the key handlers leave them alone.
void TypeIntoEdit(QWidget* control, const std::string& text, TLanguageId lang, TRuTextForm form) {
    TTransUstawienia& s = Settings();
    s.TypingThroughLayout = true;
    // The user's layout is read before the switch, since it is put back by this name after the
    // insertion.
    const std::string remembered = SettingsPlatform().CurrentKeyboardLayout();
    const TKeyboardLayout layout = LoadKeyboardLayoutFor(lang);
    if (layout.Loaded) ActivateKeyboardLayout(layout);
    // InsertLangText has already converted the text, so source and target form are the same here.
    SetEditSelText(text, control, lang, form, form);
    if (layout.Loaded) ActivateKeyboardLayout(TKeyboardLayout{remembered, true});
    s.TypingThroughLayout = false;
}

// Works at the end of the document, not at the selection, and moves the caret there so that the
// next text follows the new line.
void AppendEmptyLine(QTextEdit* edit) {
    QTextCursor c(edit->document());
    c.movePosition(QTextCursor::End);
    c.insertBlock();
    edit->setTextCursor(c);
}

} // namespace

void ApplyFontToEdit(QWidget* control, const TSettingsFont& font, TLanguageId lang, int mask) {
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit) return;
    // Starting from the edit's own font keeps whatever the mask leaves out.
    QFont target = edit->font();
    CopyFontProps(target, font, lang, mask);
    edit->setFont(target);
    if (mask & FontPropColour) SetTextColour(edit, font.Colour);
}

void ApplyFontToRichEdit(QWidget* control, const TSettingsFont& font, TLanguageId lang, int mask) {
    QTextDocument* doc = EditDocument(control);
    if (!doc) return;
    QFont target = control->font();
    CopyFontProps(target, font, lang, mask);
    control->setFont(target);
    // WriteEntryPart reads this default font as the fallback for the parts it writes.
    doc->setDefaultFont(target);
    if (mask & FontPropColour) SetTextColour(control, font.Colour);
}

void InsertLangText(QWidget* control, std::string_view text, TLanguageId lang, TRuTextForm sourceForm,
                    TRuTextForm targetForm) {
    if (text.empty() || !control) return;
    // Lives until the function returns, so it covers both ways of inserting below.
    const TWritable writable(control);
    const std::string converted = ConvertTextForm(text, lang, sourceForm, targetForm);
    const bool similar = Settings().LiteryPodobne;
    // The typed-only bytes are looked for in the converted text, because those are the bytes that
    // would go in.
    if (!IsRichEdit(control) &&
        (Settings().NeedsKeyboardTyping(lang) || (Settings().IsWin2000 && HasTypedOnlyBytes(converted)))) {
        TypeIntoEdit(control, converted, lang, targetForm);
        return;
    }
    SetEditSelText(SimilarLettersText(converted, lang, similar, false), control, lang, targetForm,
                   targetForm);
}

void InsertSymbolText(QWidget* control, std::string_view text) {
    if (!control) return;
    const TWritable writable(control);
    // Latin-1 maps each byte to the character of the same number, so byte 0xE6 becomes U+00E6;
    // passing the length keeps zero bytes.
    SetEditSelTextW(control, QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void WriteEntryPart(QWidget* control, std::string_view text, int kind, TLanguageId lang, bool lineBefore,
                    bool lineAfter, bool small) {
    auto* edit = qobject_cast<QTextEdit*>(control);
    if (!edit) return;
    if (lineBefore) AppendEmptyLine(edit);

    const QFont base = edit->document()->defaultFont();
    TSettingsFont defaults;
    defaults.Name = base.family().toStdString();
    // A font sized in pixels reports -1 points; QFontInfo then gives the size really in use.
    defaults.Size = base.pointSize() > 0 ? base.pointSize() : QFontInfo(base).pointSize();
    const TSettingsFont font =
        EntryPartFont(kind, lang, small, defaults, ColourOf(edit->palette().color(QPalette::Base)));
    QTextCharFormat format;
    CopyFontToAttributes(format, font, lang, FontPropAll);
    // This has to follow the line before, because giving the edit a new cursor replaces its
    // current format.
    edit->setCurrentCharFormat(format);

    // Text between the marks goes in as language text; each mark becomes its
    // own character.
    auto writeSplit = [&](char mark, auto&& writeMark) {
        // For "ab^c" the mark is found at 2: "ab" goes in, then the mark, and from becomes 3. The
        // next search finds nothing, substr cuts its oversized length at the end, "c" goes in and
        // the loop ends. A mark in last place leaves an empty rest, which InsertLangText ignores.
        std::size_t from = 0;
        for (;;) {
            const std::size_t at = text.find(mark, from);
            InsertLangText(edit, text.substr(from, at - from), lang, RuFormInternal, RuFormCyrillic);
            if (at == std::string_view::npos) break;
            writeMark();
            from = at + 1;
        }
    };

    if (kind == EntryPartPronunciation) {
        InsertSymbolText(edit, text);
    } else if (kind == EntryPartTimesMarked) {
        writeSplit('^', [&] {
            QTextCharFormat mark;
            // Two points smaller than the part, 10 giving 8, but at least 1 because Qt refuses
            // zero.
            mark.setFontPointSize(std::max(1, font.Size - 2));
            mark.setFontItalic(true);
            edit->mergeCurrentCharFormat(mark);
            SetSelSuperscript(edit, TSuperscript::Superscript);
            SetEditSelTextW(edit, QStringLiteral("i"));
            // Without the part's full format back, the text after the mark would stay small,
            // italic and raised.
            edit->setCurrentCharFormat(format);
        });
    } else if (lang == LangRussian && text.find('\xB4') != std::string_view::npos) {
        // U+0301 joins the character before it, so it must go in directly after the text that
        // precedes the mark.
        writeSplit('\xB4', [&] { SetEditSelTextW(edit, QString(QChar(0x0301))); });
    } else {
        InsertLangText(edit, text, lang, RuFormInternal, RuFormCyrillic);
    }

    if (lineAfter) AppendEmptyLine(edit);
}

bool MouseInControl(const QWidget* control) {
    if (!control) return false;
    // The position becomes relative to the control's top left corner, so a cursor left of or above
    // it gives negative numbers.
    const QPoint p = control->mapFromGlobal(QCursor::pos());
    return p.x() >= 0 && p.y() >= 0 && p.x() <= control->width() && p.y() <= control->height();
}
