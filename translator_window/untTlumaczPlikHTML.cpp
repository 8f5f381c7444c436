#include "translator_window/untTlumaczPlikHTML.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dictionary_window/untSUWspolne.h"
#include "engine/untTransThreadHTML.h"
#include "foundation/untHTMLProcess.h"
#include "platform/core/FileIO.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untFormatyPlikow.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untKodowanieHTML.h"
#include "translator_window/untTranslationWindow.h"

namespace {

QString DialogFilter(int textNumber) {
    return QString::fromStdU16String(QtFileDialogFilter(UiTextQ(textNumber).toStdU16String()));
}

std::string Native(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

} // namespace

TfrmTlumaczPlikHTML::TfrmTlumaczPlikHTML(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTlumaczPlikHTML"));
    setFixedSize(442, 183);
    const auto label = [this](int y) {
        auto* l = new QLabel(this);
        l->setGeometry(8, y + 3, 186, 17);
        return l;
    };
    const auto fileRow = [this, &label](QLabel*& caption, QLineEdit*& edit, QPushButton*& button, int y) {
        caption = label(y);
        edit = new QLineEdit(this);
        edit->setGeometry(196, y, 205, 23);
        caption->setBuddy(edit);
        button = PlainButton(this);
        button->setText(QStringLiteral("..."));
        button->setGeometry(406, y, 28, 23);
    };
    fileRow(lblPlikIn, edtPlikIn, btnPlikIn, 8);
    fileRow(lblPlikOut, edtPlikOut, btnPlikOut, 36);
    lblDirection = label(64);
    cmbDirection = new QComboBox(this);
    cmbDirection->setGeometry(196, 64, 238, 23);
    lblKodowanie = label(92);
    cmbKodowanie = new QComboBox(this);
    cmbKodowanie->setGeometry(196, 92, 238, 23);
    chbOtworzPoTlumaczeniu = new QCheckBox(this);
    chbOtworzPoTlumaczeniu->setGeometry(8, 122, 426, 19);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setGeometry(232, 150, 97, 25);
    btnOK->setDefault(true);
    btnAnuluj = PlainButton(this);
    btnAnuluj->setGeometry(337, 150, 97, 25);
    dlgIn = new QFileDialog(this);
    dlgIn->setFileMode(QFileDialog::ExistingFile);
    dlgIn->setAcceptMode(QFileDialog::AcceptOpen);
    dlgOut = new QFileDialog(this);
    dlgOut->setFileMode(QFileDialog::AnyFile);
    dlgOut->setAcceptMode(QFileDialog::AcceptSave);
    connect(btnPlikIn, &QPushButton::clicked, this, [this] { btnPlikInClick(); });
    connect(btnPlikOut, &QPushButton::clicked, this, [this] { btnPlikOutClick(); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    ApplyTexts();
    AddWindowHandlers(this, [] {}, [this] { ApplyTexts(); });
}

void TfrmTlumaczPlikHTML::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(UiTextQ(2246));
    lblPlikIn->setText(UiTextQ(2247));
    lblPlikOut->setText(UiTextQ(2248));
    lblKodowanie->setText(UiTextQ(2249));
    dlgIn->setWindowTitle(UiTextQ(551));
    dlgIn->setNameFilters(DialogFilter(571).split(QStringLiteral(";;")));
    dlgOut->setWindowTitle(UiTextQ(553));
    dlgOut->setNameFilters(DialogFilter(572).split(QStringLiteral(";;")));
    lblDirection->setText(UiTextQ(471));
    FillPairBox(cmbDirection, Settings().TranslatorPair);
    FillEncodingCombo(cmbKodowanie);
    chbOtworzPoTlumaczeniu->setText(UiTextQ(2251));
    btnAnuluj->setText(UiTextQ(23));
}

QString TfrmTlumaczPlikHTML::SuggestedOutputName(const QString& inputName) {
    return DerivedTranslationName(inputName, QString::fromStdString(Settings().DomyslneRozszerzenie));
}

void TfrmTlumaczPlikHTML::btnPlikInClick() {
    if (!edtPlikIn->text().isEmpty()) dlgIn->selectFile(edtPlikIn->text());
    if (!RunFileDialog(*dlgIn)) return;
    const QString chosen = dlgIn->selectedFiles().value(0);
    edtPlikIn->setText(chosen);
    edtPlikOut->setText(SuggestedOutputName(chosen));
}

void TfrmTlumaczPlikHTML::btnPlikOutClick() {
    if (!edtPlikOut->text().isEmpty()) dlgOut->selectFile(edtPlikOut->text());
    if (RunFileDialog(*dlgOut)) edtPlikOut->setText(dlgOut->selectedFiles().value(0));
}

bool TfrmTlumaczPlikHTML::Execute(bool& encodingChosen, TEncodingId& encoding) {
    const bool ok = exec() == QDialog::Accepted && cmbKodowanie->currentIndex() >= 0;
    encodingChosen = ok && EncodingChosen(cmbKodowanie);
    if (encodingChosen) encoding = ChosenEncoding(cmbKodowanie);
    return ok;
}

TDirectionId TfrmTlumaczPlikHTML::ChosenDirection() const {
    const TTranslationPairs& pairs = Settings().Pairs();
    const int index = cmbDirection->currentIndex();
    return index >= 0 && index < pairs.Count() ? pairs.GetItem(index)->Pair : 0;
}

TfrmTlumaczPlikHTML& frmTlumaczPlikHTML() {
    static auto* dialog = new TfrmTlumaczPlikHTML;
    return *dialog;
}

THtmlFileRunEnd RunHtmlFile(const THtmlFileJob& job, const std::function<bool()>& stopRequested) {
    std::string bytes;
    if (job.InputName.isEmpty() || ReadWholeFile(Native(job.InputName), bytes) != TFileRead::Ok)
        return THtmlFileRunEnd::InputUnreadable;

    TTransThreadHTML worker;
    // One character per byte: the worker reads the declared charset from
    // the bytes and hands every byte of the markup back unchanged.
    worker.InputDocument.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        worker.InputDocument[i] = static_cast<unsigned char>(bytes[i]);
    worker.DocumentKind = job.InputName.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) ? DocKindXml : DocKindHtml;
    worker.DetectCharset = true;
    // Without a chosen encoding the translation is written in the page's
    // own one, which its declaration keeps naming.
    worker.ConvertOutput = true;
    worker.CharsetFromDocument = !job.EncodingChosen;
    worker.OutputCharset = job.EncodingChosen ? job.Encoding : EncodingWindows;
    worker.AddMarker = true;
    worker.CallWordHook = false;
    worker.SetDirection(job.Direction);
    worker.OnStart = [](TCustomTransThread2&, const TTransProgress& p) {
        frmPytanie().SetProgressRange(nullptr, p.Min, p.Max, 0);
    };
    worker.OnProgress = [](TCustomTransThread2&, const TTransProgress& p) {
        frmPytanie().SetProgress(nullptr, p.Min, p.Max, p.Position);
    };
    worker.Start();
    while (!worker.Finished()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (stopRequested()) worker.Terminate();
    }
    worker.WaitFor([] {});
    // A failed run has no output: the file it would overwrite stays.
    if (worker.ErrorCode() != 0) return THtmlFileRunEnd::Failed;
    const std::string output = WideToAnsiLang(worker.OutputDocument, worker.TargetLang);
    if (!WriteFileAtomically(Native(job.OutputName), output)) return THtmlFileRunEnd::OutputUnwritten;
    return THtmlFileRunEnd::Translated;
}
