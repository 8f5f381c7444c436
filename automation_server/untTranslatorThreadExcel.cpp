#include "automation_server/untTranslatorThreadExcel.h"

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
        currentRow_ = 1;
        currentColumn_ = 1;
        LineCount = rowCount_ * columnCount_;
    } catch (...) {
        SetErrorCode(ErrorHostFailed);
        LineCount = 0;
    }
}

void TTransThreadExcel::ReadLine() {
    // A number or a formula written back as text would lose its value, so
    // such cells pass through the loop as empty lines and stay untouched.
    const TCellValue value = range_->CellValue(currentRow_, currentColumn_);
    textCell_ = value.Kind == TCellKind::Text && !range_->CellHasFormula(currentRow_, currentColumn_);
    InputWideText = textCell_ ? value.Text : std::u16string();
    SetInputFromWide();
}

void TTransThreadExcel::WriteLine() {
    if (textCell_) range_->SetCellText(currentRow_, currentColumn_, OutputWideText);
    NextCell();
}

void TTransThreadExcel::NextCell() {
    if (++currentColumn_ > columnCount_) {
        ++currentRow_;
        currentColumn_ = 1;
    }
}
