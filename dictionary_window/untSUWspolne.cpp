#include "dictionary_window/untSUWspolne.h"

#include <QComboBox>

#include "settings/untSettingsLists.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"

QString MnemonicRichText(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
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
    if (box->count() != pairs.Count()) return;
    const QSignalBlocker quiet(box);
    for (int i = 0; i < pairs.Count(); ++i)
        box->setItemText(i, QString::fromStdU16String(PairCaption(pairs.GetItem(i)->Pair)));
    box->setCurrentIndex(current == 0 ? -1 : pairs.IndexOfPair(current));
}
