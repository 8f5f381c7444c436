/*
 * Builds and drives a frame with two text panes, source on top and translation below, a dictionary
 * side pane and a separate sentence view. Editor signals and an event filter lead to PaneChanged,
 * UpdateSelectionState and SetActivePane, which keep the active pane, the modified marks, the
 * tracking and the captions in step. Updating and Running hold these handlers back while the frame
 * itself or a run changes the text. Splitter positions are kept as percentages and turned back
 * into sizes when the frame is shown or resized. Find and replace work on the active editor
 * through two dialogs shared by the frames, whose stop requests arrive as flags.
 */
#include "translator_window/untTranslationWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include "dictionaries/untTransSlownikZdan.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/qt/untControlText.h"
#include "foundation/qt/untDesktop.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untLanguages.h"
#include "foundation/untNumbers.h"
#include "foundation/untTransTeksty.h"
#include "foundation/untUtils.h"
#include "foundation/untWideText.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsLists.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"
#include "settings/untUnitConversions.h"
#include "translator_window/untFlagi.h"
#include "translator_window/untPisownia2.h"
#include "translator_window/untZnajdz.h"

namespace {

constexpr int PaneMinimum = 30;
constexpr int SidePaneMinimum = 50;
constexpr int SentenceViewMinimum = 50;
// A line of at least this many characters makes ShouldOfferLineBreakRemoval answer no.
constexpr int LongLine = 80;
// Bounds the scan in ShouldOfferLineBreakRemoval, so a long document costs no more than its first
// 30 line breaks.
constexpr int MaxLineBreaksExamined = 30;
constexpr int FontNameSizeCharset = FontPropName | FontPropSize | FontPropCharset;
// The marker some programs put before text copied for translation.
const QString PasteMarker = QStringLiteral("ęęłę");

QString Q(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

std::u16string U(const QString& s) {
    return s.toStdU16String();
}

// A ratio turned into a size and back: to the nearest integer, halves to even.
int RoundHalfEven(double value) {
    // With the default rounding mode 12.5 gives 12 and 13.5 gives 14.
    return static_cast<int>(std::nearbyint(value));
}

QFont PixelFont(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    return font;
}

// A header panel that paints its own background.
QWidget* HeaderPanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    panel->setPalette(palette);
    return panel;
}

QTextEdit* RichEdit(QWidget* parent, const QString& name) {
    auto* edit = new QTextEdit(parent);
    edit->setObjectName(name);
    edit->setFrameShape(QFrame::NoFrame);
    // A scroll bar that is always there keeps the wrap width the same when the text grows past the
    // height of the pane.
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setFont(PixelFont(13));
    return edit;
}

// A pane area: its header (flag and label) over its editor.
QWidget* PaneArea(QWidget* parent, QWidget*& header, QLabel*& flag, QLabel*& label, QTextEdit*& editor,
                  const QString& editorName) {
    // Besides the returned area, the header, flag, label and editor come back through the
    // reference parameters. Their Qt parents own them, so the frame keeps plain pointers and
    // deletes nothing.
    auto* area = new QWidget(parent);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    header = HeaderPanel(area);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(2, 1, 2, 1);
    flag = new QLabel(header);
    flag->setFixedSize(FlagWidth, FlagHeight);
    flag->setAlignment(Qt::AlignCenter);
    label = new QLabel(header);
    label->setFont(PixelFont(12));
    row->addWidget(flag);
    row->addWidget(label, 1);
    editor = RichEdit(area, editorName);
    layout->addWidget(header);
    layout->addWidget(editor, 1);
    area->setMinimumSize(PaneMinimum, PaneMinimum);
    return area;
}

bool IsBlank(const QString& text) {
    // An empty string counts as blank too, since all_of over nothing is true. ExtendSelection
    // relies on this to step over empty lines.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

// Replaces the text of a rich edit from a 0-based position by text of the
// same length, each piece keeping the format it had.
void ReplaceKeepingFormats(QTextEdit* editor, int from, const QString& text) {
    struct TPiece {
        int Start, Length;
        QTextCharFormat Format;
    };
    // The pieces are gathered before the first change, because replacing text while walking the
    // fragments would disturb the walk. As each piece is replaced by one of equal length, the
    // positions noted here stay right for the later ones.
    std::vector<TPiece> pieces;
    const int to = from + static_cast<int>(text.size());
    QTextDocument* doc = editor->document();
    for (QTextBlock block = doc->findBlock(from); block.isValid() && block.position() < to; block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Each fragment is cut to the replaced range. With from 10 and a text of 5, to is 15:
            // a fragment at 8 to 12 gives the piece 10 to 12, the next at 12 to 20 gives 12 to 15.
            // Block separators belong to no fragment, so line breaks stay as they are.
            const int a = std::max(f.position(), from);
            const int b = std::min(f.position() + f.length(), to);
            if (a < b) pieces.push_back({a, b - a, f.charFormat()});
        }
    QTextCursor cursor(doc);
    // One edit block makes the pieces a single undo step.
    cursor.beginEditBlock();
    for (const TPiece& piece : pieces) {
        cursor.setPosition(piece.Start);
        cursor.setPosition(piece.Start + piece.Length, QTextCursor::KeepAnchor);
        cursor.insertText(text.mid(piece.Start - from, piece.Length), piece.Format);
    }
    cursor.endEditBlock();
}

// The tab widget whose page holds the widget, and the page's index; -1 when
// the widget lies on no tab sheet.
int TabIndexOf(QWidget* widget, QTabWidget*& tabs) {
    // A QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the
    // grandparent of a page, not its parent. The walk goes upwards until such a page is met; tabs
    // is left untouched when the answer is -1.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (QWidget* parent = w->parentWidget())
            if (auto* t = qobject_cast<QTabWidget*>(parent->parentWidget())) {
                const int index = t->indexOf(w);
                if (index >= 0) {
                    tabs = t;
                    return index;
                }
            }
    }
    return -1;
}

void CentreOn(QWidget* dialog, const QWidget* owner) {
    // The owner's top-level window counts, not the owner itself, since the owner may be a frame
    // inside a tab. Without an owner the dialog goes to the middle of its screen.
    const QRect area = owner ? owner->window()->frameGeometry() : dialog->screen()->availableGeometry();
    dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

TRuTextForm InputForm() {
    // Read from the settings at each call, so a changed input format holds from the next command
    // on.
    return static_cast<TRuTextForm>(Settings().GetInputFormat());
}

} // namespace

QString FileNameWithoutFolder(const QString& path) {
    // Both kinds of separator count, whichever comes last. With neither the index is -1 and mid(0)
    // returns the whole path.
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}

QString DerivedTranslationName(const QString& sourceName, const QString& suffix) {
    // Only the file name's own dot counts: a dot in a folder name is no
    // extension.
    const qsizetype nameStart = sourceName.size() - FileNameWithoutFolder(sourceName).size();
    // With the suffix "_x", "docs.v2/list.txt" has its name start at 8 and its last dot at 12,
    // giving "docs.v2/list_x.txt". For "docs.v2/list" the last dot is at 4, before the name, so
    // the suffix goes to the end. A path without a dot gives -1 and also ends that way.
    const qsizetype dot = sourceName.lastIndexOf(u'.');
    if (dot < nameStart) return sourceName + suffix;
    return sourceName.left(dot) + suffix + sourceName.mid(dot);
}

TfrmZnajdz& frmZnajdz() {
    // Made on the first call and shared by the frames. The static is a pointer, so no widget
    // destructor runs at program exit, when the QApplication may be gone already.
    static TfrmZnajdz* dialog = new TfrmZnajdz;
    return *dialog;
}

TfrmZamien& frmZamien() {
    static TfrmZamien* dialog = new TfrmZamien;
    return *dialog;
}

// The order matters: InitState clears and hooks the editors and stores pointers to them, so
// BuildControls must have made them first. The spelling handler gets the frame as an argument and
// captures nothing, so it holds no pointer that could outlive the frame.
TfraTranslationWindow::TfraTranslationWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraTranslationWindow"));
    BuildControls();
    InitState();
    InstallSentenceViewEvents();
    InstallDictionaryEvents();
    SpellingCheckHandler = [](TfraTranslationWindow& frame) { frmPisownia2().Execute(frame.redTop, frame.Direction); };
}

