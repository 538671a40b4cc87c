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

// 0 for equal texts; otherwise negative or positive as the bytes, read unsigned, order them.
int PStringCompare(const PString& a, const PString& b);

// The 1-based position of the first occurrence of pattern at or after position from; 0 when there
// is none. An empty pattern is found at from.
std::size_t PStringFind(const PString& text, const PString& pattern, std::size_t from = 1);

// The first count bytes (all of them when the text is shorter).
PString PStringLeft(const PString& text, std::size_t count);

// Up to count bytes from the 1-based position from; only bytes that exist are taken.
PString PStringMid(const PString& text, std::size_t from, std::size_t count);

// The bytes as a C string, for names handed to the drawing layer.
inline std::string PStringToCString(const PString& text)
{
    return text.bytes();
}

} // namespace orvanta
