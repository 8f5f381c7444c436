/*
 * Edits the test settings and runs two long jobs on Russian pronunciation over the main dictionary
 * of the current pair. Each show loads the settings into the controls and OK writes them back,
 * while Cancel leaves them alone. The export writes a line with plain form, headword and phonetic
 * form for each entry; the check reads such lines, turns the plain form back into a spelling and
 * adds a verdict. Both jobs run on the window thread and call Progress at each step, which lets
 * events in so that Stop works, and the shared Running flag refuses a second job started
 * meanwhile.
 */
#include "dictionary_window/untTesty.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <string_view>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untTransSlownikSlowo.h"
#include "dictionaries/untWymowa.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untSUWspolne.h"
#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untUtils.h"
#include "morphology/untRuZeSluchu.h"
#include "platform/core/FileIO.h"
#include "settings/qt/untPytanie.h"
#include "settings/untTransUstawienia.h"

namespace {

using T = TTransUstawienia;

// The nine code switches in the order of the list, each item bound to the
// setting of its own name.
struct TCodeSwitch {
    const char* Caption;
    // A pointer to a member of the settings class, so FormShow and btnOKClick can read and write
    // all the switches in one loop.
    TRelaxed<bool> T::*Field;
};
// The position in this table is also the row in clbPokazWKodzie: the constructor adds the rows in
// this order, and FormShow and btnOKClick use the same index for both.
constexpr std::array<TCodeSwitch, 9> CodeSwitches{{
    {"Kod", &T::TestoweOpcjeKoduPokazKod},
    {"Rdz", &T::TestoweOpcjeKoduPokazRdz},
    {"Lba", &T::TestoweOpcjeKoduPokazLba},
    {"RdzDoc", &T::TestoweOpcjeKoduPokazRdzDoc},
    {"LbaDoc", &T::TestoweOpcjeKoduPokazLbaDoc},
    {"Pn", &T::TestoweOpcjeKoduPokazPn},
    {"Vt", &T::TestoweOpcjeKoduPokazVt},
    {"VtDoc", &T::TestoweOpcjeKoduPokazVtDoc},
    {"PnDoc", &T::TestoweOpcjeKoduPokazPnDoc},
}};

// The file functions are given byte strings, so the path is converted with Qt's encoding for file
// names.
std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Every line gets a line end, the last one too; no lines give an empty text.
std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Accepts CR LF, a lone CR and a lone LF as line ends. Empty lines are kept, but a line end at the
// very end of the text adds none: "a\r\n\nb" gives "a", "" and "b". The text made by JoinedLines
// therefore comes back as the same lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // Steps onto the LF of a CR LF pair, which would otherwise count as an extra empty line.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

} // namespace

// Gives the sub-set of the translator's current pair, or null when neither language is set; both
// jobs then end without a message. The set is loaded before the sub-set is asked for. The caller
// gets a pointer to an object it does not own.
TPodZestawSlownikow* DeveloperToolsSubSet() {
    const TDirectionId pair = Settings().TranslatorPair;
    const TLanguageId source = DirectionSource(pair);
    const TLanguageId target = DirectionTarget(pair);
    if (source == 0 && target == 0) return nullptr;
    Settings().LoadDictionarySet(source, target, false, false);
    return &DictionarySets().SubSetOfPair(source, target, ClientKeyTranslation);
}

