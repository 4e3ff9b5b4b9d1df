#pragma once
// A set of group ids (compared exactly) kept as one vector: filled in bulk, sorted once on
// the first look-up, then kept sorted by later inserts. Cheaper than a hash set for the few
// hundred ids a drawing holds. NaN is never an id in use.
#include <algorithm>
#include <cmath>
#include <vector>

namespace dy {

class GroupIdSet {
public:
    void insert(double id) {
        if (std::isnan(id)) return;
        if (!sorted_) {
            // Members of one group often stand together: skip the repeat at once.
            if (ids_.empty() || ids_.back() != id) ids_.push_back(id);
            return;
        }
        auto at = std::lower_bound(ids_.begin(), ids_.end(), id);
        if (at == ids_.end() || *at != id) ids_.insert(at, id);
    }
    // 1 when the id is in the set, else 0.
    int count(double id) const {
        if (!sorted_) {
            std::sort(ids_.begin(), ids_.end());
            ids_.erase(std::unique(ids_.begin(), ids_.end()), ids_.end());
            sorted_ = true;
        }
        return std::binary_search(ids_.begin(), ids_.end(), id) ? 1 : 0;
    }
    bool empty() const { return ids_.empty(); }

private:
    mutable std::vector<double> ids_;
    mutable bool sorted_ = false;
};

} // namespace dy
