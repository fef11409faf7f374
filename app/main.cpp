#include "engine/log/Log.h"

int main() {
    engine::Log::Info("gearfront starting");
    return 0;
}
