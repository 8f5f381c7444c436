#include "translator_window/untTlumaczPlikHTML.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cerrno>

#include "dictionary_window/untSUWspolne.h"
#include "engine/untTransThreadHTML.h"
#include "foundation/untHTMLProcess.h"
#include "foundation/untLiteral.h"
#include "platform/core/FileIO.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untKodowanieHTML.h"
#include "translator_window/untTranslationWindow.h"

namespace {


std::string Native(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

// A page as text, and how its bytes were written.
struct TPage {
    std::u16string Text;
    // The declared encoding (EncodingWindows: none, or one the program does
    // not know), UTF-8 also for a page that starts with its byte-order mark.
    TEncodingId Encoding = EncodingWindows;
    bool Utf8Mark = false;
    // A page in UTF-16 with its byte-order mark: 1 little-endian, 2 big-endian.
    int Utf16 = 0;
};

// The language whose Windows code page goes with an 8-bit encoding; the
// given language for the Windows code page of the text's language.
TLanguageId CodePageLanguageOf(TEncodingId id, TLanguageId lang) {
    switch (id) {
    case EncodingWindows1250:
    case EncodingIso88592:
    case EncodingCp852: return LangPolish;
    case EncodingWindows1252:
    case EncodingCp850: return LangSpanish;
    case EncodingIso88595:
    case EncodingKoi8r:
    case EncodingCp855:
    case EncodingCp866: return LangRussian;
    default: return lang;
    }
}

bool ConvertsThroughWindows(TEncodingId id) {
    return id == EncodingIso88592 || id == EncodingIso88595 || id == EncodingKoi8r || id == EncodingCp850 ||
           id == EncodingCp852 || id == EncodingCp855 || id == EncodingCp866;
}

// 8-bit text of an encoding as Unicode (lang: the page's language).
std::u16string DecodeBytes(std::string_view bytes, TEncodingId id, TLanguageId lang) {
    const TLanguageId cp = CodePageLanguageOf(id, lang);
    if (ConvertsThroughWindows(id)) return AnsiToWideLang(ConvertEncoding(bytes, id, EncodingWindows, cp), cp);
    return AnsiToWideLang(bytes, cp);
}

TPage ReadPage(const std::string& bytes, std::uint8_t kind, TLanguageId source) {
    TPage page;
    const auto byteAt = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 2 && ((byteAt(0) == 0xFF && byteAt(1) == 0xFE) || (byteAt(0) == 0xFE && byteAt(1) == 0xFF))) {
        page.Utf16 = byteAt(0) == 0xFF ? 1 : 2;
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const unsigned lo = page.Utf16 == 1 ? byteAt(i) : byteAt(i + 1);
            const unsigned hi = page.Utf16 == 1 ? byteAt(i + 1) : byteAt(i);
            page.Text += static_cast<char16_t>(lo | (hi << 8));
        }
        return page;
    }
    if (bytes.size() >= 3 && byteAt(0) == 0xEF && byteAt(1) == 0xBB && byteAt(2) == 0xBF) {
        page.Encoding = EncodingUtf8;
        page.Utf8Mark = true;
        page.Text = Utf8ToUtf16(std::string_view(bytes).substr(3));
        return page;
    }
    page.Encoding = DocCharsetId(kind, bytes);
    page.Text = page.Encoding == EncodingUtf8 ? Utf8ToUtf16(bytes) : DecodeBytes(bytes, page.Encoding, source);
    return page;
}

