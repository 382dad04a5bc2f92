/*
 * Holds queued chains until their delay has run out and the caller collects them one at a time.
 * Queue fills a bucket that Tick drains, and a full bucket turns new chains away.
 */
#include "core/horde/GloomChains.h"

#include "core/horde/HordeUtility.h"

#include <algorithm>
#include <iterator>

namespace Tarnwick::Core {
namespace {

constexpr float ChainDamageShare = 0.3f;
constexpr std::size_t ExpectedChains = 32;

} // namespace

GloomChains::GloomChains() {
    _pending.reserve(ExpectedChains);
}

void GloomChains::Queue(Vec2 source, float detonationDamage, int hop) {
    // Hops 0 to 2 queue links 1 to 3, and hop 3 ends the chain. Once the bucket is full, a tenth
    // of a second drains room for one more.
    if (hop >= MaxGloomChainHops || _recentPops >= MaxGloomChainPopsPerSec) {
        return;
    }
    _recentPops += 1.0f;
    _pending.push_back({
        .SourcePos = source,
        .Radius = GloomChainRadius,
        .Damage = detonationDamage * ChainDamageShare,
        .HopIndex = hop + 1,
        .DelayRemaining = GloomChainDelay,
    });
}

void GloomChains::Tick(float dt) {
    CountDown(_recentPops, MaxGloomChainPopsPerSec * dt);
    for (PendingGloomChain& chain : _pending) {
        chain.DelayRemaining -= dt;
    }
}

std::optional<PendingGloomChain> GloomChains::TakeDue() {
    const auto due = std::find_if(_pending.rbegin(), _pending.rend(),
                                  [](const PendingGloomChain& chain) { return chain.DelayRemaining <= 0.0f; });
    if (due == _pending.rend()) {
        return std::nullopt;
    }
    const PendingGloomChain chain = *due;
    // A reverse iterator's base lies one element further on, so stepping once first makes it point
    // at the chain just copied.
    _pending.erase(std::next(due).base());
    return chain;
}

void GloomChains::Clear() {
    _pending.clear();
    _recentPops = 0.0f;
}

} // namespace Tarnwick::Core
