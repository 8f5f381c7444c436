#pragma once
// The entry editor of the user dictionary: a modal dialog that adds one
// meaning to the current user dictionary of a direction, or edits one
// meaning, with the grammar of both sides (part of speech, gender or aspect,
// the Polish inflection pattern of the translation), the inflected-forms
// flag of the word and the text profiles the translation applies in.
// It works on the user view of the pair's sub-set of client key 3, the one
// the user dictionary window shows. One instance (frmSUDodaj()) is reused;
// window thread only. Indexes are 0-based.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TTransSlownikGlowny;

// A gender (or verb aspect) that a part of speech has in a language, with
// the grammar code that stands for it.
struct TSlowoRodzajInfo {
    TLanguageId Lang;
    std::uint8_t PartOfSpeech;
    const char* Code;
    const char* Name; // UTF-8
};

// A Polish inflection pattern of a part of speech and gender code.
struct TSlowoOdmianaInfo {
    TLanguageId Lang;
    std::uint8_t PartOfSpeech;
    const char* GenderCode;
    const char* InflectionCode;
    const char* Name; // UTF-8
};

// The tables, in the order the boxes offer their rows.
std::span<const TSlowoRodzajInfo> GenderRows();
std::span<const TSlowoOdmianaInfo> InflectionRows();

class TfrmSUDodaj : public QDialog {
    Q_OBJECT

  public:
    // The part-of-speech ids of the two part-of-speech boxes, by position.
    static constexpr std::uint8_t PartsOfSpeech[12] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 9, 12, 13};

    enum class TSide { Word, Translation };

    explicit TfrmSUDodaj(QWidget* parent = nullptr);

    // Adds a meaning; a given word is shown read-only, an empty one is typed
    // by the user. The index of the entry that received the meaning, or -1
    // when the user cancelled.
    int AddEntry(TDirectionId direction, const QString& word);
    // Edits a meaning of the user view; true when the user confirmed and the
    // meaning was replaced. The source side is shown but never stored.
    bool EditMeaning(TDirectionId direction, int entry, int subRecord, int meaning);

    // After the settings load: the special-letter keys of both edits and the
    // visibility of the forms flag and the inflection box.
    void ApplySettings();
    void ApplyTexts();
    // Nothing when the direction is the current one; else its languages,
    // fonts, keyboards, the pair's set loaded and its user view taken.
    void SetPair(TDirectionId direction);
    void FillPartsOfSpeech();
    void FillGenders(TSide side);
    void FillInflections();
    // The part-of-speech id chosen on a side (13 with none chosen).
    std::uint8_t SidePartOfSpeech(TSide side) const;
    // The code of the chosen gender row, or the default code of the side's
    // part of speech when none is chosen or its code is empty.
    std::string SideGrammarCode(TSide side) const;
    // The code of the chosen inflection row; empty with none.
    std::string InflectionCode() const;

    TDirectionId Direction() const { return direction_; }
    TLanguageId SourceLanguage() const { return source_; }
    TLanguageId TargetLanguage() const { return target_; }

    QLabel* lblWyraz = nullptr;
    QLineEdit* edtWyraz = nullptr;
    QLabel* lblCzescMowyWyraz = nullptr;
    QComboBox* cmbCzescMowyWyraz = nullptr;
    QLabel* lblRodzajWyraz = nullptr;
    QComboBox* cmbRodzajWyraz = nullptr;
    QCheckBox* chbUwzgledniajFormy = nullptr;
    QLabel* lblTlumaczenie = nullptr;
    QLineEdit* edtTlumaczenie = nullptr;
    QLabel* lblCzescMowyTlum = nullptr;
    QComboBox* cmbCzescMowyTlum = nullptr;
    QLabel* lblRodzajTlum = nullptr;
    QComboBox* cmbRodzajTlum = nullptr;
    QLabel* lblOdmianaTlum = nullptr;
    QComboBox* cmbOdmianaTlum = nullptr;
    QLabel* lblProfil = nullptr;
    QListWidget* lsbProfile = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnAnuluj = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void EditChanged();
    // The profiles, checked by the predicate on a profile's code.
    template <class F> void FillProfiles(F checked);
    TCharSet CheckedProfileCodes() const;
    void SelectGender(TSide side, const std::string& code);
    TTransSlownikGlowny* UserView() const;

    TDirectionId direction_ = 0;
    TLanguageId source_ = 0;
    TLanguageId target_ = 0;
    // The codes of the rows the boxes offer, item by item.
    std::vector<std::string> wordGenders_;
    std::vector<std::string> translationGenders_;
    std::vector<std::string> inflections_;
    // The profile code of each row of the profile list.
    std::vector<std::int32_t> profileCodes_;
    bool editing_ = false;
};

// The shared instance, made on first use.
TfrmSUDodaj& frmSUDodaj();
