#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta {

// A text of at most 255 Mac Roman bytes; anything longer is cut at 255.
class PString {
public:
    static constexpr std::size_t kMaxLength = 255;

    PString() = default;
    PString(const char* bytes) : PString(std::string_view(bytes)) {}
    PString(std::string_view bytes) : bytes_(bytes.substr(0, kMaxLength)) {}

    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    const std::string& bytes() const { return bytes_; }
    unsigned char operator[](std::size_t i) const { return static_cast<unsigned char>(bytes_[i]); }

    PString& operator+=(const PString& other);
    friend PString operator+(PString a, const PString& b) { return a += b; }
    friend bool operator==(const PString& a, const PString& b) = default;

private:
    std::string bytes_;
};

}  // namespace orvanta