// The translated page in its encoding. In an 8-bit encoding a character it
// cannot hold is written as a numeric character reference, so that a
// Spanish name stays whole in a Polish page and Polish letters in a page
// declared in a Western code page.
std::string WritePage(const std::u16string& text, const TPage& form, TLanguageId target) {
    if (form.Utf16 != 0) {
        std::string bytes = form.Utf16 == 1 ? "\xFF\xFE" : "\xFE\xFF";
        for (char16_t c : text) {
            const char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
            bytes += form.Utf16 == 1 ? lo : hi;
            bytes += form.Utf16 == 1 ? hi : lo;
        }
        return bytes;
    }
    if (form.Encoding == EncodingUtf8) return (form.Utf8Mark ? "\xEF\xBB\xBF" : "") + Utf16ToUtf8(text);
    const TLanguageId cp = CodePageLanguageOf(form.Encoding, target);
    std::string bytes = WideToAnsiLang(text, cp);
    if (ConvertsThroughWindows(form.Encoding)) bytes = ConvertEncoding(bytes, EncodingWindows, form.Encoding, cp);
    const std::u16string back = DecodeBytes(bytes, form.Encoding, cp);
    if (back.size() != text.size() || bytes.size() != text.size()) return bytes;
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (back[i] == text[i]) {
            out += bytes[i];
            continue;
        }
        char32_t code = text[i];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        out += "&#" + std::to_string(static_cast<std::uint32_t>(code)) + ";";
    }
    return out;
}

// Makes the page's charset declaration name the encoding; only the
// declaration changes.
void RewriteDeclaration(std::u16string& text, std::uint8_t kind, TEncodingId id) {
    std::string narrow(text.size(), '?');
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] < 0x80) narrow[i] = static_cast<char>(text[i]);
    if (!HasDocCharset(kind, narrow)) return;
    std::string rewritten = narrow;
    SetDocCharset(kind, rewritten, id);
    const auto [prefix, suffix] = UnchangedEnds(narrow, rewritten);
    const std::string changed = rewritten.substr(prefix, rewritten.size() - prefix - suffix);
    text.replace(prefix, narrow.size() - prefix - suffix, std::u16string(changed.begin(), changed.end()));
}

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
    SetFileDialogFilter(*dlgIn, UiTextQ(571).toStdU16String());
    dlgOut->setWindowTitle(UiTextQ(553));
    SetFileDialogFilter(*dlgOut, UiTextQ(572).toStdU16String());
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

THtmlFileRunEnd RunHtmlFile(const THtmlFileJob& job, const std::function<bool()>& stopRequested,
                            int* systemError) {
    std::string bytes;
    if (job.InputName.isEmpty() || ReadWholeFile(Native(job.InputName), bytes) != TFileRead::Ok) {
        if (systemError) {
            const int code = job.InputName.isEmpty() ? 0 : FileReadErrorCode(Native(job.InputName));
            *systemError = code != 0 ? code : ENOENT;
        }
        return THtmlFileRunEnd::InputUnreadable;
    }

    TTransThreadHTML worker;
    worker.SetDirection(job.Direction);
    worker.DocumentKind = job.InputName.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) ? DocKindXml : DocKindHtml;
    // The page is read as the text it is (its declared charset, or UTF-16
    // or UTF-8 by its byte-order mark) and the worker translates Unicode.
    TPage page = ReadPage(bytes, worker.DocumentKind, worker.SourceLang);
    // A page translated before is written back as its bytes; any other
    // page's bytes, and the page itself once the worker holds it, are let
    // go: a long page is held once as its text and once as its translation.
    const bool translatedBefore = TTransThreadHTML::HasTranslatedMarker(page.Text);
    if (!translatedBefore) std::string().swap(bytes);
    worker.InputDocument = std::move(page.Text);
    page.Text.clear();
    worker.AddMarker = true;
    worker.CallWordHook = false;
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
    // Without a chosen encoding the translation is written in the page's
    // own, which its declaration keeps naming; a chosen one replaces both.
    TPage form = page;
    std::u16string document = std::move(worker.OutputDocument);
    std::u16string().swap(worker.InputDocument);
    if (job.EncodingChosen) {
        form = TPage();
        form.Encoding = job.Encoding;
        RewriteDeclaration(document, worker.DocumentKind, job.Encoding);
    }
    // A page translated before comes back as it was, byte for byte: read and
    // written again it could change (an 8-bit page without a declaration is
    // read in the source language's code page and written in the target's).
    const std::string output = translatedBefore ? std::move(bytes) : WritePage(document, form, worker.TargetLang);
    std::u16string().swap(document);
    errno = 0;
    if (!WriteFileAtomically(Native(job.OutputName), output)) {
        if (systemError) *systemError = errno != 0 ? errno : EIO;
        return THtmlFileRunEnd::OutputUnwritten;
    }
    return THtmlFileRunEnd::Translated;
}
