#pragma once
// The splash shown while the settings and dictionaries load: a borderless
// window centred on the screen holding one picture, "winieta.bmp" from the
// program folder when it is there, else a picture the program draws.

#include <QWidget>

class QLabel;

class TfrmIntro : public QWidget {
    Q_OBJECT

  public:
    explicit TfrmIntro(QWidget* parent = nullptr);

    QLabel* imgWinieta = nullptr;
    // Whether the picture came from "winieta.bmp".
    bool OwnPicture = false;

    // Shows the splash centred and paints it at once (no event loop runs yet).
    void ShowNow();
};
