#pragma once

#include <QString>

#include <stdexcept>

namespace rtl {

// The one error type of the program: it carries the message shown to the user.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString &message() const { return message_; }

private:
    QString message_;
};

} // namespace rtl
