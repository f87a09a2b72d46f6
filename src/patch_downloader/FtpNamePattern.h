// The remote names of a file entry: a plain name, an optional name ("*" first) or a
// pattern whose first "%" conversion (%c, %C, %d, %0Nd) runs over letters or numbers.
#pragma once

#include <string>

namespace vandrel {

class FtpNamePattern {
public:
    enum class Kind { Plain, Optional, Pattern };

    explicit FtpNamePattern(const std::string& remoteName);

    Kind kind() const { return kind_; }
    // Number of candidate names (1 for a plain or optional name).
    int Count() const { return count_; }
    // Candidate i (from 0); the conversion is filled in as text, never by printf.
    std::string Name(int i) const;

private:
    Kind kind_ = Kind::Plain;
    std::string name_;
    size_t at_ = 0;        // position of the "%"
    size_t conversionSize_ = 0;  // characters of the conversion, "%" included
    char conversion_ = 0;  // 'c', 'C' or 'd'
    int width_ = 0;        // zero-padded width of %0Nd
    int count_ = 1;
};

}  // namespace vandrel