TfraTranslationWindow::~TfraTranslationWindow() {
    // The editors outlive the frame's own members by a moment: nothing they
    // say while they go may reach the frame.
    for (QWidget* editor : std::initializer_list<QWidget*>{redTop, redBottom, redTransSlownik, edtSlownik})
        editor->disconnect(this);
}

// Creates the widget tree, the meanings menu and the timer, and connects the signals. The lambdas
// have this as their context object, so Qt drops the connections with the frame. Texts, fonts of a
// language and flags are not set here but in SetDirection and ApplyInterfaceTexts.
void TfraTranslationWindow::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    stkWidok = new QStackedWidget(this);
    outer->addWidget(stkWidok);

    pnlTransMain = new QWidget(stkWidok);
    auto* mainLayout = new QHBoxLayout(pnlTransMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    splSlownik = new QSplitter(Qt::Horizontal, pnlTransMain);
    // A collapsed pane would have size 0, and that would be stored as its ratio; so dragging stops
    // at the minimum size instead.
    splSlownik->setChildrenCollapsible(false);
    mainLayout->addWidget(splSlownik);

    // The dictionary side pane.
    pnlTransSlownik = new QWidget(splSlownik);
    pnlTransSlownik->setMinimumWidth(40);
    auto* sideLayout = new QVBoxLayout(pnlTransSlownik);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->setSpacing(0);
    pnlTransSlownikNagl = HeaderPanel(pnlTransSlownik);
    auto* sideHeader = new QHBoxLayout(pnlTransSlownikNagl);
    sideHeader->setContentsMargins(2, 1, 2, 1);
    lblTransSlownik = new QLabel(pnlTransSlownikNagl);
    lblTransSlownik->setFont(PixelFont(12));
    sideHeader->addWidget(lblTransSlownik);
    pnlTransSlownikEdit = HeaderPanel(pnlTransSlownik);
    auto* searchRow = new QHBoxLayout(pnlTransSlownikEdit);
    searchRow->setContentsMargins(2, 2, 2, 2);
    edtSlownik = new QLineEdit(pnlTransSlownikEdit);
    searchRow->addWidget(edtSlownik);
    redTransSlownik = RichEdit(pnlTransSlownik, QStringLiteral("redTransSlownik"));
    redTransSlownik->setReadOnly(true);
    redTransSlownik->setFocusPolicy(Qt::ClickFocus);
    sideLayout->addWidget(pnlTransSlownikNagl);
    sideLayout->addWidget(pnlTransSlownikEdit);
    sideLayout->addWidget(redTransSlownik, 1);
    pnlTransSlownik->hide();
    splSlownik->addWidget(pnlTransSlownik);

    // The two panes.
    pnlTrans = new QWidget(splSlownik);
    auto* transLayout = new QVBoxLayout(pnlTrans);
    transLayout->setContentsMargins(0, 0, 0, 0);
    splTrans = new QSplitter(Qt::Vertical, pnlTrans);
    splTrans->setChildrenCollapsible(false);
    transLayout->addWidget(splTrans);
    pnlTransTopOkno = PaneArea(splTrans, pnlTransTopNagl, imgTransTop, lblTransTop, redTop, QStringLiteral("redTop"));
    pnlTransBottomOkno = PaneArea(splTrans, pnlTransBottomNagl, imgTransBottom, lblTransBottom, redBottom,
                                  QStringLiteral("redBottom"));
    splTrans->addWidget(pnlTransTopOkno);
    splTrans->addWidget(pnlTransBottomOkno);
    // A scratch editor outside the layout and never shown here: PrepareClipboardPaste pastes into
    // it to examine and change the clipboard text before the source pane gets it.
    redUkryty = RichEdit(pnlTransTopOkno, QStringLiteral("redUkryty"));
    redUkryty->setReadOnly(true);
    redUkryty->setFocusPolicy(Qt::NoFocus);
    redUkryty->hide();
    splSlownik->addWidget(pnlTrans);
    // Index 1 is the pair of panes at this moment, so extra width goes to them and not to the
    // dictionary pane.
    splSlownik->setStretchFactor(1, 1);
    stkWidok->addWidget(pnlTransMain);

    // The sentence view.
    pnlZdania = new QWidget(stkWidok);
    auto* sentenceLayout = new QVBoxLayout(pnlZdania);
    sentenceLayout->setContentsMargins(0, 0, 0, 0);
    splZdania = new QSplitter(Qt::Horizontal, pnlZdania);
    splZdania->setChildrenCollapsible(false);
    // Builds one half of the sentence view; the two calls below must come in this order, because
    // each adds its half at the end of the splitter and the left one is to be index 0.
    auto sentenceSide = [this](QWidget*& side, QLabel*& status, QTextEdit*& view, const QString& name) {
        side = new QWidget(splZdania);
        side->setMinimumWidth(SentenceViewMinimum);
        auto* layout = new QVBoxLayout(side);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        status = new QLabel(side);
        view = RichEdit(side, name);
        view->setAcceptRichText(false);
        view->setReadOnly(true);
        view->setEnabled(false);
        layout->addWidget(status);
        layout->addWidget(view, 1);
        splZdania->addWidget(side);
    };
    sentenceSide(pnlZdaniaLeft, pnlZdaniaLeftStatus, redZdaniaLeft, QStringLiteral("redZdaniaLeft"));
    sentenceSide(pnlZdaniaRight, pnlZdaniaRightStatus, redZdaniaRight, QStringLiteral("redZdaniaRight"));
    auto* bottom = new QHBoxLayout;
    btnZdaniaZamknij = new QPushButton(pnlZdania);
    bottom->addStretch(1);
    bottom->addWidget(btnZdaniaZamknij);
    sentenceLayout->addWidget(splZdania, 1);
    sentenceLayout->addLayout(bottom);
    stkWidok->addWidget(pnlZdania);
    connect(btnZdaniaZamknij, &QPushButton::clicked, this, [this] { SetSentenceView(false); });

    // The meanings menu of the translation pane.
    // The headword and the meanings go before pmiPrzerwa.
    pmnZnaczenia = new QMenu(this);
    pmiPrzerwa = pmnZnaczenia->addSeparator();
    // addMenu with a menu as its argument returns the action of that submenu. The items are
    // therefore actions, whose texts ApplyInterfaceTexts sets later.
    pmiTlumaczZawsze = pmnZnaczenia->addMenu(new QMenu(pmnZnaczenia));
    pmiTlumaczProfil = pmnZnaczenia->addMenu(new QMenu(pmnZnaczenia));
    pmiKonwersjaBreak = pmnZnaczenia->addSeparator();
    pmiKonwersja = pmnZnaczenia->addMenu(new QMenu(pmnZnaczenia));
    N1 = pmnZnaczenia->addSeparator();
    pmiWiki = pmnZnaczenia->addMenu(new QMenu(pmnZnaczenia));

    tmrSlownik = new QTimer(this);
    tmrSlownik->setInterval(100);
    // A single-shot timer fires once for each start, and starting it again while it runs puts the
    // 100 ms back to the beginning.
    tmrSlownik->setSingleShot(true);

    connect(redTop, &QTextEdit::textChanged, this, [this] { PaneChanged(0); });
    connect(redBottom, &QTextEdit::textChanged, this, [this] { PaneChanged(1); });
    connect(redTop, &QTextEdit::selectionChanged, this, [this] { UpdateSelectionState(); });
    connect(redBottom, &QTextEdit::selectionChanged, this, [this] { UpdateSelectionState(); });
    connect(redTop, &QTextEdit::cursorPositionChanged, this, [this] { UpdateSelectionState(); });
    connect(redBottom, &QTextEdit::cursorPositionChanged, this, [this] { UpdateSelectionState(); });
    // The filter sees focus and key events of the editors and resize events of the two containers;
    // eventFilter tells them apart by the watched object.
    for (QTextEdit* editor : {redTop, redBottom}) editor->installEventFilter(this);
    pnlTrans->installEventFilter(this);
    pnlZdania->installEventFilter(this);
    connect(splTrans, &QSplitter::splitterMoved, this, [this] { ViewSplitterMoved(); });
    // A drag is turned into a percentage, so the proportion survives a change of the window size:
    // 200 of 1000 pixels is stored as 20. While the frame is hidden its sizes are not settled, and
    // a zero width would divide by zero, so both cases are left out.
    connect(splSlownik, &QSplitter::splitterMoved, this, [this] {
        if (isVisible() && pnlTransMain->width() > 0)
            TransSlownikRatio = RoundHalfEven(pnlTransSlownik->width() * 100.0 / pnlTransMain->width());
    });
    connect(splZdania, &QSplitter::splitterMoved, this, [this] {
        if (isVisible() && pnlZdania->width() > 0)
            OknoZdaniaRatio = RoundHalfEven(pnlZdaniaLeft->width() * 100.0 / pnlZdania->width());
    });
}

