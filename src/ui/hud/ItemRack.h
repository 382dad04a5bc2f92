#pragma once

#include "core/rewards/InventoryManager.h"
#include "ui/toolkit/CanvasTypes.h"

#include <array>

namespace Tarnwick::UI {

class UiFactory;

/// The six sockets of the inventory.
class ItemRack : public UiNode {
public:
    /// Gives the place of each socket.
    using Arrangement = Place (*)(int socket);

    ItemRack(const UiSeat& seat, UiFactory& ui, Arrangement arrangement);

    void Refresh(const Core::InventoryManager& inventory);

private:
    class Socket;

    std::array<Socket*, Core::InventoryManager::MaxSlots> _sockets{};
};

} // namespace Tarnwick::UI
