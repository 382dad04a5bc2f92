#pragma once

#include "base/ScopeGuard.h"
#include "core/horde/EnemySimAgent.h"
#include "core/world/SpatialHashGrid2D.h"

#include <deque>
#include <vector>

namespace Tarnwick::Core {

/// Owns the agents and finds them: in spawn order, by id and by place.
///
/// An agent never moves in memory, and a dead one is left untouched until `BeginStep`. Code that holds an agent across
/// an event therefore only has to look at `Alive` afterwards.
class EnemyStore {
public:
    /// The agents that one query found. Each level of nested queries has a list of its own.
    class Nearby {
    public:
        auto begin() const { return _agents.begin(); }
        auto end() const { return _agents.end(); }

    private:
        friend class EnemyStore;
        Nearby(const std::vector<EnemySimAgent*>& agents, int& depth) : _agents(agents), _nesting(depth, depth + 1) {}

        const std::vector<EnemySimAgent*>& _agents;
        ScopedValue<int> _nesting;
    };

    EnemyStore();

    /// A blank, living agent with the next id, at the end of the active list.
    EnemySimAgent& Add();
    /// Takes the agents that are no longer alive off the active list.
    void RemoveDead();
    void Clear();

    /// Frees the dead for reuse, and reindexes. Nobody may be holding an agent.
    void BeginStep();
    /// Files every targetable agent under its present position.
    void Reindex();

    EnemyList Active() const { return _active; }
    int ActiveCount() const { return static_cast<int>(_active.size()); }
    /// The living agent with that id, or null.
    EnemySimAgent* Find(int id) const;
    /// The agents that were within `radius` at the last reindex. Some may have moved or died since.
    Nearby Near(Vec2 center, float radius) const;

    /// Visits each living agent once, in spawn order. The visitor may kill and spawn; newcomers are visited too.
    template <typename Visitor>
    void ForEachLiving(Visitor visit) {
        for (std::size_t index = 0; index < _active.size();) {
            EnemySimAgent& agent = *_active[index];
            if (agent.Alive) {
                visit(agent);
            }
            const bool keptItsPlace = index < _active.size() && _active[index] == &agent;
            index = keptItsPlace ? index + 1 : FirstIndexFrom(agent.Id + 1);
        }
    }

private:
    /// Where the first active agent with at least that id stands.
    std::size_t FirstIndexFrom(int id) const;

    std::deque<EnemySimAgent> _storage;
    std::vector<EnemySimAgent*> _active; ///< Spawn order is id order, so this doubles as the map from ids.
    std::vector<EnemySimAgent*> _dead;
    std::vector<EnemySimAgent*> _free;
    int _nextId = 1;

    SpatialHashGrid2D _hash;
    std::vector<EnemySimAgent*> _indexed; ///< The hash holds indices into this, which spares each hit a look-up by id.

    mutable std::vector<int> _queryIndices;
    mutable std::deque<std::vector<EnemySimAgent*>> _queryLists;
    mutable int _queryDepth = 0;
};

} // namespace Tarnwick::Core