void TfraTranslationWindow::InitState() {
    // Clearing the editors below emits their change signals. With Updating set, PaneChanged and
    // UpdateSelectionState return at once, so an empty new pane is not marked modified and no
    // callback sees a half-filled state.
    Updating = true;
    Running = WindowCorrection = WordLocked = Synchronising = WordSynchronising = ViewKeyGuard = false;
    CanTranslateSelection = CanTranslateCurrentSentence = CanRetranslate = false;
    FindStop = ReplaceStop = false;
    WidokPoziomy = true;
    SlownikWOknie = 0;
    MainRatio = 50;
    OknoWidthRatio = 50;
    OknoBottomRatio = 30;
    OknoZdaniaRatio = 50;
    TransSlownikRatio = 20;
    SledzSlowa = true;
    SledzZdania = false;
    SentenceView = false;
    DictionaryPaneHover = TEdytorInfo();
    for (int pane = 0; pane < 2; ++pane) {
        TDaneOkna& p = Panes[static_cast<std::size_t>(pane)];
        p.Modified = false;
        p.Editor = pane == 0 ? redTop : redBottom;
        p.Tracking = std::make_unique<TSledzOkno>();
        // -1 stands for no current segment; the handlers below go back to it after an edit or a
        // move of the caret.
        p.CurrentSegment = -1;
        p.HasOwnFile = false;
        p.FileName.clear();
        HookEditKeys(p.Editor, TEditKeyKind::Rich);
        p.Editor->clear();
        SetEditPlainText(p.Editor, false);
        p.HoverInfo = TEdytorInfo();
        p.WordList.clear();
    }
    ActiveEditor = redTop;
    ActivePane = 0;
    // The pane languages are not chosen yet; SetDirection below sets them and copies them again
    // into these two fields.
    ActiveLanguage = Panes[0].Language;
    OtherLanguage = Panes[1].Language;
    OnActivePaneChanged = nullptr;
    OnStateChanged = nullptr;
    DictionaryHistory.clear();
    DictionaryHiddenRanges.clear();
    redTransSlownik->clear();
    SetEditPlainText(redTransSlownik, false);
    // Workspace borrows these pointers, while the unique_ptr in each pane owns the tracking.
    // Replacing a pane's tracking object means that the pointer here has to be set again.
    Workspace.SourceTracking = Panes[0].Tracking.get();
    Workspace.TargetTracking = Panes[1].Tracking.get();
    Workspace.SourceEdit = redTop;
    Workspace.TargetEdit = redBottom;
    Updating = false;
    // Must come after the panes have their editors and after Updating is cleared; it fills in the
    // languages, fonts, flags and captions that the code above leaves open.
    SetDirection(Settings().TranslatorPair);
    ApplyOptions();
    SearchTicks = 0;
    ShowingWord = false;
}

// Changes the languages of the panes and all that depends on them, but leaves the text alone.
// Source always belongs to pane 0 and target to pane 1.
void TfraTranslationWindow::SetDirection(TDirectionId direction) {
    Direction = direction;
    DirectionLanguages(direction, SourceLanguage, TargetLanguage);
    Panes[0].Language = SourceLanguage;
    Panes[1].Language = TargetLanguage;
    // The active language follows the pane, not the direction: with ActivePane 1 it is the target
    // language and the other one the source.
    ActiveLanguage = Panes[static_cast<std::size_t>(ActivePane)].Language;
    OtherLanguage = Panes[static_cast<std::size_t>(1 - ActivePane)].Language;
    SetEditTag(redTop, TTransUstawienia::KeyboardLanguage(SourceLanguage));
    SetEditTag(redBottom, TTransUstawienia::KeyboardLanguage(TargetLanguage));
    {
        // A new font is no edit of the text.
        const QSignalBlocker top(redTop), bottom(redBottom);
        const TSettingsFont editFont = Settings().CzcionkaEdycji.Get();
        ApplyFontToRichEdit(redTop, editFont, SourceLanguage, FontNameSizeCharset);
        ApplyFontToRichEdit(redBottom, editFont, TargetLanguage, FontNameSizeCharset);
        ApplyFontToRichEdit(redTransSlownik, Settings().CzcionkaSlownika.Get(), SourceLanguage, FontNameSizeCharset);
        ApplyFontToRichEdit(redUkryty, editFont, SourceLanguage, FontNameSizeCharset);
    }
    // Builds the name of the flag picture from the language code in capitals: a code "ru" gives
    // "FLAGA_RU".
    const auto flagName = [](TLanguageId lang) {
        return QStringLiteral("FLAGA_") + QString::fromStdString(LangCode(lang)).toUpper();
    };
    imgTransTop->setPixmap(FlagBitmap(flagName(SourceLanguage)));
    imgTransBottom->setPixmap(FlagBitmap(flagName(TargetLanguage)));
    SetEditTag(edtSlownik, TTransUstawienia::KeyboardLanguage(SourceLanguage));
    ApplyInterfaceTexts();
    UpdateCaptions();
}

void TfraTranslationWindow::ApplyOptions() {
    const bool headers = Settings().PaskiStanu;
    for (QWidget* header : {pnlTransTopNagl, pnlTransBottomNagl, pnlTransSlownikNagl}) header->setVisible(headers);
    HookEditKeys(edtSlownik, TEditKeyKind::Plain);
}

void TfraTranslationWindow::ApplyInterfaceTexts() {
    // Only the family of the header fonts is replaced. Size and weight stay, so the bold type by
    // which SetActivePane marks the active pane survives a change of the interface language.
    const QString face = InterfaceWidgetFont().family();
    for (QLabel* label : {lblTransTop, lblTransBottom}) {
        QFont font = label->font();
        font.setFamily(face);
        label->setFont(font);
    }
    lblTransSlownik->setText(UiTextQ(46));
    pnlZdaniaLeftStatus->setText(UiTextQ(47));
    pnlZdaniaRightStatus->setText(UiTextQ(48));
    btnZdaniaZamknij->setText(UiTextQ(25));
    pmiTlumaczZawsze->setText(UiTextQ(581));
    pmiTlumaczProfil->setText(UiTextQ(582));
    pmiWiki->setText(UiTextQ(640));
    // The encyclopedia items name their languages in the interface language.
    BuildEncyclopediaMenus();
    RenameUntouchedNewDocument();
    // The language names of the headers and the pair of the tab's caption.
    UpdateCaptions();
}

