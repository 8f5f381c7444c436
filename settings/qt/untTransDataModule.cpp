/*
 * Keeps the window side's shared icons, printer and dialogs in one object and runs the print and
 * font dialogs modally over the window that asks. dmTrans() makes the object on first use, ties
 * ApplyTexts to language changes and has it deleted when the application shuts down. The
 * constructor fills dialogs_, which owns the dialogs, and the named pointers only refer to them.
 * Texts and filters come from ApplyTexts, both at the start and after a change of language. A
 * dialog lent to a window is taken back when it closes, so that window never deletes it.
 */
#include "settings/qt/untTransDataModule.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QTimer>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPointer>

#include <algorithm>
#include <cmath>

#include "foundation/untCodePages.h"
#include "foundation/untTransTeksty.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTextOutput.h"
#include "settings/untFormatyPlikow.h"
#include "settings/untTransUstawienia.h"

namespace {

QString Text(int number) { return QString::fromStdU16String(UiTextW(InterfaceLanguage(), number, false)); }

// The format list gives 8-bit text, which is widened by the interface language's code page before
// Qt gets it.
std::u16string ListFilter(const TFormatyPlikow& formats) {
    return AnsiToWideLang(formats.FilterString(), InterfaceLanguage());
}

// The name box's completer lists a folder's files once the folder is read,
// which may be after the dialog has closed: its list would then show over
// the desktop and take the next key. It shows only while its dialog does,
// and goes with it.
class TCompleterWithDialog : public QObject {
  public:
    // As a child of the dialog this object is deleted with it, so dialog_ stays valid for as long
    // as it is used.
    explicit TCompleterWithDialog(QFileDialog* dialog) : QObject(dialog), dialog_(dialog) {
        // The dialog makes its boxes when it is first shown.
        dialog->installEventFilter(this);
        connect(dialog, &QDialog::finished, this, [this] { HidePopups(); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The result is false on every path: the filter only watches, and the event goes on to its
        // receiver.
        if (event->type() != QEvent::Show) return false;
        if (watched == dialog_) {
            for (QCompleter* completer : dialog_->findChildren<QCompleter*>()) {
                QAbstractItemView* popup = completer->popup();
                // The shared dialog is shown many times; without this check popups_ would gain the
                // same lists at every showing.
                if (std::find(popups_.begin(), popups_.end(), popup) != popups_.end()) continue;
                popups_.emplace_back(popup);
                popup->installEventFilter(this);
            }
        } else if (!dialog_->isVisible()) {
            // The list is still in the middle of being shown, so hiding waits for the next turn of
            // the event loop. With this as context the call is dropped if the object is gone by
            // then.
            QTimer::singleShot(0, this, [this] { HidePopups(); });
        }
        return false;
    }

  private:
    void HidePopups() {
        // The dialog may have been opened again before the delayed call runs; its list may then
        // stay.
        if (dialog_->isVisible()) return;
        for (const QPointer<QAbstractItemView>& popup : popups_)
            if (popup && popup->isVisible()) popup->hide();
    }
    QFileDialog* dialog_;
    // A QPointer turns null when its popup is deleted, which HidePopups tests before using it.
    std::vector<QPointer<QAbstractItemView>> popups_;
};

QFileDialog* MakeFileDialog(std::vector<std::unique_ptr<QWidget>>& owned, const char* name, bool save) {
    auto* dialog = new QFileDialog();
    // Ownership goes to the list at once; the returned pointer is valid only while the list holds
    // the dialog.
    owned.emplace_back(dialog);
    dialog->setObjectName(QLatin1String(name));
    // The program's own dialog: the same on every desktop and under test.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    new TCompleterWithDialog(dialog);
    if (save) {
        // Asks before it overwrites a file.
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        // A file to be saved need not exist yet, whereas the open dialogs accept only existing
        // ones.
        dialog->setFileMode(QFileDialog::AnyFile);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    return dialog;
}


// ---- the images, drawn on a grid of 16 units

const QColor Ink(40, 40, 40);
const QColor Paper(255, 255, 255);

// Draws a sheet whose top right corner is cut off over 3 units, with two lines for the fold. It
// uses the caller's pen and leaves the brush white.
void Page(QPainter& p, QRectF r) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 3, r.top());
    path.lineTo(r.right(), r.top() + 3);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setBrush(Paper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - 3, r.top()), QPointF(r.right() - 3, r.top() + 3));
    p.drawLine(QPointF(r.right() - 3, r.top() + 3), QPointF(r.right(), r.top() + 3));
}

// Lines are 2 units apart: a top of 8.5 with a count of 3 draws at 8.5, 10.5 and 12.5.
void Lines(QPainter& p, double left, double right, double top, int count) {
    for (int i = 0; i < count; ++i) p.drawLine(QPointF(left, top + 2 * i), QPointF(right, top + 2 * i));
}

// The two points must differ, because their distance is a divisor below. The pen and brush stay
// changed for the caller.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u(d.x() / len, d.y() / len);
    const QPointF n(-u.y(), u.x());
    p.setBrush(colour);
    // The head reaches 1 unit past the end and starts 3 units before it. From (4, 9) to (4, 13), u
    // is (0, 1) and n is (-1, 0), so the tip is (4, 14) and the back corners are (1.5, 10) and
    // (6.5, 10).
    p.drawPolygon(QPolygonF({to + u * 1.0, to - u * 3.0 + n * 2.5, to - u * 3.0 - n * 2.5}));
}

