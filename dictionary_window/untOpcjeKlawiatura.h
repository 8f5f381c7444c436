#pragma once
// The keyboard page of both options dialogs: per language the shortcuts that
// type its special letters, whether they are on, the Russian layout, the
// keyboard-layout lock and the similar-letters option.
//
// The page edits working copies of the settings' keyboard maps; only
// StoreToSettings writes them back, so a cancelled dialog changes nothing.
// The layout lock is the exception: ticking it locks the current layout at
// once. Window thread only.

#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "foundation/untLangTypes.h"
#include "settings/untTransUstawienia.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

class TfraOpcjeKlawiaturaTemplate : public QWidget {
    Q_OBJECT
  public:
    explicit TfraOpcjeKlawiaturaTemplate(QWidget* parent = nullptr);

    void LoadFromSettings();
    void StoreToSettings();
    void ApplyTexts();
    void ArrangeControls();
    void ArrangeForProduct();
    // Shows the map of the selected language and layout.
    void ShowLanguageShortcuts();
    // The shortcut editor's key handler; true when the key was taken.
    bool GridKeyDown(int key, int shiftState);

    // The language being edited.
    TLanguageId SelectedLanguage() const;

    QLabel* lblSkrotyJezyk = nullptr;
    QComboBox* cmbSkrotyJezyk = nullptr;
    QLabel* lblUklad = nullptr;
    QComboBox* cmbUklad = nullptr;
    QCheckBox* chbKlawiaturaWlaczSkroty = nullptr;
    QCheckBox* chbKlawiaturaBlokujUklad = nullptr;
    QTableWidget* sgrSkroty = nullptr;
    QLabel* lblSkrotInfo = nullptr;
    QCheckBox* chbCzcionkaW2K = nullptr;
    QCheckBox* chbLiteryPodobne = nullptr;

    // The working copies: per language the on flag, the maps of layouts 1
    // and 2 and the layout number.
    std::array<bool, LanguageCount> Enabled{};
    std::array<std::array<std::vector<std::string>, 2>, LanguageCount> Maps;
    std::array<std::int32_t, LanguageCount> Layouts{};

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The map being edited (of the selected language and its layout).
    std::vector<std::string>& CurrentMap();
    void FitColumns();
    bool loading_ = false;
};
