/*
 * Builds the shared parts of the tool windows and keeps their direction boxes in step with the
 * translation pairs of the settings. The rows of such a box follow the order of the pairs, so a
 * row index is also a pair index, and a window can turn the chosen row back into a pair. The
 * helpers keep no state of their own.
 */
#include "dictionary_window/untSUWspolne.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <utility>

#include "settings/untSettingsLists.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"

QString MnemonicRichText(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A mark at the very end has no letter to underline and is kept as a plain "&". The
        // caption "&Dodaj && A&" becomes "<u>D</u>odaj &amp; A&amp;".
        if (caption[i] != QLatin1Char('&') || i + 1 == caption.size()) {
            out += QString(caption[i]).toHtmlEscaped();
        } else if (caption[++i] == QLatin1Char('&')) {
            out += QStringLiteral("&amp;");
        } else {
            out += QStringLiteral("<u>") + QString(caption[i]).toHtmlEscaped() + QStringLiteral("</u>");
        }
    }
    return out;
}

void FillPairBox(QComboBox* box, TDirectionId current) {
    const QSignalBlocker quiet(box);
    box->clear();
    const TTranslationPairs& pairs = Settings().Pairs();
    for (int i = 0; i < pairs.Count(); ++i)
        box->addItem(QString::fromStdU16String(PairCaption(pairs.GetItem(i)->Pair)));
    box->setCurrentIndex(current == 0 ? -1 : pairs.IndexOfPair(current));
}

void RenamePairBox(QComboBox* box, TDirectionId current) {
    const TTranslationPairs& pairs = Settings().Pairs();
    // A box with another number of rows, such as one not filled yet, is left as it is: its rows
    // cannot be matched to pairs by index, and only FillPairBox rebuilds them.
    if (box->count() != pairs.Count()) return;
    const QSignalBlocker quiet(box);
    for (int i = 0; i < pairs.Count(); ++i)
        box->setItemText(i, QString::fromStdU16String(PairCaption(pairs.GetItem(i)->Pair)));
    box->setCurrentIndex(current == 0 ? -1 : pairs.IndexOfPair(current));
}

QHBoxLayout* DirectionRow(QWidget* parent, QLabel*& label, QComboBox*& box) {
    label = new QLabel(parent);
    box = new QComboBox(parent);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addSpacing(8);
    row->addWidget(box);
    row->addStretch(1);
    return row;
}

QPushButton* PlainButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    return button;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> left, std::initializer_list<QPushButton*> right) {
    auto* row = new QHBoxLayout;
    for (QPushButton* button : left) row->addWidget(button);
    row->addStretch(1);
    for (QPushButton* button : right) row->addWidget(button);
    return row;
}

bool TranslatorMode() { return AppMode() == AppModeTrans || AppMode() == AppModeTrInt || AppMode() == AppModeTrFile; }

void AddWindowHandlers(QObject* window, std::function<void()> afterLoad, std::function<void()> texts) {
    QPointer<QObject> self(window);
    // The callbacks usually capture the window itself, so the guard is tested before the call and
    // not inside the callback.
    Settings().AddAfterLoadHandler([self, afterLoad = std::move(afterLoad)] {
        if (self) afterLoad();
    });
    Settings().AddLanguageHandler([self, texts = std::move(texts)] {
        if (self) texts();
    });
}
