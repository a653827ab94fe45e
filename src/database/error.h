#pragma once
// Failures of the conversion database, carried with the engine error number that the
// windows show ("Error #" + number + " = " + description).

#include <QString>
#include <stdexcept>

namespace qx::db {

inline constexpr int kErrFileNotFound = 3024;
inline constexpr int kErrUnrecognizedFormat = 3343;
inline constexpr int kErrNoCurrentRecord = 3021;

class DbError : public std::runtime_error {
public:
    DbError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number),
          description_(description) {}
    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

[[noreturn]] void throwNoCurrentRecord();

} // namespace qx::db
