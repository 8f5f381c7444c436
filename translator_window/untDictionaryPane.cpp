// The dictionary services of a translation tab: the side pane with the
// entry of the caret word or of the search box, the hints over the source
// pane, the meanings menu of a translated word (with storing a choice in the
// user dictionary and converting a number with its unit), the correction
// mode and the encyclopedia submenus. Every look-up goes through the
// program's dictionary window and the pair's sub-set of client key 3.

#include "translator_window/untDictionaryPane.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>

#include <memory>
#include <vector>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untSlowniki.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "dictionaries/untTransSlownikSlowo.h"
#include "dictionaries/untTransSlownikZnaczenia.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/qt/untControlText.h"
#include "foundation/qt/untDesktop.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untCodePages.h"
#include "foundation/untLanguages.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untSystemHelpers.h"
#include "foundation/untUnits.h"
#include "foundation/untWideText.h"
#include "lookup/untFrequencyAnalysis.h"
#include "morphology/untOdmianaOkna.h"
#include "morphology/untOdmianaZnaczen.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untProfileTekstu.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untTranslationWindow.h"

namespace {

constexpr int HistoryLimit = 20;
constexpr int SearchDelayMs = 300;
constexpr int KindHeadword = 0;
constexpr int KindMeaning = 5;
// The grammar code of a derived form's sub-record.
constexpr char DerivedFormCode = '\xA5';
// The number of the highest bit in the 32-bit class masks. FilterSubRecords tests against it
// before shifting, since a shift by 32 or more is undefined.
constexpr int HighestPartOfSpeech = 31;
constexpr TLanguageId LastArticleLanguage = LangTurkish;

// The window is not owned here. QPointer turns null when the window is destroyed, so callers must
// test what they get each time and not keep it.
QPointer<TfrmSlownikZew>& DictionaryWindowRef() {
    static QPointer<TfrmSlownikZew> window;
    return window;
}

TArticleOpener& ArticleOpener() {
    static TArticleOpener opener;
    return opener;
}

QString Q(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

std::u16string U(const QString& s) {
    return s.toStdU16String();
}

// Text from the dictionaries is in the code page of its language, so lang must be the language of
// this very text. With the other language of the pair, accented letters may come out wrong.
QString TextOf(const std::string& text, TLanguageId lang) {
    return Q(InternalToWide(text, lang));
}

TRuTextForm InputForm() {
    return static_cast<TRuTextForm>(Settings().GetInputFormat());
}

// Menu captions keep an ampersand as text, never as a mnemonic.
QString MenuText(const QString& caption) {
    // "R&D" becomes "R&&D". Caption undoes this, and item texts must be read back through it
    // before they go into a pane or a dictionary.
    QString text = caption;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString Caption(const QAction* item) {
    QString text = item->text();
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Frees the items of a menu together with the submenus made for them.
void EmptyMenu(QMenu* menu) {
    // Deletes only what has this menu as its parent and merely takes out the rest, so actions
    // owned elsewhere survive. Deleting a submenu also frees its item, because a QMenu owns its
    // menu action. A null menu is accepted.
    if (!menu) return;
    const QList<QAction*> items = menu->actions();
    for (QAction* item : items) {
        menu->removeAction(item);
        QMenu* sub = item->menu();
        if (sub && sub->parent() == menu)
            delete sub;
        else if (item->parent() == menu)
            delete item;
    }
}

// Replaces a 0-based range of a pane, the new text taking the letter case
// of the text it replaces; the length of the new text.
int ReplaceKeepingCase(QTextEdit* pane, int start, int length, const QString& text) {
    QTextCursor cursor(pane->document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    // The case must be read before insertText, which replaces the selected text.
    const TCaseStyle style = WideDetectCaseStyle(U(cursor.selectedText()));
    const QString cased = Q(WideApplyCaseStyle(U(text), style, false));
    pane->setTextCursor(cursor);
    cursor.insertText(cased);
    // After the insertion the cursor stands behind the new text with no selection, and the pane
    // takes over that caret. A caller that wants the word selected has to select it again.
    pane->setTextCursor(cursor);
    return static_cast<int>(cased.size());
}

// The lines of a hint as Unicode text: "(od: headword) meanings", the
// headword in the source language, the meanings in the target language,
// which need not share a code page.
QString HintTextW(const std::string& hint, TLanguageId source, TLanguageId target) {
    static const std::string from = "(od: ";
    QStringList lines;
    std::size_t start = 0;
    // The bound includes hint.size(), so the last line is taken without a closing '\r', and an
    // empty hint gives one empty line.
    while (start <= hint.size()) {
        std::size_t end = hint.find('\r', start);
        if (end == std::string::npos) end = hint.size();
        const std::string line = hint.substr(start, end - start);
        // In "(od: ser) cheese" the bracket is found at 8. The 3 characters from 5, "ser", are
        // converted as source language, and the rest from the bracket, ") cheese", as target
        // language. A line without both marks is taken as target language whole.
        const std::size_t close = line.find(") ");
        if (line.starts_with(from) && close != std::string::npos)
            lines << QStringLiteral("(od: ") + TextOf(line.substr(from.size(), close - from.size()), source) +
                         TextOf(line.substr(close), target);
        else
            lines << TextOf(line, target);
        start = end + 1;
    }
    return lines.join(QLatin1Char('\n'));
}

bool HasBlank(const std::string& text) {
    return text.find(' ') != std::string::npos;
}

// One candidate entry of the meanings menu with its grammar code (0 none).
struct TCandidate {
    // A copy of the dictionary entry, so the later filters can delete sub-records and meanings
    // without changing the dictionary itself.
    std::unique_ptr<TTransSlownikSlowo> Entry;
    // Limits a non-English entry to the parts of speech that this code allows; 0 leaves its
    // sub-records unfiltered.
    int Code = 0;
};

// Works on a copy of entry. A group that is not empty narrows it first, then derived forms go, and
// an entry left without sub-records is not added. The caller can therefore take an empty list to
// mean that nothing useful was found.
void AddCandidate(std::vector<TCandidate>& candidates, const TTransSlownikSlowo& entry, int code,
                  const std::string& group, TLanguageId source) {
    auto copy = std::make_unique<TTransSlownikSlowo>();
    copy->Assign(entry);
    if (!group.empty()) copy->KeepGroup(group);
    copy->DropDerivedForms(source);
    if (copy->SubRecords.Count() == 0) return;
    candidates.push_back({std::move(copy), code});
}

// The candidate entries of a translated word's source word: the user
// dictionary's, those of the form's readings, the Polish participle and
// adjective rules, the word itself in the main dictionary and, for Polish,
// the affix rules; each only when something of it is left.
std::vector<TCandidate> MeaningCandidates(TPodZestawSlownikow& d, const std::string& headword,
                                          const std::string& written, TLanguageId source) {
    std::vector<TCandidate> candidates;
    int index = -1;
    // The user's entry comes first in the list. As BuildMeaningsMenu skips repeated captions, its
    // meanings also come first in the menu.
    if (d.UserView.Count() > 0 && d.UserView.FindWord(headword, index))
        AddCandidate(candidates, d.UserView.EntryAt(index), 0, std::string(), source);

    // Looks up the base form of each reference in the main dictionary and skips those it lacks.
    // The relaxed way uses Find with options and keeps the reference's group, while the other asks
    // for the exact word and ignores the group.
    const auto addBases = [&](const std::vector<TOdwolanie>& references, const std::string& form, bool relaxed) {
        for (const TOdwolanie& reference : references) {
            const std::string base = CutAtGroupMark(reference.BaseForm);
            // What CutAtGroupMark removed from the end of the base form is the group, empty when
            // there was no mark.
            const std::string group = reference.BaseForm.substr(base.size());
            int at = -1;
            if (relaxed) {
                TZnajdzOpcje options;
                InitFindOptionsAt(base, false, options);
                if (!d.MainView.Find(options)) continue;
                at = options.Index;
            } else if (!d.MainView.FindWord(base, at)) {
                continue;
            }
            // A word that is its own base form gets code 0, so its entry is not narrowed to one
            // reading's parts of speech.
            const int code = base != form ? reference.Code : 0;
            AddCandidate(candidates, d.MainView.EntryAt(at), code, relaxed ? group : std::string(), source);
        }
    };
    // Copies the references out of the view, so that addBases walks a list which the look-ups it
    // makes cannot change.
    const auto references = [&d] {
        std::vector<TOdwolanie> list;
        for (int i = 0; i < d.FormsView.References.Count(); ++i) list.push_back(*d.FormsView.References.Get(i));
        return list;
    };

    if (d.FormsView.Count() > 0 && d.FormsView.FindFormsWord(written, index)) addBases(references(), written, true);
    // Runs even when the readings above gave candidates, so a Polish participle can offer the
    // entries of both. The two steps after it are fallbacks, which any earlier candidate keeps
    // out, a user entry included.
    if (source == LangPolish && d.FormsView.Count() > 0 && LookupParticipleForm(d.FormsView, headword))
        addBases(references(), headword, false);
    if (candidates.empty() && d.MainView.FindWord(written, index))
        AddCandidate(candidates, d.MainView.EntryAt(index), 0, std::string(), source);
    // The last resort for Polish: suffix rules derive a base form for a word that none of the
    // steps above could place.
    if (candidates.empty() && source == LangPolish && d.FormsView.Count() > 0) {
        TZnajdzOpcje options;
        InitFindOptionsAt(headword, false, options);
        options.TrySuffixRules = true;
        if (d.FormsView.FindByAffixRules(options)) addBases(references(), headword, false);
    }
    return candidates;
}

// What the sub-record filter of a candidate leaves.
void FilterSubRecords(TTransSlownikSlowo& entry, int code, TLanguageId source) {
    TTransSlownikPodrekordy& subRecords = entry.SubRecords;
    // The index moves on only when a sub-record stays, because Delete brings the next one to the
    // same index.
    for (int i = 0; i < subRecords.Count();) {
        const TTransSlownikPodrekord& subRecord = *subRecords.Get(i);
        if (source == LangEnglish) {
            // For English the list ends before the first sub-record marked as a derived form,
            // whatever the candidate's code. Of four sub-records with the third so marked, the
            // first two stay. The first sub-record is kept even if it has the mark, so a derived
            // form that is an entry itself keeps a meaning.
            if (i >= 1 && subRecord.Code.size() == 1 && subRecord.Code[0] == DerivedFormCode) {
                while (subRecords.Count() > i) subRecords.Delete(subRecords.Count() - 1);
                return;
            }
        } else if (code > 0) {
            const TWordClassId pos = GrammarCodeToPos(subRecord.Code, source, false);
            // The code gives a mask with one bit for each allowed part of speech: a sub-record of
            // class 3 stays only if the bit of value 8 is set. A class above 31 is deleted before
            // the shift is made.
            const std::uint32_t classes = GrammarNumberFeatures(static_cast<std::uint8_t>(code), source);
            if (pos > HighestPartOfSpeech || (classes & (1u << pos)) == 0) {
                subRecords.Delete(i);
                continue;
            }
        }
        ++i;
    }
}

// The events of the panes that the dictionary services follow.
class TDictionaryEvents : public QObject {
  public:
    // The frame is the parent, so this filter is freed with the frame it refers to.
    explicit TDictionaryEvents(TfraTranslationWindow& frame) : QObject(&frame), frame_(frame) {}

  protected:
    // Returns false for each event, so the panes still do their own work with it, such as moving
    // the caret.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress) return false;
        // The cast is valid only after the type test above: moves and presses arrive as
        // QMouseEvent, other events do not.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        // A text edit gets its mouse events through its viewport, so the viewports are compared,
        // and their coordinates are what the look-ups by point expect.
        if (watched == frame_.redTop->viewport()) {
            if (type == QEvent::MouseMove)
                frame_.ShowSourceHint(at.x(), at.y());
            else if (frame_.OwnerChangeItem)
                EmptyMenu(frame_.OwnerChangeItem->menu());
        } else if (watched == frame_.redBottom->viewport()) {
            if (type == QEvent::MouseMove)
                frame_.TrackTranslationHover(at.x(), at.y());
            else
                frame_.TranslationMouseDown(mouse->button(), at);
        } else if (watched == frame_.redTransSlownik->viewport() && type == QEvent::MouseMove) {
            frame_.DictionaryPaneMouseMove(at);
        }
        return false;
    }

  private:
    TfraTranslationWindow& frame_;
};

} // namespace

void SetFramesDictionaryWindow(TfrmSlownikZew* window) {
    DictionaryWindowRef() = window;
}

TfrmSlownikZew* FramesDictionaryWindow() {
    return DictionaryWindowRef().data();
}

void SetArticleOpener(TArticleOpener opener) {
    ArticleOpener() = std::move(opener);
}

// Without an opener set, the article is opened by OpenEncyclopediaArticle. Otherwise only the
// address is built here, and the opener's answer is the result.
bool OpenArticle(const std::string& word, TLanguageId wordLang, TLanguageId articleLang) {
    if (!ArticleOpener()) return OpenEncyclopediaArticle(word, wordLang, articleLang);
    const std::string address = EncyclopediaArticleAddress(word, wordLang, articleLang);
    return ArticleOpener()(QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size())));
}

std::string SourceWordHint(TfrmSlownikZew& window, const std::string& word, TLanguageId source,
                           TLanguageId target) {
    std::string text;
    window.HintText(word, source, target, 1, text);
    // A word at the end of a sentence may carry its full stop. It is tried with the dot first,
    // since an abbreviation may be listed that way, then without: "domu." falls back to "domu".
    // The size test keeps a lone "." from becoming an empty word.
    if (text.empty() && word.size() > 1 && word.back() == '.')
        window.HintText(word.substr(0, word.size() - 1), source, target, 1, text);
    return text;
}

// ---- the frame's services

void TfraTranslationWindow::InstallDictionaryEvents() {
    auto* events = new TDictionaryEvents(*this);
    for (QTextEdit* pane : {redTop, redBottom, redTransSlownik}) {
        // Without mouse tracking Qt sends moves only while a button is held, and no hover would be
        // seen.
        pane->viewport()->setMouseTracking(true);
        pane->viewport()->installEventFilter(events);
    }
    tmrSlownik->setInterval(SearchDelayMs);
    tmrSlownik->setSingleShot(true);
    // The pause is a promise to the user: never shorter than asked.
    tmrSlownik->setTimerType(Qt::PreciseTimer);
    connect(tmrSlownik, &QTimer::timeout, this, [this] { SearchBoxLookup(); });
    connect(edtSlownik, &QLineEdit::textChanged, this, [this] {
        // A word put into the box by a look-up starts no look-up of its own.
        if (SlownikWOknie == 0 || ShowingWord) return;
        // start() on a running timer begins the wait anew, so typing several letters gives one
        // look-up, 300 ms after the last change.
        tmrSlownik->start();
    });
    connect(redTransSlownik, &QTextEdit::selectionChanged, this, [this] {
        // In correction mode with a locked word the selection marks the line under the pointer,
        // set by DictionaryPaneMouseMove, and must stay. Otherwise the pane allows no selection.
        if (WindowCorrection && WordLocked) return;
        QTextCursor cursor = redTransSlownik->textCursor();
        // Setting the cleared cursor below emits this signal again, and this test ends that second
        // pass.
        if (!cursor.hasSelection()) return;
        cursor.clearSelection();
        redTransSlownik->setTextCursor(cursor);
    });
}

void TfraTranslationWindow::ClearDictionaryPane() {
    // The hidden ranges are positions in the pane's text, so on both paths they are handed over or
    // cleared together with it. Left behind, they would hide parts of the next entry.
    if (TfrmSlownikZew* window = FramesDictionaryWindow())
        window->ClearOutput(redTransSlownik, &DictionaryHiddenRanges);
    else {
        redTransSlownik->clear();
        DictionaryHiddenRanges.clear();
    }
}

void TfraTranslationWindow::LookUpCaretWord(bool useSelection) {
    TfrmSlownikZew* window = FramesDictionaryWindow();
    if (!window || Settings().TypingLetter || WordSynchronising) return;
    // With the side pane closed, a look-up is worth making only if the dictionary window is
    // visible and the user wants it to follow the caret.
    if (SlownikWOknie == 0 && (!window->isVisible() || !Settings().PokazujBiezaceSlowoWSlowniku)) return;
    if (Synchronising) {
        ClearDictionaryPane();
        return;
    }
    std::string word;
    if (useSelection && EditSelLength(redTop) > 0) {
        word = GetEditSubText(redTop, EditSelStart(redTop), EditSelLength(redTop), SourceLanguage, InputForm(),
                              RuFormInternal);
    } else {
        // Only the caret's line is converted, and the word is searched in it by an offset from the
        // line's start.
        const int caret = EditSelStart(redTop);
        int lineStart = caret, lineEnd = caret;
        EditLineBounds(redTop, lineStart, lineEnd);
        const std::string line = GetEditSubText(redTop, lineStart, lineEnd - lineStart, SourceLanguage,
                                                InputForm(), RuFormInternal);
        const auto inWord = [&](std::size_t i) {
            // The cast matters: letters above 0x7F may be negative as char and would become wrong
            // character codes.
            return IsLetterDigitOrHyphen(static_cast<std::uint8_t>(line[i]), SourceLanguage);
        };
        // Both ends start at the caret and move outwards. In "El perro come" with the caret at
        // offset 5 they stop at 3 and 8, giving "perro"; at offset 2 they give "El", the word just
        // before the caret. The minimum keeps the offset inside the converted line. Between two
        // blanks the word is empty and is ignored later.
        std::size_t from = std::min(static_cast<std::size_t>(caret - lineStart), line.size());
        std::size_t to = from;
        while (from > 0 && inWord(from - 1)) --from;
        while (to < line.size() && inWord(to)) ++to;
        word = line.substr(from, to - from);
    }
    ShowInDictionaryPane(word);
}

void TfraTranslationWindow::ShowInDictionaryPane(const std::string& word) {
    TfrmSlownikZew* window = FramesDictionaryWindow();
    if (word.empty() || !window) return;
    // Set before setText, whose textChanged signal would otherwise start the search timer for the
    // word being shown. It must be cleared on the way out, or typing in the box would start no
    // look-up any more.
    ShowingWord = true;
    const QString shown = TextOf(word, SourceLanguage);
    edtSlownik->setText(shown);
    window->ShowWord(word, Direction);
    // The dictionary window has rendered the entry; the open side pane takes a copy. A word equal
    // to the newest in the history is not copied again, so repeated look-ups of it neither refill
    // the pane nor add to the history.
    if (SlownikWOknie != 0 && (DictionaryHistory.isEmpty() || DictionaryHistory.first() != shown)) {
        redTransSlownik->clear();
        // The fragment carries the formats along. The pane is emptied first, so the text has the
        // same positions as in the window and its hidden ranges can be taken over unchanged.
        QTextCursor(redTransSlownik->document()).insertFragment(QTextDocumentFragment(window->redSlownik->document()));
        redTransSlownik->moveCursor(QTextCursor::Start);
        DictionaryHiddenRanges = window->HiddenRanges;
        DictionaryHistory.prepend(shown);
        while (DictionaryHistory.size() > HistoryLimit) DictionaryHistory.removeLast();
    }
    ShowingWord = false;
}

void TfraTranslationWindow::SearchBoxLookup() {
    // The box may have been emptied during the pause, since clearing it starts the timer too.
    if (ShowingWord || edtSlownik->text().isEmpty()) return;
    ShowInDictionaryPane(
        GetEditSubText(edtSlownik, 1, EditTextLength(edtSlownik), SourceLanguage, InputForm(), RuFormInternal));
}

void TfraTranslationWindow::ShowSourceHint(int x, int y) {
    // With hints switched off, a tool tip set earlier is removed as well, so that Qt does not go
    // on showing it.
    if (!Settings().OdmianaWHincie) {
        if (!redTop->toolTip().isEmpty()) redTop->setToolTip(QString());
        return;
    }
    TDaneOkna& pane = Panes[0];
    TEdytorInfo& info = pane.HoverInfo;
    // A further event for the same point is ignored; otherwise the hint would be hidden and looked
    // up again under a resting pointer.
    if (Running || (info.X == x && info.Y == y)) return;
    QToolTip::hideText();
    info.X = x;
    info.Y = y;
    TWordAtPoint word;
    // Away from words the stored word is forgotten, so the encyclopedia menu does not open an
    // article for one the pointer has left.
    if (!EditWordAtPoint(redTop, QPoint(x, y), SourceLanguage, word)) {
        info.Word.clear();
        info.Start = -1;
        info.Length = 0;
        pane.WordList.clear();
        return;
    }
    TfrmSlownikZew* window = FramesDictionaryWindow();
    if (!window) return;
    const std::string hint = SourceWordHint(*window, word.Word, SourceLanguage, TargetLanguage);
    // A word without a hint leaves the stored word as it was; only the point has been updated.
    if (hint.empty()) return;
    info.Word = TextOf(word.Word, SourceLanguage);
    // The word's start counts from 1 while the hover data counts from 0, as QTextCursor does.
    info.Start = word.Start - 1;
    info.Length = word.Length;
    pane.WordList.clear();
    ShowHintTextAt(redTop, x, y, HintTextW(hint, SourceLanguage, TargetLanguage));
}

void TfraTranslationWindow::TrackTranslationHover(int x, int y) {
    if (Running || !WindowCorrection) return;
    redBottom->setFocus();
    TEdytorInfo& info = Panes[1].HoverInfo;
    // While a word is locked the pointer may cross others on its way to the dictionary pane. The
    // hover data must then keep the locked word, since a chosen meaning replaces the range stored
    // there.
    if (WordLocked || (info.X == x && info.Y == y)) return;
    info.X = x;
    info.Y = y;
    BuildMeaningsMenu(info, true);
}

void TfraTranslationWindow::TranslationMouseDown(Qt::MouseButton button, QPoint point) {
    // Cleared for each press, so that no menu from an earlier word remains. BuildMeaningsMenu sets
    // it again if it has something to offer.
    BottomPopupMenu = nullptr;
    if (button != Qt::RightButton) return;
    if (OwnerChangeItem) EmptyMenu(OwnerChangeItem->menu());
    if (Running) return;
    TEdytorInfo& info = Panes[1].HoverInfo;
    info.X = point.x();
    info.Y = point.y();
    // The meanings are written to the dictionary pane only in correction mode; otherwise a right
    // click just prepares the menu.
    BuildMeaningsMenu(info, WindowCorrection);
}

void TfraTranslationWindow::BuildMeaningsMenu(TEdytorInfo& info, bool render) {
    if (Running) return;
    const TSledzOkno& tracking = *Panes[1].Tracking;
    // The character number counts from 1 and the tracking from 0. A point with no character under
    // it gives a negative value and takes the default segment and word.
    const int at = EditCharAtPoint(redBottom, QPoint(info.X, info.Y)) - 1;
    const TSledzZdanie segment = at >= 0 ? tracking.SegmentAt(at) : tracking.DefaultSegment;
    const TSledzSlowo word = at >= 0 ? tracking.WordAt(at) : tracking.DefaultWord;
    // A translated word's Headword is the word its source word was read
    // as, Text the source word as written.
    const bool usable = word.Start >= 0 && word.Start < word.End && !word.Headword.empty() && !word.Text.empty();
    int start = -1, length = -1;
    if (usable) {
        // Done before the check for an unchanged word below, so the conversion items match the
        // word under the pointer even when the meanings are reused.
        OfferUnitConversion(segment, word);
        start = segment.Start + word.Start;
        length = word.End - word.Start;
    } else {
        Conversion.Offered = false;
        pmiKonwersjaBreak->setVisible(false);
        pmiKonwersja->setVisible(false);
        pmiKonwersja->setEnabled(false);
    }
    const bool selection = redBottom->textCursor().hasSelection();
    // Meaning items are inserted before pmiPrzerwa, so finding that item first means there are
    // none. The fixed items stand after it.
    const auto hasMeanings = [this] { return pmnZnaczenia->actions().value(0) != pmiPrzerwa; };
    // The range is the one this menu was built for, so the items are reused without a look-up.
    // With a selection they go into the owner's menu, but only if that is empty, or they would
    // appear there twice.
    if (info.Start >= 0 && info.Start == start && info.Length == length && hasMeanings()) {
        if (!selection)
            BottomPopupMenu = pmnZnaczenia;
        else if (OwnerChangeItem && OwnerChangeItem->menu() && OwnerChangeItem->menu()->isEmpty())
            CopyMeaningsToOwnerMenu();
        return;
    }

    for (QAction* item : pmnZnaczenia->actions()) {
        // Stops at the mark, so the conversion items and the two submenus behind it are kept.
        if (item == pmiPrzerwa) break;
        pmnZnaczenia->removeAction(item);
        delete item;
    }
    EmptyMenu(pmiTlumaczZawsze->menu());
    EmptyMenu(pmiTlumaczProfil->menu());
    if (render) ClearDictionaryPane();
    // Forgets the old range before the look-up; an unusable word then cannot be taken for the one
    // already in the menu.
    info.Start = -1;
    info.Length = 0;

    if (usable) {
        info.Start = start;
        info.Length = length;
        // The pair's dictionaries are loaded before their sub-set is asked for below.
        Settings().LoadDictionarySet(SourceLanguage, TargetLanguage, true, false);
        TPodZestawSlownikow& d = DictionarySets().SubSetOfPair(SourceLanguage, TargetLanguage, 3);
        const std::string headword = CleanOutputWord(word.Headword, SourceLanguage);
        // The source word as written is used only if it or the headword has a blank, as with a
        // phrase. For a single word the headword serves for both look-ups.
        const std::string written =
            HasBlank(word.Text) || HasBlank(word.Headword) ? CleanOutputWord(word.Text, SourceLanguage) : headword;
        std::vector<TCandidate> candidates = MeaningCandidates(d, headword, written, SourceLanguage);

        QStringList added;
        // The headword item is added with the first sub-record that survives the filters, so a
        // word with no usable entry leaves the menu without items. StoreMeaning and the
        // encyclopedia items rely on the headword being the first action.
        bool headwordItem = false;
        // Puts one caption into three menus: the main one replaces the word, the two submenus also
        // store the meaning, for good or for the selected profiles. The tag holds the part of
        // speech, which StoreMeaning reads back from the item.
        const auto addItem = [this](const QString& caption, int tag, bool bold) {
            const std::vector<std::pair<QMenu*, int>> menus = {
                {pmnZnaczenia, 0}, {pmiTlumaczZawsze->menu(), 1}, {pmiTlumaczProfil->menu(), 2}};
            for (const auto& [menu, kind] : menus) {
                auto* item = new QAction(MenuText(caption), menu);
                item->setData(tag);
                QFont font = item->font();
                font.setBold(bold);
                item->setFont(font);
                if (kind == 0)
                    menu->insertAction(pmiPrzerwa, item);
                else
                    menu->addAction(item);
                connect(item, &QAction::triggered, this, [this, item, kind] {
                    if (kind == 0)
                        ReplaceHoveredWord(Panes[1].HoverInfo, Caption(item));
                    else
                        StoreMeaning(*item, kind == 2);
                });
            }
        };
        for (TCandidate& candidate : candidates) {
            TTransSlownikSlowo& entry = *candidate.Entry;
            // These filters cut the candidate's own copy. They run before the headword is added,
            // so an entry they empty adds nothing to the menu.
            entry.DropDerivedForms(SourceLanguage);
            entry.DropMarkedMeanings();
            entry.DropTripleSlashMeanings();
            FilterSubRecords(entry, candidate.Code, SourceLanguage);
            for (int s = 0; s < entry.SubRecords.Count(); ++s) {
                const TTransSlownikPodrekord& subRecord = *entry.SubRecords.Get(s);
                const int pos = GrammarCodeToPos(subRecord.Code, SourceLanguage, false);
                if (!headwordItem) {
                    headwordItem = true;
                    addItem(TextOf(headword, SourceLanguage), pos, true);
                    if (render) {
                        WriteEntryPart(redTransSlownik, headword, KindHeadword, SourceLanguage, false, true, false);
                        WriteEntryPart(redTransSlownik, "", KindHeadword, SourceLanguage, false, true, false);
                        WriteEntryPart(redTransSlownik, "", KindHeadword, SourceLanguage, false, true, false);
                    }
                }
                for (int m = 0; m < subRecord.Meanings.Count(); ++m) {
                    // The dictionary's meaning is brought into the grammatical form stored with
                    // the translated word, so a chosen item can replace it as it stands.
                    const std::string text =
                        InflectMeaningEntry(*subRecord.Meanings.Get(m), word.FormBlock, TargetLanguage);
                    const QString caption = TextOf(text, TargetLanguage);
                    // Different meanings or entries can give the same inflected text; the first
                    // one is kept with its part of speech.
                    if (text.empty() || added.contains(caption)) continue;
                    added.append(caption);
                    addItem(caption, pos, false);
                    if (render) WriteEntryPart(redTransSlownik, text, KindMeaning, TargetLanguage, false, true, false);
                }
            }
        }
    }

    // With text selected the items go into the owner's menu, and BottomPopupMenu is not set here.
    if (hasMeanings()) {
        pmiTlumaczZawsze->setEnabled(true);
        pmiTlumaczProfil->setEnabled(true);
        if (selection)
            CopyMeaningsToOwnerMenu();
        else
            BottomPopupMenu = pmnZnaczenia;
    } else if (Conversion.Offered && !selection) {
        // There are no meanings but the number can be converted: the menu is still shown, with the
        // two storing submenus, now empty, disabled.
        pmiTlumaczZawsze->setEnabled(false);
        pmiTlumaczProfil->setEnabled(false);
        BottomPopupMenu = pmnZnaczenia;
    }
}

void TfraTranslationWindow::CopyMeaningsToOwnerMenu() {
    QMenu* into = OwnerChangeItem ? OwnerChangeItem->menu() : nullptr;
    if (!into) return;
    // Copies one item with its submenu. The copies do no work themselves but trigger the
    // originals, so the actions are defined in one place. The original is the receiver of the
    // connection, so Qt drops it when that item is deleted, and the copy then does nothing.
    const auto copy = [](QAction* item, QMenu* menu) {
        if (item->isSeparator()) return menu->addSeparator();
        QAction* made = nullptr;
        if (QMenu* sub = item->menu()) {
            auto* copied = new QMenu(menu);
            copied->setTitle(item->text());
            made = menu->addMenu(copied);
            for (QAction* subItem : sub->actions()) {
                // Visibility is settled at the time of copying: hidden items are left out, here
                // and in the loop at the end, such as a conversion that is not offered.
                if (!subItem->isVisible()) continue;
                QAction* one = copied->addAction(subItem->text());
                one->setData(subItem->data());
                one->setFont(subItem->font());
                one->setEnabled(subItem->isEnabled());
                QObject::connect(one, &QAction::triggered, subItem, &QAction::trigger);
            }
        } else {
            made = menu->addAction(item->text());
            QObject::connect(made, &QAction::triggered, item, &QAction::trigger);
        }
        made->setData(item->data());
        made->setFont(item->font());
        made->setEnabled(item->isEnabled());
        return made;
    };
    for (QAction* item : pmnZnaczenia->actions())
        if (item->isVisible()) copy(item, into);
}

void TfraTranslationWindow::ReplaceHoveredWord(TEdytorInfo& info, const QString& text) {
    if (info.Start < 0) return;
    // The new length is stored, so the next choice replaces the whole new word. With "dom" at 5
    // replaced by "domek", Length goes from 3 to 5.
    info.Length = ReplaceKeepingCase(redBottom, info.Start, info.Length, text);
    // The replacement leaves only a caret, so a locked word is selected again over its new length
    // to stay marked.
    if (WindowCorrection && WordLocked) {
        QTextCursor cursor = redBottom->textCursor();
        cursor.setPosition(info.Start);
        cursor.setPosition(info.Start + info.Length, QTextCursor::KeepAnchor);
        redBottom->setTextCursor(cursor);
    }
}

void TfraTranslationWindow::StoreMeaning(const QAction& item, bool inProfile) {
    // The first item holds the headword under which the meaning is stored. If the menu starts with
    // pmiPrzerwa there is none, and nothing is stored or replaced.
    const QAction* first = pmnZnaczenia->actions().value(0);
    if (!first || first == pmiPrzerwa) return;
    TPodZestawSlownikow& d = DictionarySets().SubSetOfPair(SourceLanguage, TargetLanguage, 3);
    // For the storing without a profile the set of profile codes is empty.
    const TCharSet profiles = inProfile ? Settings().Profiles().SelectedCodes() : TCharSet();
    // Always: the meaning becomes the entry's first; in a profile it goes
    // after the meanings there are.
    d.UserView.AddEntryW(U(Caption(first)), U(Caption(&item)), static_cast<TWordClassId>(item.data().toInt()),
                         profiles, !inProfile, false, "", false, "", "");
    ReplaceHoveredWord(Panes[1].HoverInfo, Caption(&item));
}

void TfraTranslationWindow::OfferUnitConversion(const TSledzZdanie& segment, const TSledzSlowo& word) {
    EmptyMenu(pmiKonwersja->menu());
    // Starts afresh with nothing offered, so a conversion found for the word before cannot stay in
    // the menu.
    Conversion = TDaneKonwersji();
    Conversion.Segment = segment;
    Conversion.NumberWord = word;
    double value = 0;
    TUnitCode unit = 0;
    QString shown;
    // The source word's texts in the source language; failing that, the
    // number and unit as the translation writes them, since the unit words
    // are known in some languages only.
    const auto parse = [&](const TSledzSlowo& number, const TSledzSlowo& unitWord, bool written) {
        // written chooses between the source word's Text and its Headword. The first try below
        // passes true, the second false.
        const std::string& n = written ? number.Text : number.Headword;
        const std::string& u = written ? unitWord.Text : unitWord.Headword;
        if (ParseNumberWithUnit(n, u, SourceLanguage, value, unit)) {
            shown = TextOf(n, SourceLanguage) + QLatin1Char(' ') + TextOf(u, SourceLanguage);
            return true;
        }
        // The tracked positions count from 0 within the sentence; the extra 1 fits
        // GetEditSubTextW, which counts from 1.
        const QString n2 = GetEditSubTextW(redBottom, segment.Start + number.Start + 1, number.End - number.Start);
        const QString u2 = GetEditSubTextW(redBottom, segment.Start + unitWord.Start + 1, unitWord.End - unitWord.Start);
        if (!ParseNumberWithUnit(WideToLangText(U(n2), TargetLanguage), WideToLangText(U(u2), TargetLanguage),
                                 TargetLanguage, value, unit))
            return false;
        shown = n2 + QLatin1Char(' ') + u2;
        return true;
    };
    const TSledzOkno& tracking = *Panes[1].Tracking;
    // The word under the pointer may be either half. On the "5" of "5 km" it is taken as the
    // number and the next word as the unit; on "km" that fails, and the code below takes the
    // previous word as the number.
    if (const TSledzSlowo next = tracking.WordOf(segment, word.Place + 1); next.Place >= 0) {
        Conversion.UnitWord = next;
        if (next.Start >= 0 && next.Start < next.End) Conversion.Offered = parse(word, next, true);
    }
    const TSledzSlowo previous = word.Place > 0 ? tracking.WordOf(segment, word.Place - 1) : tracking.DefaultWord;
    if (!Conversion.Offered && previous.Place >= 0) {
        // Number and unit change roles here. The words recorded are the ones UnitConversionChosen
        // will replace.
        Conversion.UnitWord = word;
        Conversion.NumberWord = previous;
        if (previous.Start >= 0 && previous.Start < previous.End) Conversion.Offered = parse(previous, word, false);
    }

    if (Conversion.Offered) {
        pmiKonwersja->setText(MenuText(Q(WideFormatVar(U(UiTextQ(584)), {U(shown)}, InterfaceLanguage()))));
        // The mask has one bit for each unit that the found one can be converted to. A mask with
        // the bits of value 2 and 4 offers the units with codes 1 and 2.
        const std::uint32_t group = UnitGroupMask(unit);
        for (int code = 0; code <= UnitCount; ++code) {
            if ((group & (1u << code)) == 0) continue;
            // The unit word's grammatical form is passed on, so that the new unit can fit the
            // sentence as the old one did.
            const std::string form =
                NumberWithUnitForm(code, Conversion.UnitWord.FormBlock, TargetLanguage,
                                   ConvertUnit(unit, static_cast<TUnitCode>(code), value), InterfaceLanguage());
            const QString caption = TextOf(form, TargetLanguage);
            QAction* item = pmiKonwersja->menu()->addAction(MenuText(caption));
            // The caption is captured by value without the doubled ampersands, so it can go into
            // the text directly.
            connect(item, &QAction::triggered, this, [this, caption] { UnitConversionChosen(caption); });
        }
    }
    pmiKonwersjaBreak->setVisible(Conversion.Offered);
    pmiKonwersja->setVisible(Conversion.Offered);
    pmiKonwersja->setEnabled(Conversion.Offered);
}

void TfraTranslationWindow::UnitConversionChosen(const QString& caption) {
    // The first blank divides the caption: "3 mile" gives "3" for the number and "mile" for the
    // unit.
    const qsizetype blank = caption.indexOf(QLatin1Char(' '));
    const int base = Conversion.Segment.Start;
    const TSledzSlowo& unit = Conversion.UnitWord;
    const TSledzSlowo& number = Conversion.NumberWord;
    if (base < 0) return;
    // A value without a unit word leaves the unit standing.
    if (blank >= 0) ReplaceKeepingCase(redBottom, base + unit.Start, unit.End - unit.Start, caption.mid(blank + 1));
    // The number comes last because it stands before the unit: a change of its length would move
    // the unit away from its recorded position. Without a blank, left(-1) returns the whole
    // caption.
    ReplaceKeepingCase(redBottom, base + number.Start, number.End - number.Start, caption.left(blank));
}

// Returns true only when the click locks a word; in the other cases the click is left to the pane.
bool TfraTranslationWindow::HandleLeftClick(const QObject* target) {
    if (Running || !WindowCorrection) return false;
    if (target == redBottom || target == redBottom->viewport()) {
        // A second click in the translation releases the lock, and hovering chooses words again.
        if (WordLocked) {
            WordLocked = false;
            return false;
        }
        const TEdytorInfo& info = Panes[1].HoverInfo;
        // The range comes from the last hover; without a word under the pointer there is nothing
        // to lock.
        if (info.Start < 0 || info.Length <= 0) return false;
        redBottom->setFocus();
        QTextCursor cursor = redBottom->textCursor();
        cursor.setPosition(info.Start);
        cursor.setPosition(info.Start + info.Length, QTextCursor::KeepAnchor);
        redBottom->setTextCursor(cursor);
        WordLocked = true;
        // Also moves to the matching source word. The dictionary pane is opened below if it was
        // closed, since the meanings to choose from are listed there.
        FollowWordFromTranslation(info.Start);
        if (SlownikWOknie == 0) SetDictionaryPane(2);
        return true;
    }
    // A click in the dictionary pane puts the hovered line in place of the stored word. The lock
    // stays, so another meaning can be tried at once.
    if ((target == redTransSlownik || target == redTransSlownik->viewport()) && !DictionaryPaneHover.Word.isEmpty())
        ReplaceHoveredWord(Panes[1].HoverInfo, DictionaryPaneHover.Word);
    return false;
}

void TfraTranslationWindow::DictionaryPaneMouseMove(QPoint point) {
    // Lines are marked only while a word is locked, because otherwise a click would have no word
    // to replace.
    if (!WindowCorrection || !WordLocked || Running) return;
    redTransSlownik->setFocus();
    TEdytorInfo& hover = DictionaryPaneHover;
    if (hover.X == point.x() && hover.Y == point.y()) return;
    hover.X = point.x();
    hover.Y = point.y();
    const int at = EditCharAtPoint(redTransSlownik, point);
    const auto forget = [&hover] {
        hover.Word.clear();
        hover.Start = -1;
        hover.Length = 0;
    };
    if (at < 0) {
        forget();
        return;
    }
    const int character = at - 1;
    // Within the line already marked nothing needs doing. The end is included, so the position
    // just behind the last character still counts as the same line.
    if (hover.Start >= 0 && character >= hover.Start && character <= hover.Start + hover.Length) return;
    int lineStart = at, lineEnd = at;
    EditLineBounds(redTransSlownik, lineStart, lineEnd);
    QTextCursor cursor = redTransSlownik->textCursor();
    // The line bounds count from 1 and the cursor from 0: bounds 12 and 20 select 11 to 19. The
    // selection both marks the line and supplies its text.
    cursor.setPosition(lineStart - 1);
    cursor.setPosition(lineEnd - 1, QTextCursor::KeepAnchor);
    redTransSlownik->setTextCursor(cursor);
    const QString line = cursor.selectedText().trimmed();
    // An empty line clears the hover word, which makes a click there do nothing.
    if (line.isEmpty()) {
        forget();
        return;
    }
    hover.Word = line;
    hover.Start = lineStart - 1;
    hover.Length = lineEnd - lineStart;
}

void TfraTranslationWindow::CopyDictionaryPaneSelection() {
    TfrmSlownikZew* window = FramesDictionaryWindow();
    if (!window) return;
    // The hidden ranges go along with the selection, so that hidden parts of the entry stay out of
    // the copied text.
    const QTextCursor cursor = redTransSlownik->textCursor();
    window->CopyVisibleText(redTransSlownik, DictionaryHiddenRanges, cursor.selectionStart(),
                            cursor.selectionEnd() - cursor.selectionStart(), nullptr);
}

void TfraTranslationWindow::BuildEncyclopediaMenus() {
    QMenu* owner = OwnerEncyclopediaItem ? OwnerEncyclopediaItem->menu() : nullptr;
    QMenu* own = pmiWiki->menu();
    // Both menus are emptied first, so this may be called again after a change of languages
    // without doubling the items.
    EmptyMenu(owner);
    EmptyMenu(own);
    if (OwnerEncyclopediaItem) OwnerEncyclopediaItem->setData(SourceLanguage);
    pmiWiki->setData(SourceLanguage);
    const auto itemText = [](const std::u16string& language) {
        return Q(WideFormatVar(U(UiTextQ(638)), {language}, InterfaceLanguage()));
    };
    // The word of the owner's items: the active pane's selection, else the
    // word last hovered there.
    const auto openFromOwner = [this](int tag) {
        // A negative tag means the language of the active pane, read at the moment of the click
        // and not when the menu was built.
        const TLanguageId article = tag < 0 ? ActiveLanguage : static_cast<TLanguageId>(tag);
        const QTextCursor cursor = ActiveEditor->textCursor();
        std::string word = WideToAnsiLang(U(cursor.selectedText().trimmed()), LangEnglish);
        if (word.empty()) {
            const TDaneOkna& pane = Panes[static_cast<std::size_t>(ActivePane)];
            word = WideToAnsiLang(U(pane.HoverInfo.Word.trimmed()), LangEnglish);
        }
        if (!word.empty()) OpenArticle(word, ActiveLanguage, article);
    };
    const auto openHeadword = [this](int tag) {
        // The items of the translation's own menu use the headword, which is the first meaning
        // item; without meanings they do nothing.
        const QAction* first = pmnZnaczenia->actions().value(0);
        if (!first || first == pmiPrzerwa) return;
        const std::string word = WideToAnsiLang(U(Caption(first).trimmed()), LangEnglish);
        if (!word.empty()) OpenArticle(word, SourceLanguage, static_cast<TLanguageId>(tag));
    };
    // Adds one caption to both menus with separate tags, since the owner's menu follows the active
    // pane while the other is bound to the source language. The owner's menu may be absent.
    const auto add = [&](const QString& text, int ownerTag, int ownTag) {
        if (owner) {
            QAction* item = owner->addAction(MenuText(text));
            item->setData(ownerTag);
            // The lambdas are captured by value because they are locals of this method, and the
            // items are triggered long after it has returned.
            connect(item, &QAction::triggered, this, [openFromOwner, ownerTag] { openFromOwner(ownerTag); });
        }
        QAction* item = own->addAction(MenuText(text));
        item->setData(ownTag);
        connect(item, &QAction::triggered, this, [openHeadword, ownTag] { openHeadword(ownTag); });
    };
    // The first item leads to an article in the word's own language: -1 settles it at the click
    // for the owner's menu, SourceLanguage fixes it now for the other.
    add(itemText(U(UiTextQ(639))), -1, SourceLanguage);
    // One bit for each language, so bit 2 set adds an item for the language numbered 2.
    const std::uint16_t enabled = EnabledLanguages();
    for (TLanguageId lang = 0; lang <= LastArticleLanguage; ++lang)
        if (enabled & (1u << lang)) add(itemText(LanguageNameW(lang)), lang, lang);
}