// Null gives the editors back their own menu. The frame borrows the menu and does not delete it.
void TfraTranslationWindow::SetContextMenu(QMenu* menu) {
    ContextMenu = menu;
    for (QTextEdit* editor : {redTop, redBottom}) {
        editor->setContextMenuPolicy(menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
        // The earlier connection goes first, or a second call would leave two and open the menu
        // twice for one click.
        disconnect(editor, &QWidget::customContextMenuRequested, this, nullptr);
        if (menu)
            connect(editor, &QWidget::customContextMenuRequested, this, [this, editor](const QPoint& at) {
                // The menus are read when the click comes, not when the connection is made, so a
                // bottom menu set later is used as well. Without one the lower pane shows the
                // common menu.
                QMenu* shown = editor == redBottom && BottomPopupMenu ? BottomPopupMenu.data() : ContextMenu.data();
                // For a scroll area such as QTextEdit the signal gives the position in viewport
                // coordinates, so the viewport has to do the mapping.
                if (shown) shown->popup(editor->viewport()->mapToGlobal(at));
            });
    }
}

// Points the shared dialogs at this frame; the frame that called this last gets their actions. It
// has to be called again when another frame takes over.
void TfraTranslationWindow::BindSharedDialogs() {
    // The dialogs can outlive the frame. The QPointer becomes null with it, and an action that
    // comes later does nothing.
    QPointer<TfraTranslationWindow> self(this);
    frmZnajdz().OnAction = [self](TfrmZnajdz& dialog, int action) {
        if (self) self->FindAction(dialog, action);
    };
    frmZamien().OnAction = [self](TfrmZamien& dialog, int action) {
        if (self) self->ReplaceAction(dialog, action);
    };
    BuildEncyclopediaMenus();
}

void TfraTranslationWindow::ApplyViewDefaults() {
    const TTranslationWindowDefaults& d = Settings().WindowDefaults();
    // The two follow modes exclude each other and a setter that turns one on turns the other off.
    // If both were stored as on, the later call would win, here the words.
    SetFollowSentences(d.FollowSentences);
    SetFollowWords(d.FollowWords);
    SetHorizontalView(d.HorizontalView);
    SetDictionaryPane(d.DictionaryPane);
}

void TfraTranslationWindow::StoreViewDefaults() const {
    TTranslationWindowDefaults& d = Settings().WindowDefaults();
    d.FollowSentences = SledzZdania;
    d.FollowWords = SledzSlowa;
    d.HorizontalView = WidokPoziomy;
    d.DictionaryPane = static_cast<std::uint8_t>(SlownikWOknie);
}

void TfraTranslationWindow::RestoreViewState(const TPlikTymczasowyItem& item) {
    // The ratios are put in place before the setters below, since SetHorizontalView and
    // SetDictionaryPane may lay the panes out at once and read them.
    MainRatio = item.MainRatio;
    OknoWidthRatio = item.WindowWidthRatio;
    OknoBottomRatio = item.WindowBottomRatio;
    OknoZdaniaRatio = item.SentencePaneRatio;
    TransSlownikRatio = item.DictionaryPaneRatio;
    if (item.SentencePaneLeftWidth > 0) pnlZdaniaLeft->resize(item.SentencePaneLeftWidth, pnlZdaniaLeft->height());
    SetHorizontalView(item.HorizontalView);
    SetDictionaryPane(item.DictionaryPane);
    SetFollowWords(item.FollowWords);
    SetFollowSentences(item.FollowSentences);
}

void TfraTranslationWindow::StoreViewState(TPlikTymczasowyItem& item) const {
    item.MainRatio = MainRatio;
    item.WindowWidthRatio = OknoWidthRatio;
    item.WindowBottomRatio = OknoBottomRatio;
    item.SentencePaneRatio = OknoZdaniaRatio;
    item.DictionaryPaneRatio = TransSlownikRatio;
    item.SentencePaneLeftWidth = pnlZdaniaLeft->width();
    item.HorizontalView = WidokPoziomy;
    item.DictionaryPane = static_cast<std::uint8_t>(SlownikWOknie);
    item.FollowWords = SledzSlowa;
    item.FollowSentences = SledzZdania;
}

// ---- layout

void TfraTranslationWindow::ApplyLayout() {
    // A hidden frame has no settled size to divide. The new view is kept in WidokPoziomy, and
    // showEvent calls this again.
    if (!isVisible()) return;
    if (laidOutHorizontal_ != WidokPoziomy) {
        // A horizontal view puts the panes one above the other, which for QSplitter is the
        // vertical orientation. laidOutHorizontal_ remembers what the splitter has, so a mere
        // resize does not set the orientation again.
        splTrans->setOrientation(WidokPoziomy ? Qt::Vertical : Qt::Horizontal);
        laidOutHorizontal_ = WidokPoziomy;
    }
    if (WidokPoziomy) {
        const int h = pnlTrans->height();
        // MainRatio is the share of the bottom pane. A height of 600 with a ratio of 50 gives 300
        // and 300; with a ratio of 3 the bottom would get 18, is raised to 30, and the top gets
        // 570.
        const int bottom = std::max(RoundHalfEven(h * MainRatio / 100.0), PaneMinimum);
        splTrans->setSizes({std::max(h - bottom, PaneMinimum), bottom});
    } else {
        const int w = pnlTrans->width();
        // In the side-by-side view the ratio is the share of the left pane, the first one, unlike
        // MainRatio, which measures the second.
        const int left = std::max(RoundHalfEven(w * OknoWidthRatio / 100.0), PaneMinimum);
        splTrans->setSizes({left, std::max(w - left, PaneMinimum)});
    }
    redTop->viewport()->update();
    redBottom->viewport()->update();
}

void TfraTranslationWindow::ApplySideLayout() {
    if (SlownikWOknie == 0 || !isVisible()) return;
    const int total = pnlTransMain->width();
    // Position 1 is the left side and 2 the right, so the sizes change places below. A width of
    // 1000 and a ratio of 20 give 200 and 800; with a width of 200 the side pane would get 40, is
    // raised to 50, and 150 remain.
    const int side = std::max(RoundHalfEven(total * TransSlownikRatio / 100.0), SidePaneMinimum);
    if (SlownikWOknie == 1)
        splSlownik->setSizes({side, std::max(total - side, PaneMinimum)});
    else
        splSlownik->setSizes({std::max(total - side, PaneMinimum), side});
}

void TfraTranslationWindow::ViewSplitterMoved() {
    if (!isVisible()) return;
    // The inverse of ApplyLayout and bound to the same choice of pane: the bottom one for the
    // height, the left one for the width. A bottom pane of 180 in 600 is stored as 30. Changing
    // the measured pane in one place only would swap the shares at the next resize.
    if (WidokPoziomy && pnlTrans->height() > 0)
        MainRatio = RoundHalfEven(pnlTransBottomOkno->height() * 100.0 / pnlTrans->height());
    else if (!WidokPoziomy && pnlTrans->width() > 0)
        OknoWidthRatio = RoundHalfEven(pnlTransTopOkno->width() * 100.0 / pnlTrans->width());
}

void TfraTranslationWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A switch made while hidden takes effect now.
    ApplyLayout();
    ApplySideLayout();
}

void TfraTranslationWindow::SetHorizontalView(bool on) {
    if (on == WidokPoziomy) return;
    WidokPoziomy = on;
    ApplyLayout();
}

