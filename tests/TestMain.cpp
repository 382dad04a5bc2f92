#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>

// NOLINTNEXTLINE(bugprone-exception-escape): a failure to set up should end the run loudly, as it does
int main(int argc, char** argv) {
    // However a test goes wrong, it cannot reach the player's screen, speakers or saves.
    const Tarnwick::Testing::TemporaryFolder dataHome;
    setenv("XDG_DATA_HOME", dataHome.Path().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