void DrawIcon(QPainter& p, int index) {
    p.setPen(QPen(Ink, 1.0));
    switch (index) {
    case IkonaNowy:
        Page(p, QRectF(3.5, 1.5, 9, 13));
        break;
    case IkonaOtworz:
        p.setBrush(QColor(230, 190, 60));
        p.drawPolygon(QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));
        // The lighter front is drawn after the back, so it covers the lower part of it.
        p.setBrush(QColor(250, 215, 100));
        p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
        break;
    case IkonaZapisz:
        p.setBrush(QColor(50, 90, 170));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Paper);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(3.5, 9.5, 9, 5));
        break;
    case IkonaDrukuj:
        Page(p, QRectF(4.5, 1.5, 7, 6));
        p.setBrush(QColor(160, 160, 160));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
        p.setBrush(Paper);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        break;
    case IkonaWytnij:
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(4, 1), QPointF(10.5, 10));
        p.drawLine(QPointF(12, 1), QPointF(5.5, 10));
        p.setPen(QPen(QColor(180, 30, 30), 1.3));
        p.drawEllipse(QPointF(4.5, 12), 2.3, 2.3);
        p.drawEllipse(QPointF(11.5, 12), 2.3, 2.3);
        break;
    case IkonaKopiuj:
        Page(p, QRectF(1.5, 1.5, 8, 10));
        // The second sheet must come after the first, which it partly hides.
        Page(p, QRectF(6.5, 4.5, 8, 10));
        Lines(p, 8.5, 12.5, 8.5, 3);
        break;
    case IkonaWklej:
        p.setBrush(QColor(170, 120, 60));
        p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4.5, 1.5, 4, 2));
        Page(p, QRectF(6.5, 6.5, 8, 8));
        break;
    case IkonaCofnij: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 100, 180), 1.6, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree, counter-clockwise when positive. This one
        // starts at the top, at 90 degrees, and runs 200 degrees clockwise over the right side to
        // the lower left; the arrow head sits at its start.
        p.drawArc(QRectF(3, 4, 10, 9), 90 * 16, -200 * 16);
        p.setBrush(QColor(30, 100, 180));
        p.drawPolygon(QPolygonF({{8, 1.5}, {8, 7.5}, {4, 4.5}}));
        break;
    }
    case IkonaSzukaj:
        p.setBrush(QColor(200, 230, 250));
        p.setPen(QPen(Ink, 1.5));
        p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        p.setPen(QPen(Ink, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 10), QPointF(14, 14));
        break;
    case IkonaTlumacz:
        p.setBrush(QColor(250, 240, 170));
        p.drawRoundedRect(QRectF(0.5, 0.5, 9, 7), 2, 2);
        p.setBrush(QColor(190, 230, 190));
        p.drawRoundedRect(QRectF(6.5, 8.5, 9, 7), 2, 2);
        // The arrows come after both boxes because Arrow leaves its own pen behind, which would
        // colour their outlines.
        Arrow(p, QPointF(4, 9), QPointF(4, 13), QColor(30, 100, 180));
        Arrow(p, QPointF(12, 7), QPointF(12, 3), QColor(30, 100, 180));
        break;
    case IkonaZatrzymaj:
        p.setBrush(QColor(200, 30, 30));
        p.drawPolygon(QPolygonF({{5, 1.5}, {11, 1.5}, {14.5, 5}, {14.5, 11}, {11, 14.5}, {5, 14.5}, {1.5, 11}, {1.5, 5}}));
        p.setPen(QPen(Paper, 1.5));
        p.drawLine(QPointF(5, 8), QPointF(11, 8));
        break;
    case IkonaSlownik:
        p.setBrush(QColor(150, 40, 40));
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.setBrush(Paper);
        p.drawRect(QRectF(4.5, 12.5, 9, 2));
        p.setPen(QPen(QColor(240, 200, 80), 1.0));
        Lines(p, 6, 11, 4.5, 2);
        break;
    case IkonaOdwrocKierunek:
        Arrow(p, QPointF(1.5, 5), QPointF(13.5, 5), QColor(30, 130, 60));
        Arrow(p, QPointF(14.5, 11), QPointF(2.5, 11), QColor(180, 90, 20));
        break;
    case IkonaPomoc:
        p.setBrush(QColor(30, 100, 180));
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        p.setBrush(Paper);
        // Without a pen the dot and the stem get no dark outline, which would crowd such small
        // shapes.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(8, 4.5), 1.3, 1.3);
        p.drawRect(QRectF(7, 7, 2, 5.5));
        break;
    // An index without a drawing leaves the pixmap transparent.
    default:
        break;
    }
}

