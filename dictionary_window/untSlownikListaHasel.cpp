/*
 * Runs a dialog that turns dictionary entries into formatted text, numbered RTF files, plain text
 * or counts. Prepare stores the dictionary window and its sub-set, without which the rendering and
 * counting commands return. The typed list and the RTF run borrow that window's look-up and entry
 * view, so they change what it shows, and put back the shared settings they alter. The RTF and
 * count runs share Running and StopRequested: Step lets events through after an entry, a second
 * click or a close sets StopRequested, the loop tests it before the next entry, and EndRun clears
 * both flags.
 */
#include "dictionary_window/untSlownikListaHasel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <string>

#include "dictionaries/untTransSlownikSlowo.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untSUWspolne.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untCodePages.h"
#include "foundation/untFormatTypes.h"
#include "foundation/untSystemInfo.h"
#include "platform/core/FileIO.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/untTransUstawienia.h"

namespace {

// File names go to the file layer as the system spells them.
std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

const QString EndText = QStringLiteral("Koniec !");

} // namespace

TfrmSlownikListaHasel::TfrmSlownikListaHasel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSlownikListaHasel"));
    setWindowTitle(QStringLiteral("Lista haseł"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setModal(true);
    resize(640, 480);

    auto* layout = new QVBoxLayout(this);
    auto* panes = new QGridLayout();
    Label1 = new QLabel(QStringLiteral("Lista słów:"), this);
    memLista = new QPlainTextEdit(this);
    memLista->setObjectName(QStringLiteral("memLista"));
    Label1->setBuddy(memLista);
    Label2 = new QLabel(QStringLiteral("Wynik:"), this);
    redLista = new QTextEdit(this);
    redLista->setObjectName(QStringLiteral("redLista"));
    redLista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label2->setBuddy(redLista);
    panes->addWidget(Label1, 0, 0);
    panes->addWidget(Label2, 0, 1);
    panes->addWidget(memLista, 1, 0);
    panes->addWidget(redLista, 1, 1);
    panes->setColumnStretch(0, 1);
    panes->setColumnStretch(1, 3);
    layout->addLayout(panes, 1);

    prbPostep = new QProgressBar(this);
    prbPostep->setTextVisible(false);
    layout->addWidget(prbPostep);

    auto* buttons = new QHBoxLayout();
    btnKopiuj = new QPushButton(QStringLiteral("Kopiuj"), this);
    btnStart = new QPushButton(QStringLiteral("Start"), this);
    btnZapisz = new QPushButton(QStringLiteral("Zapisz"), this);
    btnWszystkie2 = new QPushButton(QStringLiteral("btnWszystkie2"), this);
    btnWszystkie = new QPushButton(QStringLiteral("Wszystkie (RTF)"), this);
    btnLicz = new QPushButton(QStringLiteral("Licz"), this);
    btnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter would press one
    // of them. Switching that off here, and for btnZamknij below, keeps Enter from starting a run
    // or closing the dialog.
    for (QPushButton* button : {btnKopiuj, btnStart, btnZapisz, btnWszystkie2, btnWszystkie, btnLicz}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    btnZamknij->setAutoDefault(false);
    buttons->addWidget(btnZamknij);
    layout->addLayout(buttons);
    connect(btnKopiuj, &QPushButton::clicked, this, [this] { btnKopiujClick(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnZapisz, &QPushButton::clicked, this, [this] { btnZapiszClick(); });
    connect(btnWszystkie2, &QPushButton::clicked, this, [this] { btnWszystkie2Click(); });
    connect(btnWszystkie, &QPushButton::clicked, this, [this] { btnWszystkieClick(); });
    connect(btnLicz, &QPushButton::clicked, this, [this] { btnLiczClick(); });
    connect(btnZamknij, &QPushButton::clicked, this, [this] { close(); });

    dlgZapisz = new QFileDialog(this, QStringLiteral("Zapisz jako:"));
    dlgZapisz->setObjectName(QStringLiteral("dlgZapisz"));
    dlgZapisz->setOption(QFileDialog::DontUseNativeDialog, true);
    dlgZapisz->setAcceptMode(QFileDialog::AcceptSave);
    dlgZapisz->setFileMode(QFileDialog::AnyFile);
    SetFileDialogFilter(*dlgZapisz, u"Pliki RTF (*.rtf)|*.rtf");
    // A name typed without an extension gets this one, so "lista" comes back as "lista.rtf". The
    // RTF run takes the extension off again before it adds the part numbers.
    dlgZapisz->setDefaultSuffix(QStringLiteral("rtf"));

    ShowMessage = [this](const QString& text) { frmPytanie().Ask(this, text, TfrmPytanie::KindMessage); };
}

TfrmSlownikListaHasel::~TfrmSlownikListaHasel() = default;

// The window and the sub-set are kept as plain pointers and are not owned here, so both must
// outlive the commands that use them. Execute stores them anew at each opening, because the one
// shared dialog may have served another direction before.
void TfrmSlownikListaHasel::Prepare(TfrmSlownikZew* window, TDirectionId direction, TPodZestawSlownikow* subSet) {
    Window = window;
    Direction = direction;
    SubSet = subSet;
}

void TfrmSlownikListaHasel::Execute(TfrmSlownikZew* window, TDirectionId direction, TPodZestawSlownikow* subSet) {
    Prepare(window, direction, subSet);
    exec();
}

void TfrmSlownikListaHasel::closeEvent(QCloseEvent* event) {
    // A run in progress is asked to stop; the window closes once it has.
    if (Running) {
        StopRequested = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

QString TfrmSlownikListaHasel::AskFileName() {
    if (dlgZapisz->exec() != QDialog::Accepted || dlgZapisz->selectedFiles().isEmpty()) return {};
    return dlgZapisz->selectedFiles().front();
}

// Writes through a cursor of its own, so the edit's visible cursor and selection are not used. The
// new block after the text leaves an empty last paragraph, where the next appended line or
// fragment begins.
void TfrmSlownikListaHasel::AppendLine(QTextEdit* edit, const QString& line) {
    QTextCursor end(edit->document());
    end.movePosition(QTextCursor::End);
    end.insertText(line);
    end.insertBlock();
}

// Handling pending events here is what lets a click or a close arrive during a loop. StopRequested
// can therefore change inside this call, and the loops test it again before they go on.
void TfrmSlownikListaHasel::Step(int position) {
    prbPostep->setValue(position);
    QApplication::processEvents();
}

void TfrmSlownikListaHasel::EndRun(QPushButton* button, const QString& caption) {
    button->setText(caption);
    Running = false;
    StopRequested = false;
}

// Looks up each typed line as an exact headword in the main dictionary, lets the window render the
// entry, and appends the visible part of that view to the result. A found word also lands in the
// window's search box and history, since ShowEntry puts it there.
void TfrmSlownikListaHasel::btnStartClick() {
    if (!Window || Running) return;
    redLista->clear();
    // One headword a line; a final line end starts no further line.
    QString text = memLista->toPlainText();
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    // Splitting an empty string would give one empty line, so an empty list is made explicitly.
    // "dom\nkot\n" has lost its final line end above and gives two lines, not three.
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    const int count = static_cast<int>(lines.size());
    // Positions are 0-based, so five lines run from 0 to 4. The lower bound of 0 keeps an empty
    // list from asking for a maximum of -1.
    prbPostep->setRange(0, std::max(0, count - 1));
    const TLanguageId source = DirectionSource(Direction);
    TTransUstawienia& settings = Settings();
    const bool phrases = settings.WyswietlajZwroty;
    // ShowEntry hands this setting to the renderer, so switching it off leaves the phrases out of
    // the copied text. The saved value goes back after the last line.
    settings.WyswietlajZwroty = false;
    // The entry goes straight from the window's view into the result, never
    // through the clipboard, so the user's clipboard stays as it was.
    QTextEdit visible;
    for (int i = 0; i < count; ++i) {
        const QString& line = lines[i];
        const std::string word = WideToLangText(line.toStdU16String(), source);
        // A miss leaves the window's view as it was, so nothing is copied from it. The result gets
        // a notice with the line as typed, between two blank lines.
        if (Window->ShowExactHeadword(word)) {
            Window->CopyVisibleText(Window->redSlownik, Window->HiddenRanges, 0, 0, &visible);
            QTextCursor end(redLista->document());
            end.movePosition(QTextCursor::End);
            end.insertFragment(QTextDocumentFragment(visible.document()));
        } else {
            AppendLine(redLista, QString());
            AppendLine(redLista, QStringLiteral("Uwaga: nie znaleziono \"%1\"").arg(line));
            AppendLine(redLista, QString());
        }
        Step(i);
    }
    settings.WyswietlajZwroty = phrases;
    ShowMessage(EndText);
}

void TfrmSlownikListaHasel::btnWszystkieClick() {
    if (Running) {
        StopRequested = true;
        return;
    }
    if (!Window || !SubSet) return;
    const QString fileName = AskFileName();
    if (fileName.isEmpty()) return;
    // The parts are named from the chosen name without its extension.
    QString base = fileName;
    if (base.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive)) base.chop(4);

    TTransSlownikGlowny& main = SubSet->MainView;
    // Set before the first entry, because events are handled during the run: a second click on
    // this button then arrives as a stop request, and the other commands that test Running turn it
    // down.
    Running = true;
    StopRequested = false;
    btnWszystkie->setText(QStringLiteral("Stop"));
    const int count = main.Count();
    prbPostep->setRange(0, std::max(0, count - 1));
    TTransUstawienia& settings = Settings();
    const bool phrases = settings.WyswietlajZwroty;
    const std::uint8_t pronunciation = settings.WyswietlajWymowe;
    settings.WyswietlajZwroty = true;
    settings.WyswietlajWymowe = 2;

    // The window's own entry view collects the output of a whole part. Its repainting is off while
    // entries are appended, and savePart turns it on for the save and off again afterwards.
    QTextEdit* view = Window->redSlownik;
    Window->ClearOutput(view, &Window->HiddenRanges);
    view->setUpdatesEnabled(false);
    int part = 1;
    bool saved = true;
    QString failedFile;
    // Saves the view under the next number and empties it for the following part: "lista" gives
    // "lista1.rtf", then "lista2.rtf". On failure the name is kept for the closing message, and
    // the result tells the loop to end.
    const auto savePart = [&] {
        view->setUpdatesEnabled(true);
        QApplication::processEvents();
        const QString name = base + QString::number(part) + QStringLiteral(".rtf");
        saved = SaveEditFile(view, name, FormatRtf, "");
        if (!saved) failedFile = name;
        Window->ClearOutput(view, &Window->HiddenRanges);
        view->setUpdatesEnabled(false);
        ++part;
        return saved;
    };
    for (int i = 0; i < count && !StopRequested; ++i) {
        // The split comes before entry i is rendered. With PartSize 10000 the first one is at i =
        // 9999, so file 1 holds entries 0 to 9998, and entry 9999 opens file 2, which runs up to
        // entry 19998.
        if ((i + 1) % PartSize == 0 && !savePart()) break;
        // A standard exception costs one entry, not the run: a line with the entry's key is
        // written in its place and the loop goes on. OnEntry is called inside the block, so an
        // error it throws is treated the same way.
        try {
            if (OnEntry) OnEntry(i);
            const TTransSlownikSlowo& entry = main.EntryAt(i);
            Window->RenderEntry(entry, DictMain, "", 0, "---", settings.WyswietlajZwroty, false);
        } catch (const std::exception&) {
            AppendLine(view, QStringLiteral("---Błąd w haśle: ") +
                                 QString::fromStdU16String(LangTextToWide(main.EntryKey(i), DirectionSource(Direction))));
        }
        Step(i);
    }
    // What was rendered since the last split goes into a final file, also after a stop. A
    // dictionary without entries still yields file 1. After a failed save no further file is
    // tried.
    if (saved) savePart();
    view->setUpdatesEnabled(true);
    settings.WyswietlajZwroty = phrases;
    settings.WyswietlajWymowe = pronunciation;
    ShowMessage(saved ? EndText : QStringLiteral("Nie można zapisać pliku %1").arg(failedFile));
    EndRun(btnWszystkie, QStringLiteral("Wszystkie"));
}

void TfrmSlownikListaHasel::btnWszystkie2Click() {
    if (Running || !SubSet) return;
    const QString fileName = AskFileName();
    if (fileName.isEmpty()) return;
    TTransSlownikGlowny& main = SubSet->MainView;
    const int count = main.Count();
    prbPostep->setRange(0, std::max(0, count - 1));
    // The text is gathered in memory and handed over in one write at the end. The bytes of an
    // entry are taken as the view gives them, and the last line ends with a line break too.
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += main.EntryTextAt(i);
        text += "\r\n";
        Step(i);
    }
    if (!WriteFileAtomically(NativePath(fileName), text)) {
        ShowMessage(QStringLiteral("Nie można zapisać pliku %1").arg(fileName));
        return;
    }
    ShowMessage(EndText);
}

void TfrmSlownikListaHasel::btnLiczClick() {
    if (Running) {
        StopRequested = true;
        return;
    }
    if (!SubSet) return;
    TTransSlownikGlowny& main = SubSet->MainView;
    Running = true;
    StopRequested = false;
    btnLicz->setText(QStringLiteral("Stop"));
    const int count = main.Count();
    prbPostep->setRange(0, std::max(0, count - 1));
    redLista->clear();
    long long subRecords = 0, meanings = 0, phrases = 0, phraseMeanings = 0;
    for (int i = 0; i < count && !StopRequested; ++i) {
        if (OnEntry) OnEntry(i);
        // Counted on a copy: the view hands out its own entry object, which
        // must keep the meanings marked as obsolete for its other readers.
        TTransSlownikSlowo entry(main.EntryAt(i).DictType);
        entry.Assign(main.EntryAt(i));
        subRecords += entry.SubRecords.Count();
        phrases += entry.Phrases.Count();
        // The meanings of a phrase are separated by commas, so their number is the commas plus
        // one: "a, b, c" counts as 3. A phrase with an empty translation counts as 1.
        for (int p = 0; p < entry.Phrases.Count(); ++p)
            phraseMeanings += std::count(entry.Phrases.Get(p)->Translation.begin(),
                                         entry.Phrases.Get(p)->Translation.end(), ',') +
                              1;
        // Sub-records and phrases were counted before this call; meanings are counted after it, so
        // those marked as obsolete are left out of their total.
        entry.DropMarkedMeanings();
        for (int s = 0; s < entry.SubRecords.Count(); ++s) meanings += entry.SubRecords.Get(s)->Meanings.Count();
        Step(i);
    }
    for (const QString& line : {QStringLiteral("Słownik główny:"), QString(),
                                QStringLiteral("Liczba haseł: %1").arg(count),
                                QStringLiteral("Liczba podrekordów: %1").arg(subRecords),
                                QStringLiteral("Liczba znaczeń: %1").arg(meanings),
                                QStringLiteral("Liczba zwrotów pod hasłami: %1").arg(phrases),
                                QStringLiteral("Liczba znaczeń zwrotów pod hasłami: %1").arg(phraseMeanings)})
        AppendLine(redLista, line);
    ShowMessage(EndText);
    EndRun(btnLicz, QStringLiteral("Licz"));
}

void TfrmSlownikListaHasel::btnZapiszClick() {
    const QString fileName = AskFileName();
    if (fileName.isEmpty()) return;
    if (!SaveEditFile(redLista, fileName, FormatRtf, ""))
        ShowMessage(QStringLiteral("Nie można zapisać pliku %1").arg(fileName));
}

void TfrmSlownikListaHasel::btnKopiujClick() {
    redLista->selectAll();
    redLista->copy();
}

TfrmSlownikListaHasel& frmSlownikListaHasel() { return SharedWindow<TfrmSlownikListaHasel>(); }

void BuildDictionaryTestMenu(TfrmSlownikZew& window) {
    if (!DeveloperBuild()) return;
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Testy"));
    menu->setObjectName(QStringLiteral("mniTesty"));
    // The actions read Direction and SubSet through the window when they are triggered, because
    // the pair can change after the menu is built. The window is also the context of the
    // connections, so they end with it.
    TfrmSlownikZew* w = &window;
    QAction* list = menu->addAction(QStringLiteral("Lista słów (test)"));
    list->setObjectName(QStringLiteral("actListaSlow"));
    QObject::connect(list, &QAction::triggered, w,
                     [w] { frmSlownikListaHasel().Execute(w, w->Direction, w->SubSet); });
    if (!window.MainRole()) return;
    menu->addSeparator();
    QAction* size = menu->addAction(QStringLiteral("Rozmiar skrinowy (test)"));
    size->setObjectName(QStringLiteral("mniRozmiarSkrinowy"));
    QObject::connect(size, &QAction::triggered, w, [w] { w->resize(535, 434); });
    QAction* reload = menu->addAction(QStringLiteral("Przeładuj słowniki (test)"));
    reload->setObjectName(QStringLiteral("mniPrzeladujSlowniki"));
    QObject::connect(reload, &QAction::triggered, w, [w] {
        Settings().LoadPairDictionaries(w->Direction, false, true);
        w->ResetList();
        frmPytanie().Ask(w, QStringLiteral("Słowniki przeładowano!"), TfrmPytanie::KindMessage);
    });
}