TfrmTesty::TfrmTesty(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmTesty"));
    setWindowTitle(QStringLiteral("Testy"));
    setModal(true);
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout();
    left->addWidget(new QLabel(QStringLiteral("Pokazuj w kodzie tłumaczenia:"), this));
    clbPokazWKodzie = new QListWidget(this);
    clbPokazWKodzie->setObjectName(QStringLiteral("clbPokazWKodzie"));
    for (const TCodeSwitch& item : CodeSwitches) {
        auto* row = new QListWidgetItem(QString::fromLatin1(item.Caption), clbPokazWKodzie);
        // The rows can be checked but not selected, as the selectable flag is left out. Their real
        // states come from FormShow.
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Unchecked);
    }
    left->addWidget(clbPokazWKodzie, 1);
    chbTlumaczSpec = new QCheckBox(QStringLiteral("Tłumacz specjalnie"), this);
    left->addWidget(chbTlumaczSpec);
    layout->addLayout(left);

    auto* right = new QVBoxLayout();
    auto* form = new QFormLayout();
    edtNieznane = new QLineEdit(this);
    edtZaznaczSymPref = new QLineEdit(this);
    edtZaznaczSymInne = new QLineEdit(this);
    form->addRow(QStringLiteral("Zaznacz nieznane:"), edtNieznane);
    form->addRow(QStringLiteral("Zaznacz sym. pref.:"), edtZaznaczSymPref);
    form->addRow(QStringLiteral("Zaznacz sym. inne:"), edtZaznaczSymInne);
    right->addLayout(form);
    right->addWidget(new QLabel(QStringLiteral("Tylko komentarze (oddzielone |, puste = wszystkie):"), this));
    edtTylkoKomentarze = new QLineEdit(this);
    right->addWidget(edtTylkoKomentarze);
    chbTestyPokazZwroty = new QCheckBox(QStringLiteral("Pokaż zwroty"), this);
    right->addWidget(chbTestyPokazZwroty);

    auto* russian = new QGroupBox(this);
    auto* tools = new QGridLayout(russian);
    btnWymowaRu = new QPushButton(QStringLiteral("btnWymowaRu"), russian);
    btnWymowaSprawdz = new QPushButton(QStringLiteral("btnWymowaSprawdz"), russian);
    btnStop = new QPushButton(QStringLiteral("btnStop"), russian);
    lblWymowaRu = new QLabel(russian);
    tools->addWidget(btnWymowaRu, 0, 0);
    tools->addWidget(btnWymowaSprawdz, 0, 1);
    tools->addWidget(btnStop, 0, 2);
    tools->addWidget(lblWymowaRu, 1, 0, 1, 3);
    right->addWidget(russian);
    right->addStretch(1);

    auto* buttons = new QHBoxLayout();
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    btnOK->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAnuluj);
    right->addLayout(buttons);
    layout->addLayout(right, 1);

    // Keeps Enter on OK even when one of the tool buttons has the focus, so that it cannot start a
    // job.
    for (QPushButton* button : {btnWymowaRu, btnWymowaSprawdz, btnStop}) button->setAutoDefault(false);
    connect(btnWymowaRu, &QPushButton::clicked, this, [this] { btnWymowaRuClick(); });
    connect(btnWymowaSprawdz, &QPushButton::clicked, this, [this] { btnWymowaSprawdzClick(); });
    connect(btnStop, &QPushButton::clicked, this, [this] { btnStopClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // The settings are stored before accept, so they are already in force when the caller sees
        // the dialog's result.
        btnOKClick();
        accept();
    });
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog, true);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setOption(QFileDialog::DontUseNativeDialog, true);
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);

    // The source of the sub-set and the way messages are shown are replaceable members; these are
    // the defaults for normal use.
    PairSubSet = &DeveloperToolsSubSet;
    ShowMessage = [this](const QString& text) { frmPytanie().Ask(this, text, TfrmPytanie::KindMessage); };
}

void TfrmTesty::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centres over whichever window is active at this moment. If that is already this dialog, or
    // there is none, the position is left as it is.
    if (QWidget* main = QApplication::activeWindow(); main && main != this)
        move(main->geometry().center() - rect().center());
    FormShow();
}