QPixmap IconPixmap(int index, int size) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawings keep to their 16 units at any size: at 32 the factor is 2, and a sheet 9 units wide
    // takes 18 pixels.
    p.scale(size / 16.0, size / 16.0);
    DrawIcon(p, index);
    return pixmap;
}

// Runs a shared dialog modally over a window and gives it back its own
// place afterwards; true on OK.
bool ExecOver(QDialog& dialog, QWidget* over) {
    // The window flags are passed along because setParent without them would turn the dialog into
    // a plain child inside the window.
    dialog.setParent(over, dialog.windowFlags());
    const bool ok = dialog.exec() == QDialog::Accepted;
    // Left with this parent, the dialog would be deleted together with the window although
    // dialogs_ owns it.
    dialog.setParent(nullptr, dialog.windowFlags());
    return ok;
}

} // namespace

QList<QIcon> DrawSharedIcons() {
    QList<QIcon> icons;
    // The place in the list is the icon's index, so the Ikona constants can be used to look icons
    // up.
    for (int i = 0; i < IkonaCount; ++i) {
        QIcon icon;
        icon.addPixmap(IconPixmap(i, 16));
        icon.addPixmap(IconPixmap(i, 32));
        icons.append(icon);
    }
    return icons;
}

TdmTrans::TdmTrans(QObject* parent) : QObject(parent), printer_(std::make_unique<QPrinter>()) {
    ApplyQtTranslations(InterfaceLanguage()); // before Qt's dialogs are made
    imlIkony = DrawSharedIcons();
    dlgPlikOtworz = MakeFileDialog(dialogs_, "dlgPlikOtworz", false);
    dlgPlikZapisz = MakeFileDialog(dialogs_, "dlgPlikZapisz", true);
    dlgImport = MakeFileDialog(dialogs_, "dlgImport", false);
    dlgEksport = MakeFileDialog(dialogs_, "dlgEksport", true);
    dlgWorkplaceOpen = MakeFileDialog(dialogs_, "dlgWorkplaceOpen", false);
    dlgWorkplaceSave = MakeFileDialog(dialogs_, "dlgWorkplaceSave", true);
    dlgSlownikImport = MakeFileDialog(dialogs_, "dlgSlownikImport", false);
    dlgSlownikEksport = MakeFileDialog(dialogs_, "dlgSlownikEksport", true);
    connect(dlgPlikZapisz, &QFileDialog::filterSelected, this, &TdmTrans::SaveFilterChosen);

    // Both printer dialogs work on the same QPrinter, so what one of them sets is there for the
    // other.
    dlgPlikDrukuj = new QPrintDialog(printer_.get());
    dialogs_.emplace_back(dlgPlikDrukuj);
    dlgUstawieniaDrukarki = new QPageSetupDialog(printer_.get());
    dialogs_.emplace_back(dlgUstawieniaDrukarki);
    dlgNarzedziaCzcionka = new QFontDialog();
    dialogs_.emplace_back(dlgNarzedziaCzcionka);
    dlgNarzedziaCzcionka->setOption(QFontDialog::DontUseNativeDialog, true);

    // The filters are set in here, so it has to run before the second one can be chosen below.
    ApplyTexts();
    // The save dialog starts on its second filter, plain text.
    const QStringList saveFilters = dlgPlikZapisz->nameFilters();
    if (saveFilters.size() > 1) dlgPlikZapisz->selectNameFilter(saveFilters[1]);
    // filterSelected reports the user's choice, not one made in code, so the matching suffix is
    // set by hand.
    dlgPlikZapisz->setDefaultSuffix(QStringLiteral("txt"));
}

