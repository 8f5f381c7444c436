/*
 * Walks the shapes of a slide range as one flat run of lines. InitLines counts the shapes and
 * leaves the cursor before the first; each ReadLine moves it on by one shape, and WriteLine writes
 * to the shape where it stopped. The cursor does not follow LineIndex, so reads must come once per
 * line and in order.
 */
#include "automation_server/untTranslatorThreadPowerPoint.h"

#include <stdexcept>

TTransThreadPowerPoint::TTransThreadPowerPoint() = default;

TTransThreadPowerPoint::~TTransThreadPowerPoint() {
    Stop();
}

void TTransThreadPowerPoint::InitLines() {
    ZeroBased = 0;
    LineCount = 0;
    const auto application = std::dynamic_pointer_cast<IPptApplication>(HostObject);
    if (!application) {
        SetErrorCode(ErrorWrongObject);
        return;
    }
    try {
        slides_ = Selection ? application->ActiveWindowSelectionSlideRange()
                            : application->ActivePresentationSlides();
        int count = 0;
        const int slideCount = slides_->Count();
        for (int j = 1; j <= slideCount; ++j)
            count += slides_->Item(j)->ShapesCount();
        // A presentation without slides fails here.
        currentSlide_ = slides_->Item(1);
        if (!currentSlide_) throw std::out_of_range("no slide");
        slideNumber_ = 1;
        shapeNumber_ = 0;
        LineCount = count;
    } catch (...) {
        SetErrorCode(ErrorHostFailed);
        LineCount = 0;
    }
}

void TTransThreadPowerPoint::NextShape() {
    ++shapeNumber_;
    // A loop, because several slides in a row may be empty: with 2, 0 and 1 shapes, the third call
    // passes slide 2 and stops at shape 1 of slide 3.
    while (currentSlide_->ShapesCount() < shapeNumber_) {
        ++slideNumber_;
        shapeNumber_ = 1;
        currentSlide_ = slides_->Item(slideNumber_);
        if (!currentSlide_) throw std::out_of_range("no slide");
    }
    currentShape_ = currentSlide_->ShapesItem(shapeNumber_);
    if (!currentShape_) throw std::out_of_range("no shape");
}

bool TTransThreadPowerPoint::ShapeHasText() {
    return currentShape_->HasTextFrame() && currentShape_->TextFrameHasText();
}

void TTransThreadPowerPoint::ReadLine() {
    NextShape();
    if (ShapeHasText()) {
        InputWideText = currentShape_->TextRangeText();
        SetInputFromWide();
    } else {
        // Both copies are emptied, or the previous shape's text would be translated again.
        InputWideText.clear();
        InputText.clear();
    }
}

void TTransThreadPowerPoint::WriteLine() {
    if (ShapeHasText()) currentShape_->SetTextRangeText(OutputWideText);
}