void TfraTranslationWindow::SetDictionaryPane(int position) {
    // 0 hides the pane, 1 puts it left and 2 right; other values and the present position change
    // nothing.
    if (position == SlownikWOknie || position < 0 || position > 2) return;
    SlownikWOknie = position;
    pnlTransSlownik->setVisible(position != 0);
    if (position == 0) {
        // Correction in the window needs the dictionary pane, so hiding the pane ends it.
        // SetWindowCorrection(false) does not call back here, so the two cannot loop.
        SetWindowCorrection(false);
        return;
    }
    // insertWidget moves a widget that the splitter already holds. Index 0 puts it before the text
    // panes, index 1 after them, matching the order of sizes in ApplySideLayout.
    splSlownik->insertWidget(position == 1 ? 0 : 1, pnlTransSlownik);
    ApplySideLayout();
}

void TfraTranslationWindow::SetWindowCorrection(bool on) {
    // Turning on is refused during a run; turning off always works.
    if (on && Running) return;
    WindowCorrection = on;
    // The correction shows itself in the dictionary pane, so a hidden pane is opened on the left,
    // while an open one stays where it is. Turning off clears that pane.
    if (on && SlownikWOknie == 0) SetDictionaryPane(1);
    if (!on) redTransSlownik->clear();
}

void TfraTranslationWindow::SetFollowWords(bool on) {
    SledzSlowa = on;
    // Following words and following sentences are never set on together by these setters. Turning
    // one off leaves the other as it is, so both can be off.
    if (on) SledzZdania = false;
}

void TfraTranslationWindow::SetFollowSentences(bool on) {
    SledzZdania = on;
    if (on) SledzSlowa = false;
}

void TfraTranslationWindow::SetSentenceView(bool on) {
    if (on == SentenceView) return;
    SentenceView = on;
    ApplySentenceView(on);
}

// ---- events

bool TfraTranslationWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const int pane = PaneOf(watched);
        if (pane >= 0) SetActivePane(pane);
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        // The keys go to the pane that has the focus within the window, also
        // when the toolkit missed the window's activation and sent no focus
        // event (a list of a closed dialog took it): the pane typed in is the
        // active one, before a shortcut acts on it.
        const int pane = PaneOf(watched);
        // The comparison keeps SetActivePane, with its fonts, dialogs and callback, from running
        // at each key.
        if (pane >= 0 && pane != ActivePane) SetActivePane(pane);
    } else if (event->type() == QEvent::Resize) {
        if (watched == pnlTrans) {
            // The panes keep their proportion when the window changes size, as the sizes are
            // worked out anew from the stored ratio.
            ApplyLayout();
        } else if (watched == pnlZdania && pnlZdania->width() > 0) {
            // The same ratio as stored when the splitter is dragged: a width of 900 and a ratio of
            // 50 give 450 for each side, and neither goes below the sentence view's minimum.
            const int left = std::max(RoundHalfEven(pnlZdania->width() * OknoZdaniaRatio / 100.0),
                                      SentenceViewMinimum);
            splZdania->setSizes({left, std::max(pnlZdania->width() - left, SentenceViewMinimum)});
            redZdaniaLeft->viewport()->update();
        }
    }
    // The filter only watches: the event goes on to the widget in each case above.
    return QWidget::eventFilter(watched, event);
}

int TfraTranslationWindow::PaneOf(const QObject* editor) const {
    if (editor == redTop) return 0;
    if (editor == redBottom) return 1;
    return -1;
}

void TfraTranslationWindow::SetActivePane(int pane) {
    // These four fields belong together and are also set during a run, so commands act on the
    // right editor and language whatever the run does.
    ActivePane = pane;
    ActiveEditor = pane == 0 ? redTop : redBottom;
    ActiveLanguage = Panes[static_cast<std::size_t>(pane)].Language;
    OtherLanguage = Panes[static_cast<std::size_t>(1 - pane)].Language;
    // During a run the headers, the dialogs and the callback are left alone. SetRunning(false)
    // clears Running first and then calls this method, which makes up for it.
    if (!Running) {
        for (QLabel* label : {lblTransTop, lblTransBottom}) {
            QFont font = label->font();
            // Bold if the label and the pane match: for pane 0 the top label compares true with
            // true and the bottom one false with true, and for pane 1 it is the other way round.
            font.setBold((label == lblTransTop) == (pane == 0));
            label->setFont(font);
        }
        frmZnajdz().SetLanguage(ActiveLanguage);
        frmZamien().SetLanguage(ActiveLanguage);
        if (OnActivePaneChanged) OnActivePaneChanged(this);
    }
    UpdateSelectionState();
}

void TfraTranslationWindow::UpdateSelectionState() {
    // Cleared flags are a precondition: while the frame or a run moves the caret, the selection
    // says nothing about what the user can do.
    if (Updating || Running) return;
    // Keeping the keyboard layout locked needs the desktop to switch layouts
    // for a program, which it does not offer here: the layout is the user's.
    CanTranslateSelection = EditSelLength(redTop) >= 1;
    CanTranslateCurrentSentence = ActiveEditor == redTop;
    CanRetranslate = SledzZdania && Synchronising;
    // Outside synchronising, a caret moved by the user makes the current segment out of date in
    // both panes. While synchronising the segment must stay, because the selection change comes
    // from the synchronising itself.
    if (!Synchronising)
        for (TDaneOkna& pane : Panes) pane.CurrentSegment = -1;
    if (OnStateChanged) OnStateChanged(this);
    // The word lookup belongs to the source text, so a caret in the translation does not start
    // one.
    if (ActiveEditor == redTop) LookUpCaretWord(false);
}

void TfraTranslationWindow::ResetTypingFormat(QTextEdit* editor) {
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    plain.setFontItalic(false);
    plain.setFontUnderline(false);
    plain.setFontStrikeOut(false);
    plain.setForeground(QColor(Qt::black));
    plain.setBackground(Qt::NoBrush);
    plain.setVerticalAlignment(QTextCharFormat::AlignNormal);
    // With a selection, mergeCurrentCharFormat changes the document and emits textChanged, which
    // would bring PaneChanged back here. The flag stops that, and a reset of the format does not
    // count as an edit. Family and size are not in the merged format and stay.
    changingFormat_ = true;
    editor->mergeCurrentCharFormat(plain);
    changingFormat_ = false;
}

void TfraTranslationWindow::PaneChanged(int pane) {
    if (Updating || changingFormat_) return;
    TDaneOkna& p = Panes[static_cast<std::size_t>(pane)];
    // Set during a run too, since the text of the run is also unsaved. The format reset and the
    // tracking below are only for edits by the user.
    p.Modified = true;
    if (!Running) {
        const int length = EditTextLength(p.Editor);
        // Typing into an emptied pane must not go on in the colour of a
        // marked word.
        if (length == 0 || EditSelLength(p.Editor) >= length) ResetTypingFormat(p.Editor);
        // Tells the tracking where the caret stands after the edit and how long the text is now.
        // EditSelStart counts from 1, so 1 is taken off: a caret before the first character gives
        // 0.
        p.Tracking->ApplyEdit(EditSelStart(p.Editor) - 1, length);
        for (TDaneOkna& each : Panes) each.CurrentSegment = -1;
    }
    UpdateCaptions();
}

QString TfraTranslationWindow::PaneCaption(int pane) const {
    const TDaneOkna& p = Panes[static_cast<std::size_t>(pane)];
    const QString format = p.Modified ? QStringLiteral("%1  [%2 *]") : QStringLiteral("%1  [%2]");
    // Both values go into one call of arg, which fills the places in a single pass. A file name
    // that contains "%1" is therefore not filled in a second time. A modified pane shows as "NAME
    // [list.txt *]".
    return format.arg(Q(WideToUpper(LanguageNameW(p.Language))), FileNameWithoutFolder(p.FileName));
}

