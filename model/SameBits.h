#pragma once

#include <cstring>
#include <span>
#include <type_traits>

namespace orvanta {

// Whether two inputs of a kept result are the same to the bit: 0 and -0 are different inputs,
// and a NaN equals itself, so a kept result is never taken for another input, nor lost to NaN.
template <class T> bool SameBits(const T& a, const T& b)
{
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T> bool SameBits(std::span<const T> a, std::span<const T> b)
{
    static_assert(std::is_trivially_copyable_v<T>);
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

} // namespace orvanta