bool TdmTrans::PrintersInstalled() const {
    // PrinterNames, when set, takes the place of the system's own list of printers.
    const QStringList names = PrinterNames ? PrinterNames() : QPrinterInfo::availablePrinterNames();
    return !names.isEmpty();
}

bool TdmTrans::AskPrint(QWidget* over) {
    return ExecOver(*dlgPlikDrukuj, over);
}

bool TdmTrans::AskPrinterSetup(QWidget* over) {
    return ExecOver(*dlgUstawieniaDrukarki, over);
}

// The font is both the starting choice and the result, and on Cancel it is left as it came.
// Without effects the colour, underline and strike-out controls are hidden and the font's colour
// is kept.
bool TdmTrans::ChooseFont(QWidget* over, TSettingsFont& font, TLanguageId lang, bool effects) {
    QFontDialog& dialog = *dlgNarzedziaCzcionka;
    // The colour of the effects: a button under the dialog's own controls
    // that keeps the colour chosen in its "Colour" property.
    auto* colour = dialog.findChild<QPushButton*>(QStringLiteral("btnCzcionkaKolor"));
    // The button is made on the first call and found by its object name afterwards, so the shared
    // dialog gets just one.
    if (!colour) {
        colour = new QPushButton(&dialog);
        colour->setObjectName(QStringLiteral("btnCzcionkaKolor"));
        colour->setText(QStringLiteral("Kolor..."));
        // Rows count from 0, so rowCount() is the first free row under the dialog's own.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
            grid->addWidget(colour, grid->rowCount(), 0, Qt::AlignLeft);
        connect(colour, &QPushButton::clicked, &dialog, [colour, &dialog] {
            const QColor picked = QColorDialog::getColor(colour->property("Colour").value<QColor>(), &dialog);
            // Cancelling the colour dialog gives an invalid colour, and the earlier one then
            // stays.
            if (picked.isValid()) colour->setProperty("Colour", picked);
        });
    }
    colour->setVisible(effects);
    // Set at every call, or the colour of the last caller would still be there.
    colour->setProperty("Colour", QColorOf(font.Colour));
    // The dialog's underline and strike-out boxes sit in a group of their own.
    QGroupBox* effectsGroup = nullptr;
    // The group is recognised by the check boxes in it, because its title changes with the
    // language.
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
        if (!group->findChildren<QCheckBox*>().isEmpty()) effectsGroup = group;
    if (effectsGroup) effectsGroup->setVisible(effects);
    QFont start;
    CopyFontProps(start, font, lang, FontPropName | FontPropSize | FontPropStyle);
    dialog.setCurrentFont(start);
    const bool ok = ExecOver(dialog, over);
    // The dialog is shared: it is left with its effects.
    if (effectsGroup) effectsGroup->setVisible(true);
    if (!ok) return false;
    const QFont chosen = dialog.selectedFont();
    font.Name = chosen.family().toStdString();
    // A font sized in pixels reports -1, and the old size is then kept.
    if (chosen.pointSize() > 0) font.Size = chosen.pointSize();
    // Without effects the underline and strike-out bits are left out, so a font that came in
    // underlined goes back without its underline.
    font.Style = static_cast<std::uint8_t>((chosen.bold() ? FontStyleBold : 0) | (chosen.italic() ? FontStyleItalic : 0) |
                                           (effects && chosen.underline() ? FontStyleUnderline : 0) |
                                           (effects && chosen.strikeOut() ? FontStyleStrikeOut : 0));
    if (effects) font.Colour = ColourOf(colour->property("Colour").value<QColor>());
    // The character set follows from the language and the similar-letters option, since the
    // dialog's font has none to give.
    font.Charset = LanguageCharset(lang, Settings().LiteryPodobne);
    return true;
}