void TfrmTesty::FormShow() {
    const TTransUstawienia& s = Settings();
    for (std::size_t i = 0; i < CodeSwitches.size(); ++i)
        clbPokazWKodzie->item(static_cast<int>(i))->setCheckState((s.*CodeSwitches[i].Field) ? Qt::Checked : Qt::Unchecked);
    chbTlumaczSpec->setChecked(s.TestoweTlumaczSpecjalnie);
    // The comments setting holds text in the encoding of LangPolish, so it is converted here and
    // converted back with the same language in btnOKClick.
    edtTylkoKomentarze->setText(QString::fromStdU16String(LangTextToWide(s.TestoweKomentarze, LangPolish)));
    chbTestyPokazZwroty->setChecked(s.TestowePokazZwroty);
}

void TfrmTesty::btnOKClick() {
    TTransUstawienia& s = Settings();
    for (std::size_t i = 0; i < CodeSwitches.size(); ++i)
        (s.*CodeSwitches[i].Field) = clbPokazWKodzie->item(static_cast<int>(i))->checkState() == Qt::Checked;
    s.TestoweTlumaczSpecjalnie = chbTlumaczSpec->isChecked();
    // Blanks around the whole list are cut off, but those beside a "|" inside it stay.
    s.TestoweKomentarze = WideToLangText(edtTylkoKomentarze->text().trimmed().toStdU16String(), LangPolish);
    s.TestowePokazZwroty = chbTestyPokazZwroty->isChecked();
}

// Only leaves a request; the running job sees it through the result of Progress and ends its loop
// in its own time. Each job clears the flag before it starts, so a press while none is running has
// no effect.
void TfrmTesty::btnStopClick() { StopRequested = true; }

// An empty result means that the user cancelled, and both jobs then stop before anything is
// written.
QString TfrmTesty::AskFile(QFileDialog* dialog) {
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
    return dialog->selectedFiles().front();
}

// Shows the step's text and returns true when the job should stop. The job holds the window
// thread, so without processEvents the label would not be repainted and a click on Stop would not
// arrive. The flag is read last, so a stop that arrives during this step counts at once.
bool TfrmTesty::Progress(const std::string& text, int index) {
    lblWymowaRu->setText(QString::fromStdU16String(LangTextToWide(text, LangPolish)));
    QApplication::processEvents();
    if (OnStep) OnStep(index);
    return StopRequested;
}

// Builds an export line "plain _ headword {phonetic}", where plain is the phonetic form without
// stress marks and with accented vowels made simple. The phonetic bytes m, 0xE1, m, a give the
// plain form "mama". The check relies on this layout, as it looks for "_" and "{".
std::string TfrmTesty::PronunciationLine(const std::string& headword, const std::string& phonetic) {
    std::string plain;
    for (const char c : phonetic) {
        // Where char is signed, a byte such as 0xE1 is negative and would match no case without
        // the cast.
        switch (static_cast<unsigned char>(c)) {
        case 0xB4: continue; // the stress mark
        case 0xE1:           // á
        case 0xE3: plain += 'a'; break;
        case 0xE9: plain += 'e'; break;
        case 0xED: plain += 'i'; break;
        case 0xFA: plain += 'u'; break;
        case 0xFD: plain += 'y'; break;
        default: plain += c;
        }
    }
    return plain + " _ " + headword + " {" + phonetic + "}";
}

void TfrmTesty::btnWymowaRuClick() {
    // Progress handles events inside the loop, so a click on either job button can arrive while a
    // job is running; a nested job would share the stop flag and the label with it.
    if (Running) return;
    TPodZestawSlownikow* subSet = PairSubSet ? PairSubSet() : nullptr;
    if (!subSet) return;
    const QString fileName = AskFile(SaveDialog1);
    if (fileName.isEmpty()) return;
    // Set only now, so the early returns above have nothing to reset.
    Running = true;
    StopRequested = false;
    TTransSlownikGlowny& main = subSet->MainView;
    std::vector<std::string> lines;
    for (int i = 0; i < main.Count(); ++i) {
        const std::string headword = main.EntryKey(i);
        // Asked before the line is built, so the entry on show when the job is stopped is not
        // exported. The lines collected until then are still saved.
        if (Progress(headword, i)) break;
        const TTransSlownikSlowo& entry = main.EntryAt(i);
        const TTransSlownikPodrekord* first = entry.SubRecords.Get(0);
        // The word class comes from the first sub-record, and an entry without any gets the fixed
        // class 13.
        const TWordClassId pos = first ? GrammarCodeToPos(first->Code, LangRussian, true) : TWordClassId{13};
        lines.push_back(PronunciationLine(headword, RuPhoneticSpelling(headword, pos)));
    }
    const bool saved = WriteFileAtomically(NativePath(fileName), JoinedLines(lines));
    ShowMessage(saved ? QStringLiteral("Koniec !") : QStringLiteral("Nie można zapisać pliku %1").arg(fileName));
    Running = false;
    StopRequested = false;
}