void TfraTranslationWindow::UpdateCaptions() {
    TDaneOkna& source = Panes[0];
    TDaneOkna& target = Panes[1];
    // A translation without a file of its own borrows the name of the source with the default
    // suffix. If a file of that name exists on disk the name is not taken, so the pane keeps the
    // one it had and the existing file is not suggested.
    if (!target.HasOwnFile && !source.FileName.isEmpty()) {
        const QString derived =
            DerivedTranslationName(source.FileName, QString::fromStdString(Settings().DomyslneRozszerzenie));
        if (!QFileInfo::exists(derived)) target.FileName = derived;
    }
    lblTransTop->setText(PaneCaption(0));
    lblTransBottom->setText(PaneCaption(1));
    TabCaption = QStringLiteral("%1 [%2]").arg(FileNameWithoutFolder(source.FileName),
                                               Q(WideToUpper(PairCodeCaption(Direction))));
    // TabCaption is kept even when the frame lies on no tab sheet; only the tab text is skipped
    // then.
    QTabWidget* tabs = nullptr;
    const int index = TabIndexOf(this, tabs);
    if (index >= 0) tabs->setTabText(index, TabCaption);
}

// ---- run support

void TfraTranslationWindow::SetRunning(bool on) {
    // Calls that change nothing return here, so ending a run twice does not move the focus or mark
    // the translation as modified again.
    if (on == Running) return;
    if (on) SetSentenceView(false);
    Running = on;
    if (on) {
        // A run leaves the sentence view first and then locks both editors against typing. The
        // code may still change their text, as read-only applies to the user.
        SetEditPlainText(redTop, false);
        redTop->setReadOnly(true);
        redBottom->setReadOnly(true);
        return;
    }
    redTop->raise();
    redTop->setReadOnly(false);
    SetEditPlainText(redTop, false);
    redBottom->setReadOnly(false);
    int pane = Settings().KursorWDolnym ? 1 : 0;
    Panes[static_cast<std::size_t>(pane)].Editor->setFocus();
    // The toolkit moves the focus only within the active window; while
    // another window of the program is in front it keeps the focus where it
    // was, and a later click there brings no focus event. The active pane is
    // the one the keys go to, or else the one that gets the focus when the
    // window comes to the front.
    const int focused = PaneOf(QApplication::focusWidget());
    // The pane that really has the focus wins over the setting. SetActivePane comes after Running
    // is cleared, or its headers and callback would be skipped.
    if (focused >= 0) pane = focused;
    SetActivePane(pane);
    Panes[1].Modified = true;
    UpdateCaptions();
}

TLanguageId TfraTranslationWindow::DetectPaneLanguage(int pane) const {
    const TDaneOkna& p = Panes[static_cast<std::size_t>(pane)];
    return DetectTextLanguage(p.Editor, p.Language, Panes[static_cast<std::size_t>(1 - pane)].Language,
                              InputForm());
}

int TfraTranslationWindow::DetectPaneProfile(int pane) const {
    const TDaneOkna& p = Panes[static_cast<std::size_t>(pane)];
    return DetectTextProfile(p.Editor, p.Language);
}

// True if the text looks broken into short lines: more than two breaks, and no examined line of 80
// characters or more. Three breaks after lines of 70 give true, two breaks give false, and one
// line of 80 before a break gives false at once. Text after the last break is not measured.
bool TfraTranslationWindow::ShouldOfferLineBreakRemoval() const {
    // The next line starts one character after its break: a break is one
    // character of the control's text.
    const QString text = EditTextW(redTop);
    qsizetype lineStart = 0;
    int breaks = 0;
    while (breaks < MaxLineBreaksExamined) {
        const qsizetype at = text.indexOf(u'\r', lineStart);
        if (at < 0) break;
        if (at - lineStart >= LongLine) return false;
        ++breaks;
        lineStart = at + 1;
    }
    return breaks > 2;
}

// ---- editing commands

void TfraTranslationWindow::ChangeCase(int style, bool cycle) {
    // With cycle set, style is ignored and the next style follows from the present one: capitals,
    // small letters, capitalised, each word capitalised, and capitals again. Anything mixed starts
    // with capitals.
    QTextEdit* editor = ActiveEditor;
    const int start = EditSelStart(editor);
    const int length = EditSelLength(editor);
    if (length <= 0) return;
    const std::u16string text = U(GetEditSubTextW(editor, start, length));
    TCaseStyle next = static_cast<TCaseStyle>(style);
    if (cycle) {
        switch (WideDetectCaseStyle(text)) {
        case CaseStyleUpper:
            next = CaseStyleLower;
            break;
        case CaseStyleLower:
            next = CaseStyleCapitalised;
            break;
        case CaseStyleCapitalised:
            // Capitalising every word of a capitalised word changes nothing.
            next = WideApplyCaseStyle(text, CaseStyleEachWord, true) == text ? CaseStyleUpper : CaseStyleEachWord;
            break;
        default:
            next = CaseStyleUpper;
            break;
        }
    }
    const QString changed = Q(WideApplyCaseStyle(text, next, true));
    // Only a result of the same length can be laid over the old text piece by piece with its
    // formats. Otherwise the selection is replaced as a whole. ReplaceKeepingFormats counts from
    // 0, hence start - 1.
    if (changed.size() == length) {
        ReplaceKeepingFormats(editor, start - 1, changed);
    } else {
        SetEditSelTextW(editor, changed);
    }
    // The selection is set again so that a further call finds the same text and the cycle can go
    // on.
    SetEditSelStart(editor, start);
    SetEditSelLength(editor, length);
}

void TfraTranslationWindow::SelectSentence() {
    QTextEdit* editor = ActiveEditor;
    const int caret = EditSelStart(editor);
    int lineStart = caret, lineEnd = caret;
    EditLineBounds(editor, lineStart, lineEnd);
    const std::string line =
        GetEditSubText(editor, lineStart, lineEnd - lineStart, ActiveLanguage, InputForm(), InputForm());
    // Control positions and positions in the line both count from 1. A caret at 25 in a line that
    // starts at 21 gives pos 5. SentenceAt then moves pos and end to the bounds of the sentence.
    int pos = caret - lineStart + 1, end = pos;
    SentenceAt(line, ActiveLanguage, pos, end, true);
    if (pos < 1 || end < pos) return;
    // Back from the line to the control: with the line at 21, pos 1 and end 12 select from 21 with
    // length 11, so end is the position after the last character. This carries positions over one
    // for one between the 8-bit line and the control.
    SetEditSelStart(editor, lineStart + pos - 1);
    SetEditSelLength(editor, end - pos);
}

void TfraTranslationWindow::ExtendSelection() {
    QTextEdit* editor = ActiveEditor;
    const int start = EditSelStart(editor);
    const int length = EditSelLength(editor);
    if (length <= 0) {
        SelectSentence();
        return;
    }
    const int textLength = EditTextLength(editor);
    // The first position after the selection, from which the next sentence is sought.
    int p = start + length;
    while (p <= textLength) {
        int lineStart = p, lineEnd = p;
        EditLineBounds(editor, lineStart, lineEnd);
        if (p == lineEnd || IsBlank(GetEditSubTextW(editor, lineStart, lineEnd - lineStart))) {
            // At the end of a line, or in a blank one, the search goes on at the start of the next
            // line, one past the break. p grows with each round, and past the text length the loop
            // ends with the selection as it was.
            p = lineEnd + 1;
            continue;
        }
        const std::string line =
            GetEditSubText(editor, lineStart, lineEnd - lineStart, ActiveLanguage, InputForm(), InputForm());
        int pos = p - lineStart + 1, end = pos;
        SentenceAt(line, ActiveLanguage, pos, end, false);
        // For a line starting at 1 and a selection of 1 to 10, p is 11; if the sentence ends at
        // 25, newEnd is 25 and the new length 24. The start stays, and the test below lets the
        // selection only grow.
        const int newEnd = lineStart + end - 1;
        if (newEnd > start + length) {
            SetEditSelStart(editor, start);
            SetEditSelLength(editor, newEnd - start);
        }
        return;
    }
}

