#pragma once

#include <algorithm>
#include <vector>

namespace Tarnwick::Core {

/// The enemies one cast has already hit. It keeps its memory when cleared, so a pooled projectile never allocates.
class EnemyIdSet {
public:
    bool Contains(int id) const { return std::ranges::find(_ids, id) != _ids.end(); }
    int Count() const { return static_cast<int>(_ids.size()); }

    void Add(int id) {
        if (!Contains(id)) {
            _ids.push_back(id);
        }
    }

    void Clear() { _ids.clear(); }

private:
    std::vector<int> _ids;
};

} // namespace Tarnwick::Core
