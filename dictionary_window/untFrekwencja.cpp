/*
 * Runs a word frequency analysis over the text of an editor and shows found words, phrases and
 * missing words on three pages that can be saved. Prepare must come first, as it sets the sub-set,
 * language and editor that the rest reads. A click on the analyse button then feeds the text line
 * by line to a TFrequencyAnalysis, sorts its lists and fills the pages. The work runs on the
 * window's own thread, and Scan handles pending events after each line, so the timer, the progress
 * bar and a stop request work meanwhile.
 */
#include "dictionary_window/untFrekwencja.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untCodePages.h"
#include "foundation/untSystemInfo.h"
#include "lookup/untFrequencyAnalysis.h"
#include "platform/core/FileIO.h"
#include "settings/qt/untPytanie.h"
#include "settings/untTransUstawienia.h"

namespace {

// Minutes are not carried into hours: 125 seconds gives "02:05" and 6000 seconds gives "100:00".
QString TimeText(const char* caption, std::int64_t seconds) {
    return QStringLiteral("%1: %2:%3")
        .arg(QString::fromUtf8(caption))
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The analysis keeps its lines as 8-bit internal text, so the language is needed to turn them into
// Unicode. An empty list gives an empty string, which SavePage relies on to recognise an empty
// page.
QString Joined(const std::vector<std::string>& lines, TLanguageId lang) {
    QStringList list;
    for (const std::string& line : lines) list << QString::fromStdU16String(InternalToWide(line, lang));
    return list.join(QLatin1Char('\n'));
}

} // namespace

TfrmFrekwencja::TfrmFrekwencja(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFrekwencja"));
    setWindowTitle(QStringLiteral("Analiza frekwencyjna"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(580, 448);
    auto* layout = new QVBoxLayout(this);

    auto* kinds = new QGroupBox(QStringLiteral(" Rodzaj analizy: "), this);
    auto* kindsLayout = new QHBoxLayout(kinds);
    kindsLayout->setContentsMargins(6, 2, 6, 2);
    kindsLayout->setSpacing(2);
    rgpAnaliza = new QButtonGroup(this);
    const char* captions[] = {"standardowa", "wszystkie formy os.", "szybka", "analiza kodów", "nazwowniik"};
    for (int i = 0; i < 5; ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(captions[i]), kinds);
        // The button id is later cast to TFrequencyKind, so the order of the captions must follow
        // that enumeration.
        rgpAnaliza->addButton(button, i);
        kindsLayout->addWidget(button);
    }
    rgpAnaliza->button(0)->setChecked(true);
    connect(rgpAnaliza, &QButtonGroup::idClicked, this, [this] { rgpAnalizaClick(); });
    layout->addWidget(kinds);

    auto* options = new QGridLayout();
    chbLacz = new QCheckBox(QStringLiteral("Łącz wielkie i małe litery (opcja szybka)"), this);
    chbLacz->setChecked(true);
    chbZwroty = new QCheckBox(QStringLiteral("Szukaj zwrotów"), this);
    chbZwroty->setChecked(true);
    chbZwrotyOsobno = new QCheckBox(QStringLiteral("Pokaż zwroty osobno"), this);
    chbZwrotyOsobno->setChecked(true);
    chbApostrof = new QCheckBox(QStringLiteral("Nie rozdzielaj apostr."), this);
    options->addWidget(chbLacz, 0, 0);
    options->addWidget(chbZwroty, 0, 1);
    options->addWidget(chbApostrof, 1, 0);
    options->addWidget(chbZwrotyOsobno, 1, 1);
    layout->addLayout(options);

    auto* times = new QHBoxLayout();
    lblCzasElapsed = new QLabel(this);
    lblCzasLeft = new QLabel(this);
    times->addWidget(lblCzasElapsed);
    times->addStretch(1);
    times->addWidget(lblCzasLeft);
    layout->addLayout(times);

    PageControl1 = new QTabWidget(this);
    const char* pages[] = {"Słowa znalezione", "Zwroty znalezione", "Słowa nie znalezione"};
    // Pointers to the three members let the loop assign them. The order must match the page
    // numbers in Page(), which the save buttons also use.
    QPlainTextEdit** edits[] = {&redZnal, &redZwroty, &redNieZnal};
    for (int i = 0; i < 3; ++i) {
        auto* edit = new QPlainTextEdit(PageControl1);
        edit->setReadOnly(true);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        PageControl1->addTab(edit, QString::fromUtf8(pages[i]));
        *edits[i] = edit;
    }
    layout->addWidget(PageControl1, 1);

    auto* saves = new QHBoxLayout();
    btnZnalPlik = new QPushButton(QStringLiteral("Zapisz znalezione"), this);
    btnZwrotyPlik = new QPushButton(QStringLiteral("Zapisz zwroty"), this);
    btnNieZnalPlik = new QPushButton(QStringLiteral("Zapisz nie znalezione"), this);
    int page = 0;
    for (QPushButton* button : {btnZnalPlik, btnZwrotyPlik, btnNieZnalPlik}) {
        // The page number is captured by value, so each button keeps its own number while the
        // counter moves on.
        connect(button, &QPushButton::clicked, this, [this, page] { SaveWithDialog(page); });
        saves->addWidget(button);
        ++page;
    }
    layout->addLayout(saves);

    prbPostep = new QProgressBar(this);
    prbPostep->setTextVisible(false);
    layout->addWidget(prbPostep);
    auto* bottom = new QHBoxLayout();
    lblPostep = new QLabel(QStringLiteral("Krok:"), this);
    btnAnalizuj = new QPushButton(QStringLiteral("&Analizuj"), this);
    btnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    connect(btnAnalizuj, &QPushButton::clicked, this, [this] { btnAnalizujClick(); });
    connect(btnZamknij, &QPushButton::clicked, this, [this] { close(); });
    bottom->addWidget(lblPostep, 1);
    bottom->addWidget(btnAnalizuj);
    bottom->addWidget(btnZamknij);
    layout->addLayout(bottom);

    dlgPlik = new QFileDialog(this);
    dlgPlik->setAcceptMode(QFileDialog::AcceptSave);
    Timer = new QTimer(this);
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
    // The message goes through a replaceable callback, which btnAnalizujClick tests before
    // calling, so it may also be emptied.
    ShowMessage = [this](const QString& text) { frmPytanie().Ask(this, text, TfrmPytanie::KindMessage); };
    // idClicked reports only clicks by the user, not the setChecked above, so the state of the
    // join box is set here once.
    rgpAnalizaClick();
}

TfrmFrekwencja::~TfrmFrekwencja() = default;

bool TfrmFrekwencja::Offered() { return DeveloperBuild(); }

// Loads the dictionaries of the pair before taking the sub-set whose views the analysis reads. The
// editor is only borrowed: it must live as long as an analysis can be started.
void TfrmFrekwencja::Prepare(TDirectionId direction, QTextEdit* editor) {
    const TLanguageId source = DirectionSource(direction);
    const TLanguageId target = DirectionTarget(direction);
    Settings().LoadDictionarySet(source, target, false, false);
    SubSet = &DictionarySets().SubSetOfPair(source, target, 3);
    AnalysisLanguage = source;
    Editor = editor;
}

void TfrmFrekwencja::Analyse(TDirectionId direction, QTextEdit* editor) {
    Prepare(direction, editor);
    exec();
}

// The leading :: selects the free function; without it the method would call itself.
bool TfrmFrekwencja::LookupParticipleForm(TTransSlownikOdwolan& forms, std::string_view word) {
    return ::LookupParticipleForm(forms, word);
}

int TfrmFrekwencja::LongestPhraseAt(TTransSlownik& forms, TTransSlownik& main, TTransSlownik& user,
                                    std::string_view text, bool sentenceStart) const {
    return ::LongestPhraseAt(forms, main, user, text, sentenceStart, AnalysisLanguage);
}

// Joining of cases is offered only for the kind with id 2.
void TfrmFrekwencja::rgpAnalizaClick() { chbLacz->setEnabled(rgpAnaliza->checkedId() == 2); }

QPlainTextEdit* TfrmFrekwencja::Page(int page) const {
    return page == 0 ? redZnal : page == 1 ? redZwroty : page == 2 ? redNieZnal : nullptr;
}

void TfrmFrekwencja::ClearResults() {
    for (int page = 0; page < 3; ++page) Page(page)->clear();
}

// The same button starts and stops. While Running is set, a click arrives from inside Scan's event
// handling, so it only raises StopRequested and returns; the outer call then leaves the loop,
// sorts what it has and shows the partial results.
void TfrmFrekwencja::btnAnalizujClick() {
    if (Running) {
        StopRequested = true;
        return;
    }
    if (!SubSet) return;
    Kind = rgpAnaliza->checkedId();
    Running = true;
    StopRequested = false;
    // The kind is locked during the run.
    for (QAbstractButton* button : rgpAnaliza->buttons()) button->setEnabled(false);
    btnAnalizuj->setText(QStringLiteral("&Przerwij"));
    ClearResults();
    lblPostep->setText(QStringLiteral("Krok 1 z 3: szukanie słów"));
    ElapsedSeconds = 0;
    Timer->start();

    // The options are copied once, so check boxes changed while Scan handles events do not affect
    // the current run.
    TFrequencyOptions options;
    options.Kind = static_cast<TFrequencyKind>(Kind);
    options.JoinCases = chbLacz->isChecked();
    options.Phrases = chbZwroty->isChecked();
    options.PhrasesApart = chbZwrotyOsobno->isChecked();
    options.KeepApostrophes = chbApostrof->isChecked();
    TFrequencyAnalysis analysis(SubSet->FormsView, SubSet->MainView, SubSet->UserView, AnalysisLanguage, options);
    Scan(analysis);
    // The fast kind joins cases, if asked, before sorting, so that the sort sees the merged
    // entries. It does not sort the missing words, which the other kinds do as their third step.
    if (options.Kind == TFrequencyKind::Fast) {
        if (options.JoinCases) {
            lblPostep->setText(QStringLiteral("Krok 2 z 3: łączenie liter"));
            analysis.JoinCases();
        }
        lblPostep->setText(QStringLiteral("Krok 3 z 3: sortowanie znalezionych słów"));
        analysis.SortFound();
    } else {
        lblPostep->setText(QStringLiteral("Krok 2 z 3: sortowanie znalezionych słów"));
        analysis.SortFound();
        lblPostep->setText(QStringLiteral("Krok 3 z 3: sortowanie nie znalezionych słów"));
        analysis.SortMissing();
    }
    prbPostep->setValue(prbPostep->maximum());
    ShowResults(analysis);
    Timer->stop();
    lblCzasLeft->setText(QStringLiteral("Czas pozostały: 00:00"));
    lblPostep->setText(QStringLiteral("Koniec analizy"));
    btnAnalizuj->setText(QStringLiteral("&Analizuj"));
    for (QAbstractButton* button : rgpAnaliza->buttons()) button->setEnabled(true);
    Running = false;
    if (ShowMessage) ShowMessage(QStringLiteral("Analiza zakończona"));
}

// Works on a copy of the editor's text, so edits made during the scan are not seen. Without an
// editor the text is empty and no line is processed.
void TfrmFrekwencja::Scan(TFrequencyAnalysis& analysis) {
    const QString text = Editor ? Editor->toPlainText() : QString();
    prbPostep->setRange(0, static_cast<int>(text.size()));
    prbPostep->setValue(0);
    qsizetype start = 0;
    int number = 0;
    while (start < text.size() && !StopRequested) {
        qsizetype end = start;
        while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n')) ++end;
        analysis.ProcessLine(WideToAnsiLang(text.mid(start, end - start).toStdU16String(), AnalysisLanguage));
        // CR LF, CR or LF ends a line.
        start = end + (end + 1 < text.size() && text[end] == QLatin1Char('\r') && text[end + 1] == QLatin1Char('\n')
                           ? 2
                           : 1);
        // A last line without a line end leaves start one past the text size, hence the limit.
        prbPostep->setValue(static_cast<int>(std::min(start, text.size())));
        if (OnLine) OnLine(number);
        ++number;
        // Delivers timer ticks, repaints and the stop click; without it the window would freeze
        // until the scan ended, and StopRequested could not change.
        QApplication::processEvents();
    }
}

void TfrmFrekwencja::ShowResults(const TFrequencyAnalysis& analysis) {
    redZnal->setPlainText(Joined(analysis.FoundLines(), AnalysisLanguage));
    redZwroty->setPlainText(Joined(analysis.PhraseLines(), AnalysisLanguage));
    redNieZnal->setPlainText(Joined(analysis.MissingLines(), AnalysisLanguage));
}

void TfrmFrekwencja::TimerTimer() {
    ++ElapsedSeconds;
    const double position = prbPostep->value() - prbPostep->minimum();
    const double maximum = prbPostep->maximum() - prbPostep->minimum();
    // Scales the elapsed time to the whole text and subtracts what has passed: after 10 seconds at
    // 500 of 2000 characters, 10 * 2000 / 500 = 40, so 30 seconds remain. At position 0 the
    // division is avoided by reckoning as if one character were done.
    const double remaining = position > 0 ? std::round(ElapsedSeconds * maximum / position) - ElapsedSeconds
                                          : ElapsedSeconds * maximum - ElapsedSeconds;
    // Converting a double that is not finite or too large for the integer type is undefined, so
    // such values, and negative ones, become 0.
    RemainingSeconds = std::isfinite(remaining) && remaining >= 0 && remaining < 1e12
                           ? static_cast<std::int64_t>(remaining)
                           : 0;
    lblCzasElapsed->setText(TimeText("Czas działania", ElapsedSeconds));
    lblCzasLeft->setText(TimeText("Czas pozostały", RemainingSeconds));
}

// Writes the page as UTF-16 with the low byte first, after the byte order mark FF FE, and ends
// each line with CR LF. A page holding "a" becomes FF FE 61 00 0D 00 0A 00. Returns false for a
// page number outside 0 to 2.
bool TfrmFrekwencja::SavePage(int page, const std::string& path) const {
    const QPlainTextEdit* edit = Page(page);
    if (!edit) return false;
    std::string bytes = "\xFF\xFE";
    const QStringList lines = edit->toPlainText().split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Splitting an empty text still gives one empty line; stopping here leaves an empty page
        // as the mark alone, without a stray line end.
        if (lines.size() == 1 && lines[i].isEmpty()) break;
        for (const QChar c : lines[i] + QStringLiteral("\r\n")) {
            bytes.push_back(static_cast<char>(c.unicode() & 0xFF));
            bytes.push_back(static_cast<char>(c.unicode() >> 8));
        }
    }
    return WriteFileAtomically(path, bytes);
}

void TfrmFrekwencja::SaveWithDialog(int page) {
    if (dlgPlik->exec() != QDialog::Accepted || dlgPlik->selectedFiles().isEmpty()) return;
    SavePage(page, dlgPlik->selectedFiles().front().toStdString());
}

void TfrmFrekwencja::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    lblCzasElapsed->setText(TimeText("Czas działania", 0));
    lblCzasLeft->setText(TimeText("Czas pozostały", 0));
    Running = false;
}

void TfrmFrekwencja::closeEvent(QCloseEvent* event) {
    // A scan in progress tests this flag before its next line and ends there.
    StopRequested = true;
    ClearResults();
    QDialog::closeEvent(event);
}
