// The frames, buttons and small signs of the menus and the HUD.

#include "bake/pictures/Drawing.h"

namespace Tarnwick::Bake {

void BakeChrome(Job& job) {
    BakeDrawings(job, "UI/Chrome");
    BakeDrawings(job, "UI/Phase7C");
}

} // namespace Tarnwick::Bake
