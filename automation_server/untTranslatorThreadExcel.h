#pragma once
// The spreadsheet worker: translates the cells of the used range of the
// active worksheet, or of the selection, row by row and left to right. Only
// cells that hold text are translated and written; numbers, truth values,
// errors and formulas stay as they are. The cells visited are those the
// host names as candidates (its text cells, when it can tell them).

#include <memory>
#include <utility>
#include <vector>

#include "automation_server/untHostObjects.h"
#include "automation_server/untTranslatorThreadLines.h"

class TTransThreadExcel : public TCustomTransThreadLines {
  public:
    TTransThreadExcel();
    ~TTransThreadExcel() override;

    // The handed object: the spreadsheet application is expected.
    THostRef HostObject;
    bool Selection = false;

  protected:
    void InitLines() override;
    void ReadLine() override;
    void WriteLine() override;
    // Notes where the word came from.
    void WordTranslated() override;

  private:
    void NextCell();

    std::shared_ptr<IExcelRange> range_;
    int rowCount_ = 0;
    int columnCount_ = 0;
    int currentRow_ = 0;
    int currentColumn_ = 0;
    // Whether the cell read last is one to translate.
    bool textCell_ = false;
    // The cells to visit, and the place of the current one among them.
    std::vector<std::pair<int, int>> cells_;
    std::size_t cellIndex_ = 0;
    // The words of the cell being translated.
    std::vector<TWordPlace> words_;
};
