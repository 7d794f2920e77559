#pragma once

#include "fiscal/common/FormatSettings.h"

// Sets the process formats for one test and puts the previous ones back.
class ProcessFormats {
public:
    explicit ProcessFormats(char16_t decimalSeparator = u',', char16_t thousandSeparator = u'.')
        : saved_(FormatSettings())
    {
        SetBrazilianFormats();
        FormatSettings().DecimalSeparator = decimalSeparator;
        FormatSettings().ThousandSeparator = thousandSeparator;
    }
    ~ProcessFormats() { FormatSettings() = saved_; }
    ProcessFormats(const ProcessFormats&) = delete;
    ProcessFormats& operator=(const ProcessFormats&) = delete;

private:
    TFormatSettings saved_;
};
