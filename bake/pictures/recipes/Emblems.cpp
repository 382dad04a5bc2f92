// The maker's logo and the cursor.

#include "bake/pictures/Drawing.h"

namespace Tarnwick::Bake {

void BakeEmblems(Job& job) {
    BakeDrawings(job, "UI");
}

} // namespace Tarnwick::Bake
