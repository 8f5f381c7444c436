#include "automation_server/untTranslatorThreadExcel.h"

#include "engine/untTransWypTypy.h"

TTransThreadExcel::TTransThreadExcel() = default;

TTransThreadExcel::~TTransThreadExcel() {
    Stop();
}

void TTransThreadExcel::InitLines() {
    ZeroBased = 0;
    LineCount = 0;
    const auto application = std::dynamic_pointer_cast<IExcelApplication>(HostObject);
    if (!application) {
        SetErrorCode(ErrorWrongObject);
        return;
    }
    try {
        if (Selection) {
            range_ = application->ActiveWindowRangeSelection();
        } else if (const auto sheet =
                       std::dynamic_pointer_cast<IExcelWorksheet>(application->ActiveWorkbookActiveSheet())) {
            range_ = sheet->UsedRange();
        }
        // A chart sheet has no cells: it leaves no range.
        if (!range_) {
            SetErrorCode(ErrorHostFailed);
            return;
        }
        rowCount_ = range_->RowsCount();
        columnCount_ = range_->ColumnsCount();
        cells_ = range_->CandidateCells();
        cellIndex_ = 0;
        currentRow_ = cells_.empty() ? 1 : cells_.front().first;
        currentColumn_ = cells_.empty() ? 1 : cells_.front().second;
        LineCount = static_cast<int>(cells_.size());
    } catch (...) {
        SetErrorCode(ErrorHostFailed);
        LineCount = 0;
    }
}

void TTransThreadExcel::ReadLine() {
    // A number or a formula written back as text would lose its value, so
    // such cells pass through the loop as empty lines and stay untouched.
    words_.clear();
    const TCellValue value = range_->CellValue(currentRow_, currentColumn_);
    textCell_ = value.Kind == TCellKind::Text && !range_->CellHasFormula(currentRow_, currentColumn_);
    InputWideText = textCell_ ? value.Text : std::u16string();
    SetInputFromWide();
}

void TTransThreadExcel::WriteLine() {
    if (textCell_) range_->SetCellTranslation(currentRow_, currentColumn_, OutputWideText, words_);
    NextCell();
}

void TTransThreadExcel::WordTranslated() {
    // The word's text has just been added to the translation.
    if (CurrentWord)
        words_.push_back(
            {CurrentWord->StartPos, CurrentWord->EndPos, static_cast<int>(OutputWideText.size())});
}

void TTransThreadExcel::NextCell() {
    // Row by row, left to right, over the candidate cells.
    if (++cellIndex_ < cells_.size()) {
        currentRow_ = cells_[cellIndex_].first;
        currentColumn_ = cells_[cellIndex_].second;
    }
}
