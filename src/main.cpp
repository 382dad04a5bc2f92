#include "base/Log.h"

int main() {
    Tarnwick::Log::Info("Tarnwick");
}
