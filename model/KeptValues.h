#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace orvanta {

// The values some process-wide members hold now, to be put back after a trial or a refusal.
template <class T> class KeptValues {
  public:
    KeptValues(std::initializer_list<T*> members)
    {
        for (T* member : members)
            kept_.emplace_back(member, *member);
    }
    template <class Range> void Add(const Range& members)
    {
        for (T* member : members)
            kept_.emplace_back(member, *member);
    }
    void Restore() const
    {
        for (const auto& [member, value] : kept_)
            *member = value;
    }

  private:
    std::vector<std::pair<T*, T>> kept_;
};

} // namespace orvanta