// The dialogs go before the printer they point to.
TdmTrans::~TdmTrans() { dialogs_.clear(); }

void TdmTrans::ApplyTexts() {
    // Qt's own dialogs speak the interface language too.
    ApplyQtTranslations(InterfaceLanguage());
    dlgPlikOtworz->setWindowTitle(Text(551));
    SetFileDialogFilter(*dlgPlikOtworz, ListFilter(OpenFormatList()));
    dlgPlikZapisz->setWindowTitle(Text(553));
    SetFileDialogFilter(*dlgPlikZapisz, ListFilter(SaveFormatList()));
    dlgImport->setWindowTitle(Text(555));
    dlgEksport->setWindowTitle(Text(556));

    const std::u16string workspaceFilter = UiTextW(InterfaceLanguage(), 266, false);
    for (QFileDialog* dialog : {dlgWorkplaceOpen, dlgWorkplaceSave}) {
        SetFileDialogFilter(*dialog, workspaceFilter);
        // A name typed without an extension gets this one, so "plan" is saved as "plan.ort".
        dialog->setDefaultSuffix(QStringLiteral("ort"));
    }
    dlgWorkplaceOpen->setWindowTitle(Text(264));
    dlgWorkplaceSave->setWindowTitle(Text(265));

    const std::u16string textFilter = UiTextW(InterfaceLanguage(), 573, false);
    SetFileDialogFilter(*dlgSlownikImport, textFilter);
    SetFileDialogFilter(*dlgSlownikEksport, textFilter);
    dlgSlownikImport->setWindowTitle(Text(551));
    dlgSlownikEksport->setWindowTitle(Text(553));
}

void TdmTrans::SaveFilterChosen(const QString& filter) {
    // The filter's place in the dialog serves as the index into the format list, because
    // ApplyTexts builds the filters from that same list; the two must keep the same order. When
    // GetFormat gives null, the suffix stays as it was.
    const int index = static_cast<int>(dlgPlikZapisz->nameFilters().indexOf(filter));
    if (const TFormatPliku* format = SaveFormatList().GetFormat(index))
        dlgPlikZapisz->setDefaultSuffix(QString::fromStdString(format->Extension));
}

void SetFileDialogFilter(QFileDialog& dialog, std::u16string_view filter) {
    // A desktop's own dialog may match the patterns case by case.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // With the flag off, a pattern such as *.txt also lists files ending in .TXT.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    const QString text = QString::fromStdU16String(QtFileDialogFilter(filter));
    const QStringList before = dialog.nameFilters();
    // Setting the same filters again would reset the chosen one.
    if (before.join(QStringLiteral(";;")) == text) return;
    // The choice is remembered by place, not by text, because the texts change with the language.
    const qsizetype chosen = before.indexOf(dialog.selectedNameFilter());
    dialog.setNameFilter(text);
    const QStringList after = dialog.nameFilters();
    // A third filter stays third after the change. Place 0 is what a new list starts on anyway,
    // and a place beyond a shorter list falls back to it.
    if (chosen > 0 && chosen < after.size()) dialog.selectNameFilter(after[chosen]);
}

namespace {
TdmTrans* dataModule = nullptr;
}

TdmTrans& dmTrans() {
    if (!dataModule) {
        dataModule = new TdmTrans();
        // The handler stays registered after the module is deleted; the QPointer is null by then
        // and the call does nothing.
        Settings().AddLanguageHandler([module = QPointer<TdmTrans>(dataModule)] {
            if (module) module->ApplyTexts();
        });
        // The dialogs are widgets and have to go while the application is closing; a static object
        // would be destroyed only after main has ended.
        qAddPostRoutine([] {
            delete dataModule;
            // Cleared so that a later dmTrans() does not return the deleted object.
            dataModule = nullptr;
        });
    }
    return *dataModule;
}