void TfraTranslationWindow::ConvertSelection(TRuTextForm textForm) {
    QTextEdit* editor = ActiveEditor;
    const int length = EditSelLength(editor);
    if (length <= 0) return;
    const std::string text =
        GetEditSubText(editor, EditSelStart(editor), length, ActiveLanguage, InputForm(), InputForm());
    // The text was read with the input form given twice; textForm comes in only here, where the
    // selection is written back.
    SetEditSelText(text, editor, ActiveLanguage, textForm, InputForm());
}

void TfraTranslationWindow::ApplyStandardFormat() {
    QTextCharFormat standard;
    standard.setFont(ActiveEditor->document()->defaultFont());
    standard.setForeground(QColor(Qt::black));
    QTextCursor cursor = ActiveEditor->textCursor();
    if (cursor.hasSelection())
        cursor.setCharFormat(standard);
    else
        ActiveEditor->setCurrentCharFormat(standard);
}

QTextCharFormat TfraTranslationWindow::GetEditFont() const {
    if (SentenceView) {
        QTextCharFormat format;
        format.setFont(redZdaniaLeft->document()->defaultFont());
        return format;
    }
    return ActiveEditor->currentCharFormat();
}

void TfraTranslationWindow::SetEditFont(const QTextCharFormat& font) {
    if (SentenceView) {
        // The sentence view is styled by the default font of each document, not by formats of
        // characters. The left side takes the font whole, while the right one takes over family,
        // size, weight, slant and underline and keeps the rest of its own.
        redZdaniaLeft->document()->setDefaultFont(font.font());
        QFont right = redZdaniaRight->document()->defaultFont();
        right.setFamilies(font.fontFamilies().toStringList());
        // A format without a point size reports 0, which is no valid size, so the right side then
        // keeps the one it has.
        right.setPointSizeF(font.fontPointSize() > 0 ? font.fontPointSize() : right.pointSizeF());
        right.setBold(font.fontWeight() >= QFont::Bold);
        right.setItalic(font.fontItalic());
        right.setUnderline(font.fontUnderline());
        redZdaniaRight->document()->setDefaultFont(right);
        // Another font changes the heights of the lines, so the two sides have to be aligned
        // again.
        AlignSentenceView();
        return;
    }
    // Merging changes only the properties that font sets; the others of the selection or the
    // typing format stay.
    ActiveEditor->mergeCurrentCharFormat(font);
}

void TfraTranslationWindow::PrintActivePane(QPrinter& printer) {
    printer.setDocName(QString());
    ActiveEditor->document()->print(&printer);
}

void TfraTranslationWindow::FocusPane(int pane) {
    (pane == 0 ? redTop : redBottom)->setFocus();
}

void TfraTranslationWindow::ClearHints() {
    redTop->setToolTip(QString());
    redBottom->setToolTip(QString());
}

void TfraTranslationWindow::CheckSpelling() {
    // Done even when there is nothing to check, so the command leaves the sentence view in any
    // case.
    SetSentenceView(false);
    if (EditTextLength(redTop) > 0 && SpellingCheckHandler) SpellingCheckHandler(*this);
}

bool TfraTranslationWindow::AddSelectionToArchive() {
    // The source is read with the user's input form and the translation with the Cyrillic one, and
    // both are asked for in the internal form, which is what the archive gets here.
    // OpenArchiveAddDialog reads them the same way, and the two should stay alike.
    const std::string source = GetEditSubText(redTop, EditSelStart(redTop), EditSelLength(redTop), SourceLanguage,
                                              InputForm(), RuFormInternal);
    const std::string translation = GetEditSubText(redBottom, EditSelStart(redBottom), EditSelLength(redBottom),
                                                   TargetLanguage, RuFormCyrillic, RuFormInternal);
    // An entry needs both halves, so without a selection in each pane nothing is added.
    if (source.empty() || translation.empty()) return false;
    return DictionarySets().SubSetOfDirection(Direction, 3).SentenceView.AddTranslation(source, translation);
}

void TfraTranslationWindow::OpenArchiveAddDialog() {
    if (!ArchiveAddDialogHandler) return;
    const std::string source = GetEditSubText(redTop, EditSelStart(redTop), EditSelLength(redTop), SourceLanguage,
                                              InputForm(), RuFormInternal);
    const std::string translation = GetEditSubText(redBottom, EditSelStart(redBottom), EditSelLength(redBottom),
                                                   TargetLanguage, RuFormCyrillic, RuFormInternal);
    // Unlike AddSelectionToArchive this does not test for empty texts; the handler gets an empty
    // string for a pane without a selection.
    ArchiveAddDialogHandler(*this, source, translation);
}

void TfraTranslationWindow::PrepareClipboardPaste() {
    // Works on a copy in the hidden editor: paste, take off the marker, mend the font, and copy
    // the result back to the clipboard for the real paste. The source pane is not touched.
    redUkryty->clear();
    if (!ClipboardHasData()) return;
    ApplyFontToRichEdit(redUkryty, Settings().CzcionkaEdycji.Get(), SourceLanguage, FontNameSizeCharset);
    // QTextEdit ignores paste while it is read-only, so the lock is lifted for this one call.
    redUkryty->setReadOnly(false);
    redUkryty->paste();
    redUkryty->setReadOnly(true);
    // The editor was emptied before, so the caret position after the paste is the number of
    // characters pasted. 0 means that the clipboard held nothing usable as text.
    const int pasted = redUkryty->textCursor().position();
    if (pasted == 0) return;
    int from = 0;
    bool changed = false;
    if (EditTextW(redUkryty).startsWith(PasteMarker)) {
        from = static_cast<int>(PasteMarker.size());
        changed = true;
    }
    // Depends on which editor has the focus now, so PasteForTranslation sets the focus to the
    // source pane before it calls this method.
    const bool russianPane = (redTop->hasFocus() && SourceLanguage == LangRussian) ||
                             (redBottom->hasFocus() && TargetLanguage == LangRussian);
    QTextCursor cursor(redUkryty->document());
    cursor.setPosition(from);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    if (russianPane) {
        QTextCursor first(redUkryty->document());
        // A cursor reports the format of the character before it, so one more than from reads the
        // first character kept. After a marker of 4 characters that is position 5.
        first.setPosition(from + 1);
        QString face = first.charFormat().font().family();
        if (!QFontDatabase::families().contains(face, Qt::CaseInsensitive)) {
            // An installed family is left alone. Otherwise a name such as "Arial Cyr" is cut by 4
            // to "Arial", and if that has no Russian letters either, the Cyrillic font of the
            // settings takes its place. Only the family is merged, so sizes and styles stay.
            if (face.endsWith(QStringLiteral(" cyr"), Qt::CaseInsensitive)) face.chop(4);
            if (face.isEmpty() || !FontHasScript(face, QStringLiteral("RUSSIAN_CHARSET")))
                face = QString::fromStdString(Settings().CyrillicFontName);
            QTextCharFormat family;
            family.setFontFamilies({face});
            cursor.mergeCharFormat(family);
            changed = true;
        }
    }
    // An unchanged clipboard is not written again, so it keeps the formats that a copy from this
    // editor would not carry. The selection runs from behind the marker to the end.
    if (changed) {
        redUkryty->setTextCursor(cursor);
        redUkryty->copy();
        QApplication::processEvents();
    }
}

void TfraTranslationWindow::PasteForTranslation(bool append, int& start, int& length) {
    redTop->setFocus();
    if (append) {
        QTextCursor cursor = redTop->textCursor();
        cursor.movePosition(QTextCursor::End);
        redTop->setTextCursor(cursor);
    }
    PrepareClipboardPaste();
    // Counted from 0, as QTextCursor does, unlike EditSelStart. A paste replaces a selection, so
    // the new text begins where the selection began: with 10 as the start and 25 characters
    // pasted, length is 25.
    start = redTop->textCursor().selectionStart();
    if (ClipboardHasData()) redTop->paste();
    length = redTop->textCursor().position() - start;
}

