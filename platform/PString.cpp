#include "platform/PString.h"

namespace orvanta {

PString& PString::operator+=(const PString& other)
{
    bytes_.append(other.bytes_, 0, kMaxLength - bytes_.size());
    return *this;
}

}  // namespace orvanta
