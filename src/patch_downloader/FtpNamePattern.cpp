/*
 * Turns one remote name into its candidate names. The constructor classifies the text once and
 * records where the conversion sits, and Name then only splices a letter or number into that
 * place. A first "%" without a known conversion leaves the name plain or optional.
 */
#include "patch_downloader/FtpNamePattern.h"

namespace vandrel {

FtpNamePattern::FtpNamePattern(const std::string& remoteName) : name_(remoteName) {
    size_t p = name_.find('%');
    if (p != std::string::npos && p + 1 < name_.size()) {
        char next = name_[p + 1];
        bool zeroPadded = next == '0' && p + 3 < name_.size() && name_[p + 3] == 'd' &&
                          name_[p + 2] >= '1' && name_[p + 2] <= '9';
        if (next == 'c' || next == 'C' || next == 'd' || zeroPadded) {
            kind_ = Kind::Pattern;
            at_ = p;
            conversion_ = zeroPadded ? 'd' : next;
            conversionSize_ = zeroPadded ? 4 : 2;
            width_ = zeroPadded ? name_[p + 2] - '0' : 0;
            // "%03d" allows the numbers 1 to 999; "%02d" or the "%d" in "a%d.bin" stops at 99.
            if (conversion_ == 'd')
                count_ = (p + 2 < name_.size() && name_[p + 2] == '3') ? 999 : 99;
            else
                count_ = 26;
            return;
        }
    }
    if (!name_.empty() && name_[0] == '*') {
        kind_ = Kind::Optional;
        name_.erase(0, 1);
    }
}

std::string FtpNamePattern::Name(int i) const {
    if (kind_ != Kind::Pattern) return name_;
    std::string filled;
    if (conversion_ == 'c' || conversion_ == 'C') {
        filled.assign(1, static_cast<char>((conversion_ == 'c' ? 'a' : 'A') + i));
    } else {
        // Candidates count from 0 but numbers from 1: with width 3, i = 6 gives "007". A number
        // wider than the width is kept whole.
        filled = std::to_string(i + 1);
        if (static_cast<int>(filled.size()) < width_)
            filled.insert(0, static_cast<size_t>(width_) - filled.size(), '0');
    }
    return name_.substr(0, at_) + filled + name_.substr(at_ + conversionSize_);
}

}  // namespace vandrel