// ---- find and replace

void TfraTranslationWindow::ShowSearchDialog(TSearchDialog& shown, TSearchDialog& other) {
    SetSentenceView(false);
    // Going from one dialog to the other carries the search text over, and only one of them stays
    // open. A selection serves as the search text only when the other dialog was not open.
    if (other.isVisible()) {
        shown.edtZnajdz->setText(other.edtZnajdz->text());
        other.hide();
    } else if (ActiveEditor->textCursor().hasSelection()) {
        shown.edtZnajdz->setText(
            GetEditSubTextW(ActiveEditor, EditSelStart(ActiveEditor), EditSelLength(ActiveEditor)));
    }
    // A dialog already on screen stays where the user put it.
    if (!shown.isVisible()) CentreOn(&shown, this);
    shown.show();
    shown.raise();
    shown.activateWindow();
}

void TfraTranslationWindow::ShowFindDialog() {
    SetSentenceView(false);
    // Nothing more while the replace dialog is replacing.
    if (frmZamien().Replacing()) return;
    ShowSearchDialog(frmZnajdz(), frmZamien());
}

void TfraTranslationWindow::ShowReplaceDialog() {
    ShowSearchDialog(frmZamien(), frmZnajdz());
}

bool TfraTranslationWindow::ShowNotFound(const QString& text) {
    const std::u16string message = WideFormatVar(U(UiTextQ(107)), {U(text)}, InterfaceLanguage());
    frmPytanie().Ask(window(), Q(message), TfrmPytanie::KindMessage);
    return false;
}

void TfraTranslationWindow::SearchOnward(const TSearchDialog& dialog, bool wholeText) {
    const QString text = dialog.edtZnajdz->text();
    QTextCursor cursor = ActiveEditor->textCursor();
    // FindNext starts at the beginning of the selection, so without this step it would find the
    // match shown now once more.
    cursor.setPosition(cursor.selectionEnd());
    ActiveEditor->setTextCursor(cursor);
    bool wrapped = false;
    if (!FindNext(text, dialog.chbTylkoCaleWyrazy->isChecked(), wrapped, wholeText,
                  dialog.chbUwzgledniajWielkoscLiter->isChecked()))
        ShowNotFound(text);
}

void TfraTranslationWindow::FindAction(TfrmZnajdz& dialog, int action) {
    if (action == FindActionStop) {
        FindStop = true;
        return;
    }
    SearchOnward(dialog, dialog.chbSzukajWCalymDokumencie->isChecked());
    dialog.SetSearching(false);
}

bool TfraTranslationWindow::FindNext(const QString& text, bool wholeWords, bool& wrapped, bool wholeText,
                                     bool matchCase) {
    // A stop request ends this one search; it is cleared either way, or no
    // later search would ever run.
    if (FindStop) {
        FindStop = false;
        return false;
    }
    QTextEdit* editor = ActiveEditor;
    const int s = EditSelStart(editor);
    SetEditSelStart(editor, s);
    TFindTextOptions options;
    options.WholeWord = wholeWords;
    options.MatchCase = matchCase;
    // Positions count from 1. In a text of 100 with s at 41 the first search covers 60 characters,
    // 41 to 100, and the one after the wrap covers the 40 before them.
    int at = EditFindTextW(editor, text, options, s, EditTextLength(editor) - s + 1);
    if (at < 0 && wholeText && s > 1) {
        // Set as soon as the search goes back to the start, whether or not it finds anything, and
        // not cleared here. ReplaceText keeps one variable over its whole loop and so knows that
        // the wrap has happened.
        wrapped = true;
        at = EditFindTextW(editor, text, options, 1, s - 1);
    }
    FindStop = false;
    if (at < 0) return false;
    SetEditSelStart(editor, at);
    SetEditSelLength(editor, static_cast<int>(text.size()));
    return true;
}

void TfraTranslationWindow::ReplaceAction(TfrmZamien& dialog, int action) {
    if (action == FindActionStop) {
        // This can arrive while ReplaceText is still in its loop, as that loop handles events
        // after each replacement. It then ends before the next search.
        ReplaceStop = true;
        return;
    }
    if (action == FindActionNext) {
        SearchOnward(dialog, dialog.chbWCalymDokumencie->isChecked());
        return;
    }
    // An old stop request is dropped before the start, or replacing all would end before its first
    // match.
    ReplaceStop = false;
    ReplaceText(dialog.edtZnajdz->text(), dialog.edtZamien->text(), dialog.chbWCalymDokumencie->isChecked(),
                action == FindActionReplaceAll, dialog.chbUwzgledniajWielkoscLiter->isChecked(),
                dialog.chbTylkoCaleWyrazy->isChecked());
}

bool TfraTranslationWindow::ReplaceText(const QString& findText, const QString& replacement, bool wholeText,
                                        bool all, bool matchCase, bool wholeWords) {
    TfrmZamien& dialog = frmZamien();
    QTextEdit* editor = ActiveEditor;
    bool result = false;
    bool wrapped = false;
    if (all) {
        int count = 0;
        // s: where the replacing began (0-based). Replacements made before it,
        // after the wrap, move it by their change of length, so the test
        // "beyond the start" keeps meaning the text not yet searched.
        int s = EditSelStart(editor) - 1;
        dialog.SetProgressMin(0);
        dialog.SetProgress(0);
        dialog.SetProgressMax(EditTextLength(editor) - s);
        // The change of length for one replacement; negative when the new text is shorter.
        const int change = static_cast<int>(replacement.size() - findText.size());
        EditBeginUpdate(editor, true);
        while (!ReplaceStop) {
            if (!FindNext(findText, wholeWords, wrapped, wholeText, matchCase)) break;
            const int match = EditSelStart(editor) - 1;
            // After the wrap, a match at or beyond the start lies in text already searched, so the
            // round is closed. Without this test a replacement that contains the search text would
            // be found again and again.
            if (wrapped && match >= s) break;
            ++count;
            SetEditSelTextW(editor, replacement);
            // With s at 50 and 3 characters replaced by 5, a match at 10 after the wrap moves s to
            // 52. Before the wrap the matches are not in front of s, so it stays.
            if (match < s) s += change;
            dialog.SetProgress(EditSelStart(editor) - 1 - s);
            // Lets the dialog redraw and a click on stop reach ReplaceAction; without it
            // ReplaceStop could not change during the loop.
            QApplication::processEvents();
        }
        EditBeginUpdate(editor, false);
        dialog.SetProgress(dialog.ProgressMax());
        if (count > 0) {
            const std::u16string message = WideFormatVar(U(UiTextQ(108)), {std::int64_t{count}}, InterfaceLanguage());
            frmPytanie().Ask(window(), Q(message), TfrmPytanie::KindMessage);
            result = true;
        } else {
            ShowNotFound(findText);
        }
    } else {
        // A selection equal to the replacement is most likely the one just made, so the search
        // starts behind it. A selected match stays selected, and since FindNext begins at its
        // start, it is the one replaced.
        if (EditSelLength(editor) > 0 &&
            GetEditSubTextW(editor, EditSelStart(editor), EditSelLength(editor)) == replacement) {
            QTextCursor cursor = editor->textCursor();
            cursor.setPosition(cursor.selectionEnd());
            editor->setTextCursor(cursor);
        }
        if (FindNext(findText, wholeWords, wrapped, wholeText, matchCase)) {
            SetEditSelTextW(editor, replacement);
            result = true;
        } else {
            ShowNotFound(findText);
        }
    }
    // Both ways end here, so no stop request is left over and the dialog leaves its replacing
    // state, during which ShowFindDialog does nothing.
    ReplaceStop = false;
    dialog.SetReplacing(false);
    return result;
}
