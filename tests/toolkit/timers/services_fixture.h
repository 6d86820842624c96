#pragma once

#include "engine/assets/resources.h"
#include "platform/clock.h"
#include "platform/services_bundle.h"
#include "support/engine_fixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace toolkittest {

// An engine world with the platform services a game has: preferences in a fresh folder, the baked
// resources, and a wall clock that moves with the steps (exactly 1/60 s each), as a run with a fixed
// start time does.
class ServicesTest : public testsupport::EngineTest {
protected:
    static inline const platform::DateTime start = *platform::DateTime::make(2026, 1, 5, 12, 0, 0);

    ServicesTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "toolkit-test-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        bundle_ = std::make_unique<platform::Services>(*platform::Preferences::openInFolder(folder_));
        auto clock = std::make_unique<platform::ManualClock>(start);
        clock_ = clock.get();
        bundle_->clock = std::move(clock);
        platform::installServices(bundle_.get());
        engine::resources(world).mount(SLOTS_RESOURCE_DIR);
    }
    ~ServicesTest() override {
        platform::installServices(nullptr);
        bundle_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    platform::Preferences& preferences() { return bundle_->preferences; }
    platform::ManualClock& clock() { return *clock_; }

    // Steps the world, moving the wall clock first, as the host does.
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            ++stepped_;
            clock_->set(start.plusTicks(wallOffset_ +
                                        std::llround(double(stepped_) * platform::DateTime::ticksPerSecond /
                                                     engine::Time::stepsPerSecond)));
            world.step();
        }
    }
    void seconds(double s) { steps(int(std::lround(s * engine::Time::stepsPerSecond))); }
    // Moves only the wall clock, as a device clock change or time spent in the background does.
    void skipWallClock(double s) {
        wallOffset_ += std::llround(s * platform::DateTime::ticksPerSecond);
        clock_->advanceSeconds(s);
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<platform::Services> bundle_;
    platform::ManualClock* clock_ = nullptr;
    long long stepped_ = 0;
    long long wallOffset_ = 0;
};

} // namespace toolkittest
