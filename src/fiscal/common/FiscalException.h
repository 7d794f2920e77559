#pragma once

#include <memory>
#include <stdexcept>
#include <string>

// Base of every error the fiscal library raises. A reader that raises one has
// met a file that is not of its kind. what() gives the message in UTF-8.
class EFiscalException : public std::runtime_error {
public:
    explicit EFiscalException(std::u16string message);

    const std::u16string& Message() const noexcept { return *message_; }

private:
    std::shared_ptr<const std::u16string> message_;  // shared: copying an exception never throws
};

// A text that is not the number, date, time or hexadecimal value asked for,
// or a value out of the range of its type.
class EConvertError : public EFiscalException {
public:
    using EFiscalException::EFiscalException;
};

// An index outside a list.
class EListError : public EFiscalException {
public:
    using EFiscalException::EFiscalException;
};

// A file that cannot be opened or read.
class EFOpenError : public EFiscalException {
public:
    using EFiscalException::EFiscalException;
};