void TfrmTesty::btnWymowaSprawdzClick() {
    if (Running) return;
    TPodZestawSlownikow* subSet = PairSubSet ? PairSubSet() : nullptr;
    if (!subSet) return;
    const QString openName = AskFile(OpenDialog1);
    if (openName.isEmpty()) return;
    const QString saveName = AskFile(SaveDialog1);
    if (saveName.isEmpty()) return;
    std::string content;
    // The whole input is in memory before anything is saved, so the result may be written over the
    // file that was opened.
    if (ReadWholeFile(NativePath(openName), content) != TFileRead::Ok) {
        ShowMessage(QStringLiteral("Nie można odczytać pliku %1").arg(openName));
        return;
    }
    Running = true;
    StopRequested = false;
    TTransSlownikGlowny& main = subSet->MainView;
    std::vector<std::string> lines = SplitLines(content);
    const std::string savePath = NativePath(saveName);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string& line = lines[i];
        const std::size_t bar = line.find('_');
        // With no "_" in the line, bar is npos and the whole line is taken as the heard form. The
        // character 0x5E is removed before the conversion.
        const std::string heard = RemoveCharsInSet(line.substr(0, bar), TCharSet{static_cast<unsigned char>(0x5E)});
        // A stop leaves this line and those after it without a verdict, but the save below still
        // writes them all.
        if (Progress(heard, static_cast<int>(i))) break;
        // The export writes a blank before "_"; the look-up is exact.
        const std::string russian =
            RussianHeardToSpelling(TrimBlanks(heard), subSet->Lang1, true, false, *subSet);
        int index = -1;
        if (main.FindWord(russian, index)) {
            std::string written;
            if (bar != std::string::npos) {
                const std::size_t brace = line.find('{', bar + 1);
                // Takes the headword between "_" and "{", or up to the end of the line without a
                // brace. In "mama _ X {" the bar is at 5 and the brace at 9, so 9 - 5 - 1 = 3
                // characters, " X ", are trimmed to "X".
                written = TrimBlanks(line.substr(bar + 1, brace == std::string::npos ? std::string::npos : brace - bar - 1));
            }
            const std::string headword = main.EntryKey(index);
            // A found word is compared with the headword in the line, and the dictionary's one is
            // added when they differ. A line without "_" has an empty written form, so it counts
            // as different from any headword that is not empty.
            line += written != headword ? Lit(" §różne: ", LangPolish) + headword : Lit(" §OK", LangPolish);
        } else {
            // The spelling that was looked up is added, to show what the conversion made of the
            // heard form.
            line += Lit(" §brak: ", LangPolish) + russian;
        }
        // Kept as it goes, so a long check that is stopped or dies leaves
        // most of its work; these saves may fail.
        if ((i + 1) % 100 == 0) WriteFileAtomically(savePath, JoinedLines(lines));
    }
    // When the chosen path cannot be written, the result is tried under the same name with "a"
    // added, so the work of a long job is not tied to one path.
    if (!WriteFileAtomically(savePath, JoinedLines(lines))) WriteFileAtomically(savePath + "a", JoinedLines(lines));
    ShowMessage(QStringLiteral("Koniec !"));
    Running = false;
    StopRequested = false;
}

TfrmTesty& frmTesty() { return SharedWindow<TfrmTesty>(); }
