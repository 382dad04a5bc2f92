/*
 * Cycles agents through lists of pointers into one storage: free, active, dead and, at the next
 * BeginStep, free again. Ids only grow and new agents go to the end, so the active list stays
 * sorted by id and can be searched by halving. Queries by place go through a hash filled at the
 * last Reindex.
 */
#include "core/horde/EnemyStore.h"

#include <algorithm>

namespace Tarnwick::Core {
namespace {

constexpr float HashCellSize = 4.5f;
constexpr std::size_t ExpectedAgents = 256;

} // namespace

EnemyStore::EnemyStore() : _hash(HashCellSize) {
    for (auto* list : {&_active, &_dead, &_free, &_indexed}) {
        list->reserve(ExpectedAgents);
    }
}

EnemySimAgent& EnemyStore::Add() {
    if (_free.empty()) {
        _free.push_back(&_storage.emplace_back());
    }
    EnemySimAgent& agent = *_free.back();
    _free.pop_back();
    // Overwrites the whole agent, so a reused one keeps nothing of its former life, and an old id
    // cannot find it.
    agent = {.Id = _nextId++, .Alive = true};
    _active.push_back(&agent);
    return agent;
}

void EnemyStore::RemoveDead() {
    const auto isDead = [](const EnemySimAgent* agent) { return !agent->Alive; };
    // Copies the dead before the erase drops their pointers from the active list.
    std::ranges::copy_if(_active, std::back_inserter(_dead), isDead);
    std::erase_if(_active, isDead);
}

void EnemyStore::Clear() {
    for (EnemySimAgent* agent : _active) {
        agent->Alive = false;
    }
    RemoveDead();
    Reindex();
}

void EnemyStore::BeginStep() {
    _free.insert(_free.end(), _dead.begin(), _dead.end());
    _dead.clear();
    Reindex();
}

void EnemyStore::Reindex() {
    _hash.Clear();
    _indexed.clear();
    for (EnemySimAgent* agent : _active) {
        if (agent->IsTargetable()) {
            _hash.Insert(static_cast<int>(_indexed.size()), agent->Position);
            _indexed.push_back(agent);
        }
    }
}

EnemySimAgent* EnemyStore::Find(int id) const {
    const std::size_t index = FirstIndexFrom(id);
    // A dead agent keeps its place until RemoveDead, so a matching id is not enough.
    const bool found = index < _active.size() && _active[index]->Id == id && _active[index]->Alive;
    return found ? _active[index] : nullptr;
}

EnemyStore::Nearby EnemyStore::Near(Vec2 center, float radius) const {
    const auto depth = static_cast<std::size_t>(_queryDepth);
    // Growing the deque at its end leaves the lists of outer queries where they are, so their
    // loops stay valid.
    if (depth == _queryLists.size()) {
        _queryLists.emplace_back();
    }
    std::vector<EnemySimAgent*>& agents = _queryLists[depth];
    agents.clear();
    // Room for everyone, so that a crowd closing ranks never causes an allocation.
    agents.reserve(_indexed.capacity());
    _queryIndices.reserve(_indexed.capacity());
    _hash.QueryRadius(center, radius, _queryIndices);
    for (const int index : _queryIndices) {
        agents.push_back(_indexed[static_cast<std::size_t>(index)]);
    }
    return {agents, _queryDepth};
}

std::size_t EnemyStore::FirstIndexFrom(int id) const {
    return static_cast<std::size_t>(std::ranges::lower_bound(_active, id, {}, &EnemySimAgent::Id) - _active.begin());
}

} // namespace Tarnwick::Core
